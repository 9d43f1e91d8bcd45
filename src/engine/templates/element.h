#pragma once

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

/// A fault in a template. Its message begins with the file and the line.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Attributes = std::map<std::string, std::string, std::less<>>;

/// Removes an attribute and returns it, so that what is left over in the end is what nobody knew.
inline std::optional<std::string> take(Attributes& attributes, const std::string& name) {
    auto entry = attributes.extract(name);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

/// One element of a template. The text between its tags is its attribute "text".
struct Element {
    std::string tag;
    Attributes attributes;
    std::vector<Element> children;
    std::string place;  ///< "file:line", and those of the prefab uses that led here.

    /// Runs `work`, and blames this element for what it throws.
    template <class Work>
    decltype(auto) blame(Work&& work) const {
        try {
            return work();
        } catch (const TemplateError&) {
            throw;
        } catch (const std::exception& error) {
            throw TemplateError(place + ": " + error.what());
        }
    }
};

inline bool isObjectTag(std::string_view tag) {
    return tag == "Group" || tag == "Box" || tag == "Oval" || tag == "Picture" || tag == "Text";
}

}  // namespace quillon
