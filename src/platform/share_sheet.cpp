/*
 * Drops the files that cannot be reached, then passes the rest to the platform's open unless no
 * file, subject or text is left.
 */
#include "platform/share_sheet.h"

#include <system_error>

#include "platform/log.h"

namespace quillon {

void ShareSheet::share(ShareRequest request) {
    std::erase_if(request.files, [](const std::filesystem::path& file) {
        // With an error code, exists returns false instead of throwing when the check itself
        // fails.
        if (std::error_code unreachable; std::filesystem::exists(file, unreachable)) return false;
        log::error("File does not exist at path or permission denied: " + file.string());
        return true;
    });
    if (request.files.empty() && request.subject.empty() && request.text.empty()) {
        log::error("Share Error: attempting to share nothing!");
    } else {
        open(request);
    }
}

}  // namespace quillon
