#pragma once

#include <memory>
#include <utility>

#include "platform/store.h"

namespace quillon {

/// A save that never reaches a file. Whoever keeps its disk can look at it, break it, or start again from it.
class MemorySave final : public SaveFile {
public:
    struct Disk {
        StoreValues values;
        bool writable = true;
        int writeAttempts = 0;
    };

    MemorySave() : MemorySave(std::make_shared<Disk>()) {}
    explicit MemorySave(std::shared_ptr<Disk> disk) : disk_(std::move(disk)) {}

    StoreValues read() override { return disk_->values; }

    bool write(const StoreValues& changes) override {
        ++disk_->writeAttempts;
        if (!disk_->writable) return false;
        for (const auto& [key, value] : changes) disk_->values.insert_or_assign(key, value);
        return true;
    }

private:
    std::shared_ptr<Disk> disk_;
};

}  // namespace quillon
