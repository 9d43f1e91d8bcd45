#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "services/social/send_fb_data_to_firebase.h"
#include "services/social/social_component.h"

namespace quillon {

/// The share panel. Each reward is paid once, and a share that needs a login goes on after it.
/// It gives the cue "posted" to its objects when a picture has gone out.
class Facebookconnect : public SocialComponent {
public:
    Facebookconnect(SocialNetwork& network, const Settings& settings,
                    const Ref<SendFBDataToFirebase>& firebaseInstance)
        : SocialComponent(network, settings), firebaseInstance_(firebaseInstance) {}

    void wire() override;
    void onEnable() override;
    void start() override;
    void update() override;

private:
    void fblogin();
    Routine fetchProfile();
    void takeProfile(const GraphAnswer& answer);
    void fetchEmail();
    void takeEmail(const GraphAnswer& answer);
    bool emailFetched() const;
    void hideLoginButtons();

    void ShareOnFB();
    void ShareScoreOnFB();
    void PostScoreOnFB();
    void ShowFbButton();
    /// If not, it starts a login, and `waiting` says what is to follow.
    bool readyToShare(bool& waiting);
    Routine capture();
    void post(std::string png, std::map<std::string, std::string> textFields = {});
    void payOnce(std::string_view paidKey, int hints);
    void hideSpentOffers();

    const Ref<SendFBDataToFirebase>& firebaseInstance_;
    Ref<Node> fbLoginButton1_;
    Ref<Node> fbLoginButton2_;
    Ref<Node> likeUsButton_;
    Ref<Node> logoRewardBadge_;
    Ref<Node> s1_;
    Ref<Node> s2_;
    std::array<Ref<Node>, 4> keptOutOfPictures_;  ///< s3 to s6.
    bool isFromNormalShare_ = false;
    bool isFromScoreShare_ = false;
    bool isPostScoreShare_ = false;
};

/// Fades a share message out, and then hides it.
class FbShareTextHandel : public Component {
public:
    void onEnable() override { node().opacity = 1; }
    void update() override;
};

}  // namespace quillon
