/*
 * Answers for Java on the desktop: it says that this is not Android, and an attempt to reach a
 * class, field or method throws JavaError.
 */
#pragma once

#include "platform/java.h"

namespace quillon {

class NoJava final : public Java {
public:
    bool onAndroid() const override { return false; }
    Handle openClass(const std::string& name) override { refuse(name); }
    Handle staticObject(const Handle&, const std::string& field) override { refuse(field); }
    Handle construct(const std::string& className, const Handle&) override { refuse(className); }
    bool callBoolean(const Handle&, const std::string& method) override { refuse(method); }

private:
    [[noreturn]] static void refuse(const std::string& name) { throw JavaError(name + " needs Android"); }
    // No call here returns a handle, so there is nothing to release.
    void release(int) noexcept override {}
};

}  // namespace quillon
