#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace quillon {

using StoreValue = std::variant<int, float, std::string>;
using StoreValues = std::map<std::string, StoreValue, std::less<>>;

/// Where the store's values outlive a run.
class SaveFile {
public:
    virtual ~SaveFile() = default;

    virtual StoreValues read() = 0;
    /// Writes all of the changes or none of them. False if they could not be written.
    virtual bool write(const StoreValues& changes) = 0;
};

/// The persisted key-value store. A key that is absent, or holds another type, reads as the fallback.
class Store {
public:
    explicit Store(std::unique_ptr<SaveFile> file);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    /// Flushes.
    ~Store();

    bool has(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    const StoreValues& values() const { return values_; }

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);
    /// For a value that changes all the time: it goes to disk with the next write that has another reason.
    void setStringLazily(std::string_view key, std::string value);

    /// Writes every change now. False if that failed; the changes are then kept for the next try.
    bool flush();
    /// Makes the changes and writes them now with any others that wait. If that fails, these changes are
    /// undone and false is returned: for a credit that somebody else will offer again, such as a purchase.
    bool saveOrUndo(const std::function<void()>& changes);
    /// Flushes if anything but a lazy value has changed. The engine calls it at the end of every step.
    /// After a failure it leaves the disk alone for some seconds.
    void commit();
    /// True from a failed write until the next one that succeeds.
    bool failed() const { return failed_; }

private:
    void put(std::string_view key, StoreValue value);
    void putUrgently(std::string_view key, StoreValue value);

    std::unique_ptr<SaveFile> file_;
    StoreValues values_;
    StoreValues unsaved_;
    bool urgent_ = false;
    bool failed_ = false;
    int commitsToSkip_ = 0;
};

}  // namespace quillon
