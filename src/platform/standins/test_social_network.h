#pragma once

#include <filesystem>

#include "platform/cards.h"
#include "platform/device.h"
#include "platform/journal.h"
#include "platform/reports.h"
#include "platform/social_network.h"

namespace quillon {

/// A social network with one ready profile, which sends nothing anywhere. A login lasts for the run.
class TestSocialNetwork final : public SocialNetwork {
public:
    struct Profile {
        std::string firstName;
        std::string lastName;
        std::string email;

        std::string name() const { return firstName + ' ' + lastName; }
    };

    /// Posted photos are kept in `album`.
    TestSocialNetwork(Profile profile, std::filesystem::path album, const Device& device, Cards& cards,
                      Reports& reports, Journal& journal);

    bool initialised() const override { return static_cast<bool>(gameShown_); }
    void initialise(std::function<void()> done, std::function<void(bool)> gameShown) override;
    void activateApp() override;

    bool loggedIn() const override { return !granted_.empty(); }
    void logIn(std::vector<std::string> readPermissions,
               std::function<void(const LoginAnswer&)> answered) override;
    void logOut() override { granted_.clear(); }

    void query(const std::string& path, std::function<void(const GraphAnswer&)> answered) override;
    void post(const PhotoPost& photo) override;
    void shareLink(const std::string& link, std::function<void(const ShareAnswer&)> answered) override;

private:
    /// Covers the game for as long as the card is up.
    void overlay(Card card);
    /// Tells the player if it is not.
    bool online();
    GraphAnswer::Result fieldsFor(const std::string& path) const;

    Profile profile_;
    std::filesystem::path album_;
    const Device& device_;
    Cards& cards_;
    Reports& reports_;
    Journal& journal_;
    std::function<void(bool)> gameShown_;
    std::vector<std::string> granted_;
};

}  // namespace quillon
