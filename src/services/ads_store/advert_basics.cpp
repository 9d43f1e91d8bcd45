/*
 * Builds the advert request and the default callbacks that the advert scripts use. The callbacks
 * only write debug lines: a caller takes the returned struct, overwrites the members it has a use
 * for and passes it to load or show, so the others keep logging. The last function stands between
 * a load and a show.
 */
#include "services/ads_store/advert_basics.h"

#include <utility>

#include "platform/log.h"

namespace quillon {
namespace {

auto logged(std::string report) {
    return [report = std::move(report)] { log::debug(report + " event received"); };
}

auto loggedWithMessage(std::string report) {
    return [report = std::move(report)](const std::string& message) {
        log::debug(report + " event received with message: " + message);
    };
}

}  // namespace

AdRequest CreateAdRequest() {
    return {.testDevices = {"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"},
            .keywords = {"game"},
            .gender = "male",
            .birthday = "1985-01-01",
            .childDirected = false,
            .extras = {{"color_bg", "9B30FF"}}};
}

LoadReports loggedLoad(const std::string& advert) {
    return {.loaded = logged(advert + "Loaded"), .failed = loggedWithMessage(advert + "FailedToLoad")};
}

ShowReports loggedShow(const std::string& advert) {
    // The callback holds its own copy of the prefix, because it can run after the parameter is
    // gone.
    const auto rewarded = [advert](int amount, const std::string& type) {
        log::debug(advert + "Rewarded event received for " + std::to_string(amount) + " " + type);
    };
    return {.opened = logged(advert + "Opening"),
            .clicked = logged(advert + "Clicked"),
            .rewarded = rewarded,
            .closed = logged(advert + "Closed"),
            .failed = loggedWithMessage(advert + "FailedToShow")};
}

bool showIfLoaded(FullScreenAdvert& advert, const ShowReports& reports) {
    // On false none of `reports` is used, so a caller that waits for `closed` has to go on by
    // itself.
    if (!advert.isLoaded()) {
        log::debug("The advert is not ready");
        return false;
    }
    advert.show(reports);
    return true;
}

}  // namespace quillon
