// Turns a description from assets/sounds/ into a mono WAV file:  node synthesise.mjs IN.txt OUT.wav
//
// A description has one statement a line, and # starts a comment. Times are in beats.
//   tempo 80       beats a minute; at the default of 60 a beat is a second
//   length 32      of the whole clip
//   peak 0.5       the loudest sample, as a share of full scale
//   loop           what rings past the end comes round to the start
//   INSTRUMENT [at=0] [every=1] [ring=1] [gain=1] [slide=0] : NOTES
// Notes follow one another `every` apart from `at`. Each lasts for `ring` and glides by `slide` semitones.
// C4, F#5 and Bb3 are notes, C4+E4 is a chord, a dot is a rest, and | is only there for the eye.
import { readFileSync, writeFileSync } from 'node:fs';

const SAMPLE_RATE = 44100;
const RELEASE_SECONDS = 0.02;
const SEMITONES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };

// Each partial is [frequency ratio, strength, how much sooner than the note it dies].
function tone(partials) {
    return () => (hertz, phase, progress) => {
        let sum = 0;
        for (const [ratio, strength, damping] of partials) {
            if (hertz * ratio >= SAMPLE_RATE / 2) continue;
            sum += strength * Math.sin(phase * ratio) * Math.exp(-damping * progress);
        }
        return sum;
    };
}

// Hiss in a broad band about the note. Its seed is fixed so that every build gives the same file.
let seed = 1;
function noise() {
    let low = 0;
    let lower = 0;
    return (hertz) => {
        seed = (seed * 48271) % 2147483647;
        const smoothing = 1 - Math.exp((-2 * Math.PI * hertz) / SAMPLE_RATE);
        low += smoothing * (seed / 2 ** 30 - 1 - low);
        lower += smoothing * (low - lower);
        return (2 * (low - lower)) / Math.sqrt(smoothing);
    };
}

const struck = (progress) => Math.exp(-5 * progress);
const held = (progress) => 1 - progress ** 3;
const swelling = (progress) => Math.sin(Math.PI * progress) ** 2;

const INSTRUMENTS = {
    bell: { attack: 0.003, shape: struck, voice: tone([[1, 1, 0], [2, 0.3, 3], [3, 0.12, 6], [5.4, 0.04, 14]]) },
    mallet: { attack: 0.006, shape: struck, voice: tone([[1, 1, 0], [4, 0.15, 14]]) },
    bass: { attack: 0.02, shape: struck, voice: tone([[1, 1, 0], [2, 0.4, 2], [3, 0.12, 4]]) },
    horn: { attack: 0.02, shape: held, voice: tone([[1, 1, 0], [2, 0.5, 0.5], [3, 0.35, 1], [4, 0.15, 2]]) },
    pad: { attack: 0.05, shape: swelling, voice: tone([[1, 1, 0], [1.003, 0.4, 0], [2, 0.12, 0]]) },
    glass: { attack: 0.001, shape: struck, voice: tone([[1, 1, 0], [1.59, 0.7, 2], [2.41, 0.5, 4], [3.2, 0.3, 7]]) },
    noise: { attack: 0.001, shape: struck, voice: noise },
};

function hertzOf(note) {
    const [, letter, accidental, octave] = note.match(/^([A-G])([#b]?)(\d)$/) ?? [];
    if (!letter) throw new Error(`"${note}" is not a note`);
    const fromA4 = SEMITONES[letter] + ({ '#': 1, b: -1 }[accidental] ?? 0) + 12 * (octave - 4) - 9;
    return 440 * 2 ** (fromA4 / 12);
}

function setNumber(target, key, text) {
    if (typeof target[key] !== 'number') throw new Error(`unknown word "${key}"`);
    if (!text || !Number.isFinite(Number(text))) throw new Error(`"${key}" needs a number`);
    target[key] = Number(text);
}

function parseStatement(score, statement) {
    const [[word, ...settings], steps] = statement.split(':').map((half) => half.trim().split(/[\s|]+/));
    if (word === 'loop') {
        score.loop = true;
    } else if (!steps) {
        setNumber(score, word, settings[0]);
    } else {
        const instrument = INSTRUMENTS[word];
        if (!instrument) throw new Error(`unknown instrument "${word}"`);
        const line = { at: 0, every: 1, ring: 1, gain: 1, slide: 0 };
        for (const setting of settings) setNumber(line, ...setting.split('='));
        steps.forEach((step, index) => {
            if (step === '.') return;
            for (const note of step.split('+')) {
                score.notes.push({ ...line, instrument, at: line.at + index * line.every, hertz: hertzOf(note) });
            }
        });
    }
}

function parse(file) {
    const score = { tempo: 60, length: 1, peak: 0.5, loop: false, notes: [] };
    readFileSync(file, 'utf8').split('\n').forEach((line, index) => {
        const statement = line.replace(/(^|\s)#.*/, '').trim();
        try {
            if (statement) parseStatement(score, statement);
        } catch (error) {
            throw new Error(`${file}:${index + 1}: ${error.message}`);
        }
    });
    return score;
}

function render(score) {
    const samplesIn = (beats) => Math.round((beats * 60 * SAMPLE_RATE) / score.tempo);
    const mix = new Float64Array(samplesIn(score.length));
    for (const { instrument, at, ring, gain, slide, hertz } of score.notes) {
        const start = samplesIn(at);
        const count = score.loop ? samplesIn(ring) : Math.min(samplesIn(ring), mix.length - start);
        const voice = instrument.voice();
        let phase = 0;
        for (let i = 0; i < count; i++) {
            const progress = i / count;
            const pitch = hertz * 2 ** ((slide * progress) / 12);
            phase += (2 * Math.PI * pitch) / SAMPLE_RATE;
            // Every note starts and ends at zero, or it would click.
            const edge = Math.min(1, i / SAMPLE_RATE / instrument.attack, (count - 1 - i) / SAMPLE_RATE / RELEASE_SECONDS);
            mix[(start + i) % mix.length] += gain * edge * instrument.shape(progress) * voice(pitch, phase, progress);
        }
    }
    const loudest = mix.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
    return mix.map((sample) => (sample * score.peak) / loudest);
}

function wav(samples) {
    const HEADER_BYTES = 44;
    const file = Buffer.alloc(HEADER_BYTES + 2 * samples.length);
    file.write('RIFF', 0);
    file.writeUInt32LE(file.length - 8, 4);
    file.write('WAVEfmt ', 8);
    file.writeUInt32LE(16, 16); // bytes of format
    file.writeUInt16LE(1, 20); // PCM
    file.writeUInt16LE(1, 22); // channels
    file.writeUInt32LE(SAMPLE_RATE, 24);
    file.writeUInt32LE(2 * SAMPLE_RATE, 28); // bytes a second
    file.writeUInt16LE(2, 32); // bytes a sample
    file.writeUInt16LE(16, 34); // bits a sample
    file.write('data', 36);
    file.writeUInt32LE(2 * samples.length, 40);
    samples.forEach((sample, i) => file.writeInt16LE(Math.round(sample * 32767), HEADER_BYTES + 2 * i));
    return file;
}

try {
    const [description, output] = process.argv.slice(2);
    if (!output) throw new Error('usage: node synthesise.mjs IN.txt OUT.wav');
    writeFileSync(output, wav(render(parse(description))));
} catch (error) {
    console.error(error.message);
    process.exitCode = 1;
}
