#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/java.h"

namespace quillon {

/// Not Android until it is given a charger state; from then on a phone with the battery plugin.
class SimulatedJava final : public Java {
public:
    enum class Step { OpenClass, StaticObject, Construct, CallBoolean };

    void setCharger(bool charging) { charging_ = charging; }
    /// Makes every such step throw, until another is named or none.
    void failAt(std::optional<Step> step) { failing_ = step; }
    int openHandles() const { return static_cast<int>(open_.size()); }

    bool onAndroid() const override { return charging_.has_value(); }
    Handle openClass(const std::string& name) override;
    Handle staticObject(const Handle& owner, const std::string& field) override;
    Handle construct(const std::string& className, const Handle& argument) override;
    bool callBoolean(const Handle& object, const std::string& method) override;

private:
    enum class Kind { PlayerClass, Activity, Plugin };

    void release(int id) noexcept override { open_.erase(id); }
    void require(Step step, bool found, const std::string& name) const;
    bool is(const Handle& handle, Kind kind) const;
    Handle open(Kind kind);

    std::optional<bool> charging_;
    std::optional<Step> failing_;
    std::map<int, Kind> open_;
    int lastId_ = 0;
};

}  // namespace quillon
