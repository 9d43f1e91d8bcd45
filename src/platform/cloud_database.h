#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace quillon {

/// A database of JSON nodes that many players write at once.
class CloudDatabase {
public:
    /// Turns a node's value, null if it has none, into its new one. It may run on another thread, and more
    /// than once, each time on a fresher value.
    using Transaction = std::function<nlohmann::json(nlohmann::json)>;
    struct Reference {
        std::string location;
    };

    virtual ~CloudDatabase() = default;

    /// Why the database cannot be used; empty if it can.
    virtual std::string checkDependencies() const = 0;
    virtual Reference reference(const std::string& node) const = 0;
    /// No other writer's change is lost. A failure is only logged.
    virtual void runTransaction(const Reference& node, Transaction body) = 0;

protected:
    /// Bytes that are not UTF-8 become replacement characters.
    static std::string textOf(const nlohmann::json& value);
};

}  // namespace quillon
