#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "platform/settings.h"
#include "platform/social_network.h"

namespace quillon {

/// What the components that talk to the social network share.
class SocialComponent : public Component {
public:
    SocialComponent(SocialNetwork& network, const Settings& settings)
        : network_(network), settings_(settings) {}

protected:
    static constexpr int kLoginReward = 10;

    SocialNetwork& network() const { return network_; }
    const Settings& settings() const { return settings_; }

    /// Initialises the network, or tells it that the app is active if that has been done.
    void connect();
    /// Both drop an answer that comes after this component has gone.
    void logIn(std::function<void()> succeeded = {});
    void query(const std::string& path, std::function<void(const GraphAnswer&)> answered);
    void shareLink(const std::string& link);

private:
    SocialNetwork& network_;
    const Settings& settings_;
};

/// Logs in, logs out and shares a link, and changes nothing in the game.
class FBLogin : public SocialComponent {
public:
    using SocialComponent::SocialComponent;

    void wire() override;
};

}  // namespace quillon
