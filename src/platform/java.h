#pragma once

#include <stdexcept>
#include <string>

namespace quillon {

/// The Android class that runs the game. Its static field "currentActivity" holds the app's activity.
inline constexpr const char* kAndroidPlayerClass = "com.quillon.player.QuillonPlayer";

class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Calls into the Java side of the Android app. A call that fails throws JavaError, as all do off Android.
class Java {
public:
    /// A Java class or object, released at the end of its scope.
    class Handle {
    public:
        Handle(Java& java, int id) : java_(java), id_(id) {}
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle() { java_.release(id_); }

        int id() const { return id_; }

    private:
        Java& java_;
        int id_;
    };

    virtual ~Java() = default;

    virtual bool onAndroid() const = 0;
    virtual Handle openClass(const std::string& name) = 0;
    virtual Handle staticObject(const Handle& owner, const std::string& field) = 0;
    virtual Handle construct(const std::string& className, const Handle& argument) = 0;
    virtual bool callBoolean(const Handle& object, const std::string& method) = 0;

private:
    virtual void release(int id) noexcept = 0;
};

}  // namespace quillon
