#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quillon {

struct ShareRequest {
    std::vector<std::filesystem::path> files{};
    std::string subject{};
    std::string text{};
};

/// The phone's share sheet. The player chooses the app, and the game never learns what came of it.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// Leaves out files that do not exist, and refuses a request with nothing in it.
    void share(ShareRequest request);
    /// The temporary-cache folder, where files wait to be shared.
    virtual std::filesystem::path cacheFolder() const = 0;

private:
    virtual void open(const ShareRequest& request) = 0;
};

}  // namespace quillon
