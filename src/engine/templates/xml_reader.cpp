/*
 * Parses an XML file with pugixml and converts the tree into Elements, each with its place for
 * error messages. Reader keeps the source text, because placeOf() counts line breaks in it.
 * convert() asks for an element's place before it goes down to the children, and so the offsets
 * rise. Body text ends up as the attribute "text".
 */
#include "engine/templates/xml_reader.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/parsing.h"
#include "platform/private_files.h"

namespace quillon {
namespace {

/// Joins the lines of a text that was broken to fit its file.
std::string unwrapped(std::string_view text) {
    std::string result;
    for (const std::string& line : split(trimmed(text), '\n')) {
        if (!result.empty()) result += ' ';
        // Runs before convert() turns a written \n into a line break, so those breaks outlive the
        // joining.
        result += trimmed(line);
    }
    return result;
}

class Reader {
public:
    // A file that cannot be read counts as empty, which the parser rejects for having no root
    // element.
    explicit Reader(const std::filesystem::path& file)
        : name_((file.parent_path().filename() / file.filename()).string()),
          source_(readFile(file).value_or("")) {}

    Element read() {
        pugi::xml_document document;
        const auto result = document.load_buffer(source_.data(), source_.size());
        if (!result) throw TemplateError(placeOf(result.offset) + ": " + result.description());
        return convert(document.document_element());
    }

private:
    /// Offsets come in rising order, so the lines are counted once.
    std::string placeOf(std::ptrdiff_t offset) {
        // An offset behind counted_, such as pugixml's -1 for unknown, gives the line reached so
        // far.
        offset = std::clamp(offset, counted_, std::ssize(source_));
        line_ += std::count(source_.begin() + counted_, source_.begin() + offset, '\n');
        counted_ = offset;
        return name_ + ":" + std::to_string(line_);
    }

    Element convert(pugi::xml_node source) {
        Element element{.tag = source.name(), .place = placeOf(source.offset_debug())};
        // Body text takes the same path, so a "text" attribute beside it, or text on both sides of
        // a child, counts as given twice.
        const auto set = [&](const std::string& name, std::string value) {
            if (!element.attributes.emplace(name, replaced(std::move(value), "\\n", "\n")).second) {
                throw TemplateError(element.place + ": " + quoted(name) + " is given twice");
            }
        };
        for (const pugi::xml_attribute attribute : source.attributes())
            set(attribute.name(), attribute.value());
        for (const pugi::xml_node child : source.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(convert(child));
            } else {
                set("text", unwrapped(child.value()));
            }
        }
        return element;
    }

    std::string name_;
    std::string source_;
    std::ptrdiff_t counted_ = 0;
    std::ptrdiff_t line_ = 1;
};

}  // namespace

Element readXml(const std::filesystem::path& file) {
    return Reader(file).read();
}

}  // namespace quillon
