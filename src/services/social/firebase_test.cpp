/*
 * Appends a name and e-mail to the "FB_Login" node of the cloud database. updatevalue() reads both
 * from the persisted store and hands them to a transaction, whose body receives the current node
 * and returns it with one record more. The node may arrive as a list or as an object, and each
 * shape is extended in its own way.
 */
#include "services/social/firebase_test.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/parsing.h"
#include "platform/log.h"
#include "platform/store.h"
#include "services/social/social_keys.h"

namespace quillon {
namespace {

using nlohmann::json;

/// The number after the highest that is a key of the node.
std::string nextKey(const json& node) {
    long long next = 0;
    for (const auto& item : node.items()) {
        // Keys "0", "2" and "x" give 3, as "x" is passed over. The sum is made in long long, so
        // the highest int can still be followed by one more.
        if (const auto number = parseNumber<int>(item.key())) next = std::max(next, *number + 1LL);
    }
    while (node.contains(std::to_string(next))) ++next;
    return std::to_string(next);
}

}  // namespace

void FirebaseTest::start() {
    const std::string obstacle = database_.checkDependencies();
    if (obstacle.empty()) {
        InitializeFirebase();
    } else {
        log::error("Could not resolve all Firebase dependencies: " + obstacle);
    }
}

void FirebaseTest::InitializeFirebase() {
    logins_ = database_.reference("FB_Login");
}

void FirebaseTest::updatevalue() {
    AddValueInDatabase(store().getString(key::kRecordName), store().getString(key::kRecordEmail));
}

void FirebaseTest::AddValueInDatabase(std::string name, std::string email) {
    // The reference is empty if start() has not run or its check failed. An override of
    // InitializeFirebase() has to fill it, because it is dereferenced next.
    if (!logins_) InitializeFirebase();
    database_.runTransaction(*logins_, [name = std::move(name), email = std::move(email)](json node) {
        return AddDatabaseTransaction(std::move(node), name, email);
    });
}

json FirebaseTest::AddDatabaseTransaction(json node, const std::string& name, const std::string& email) {
    json record{{"UserName", name}, {"UserEmail", email}};
    // The database hands out a list with gaps, or one with other keys, as an object.
    if (node.is_object() && !node.empty()) {
        node.emplace(nextKey(node), std::move(record));
        return node;
    }
    // Null, an empty object or a single value is replaced by a new list, in which this record gets
    // index 0.
    if (!node.is_array()) node = json::array();
    node.push_back(std::move(record));
    return node;
}

}  // namespace quillon
