#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "engine/templates/element.h"
#include "engine/templates/library.h"
#include "platform/media.h"

namespace quillon {

/// Gives an object what its element's attributes say about itself. Those that name other objects or
/// handlers are left to the builder; any other is refused.
class ObjectReader {
public:
    ObjectReader(const Element& element, Node& node, TemplateLibrary& library, Media& media)
        : tag_(element.tag), unread_(element.attributes), node_(node), library_(library), media_(media) {}

    void read();

private:
    std::optional<std::string> take(const std::string& name) { return quillon::take(unread_, name); }
    bool flag(const std::string& name, bool fallback = false);
    float number(const std::string& name, float fallback);

    void readShape();
    void readPicture();
    void readText();
    void readLayout();
    void readSize();
    void readBehaviour();

    std::string tag_;
    Attributes unread_;
    Node& node_;
    TemplateLibrary& library_;
    Media& media_;
};

}  // namespace quillon
