#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

/// The two advertising networks. Their reports come on the main thread, a step later at the earliest, and
/// come even if the advert's object has been dropped by then.
namespace quillon {

/// What a network is told about the audience.
struct AdRequest {
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    std::string gender;
    std::string birthday;  ///< Like "1985-01-01".
    bool childDirected = false;
    std::map<std::string, std::string> extras;
};

struct LoadReports {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failed;
};

/// Either `failed` comes, or `closed` after the others.
struct ShowReports {
    std::function<void()> opened;
    std::function<void()> clicked;  ///< The player leaves the game for the advertiser.
    std::function<void(int amount, const std::string& type)> rewarded;
    std::function<void()> closed;
    std::function<void(const std::string& message)> failed;
};

/// An interstitial or a rewarded video. Showing it uses it up.
class FullScreenAdvert {
public:
    virtual ~FullScreenAdvert() = default;

    virtual void load(LoadReports reports) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show(ShowReports reports) = 0;
};

/// At the top of the screen, centred. It shows as soon as it has loaded.
class BannerView {
public:
    virtual ~BannerView() = default;

    /// `tapped` hears of whatever a tap on the banner opens.
    virtual void load(LoadReports reports, ShowReports tapped) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

/// Serves the three-hint and skip videos, and the banner.
class FirstAdNetwork {
public:
    virtual ~FirstAdNetwork() = default;

    /// For the platforms on which a full-screen advert does not pause the game by itself.
    virtual void setPausesGameUnderAdverts(bool pauses) = 0;
    virtual void initialise(const std::string& applicationId) = 0;
    virtual std::unique_ptr<FullScreenAdvert> createInterstitial(const std::string& unitId,
                                                                 const AdRequest& request) = 0;
    virtual std::unique_ptr<FullScreenAdvert> createRewardedVideo(const std::string& unitId,
                                                                  const AdRequest& request) = 0;
    virtual std::unique_ptr<BannerView> createBanner(const std::string& unitId, Vec2 size,
                                                     const AdRequest& request) = 0;
};

/// Serves the interstitial and the bonus video. It keeps one of each, and loads the video by itself.
class SecondAdNetwork {
public:
    virtual ~SecondAdNetwork() = default;

    /// Writes its findings to the debug log.
    virtual void validateIntegration() = 0;
    virtual void initialise(const std::string& appKey) = 0;
    virtual void setApplicationPaused(bool paused) = 0;
    virtual FullScreenAdvert& interstitial() = 0;
    virtual FullScreenAdvert& rewardedVideo() = 0;
    /// Further adverts, one of each for an instance, that load only when asked to.
    virtual FullScreenAdvert& demandOnlyInterstitial(const std::string& instanceId) = 0;
    virtual FullScreenAdvert& demandOnlyVideo(const std::string& instanceId) = 0;
};

}  // namespace quillon
