#pragma once

#include <filesystem>
#include <memory>

#include "app/host.h"
#include "engine/templates/catalog.h"
#include "platform/cards.h"
#include "platform/reports.h"
#include "platform/settings.h"

namespace quillon {

/// The social network, the cloud, the web host, the share sheet and the scheduler of one run.
class SocialServices {
public:
    SocialServices(const Host& host, const Settings& settings, const std::filesystem::path& dataFolder,
                   Cards& cards, Reports& reports);
    ~SocialServices();

    void addComponents(Catalog& catalog);
    void step();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace quillon
