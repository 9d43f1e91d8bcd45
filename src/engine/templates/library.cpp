/*
 * Loads template files and expands them recursively until scenes, objects and components are left.
 * Each written element is copied, gets its parameters filled in and its condition tested, and is
 * then repeated, replaced by content, kept, or expanded as a prefab. Loops and prefabs come back
 * to expandChildren with a scope of their own. The cached sources are never changed, so one file
 * can be expanded many times with different parameters.
 */
#include "engine/templates/library.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

#include "engine/parsing.h"
#include "engine/templates/substitution.h"
#include "engine/templates/xml_reader.h"
#include "platform/resources.h"

namespace quillon {
namespace {

// Deeper nesting is taken for a prefab that uses itself, which would otherwise recurse without
// end.
constexpr int kDeepestPrefab = 16;
// As the default of a prefab's parameter, it means that each use must give a value.
constexpr std::string_view kRequired = "?";

void append(std::vector<Element>& to, std::vector<Element> from) {
    std::ranges::move(from, std::back_inserter(to));
}

// Just the empty text and "no" are false; "0" and "false" count as true.
bool holds(std::string_view condition) {
    return !condition.empty() && condition != "no";
}

bool isWanted(Attributes& attributes) {
    // Both attributes are taken off whatever the outcome, so neither is passed on as an ordinary
    // attribute.
    const bool required = holds(take(attributes, "if").value_or("yes"));
    const bool excluded = holds(take(attributes, "unless").value_or("no"));
    return required && !excluded;
}

/// An attribute that has come out empty counts as not given; a text may be empty.
void dropEmpty(Attributes& attributes) {
    std::erase_if(attributes,
                  [](const auto& entry) { return entry.second.empty() && entry.first != "text"; });
}

}  // namespace

const Element* TemplateLibrary::source(const std::string& path) {
    // Entries of a std::map do not move, so a returned pointer stays valid while further files are
    // loaded. A missing file is not remembered and is looked for again.
    if (const auto known = sources_.find(path); known != sources_.end()) return &known->second;
    const auto file = resources_.find(path, ".xml");
    return file ? &sources_.emplace(path, readXml(*file)).first->second : nullptr;
}

Element TemplateLibrary::expand(const std::string& path) {
    const Element* root = source(path);
    if (!root) throw TemplateError("unknown template " + quoted(path));
    std::vector<Element> result;
    expandInto(result, *root, {});
    if (result.size() != 1) throw TemplateError(root->place + ": a template needs one root");
    return std::move(result.front());
}

std::vector<Element> TemplateLibrary::expandChildren(const Element& parent, const Scope& scope) {
    std::vector<Element> result;
    for (const Element& child : parent.children) expandInto(result, child, scope);
    return result;
}

void TemplateLibrary::expandInto(std::vector<Element>& result, const Element& written, const Scope& scope) {
    Element element{written.tag, written.attributes, {}, written.place + scope.usedAt};
    // Holds the place separately, because `element` may be moved away before an error needs it.
    const Element culprit{.place = element.place};
    culprit.blame([&] {
        // Comes before the test, so that conditions can use parameters. The children of an
        // unwanted element are never expanded.
        for (auto& [name, value] : element.attributes) value = substitute(value, scope.parameters);
        if (!isWanted(element.attributes)) return;
        // Passes `written` too, since its children are expanded afresh in each round.
        if (element.tag == "for") return repeatInto(result, std::move(element), written, scope);
        // The first 'content' takes everything, and a later one in the same prefab finds nothing
        // left.
        if (element.tag == "content" && scope.content)
            return append(result, std::exchange(*scope.content, {}));

        // The children of a prefab's use are expanded here, in the scope of the user, so they do
        // not see the prefab's parameters.
        element.children = expandChildren(written, scope);
        if (element.tag == "scene" || isObjectTag(element.tag) || catalog_.has(element.tag)) {
            dropEmpty(element.attributes);
            result.push_back(std::move(element));
        } else {
            append(result, expandPrefab(std::move(element), scope.depth + 1));
        }
    });
}

void TemplateLibrary::repeatInto(std::vector<Element>& result, Element loop, const Element& written,
                                 const Scope& scope) {
    const auto count = take(loop.attributes, "count");
    const auto each = take(loop.attributes, "each");
    const auto names = words(take(loop.attributes, "as").value_or("item"));
    const auto indexName = take(loop.attributes, "index").value_or("i");
    // The last comparison refuses both 'count' and 'each' together as well as neither.
    if (!loop.attributes.empty() || names.empty() || count.has_value() == each.has_value()) {
        throw std::runtime_error("'for' takes 'count' or 'each', and may take 'as' and 'index'");
    }
    const auto items = words(each.value_or(""));
    if (items.size() % names.size() != 0) throw std::runtime_error("'each' does not divide into 'as'");

    // "a 1 b 2" with two names gives 4 / 2 = 2 rounds: a and 1, then b and 2. A count of zero or
    // less gives none.
    const int rounds = count ? toInteger(*count) : static_cast<int>(items.size() / names.size());
    Scope inner = scope;
    auto item = items.begin();
    for (int round = 0; round < rounds; ++round) {
        inner.parameters[indexName] = std::to_string(round);
        for (const std::string& name : names) {
            if (each) inner.parameters[name] = *item++;
        }
        append(result, expandChildren(written, inner));
    }
}

std::vector<Element> TemplateLibrary::expandPrefab(Element use, int depth) {
    const Element* prefab = source("prefabs/" + use.tag);
    if (!prefab || prefab->tag != "prefab") throw std::runtime_error("unknown prefab " + quoted(use.tag));
    if (depth > kDeepestPrefab) throw std::runtime_error("prefab " + quoted(use.tag) + " uses itself");

    // Starts without the user's parameters: a prefab sees just the ones that it declares.
    Scope scope{.content = &use.children, .usedAt = ", used at " + use.place, .depth = depth};
    for (const auto& [name, fallback] : prefab->attributes) {
        auto given = take(use.attributes, name);
        if (!given && fallback == kRequired) throw std::runtime_error(use.tag + " needs " + quoted(name));
        // A value given as empty still counts as given: it replaces the default and satisfies "?".
        scope.parameters[name] = given.value_or(fallback);
    }
    std::vector<Element> body = expandChildren(*prefab, scope);

    // Whatever the prefab has not taken goes to its root.
    dropEmpty(use.attributes);
    if (body.size() == 1) {
        // Attributes from the use win over those that the root was written with.
        for (auto& [name, value] : use.attributes) body.front().attributes[name] = std::move(value);
        append(body.front().children, std::move(use.children));
    } else if (!use.attributes.empty()) {
        throw std::runtime_error(use.tag + " has no parameter " + quoted(use.attributes.begin()->first));
    } else {
        append(body, std::move(use.children));
    }
    return body;
}

Colour TemplateLibrary::colour(std::string_view text) {
    if (const Element* palette = source("prefabs/palette")) {
        if (const auto named = palette->attributes.find(text); named != palette->attributes.end()) {
            // One step only: the palette's value must itself be a hex colour, not another name.
            text = named->second;
        }
    }
    std::uint32_t hex = 0;
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    const bool wellFormed = text.starts_with('#') &&
                            (hasAlpha || text.size() == std::string_view("#RRGGBB").size()) &&
                            std::from_chars(text.begin() + 1, text.end(), hex, 16).ptr == text.end();
    if (!wellFormed) throw std::runtime_error("unknown colour " + quoted(text));
    // "#11223380" splits into 0x112233 and an alpha of 0x80.
    return hasAlpha ? Colour::rgb(hex >> 8, static_cast<std::uint8_t>(hex)) : Colour::rgb(hex);
}

}  // namespace quillon
