#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "platform/geometry.h"

namespace quillon {

class Media;
class Node;

/// The values that a template gives a component. Reading one that is missing or ill-formed throws, and so
/// does the template if the component leaves one unread.
class Fields {
public:
    struct Value {
        std::string text;
        std::vector<Ref<Node>> objects;  ///< Where the text is "@name", or several with commas between.
        bool isList = false;
        bool read = false;
    };
    using Values = std::map<std::string, Value, std::less<>>;

    Fields() = default;
    Fields(Values values, Media& media) : values_(std::move(values)), media_(&media) {}

    bool has(std::string_view name) const { return values_.contains(name); }
    std::string text(std::string_view name);
    std::string text(std::string_view name, std::string_view fallback);
    float number(std::string_view name, float fallback);
    std::vector<float> numbers(std::string_view name);
    Vec2 point(std::string_view name);
    bool flag(std::string_view name, bool fallback);
    Node& object(std::string_view name);
    std::vector<Ref<Node>> objects(std::string_view name);
    std::string picture(std::string_view name);
    /// With spaces between them.
    std::vector<std::string> pictures(std::string_view name);

    const Values& all() const { return values_; }
    std::optional<std::string> firstUnread() const;

private:
    Value& take(std::string_view name);

    Values values_;
    Media* media_ = nullptr;
};

}  // namespace quillon
