#pragma once

#include <utility>

#include "platform/cards.h"
#include "platform/journal.h"
#include "platform/share_sheet.h"

namespace quillon {

/// Sends nothing: it shows what would be shared, the picture and the message.
class TestShareSheet final : public ShareSheet {
public:
    /// `cacheFolder` is an absolute path.
    TestShareSheet(std::filesystem::path cacheFolder, Cards& cards, Journal& journal)
        : cacheFolder_(std::move(cacheFolder)), cards_(cards), journal_(journal) {}

    std::filesystem::path cacheFolder() const override { return cacheFolder_; }

private:
    void open(const ShareRequest& request) override {
        Card card{.title = "Test share: " + request.subject,
                  .message = request.text,
                  .buttons = {{"share-close", "Close"}}};
        if (!request.files.empty()) card.picture = request.files.front();
        journal_.record({"share", card.picture});
        cards_.show(std::move(card));
    }

    std::filesystem::path cacheFolder_;
    Cards& cards_;
    Journal& journal_;
};

}  // namespace quillon
