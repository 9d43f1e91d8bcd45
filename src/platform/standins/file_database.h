#pragma once

#include <filesystem>
#include <utility>

#include "platform/cloud_database.h"

namespace quillon {

/// A cloud database that never leaves the machine: each node is a JSON file in one folder.
class FileDatabase final : public CloudDatabase {
public:
    explicit FileDatabase(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::string checkDependencies() const override { return {}; }
    Reference reference(const std::string& node) const override { return {folder_ / (node + ".json")}; }
    void runTransaction(const Reference& node, Transaction body) override;

private:
    std::filesystem::path folder_;
};

}  // namespace quillon
