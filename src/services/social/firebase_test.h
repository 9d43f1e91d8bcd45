#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/cloud_database.h"

namespace quillon {

/// No test, whatever its name says: it keeps the shared list of the players who have logged in, in the cloud
/// database. It never listens to that list.
class FirebaseTest : public Component {
public:
    explicit FirebaseTest(CloudDatabase& database) : database_(database) {}

    void start() override;
    /// Appends the stored name and e-mail.
    void updatevalue();

    /// The transaction's body: the node with one more record.
    static nlohmann::json AddDatabaseTransaction(nlohmann::json node, const std::string& name,
                                                 const std::string& email);

protected:
    virtual void InitializeFirebase();

private:
    void AddValueInDatabase(std::string name, std::string email);

    CloudDatabase& database_;
    std::optional<CloudDatabase::Reference> logins_;
};

}  // namespace quillon
