#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace quillon {

/// Something that others may point to after it has gone.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    std::weak_ptr<const void> lifetime() const { return alive_; }

    /// Wraps a callback so that it does nothing once this object has gone.
    template <class Callback>
    auto whileAlive(Callback callback) const {
        return [alive = lifetime(), callback = std::move(callback)](auto&&... arguments) {
            if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    ~Tracked() = default;

private:
    std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

/// A reference that reads as empty once its object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : object_(&object), alive_(object.lifetime()) {}  // NOLINT(*-explicit-*)
    Ref(T* object) : Ref(object ? Ref(*object) : Ref()) {}           // NOLINT(*-explicit-*)

    T* get() const { return alive_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (alive_.expired()) throw std::logic_error("an empty reference was used");
        return *object_;
    }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace quillon
