/*
 * Gives a component typed access to the named values of its template, which are kept as text and
 * converted at each reading. The getters go through one lookup that throws on a missing name and
 * marks the value as read, which is how a field that nobody asked for can be named afterwards.
 */
#include "engine/scene/fields.h"

#include <stdexcept>

#include "engine/parsing.h"
#include "engine/scene/node.h"
#include "platform/media.h"

namespace quillon {

Fields::Value& Fields::take(std::string_view name) {
    const auto found = values_.find(name);
    if (found == values_.end()) throw std::runtime_error("missing field " + quoted(name));
    found->second.read = true;
    return found->second;
}

std::string Fields::text(std::string_view name) {
    return take(name).text;
}

std::string Fields::text(std::string_view name, std::string_view fallback) {
    return has(name) ? text(name) : std::string(fallback);
}

float Fields::number(std::string_view name, float fallback) {
    // The fallback stands in for a missing field only; a text that is there but is no number still
    // throws.
    return has(name) ? toNumber(text(name)) : fallback;
}

std::vector<float> Fields::numbers(std::string_view name) {
    return toNumbers(text(name));
}

Vec2 Fields::point(std::string_view name) {
    return toPoint(text(name));
}

bool Fields::flag(std::string_view name, bool fallback) {
    return has(name) ? toFlag(text(name)) : fallback;
}

Node& Fields::object(std::string_view name) {
    const Value& value = take(name);
    if (value.objects.size() != 1)
        throw std::runtime_error("field " + quoted(name) + " must name one object");
    // Following the reference throws if the object has been destroyed since the template was
    // built.
    return *value.objects.front();
}

std::vector<Ref<Node>> Fields::objects(std::string_view name) {
    Value& value = take(name);
    if (value.objects.empty()) throw std::runtime_error("field " + quoted(name) + " must name objects");
    // Records how the field was used, since a list of one object looks the same as a single
    // object.
    value.isList = true;
    return value.objects;
}

std::string Fields::picture(std::string_view name) {
    // Goes through the list form so that the path is checked against the media; an empty text
    // gives no paths and is refused here.
    auto paths = pictures(name);
    if (paths.size() != 1) throw std::runtime_error("field " + quoted(name) + " must name one picture");
    return paths.front();
}

std::vector<std::string> Fields::pictures(std::string_view name) {
    auto paths = words(text(name));
    for (const std::string& path : paths) {
        // `media_` is null in a default `Fields`, but that one holds no values, so the lookup
        // above throws before this is reached.
        if (!media_->hasPicture(path)) throw std::runtime_error("unknown picture " + quoted(path));
    }
    return paths;
}

std::optional<std::string> Fields::firstUnread() const {
    // The map is sorted, so this is the first unread name in alphabetical order.
    for (const auto& [name, value] : values_) {
        if (!value.read) return name;
    }
    return std::nullopt;
}

}  // namespace quillon
