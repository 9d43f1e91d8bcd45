#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace quillon {

/// The component classes that templates may name.
class Catalog {
public:
    /// Holds the engine's own widgets.
    Catalog();

    /// Every instance is constructed from `dependencies`, which must outlive the engine.
    template <class T, class... Dependencies>
    void add(std::string name, Dependencies&... dependencies) {
        makers_[std::move(name)] = [&dependencies...] { return std::make_unique<T>(dependencies...); };
    }

    bool has(std::string_view name) const { return makers_.contains(name); }
    std::unique_ptr<Component> make(const std::string& name) const { return makers_.at(name)(); }

private:
    std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>> makers_;
};

}  // namespace quillon
