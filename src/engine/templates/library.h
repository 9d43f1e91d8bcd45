#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/templates/catalog.h"
#include "engine/templates/element.h"
#include "platform/geometry.h"

namespace quillon {

class Resources;

/// Reads template files, once each, and writes out their prefabs, loops and conditions.
class TemplateLibrary {
public:
    TemplateLibrary(const Resources& resources, const Catalog& catalog)
        : resources_(resources), catalog_(catalog) {}

    /// The template at a resource path, with nothing left in it but objects and components.
    Element expand(const std::string& path);
    /// "#RRGGBB", "#RRGGBBAA", or a name from "prefabs/palette".
    Colour colour(std::string_view text);

private:
    /// What an element inside a prefab can see of the place where the prefab is used.
    struct Scope {
        Attributes parameters{};
        std::vector<Element>* content = nullptr;
        std::string usedAt{};
        int depth = 0;
    };

    const Element* source(const std::string& path);
    std::vector<Element> expandChildren(const Element& parent, const Scope& scope);
    void expandInto(std::vector<Element>& result, const Element& written, const Scope& scope);
    void repeatInto(std::vector<Element>& result, Element loop, const Element& written, const Scope& scope);
    std::vector<Element> expandPrefab(Element use, int depth);

    const Resources& resources_;
    const Catalog& catalog_;
    std::map<std::string, Element> sources_;
};

}  // namespace quillon
