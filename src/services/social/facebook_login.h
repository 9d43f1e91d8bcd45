#pragma once

#include "services/social/firebase_test.h"
#include "services/social/social_component.h"

namespace quillon {

/// Logs the player in, pays for that, and has the player recorded in the cloud.
class FacebookLogin : public SocialComponent {
public:
    using SocialComponent::SocialComponent;

    void wire() override;
    void start() override;

private:
    void AuthCallback();
    void GetMailIDButton();
    void graphCallback(const GraphAnswer& answer);
    void showProfile();
    void hideLoginButtons();

    Ref<Node> nameText_;
    Ref<Node> emailText_;
    Ref<Node> canvasref_;
    Ref<FirebaseTest> cloudRecord_;
};

}  // namespace quillon
