#pragma once

#include <string>

#include "levels/props/prop.h"

namespace quillon {

/// What the `Line` pieces of one level share. Their controller is one.
class LineKeeper {
public:
    /// The name of the piece that was dragged last.
    virtual std::string lv14dragobjname() const = 0;
    int counter = 0;  ///< Sticks joined.

protected:
    ~LineKeeper() = default;
};

/// A dragged child of the level's root. It joins the sticks "Line 1" to "Line 4" that it touches, and must
/// keep away from "Pizza".
class Line : public Prop {
public:
    void onContact(Node& other) override;

private:
    void join(Node& stick);
};

}  // namespace quillon
