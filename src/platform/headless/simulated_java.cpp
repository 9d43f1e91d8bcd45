/*
 * Imitates one chain of Java calls: player class, activity, plugin, then the battery question.
 * Each call passes through require before it opens a handle, so a call that throws leaves no entry
 * in the table of open handles.
 */
#include "platform/headless/simulated_java.h"

namespace quillon {

Java::Handle SimulatedJava::openClass(const std::string& name) {
    require(Step::OpenClass, name == kAndroidPlayerClass, name);
    return open(Kind::PlayerClass);
}

Java::Handle SimulatedJava::staticObject(const Handle& owner, const std::string& field) {
    require(Step::StaticObject, is(owner, Kind::PlayerClass) && field == "currentActivity", field);
    return open(Kind::Activity);
}

Java::Handle SimulatedJava::construct(const std::string& className, const Handle& argument) {
    const bool found = className == "com.Plexa.AndroidPlugin.AndroidPlugin" && is(argument, Kind::Activity);
    require(Step::Construct, found, className);
    return open(Kind::Plugin);
}

bool SimulatedJava::callBoolean(const Handle& object, const std::string& method) {
    require(Step::CallBoolean, is(object, Kind::Plugin) && method == "IsBatteryCharging", method);
    return charging_ == true;
}

void SimulatedJava::require(Step step, bool found, const std::string& name) const {
    // The order picks the message: being off Android comes before an unknown name, and that before
    // a failure set through failAt.
    if (!onAndroid()) throw JavaError(name + " needs Android");
    if (!found) throw JavaError("Java has no " + name);
    if (failing_ == step) throw JavaError("Java threw at " + name);
}

bool SimulatedJava::is(const Handle& handle, Kind kind) const {
    // A released id has left the map, so it matches no kind.
    const auto entry = open_.find(handle.id());
    return entry != open_.end() && entry->second == kind;
}

Java::Handle SimulatedJava::open(Kind kind) {
    open_.emplace(++lastId_, kind);
    // Built in the caller's place, as a Handle cannot be copied.
    return {*this, lastId_};
}

}  // namespace quillon
