#pragma once

#include <string>

#include "platform/ad_networks.h"

namespace quillon {

/// The request that goes with every load from the first network.
AdRequest CreateAdRequest();

// Reports that only go to the debug log, under names that begin with `advert`. Whoever has a use for one
// of them replaces it.

LoadReports loggedLoad(const std::string& advert);
ShowReports loggedShow(const std::string& advert);

/// False, and only logged, if it is not.
bool showIfLoaded(FullScreenAdvert& advert, const ShowReports& reports);

}  // namespace quillon
