/*
 * Keeps all values in memory and writes only the changes to the save file. Reads come from
 * `values_`, while each change also goes into `unsaved_` until a `flush` succeeds. `urgent_` marks
 * that `commit` should write at the end of the step; lazy values alone don't set it. After a
 * failed write, `commitsToSkip_` makes `commit` wait, but a direct `flush` still tries at once.
 */
#include "platform/store.h"

#include <utility>

#include "platform/geometry.h"

namespace quillon {
namespace {

constexpr int kStepsBetweenRetries = 5 * kStepsPerSecond;

template <typename Value>
Value valueOr(const StoreValues& values, std::string_view key, Value fallback) {
    const auto found = values.find(key);
    const Value* value = found == values.end() ? nullptr : std::get_if<Value>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

Store::Store(std::unique_ptr<SaveFile> file) : file_(std::move(file)), values_(file_->read()) {}

Store::~Store() {
    flush();
}

bool Store::has(std::string_view key) const {
    return values_.contains(key);
}

int Store::getInt(std::string_view key, int fallback) const {
    return valueOr(values_, key, fallback);
}

float Store::getFloat(std::string_view key, float fallback) const {
    return valueOr(values_, key, fallback);
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    // The fallback becomes a std::string because the variant holds no string_view.
    return valueOr(values_, key, std::string(fallback));
}

void Store::setInt(std::string_view key, int value) {
    putUrgently(key, value);
}

void Store::setFloat(std::string_view key, float value) {
    putUrgently(key, value);
}

void Store::setString(std::string_view key, std::string value) {
    putUrgently(key, std::move(value));
}

void Store::setStringLazily(std::string_view key, std::string value) {
    put(key, std::move(value));
}

bool Store::flush() {
    if (!unsaved_.empty()) {
        failed_ = !file_->write(unsaved_);
        if (failed_) {
            commitsToSkip_ = kStepsBetweenRetries;
            return false;
        }
    }
    unsaved_.clear();
    urgent_ = false;
    commitsToSkip_ = 0;
    return true;
}

bool Store::saveOrUndo(const std::function<void()>& changes) {
    // The copies include changes that were already waiting, so a failed write drops only what
    // `changes` did and the older ones stay queued.
    StoreValues values = values_;
    StoreValues unsaved = unsaved_;
    const bool urgent = urgent_;
    changes();
    if (flush()) return true;
    values_ = std::move(values);
    unsaved_ = std::move(unsaved);
    urgent_ = urgent;
    return false;
}

void Store::commit() {
    if (commitsToSkip_ > 0) {
        --commitsToSkip_;
    } else if (urgent_) {
        flush();
    }
}

void Store::put(std::string_view key, StoreValue value) {
    const auto found = values_.find(key);
    // An equal value adds nothing to write. Values of different types are never equal, so an int 1
    // does replace a float 1.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), value);
    unsaved_.insert_or_assign(std::string(key), std::move(value));
}

void Store::putUrgently(std::string_view key, StoreValue value) {
    put(key, std::move(value));
    // Asks whether the key is unsaved, not whether `put` changed it: a value first set lazily and
    // then set again unchanged still becomes urgent.
    if (unsaved_.contains(key)) urgent_ = true;
}

}  // namespace quillon
