// Splits the picture pack into FOLDER/pack/NAME.svg and copies the font to FOLDER/fonts/.
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const modules = join(dirname(fileURLToPath(import.meta.url)), "..", "node_modules");

function emptyFolder(folder) {
    rmSync(folder, { recursive: true, force: true });
    mkdirSync(folder, { recursive: true });
    return folder;
}

// SDL_image passes over <use>, so each one becomes a copy of the element it names.
function withoutReferences(body) {
    return body.replace(/<use([^>]*) href="#([^"]+)"([^>]*)\/>/g, (_, before, id, after) => {
        const [element] = body.match(new RegExp(`<\\w+[^>]* id="${id}"[^>]*/>`));
        return `<g${before}${after}>${element.replace(` id="${id}"`, "")}</g>`;
    });
}

// Pack drawings cut off flat at the edge of their box, rounded out again.
const roundedOut = {
    cow: [["M30 23a2 2 0 1 0 0 4z", "M30 23a2 2 0 1 0 0 4a2 2 0 1 0 0-4z"]],
};

function mended(name, body) {
    return (roundedOut[name] ?? []).reduce((mending, [cut, whole]) => mending.replace(cut, whole), body);
}

function pictureNamed(pack, name) {
    if (name in pack.icons) return { width: pack.width, height: pack.height, ...pack.icons[name] };
    const { parent, hFlip } = pack.aliases[name];
    const picture = pictureNamed(pack, parent);
    if (!hFlip) return picture;
    return { ...picture, body: `<g transform="matrix(-1 0 0 1 ${picture.width} 0)">${picture.body}</g>` };
}

function unpackPictures(folder) {
    const pack = JSON.parse(readFileSync(join(modules, "@iconify-json/fluent-emoji-flat/icons.json"), "utf8"));
    for (const name of Object.keys({ ...pack.icons, ...pack.aliases })) {
        const { body, width, height } = pictureNamed(pack, name);
        const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}">`;
        writeFileSync(join(folder, `${name}.svg`), `${svg}${withoutReferences(mended(name, body))}</svg>\n`);
    }
}

function copyFont(folder) {
    for (const weight of [400, 500, 600, 700]) {
        const file = `fredoka-latin-${weight}-normal.woff`;
        copyFileSync(join(modules, "@fontsource/fredoka/files", file), join(folder, file));
    }
}

const [destination] = process.argv.slice(2);
unpackPictures(emptyFolder(join(destination, "pack")));
copyFont(emptyFolder(join(destination, "fonts")));
