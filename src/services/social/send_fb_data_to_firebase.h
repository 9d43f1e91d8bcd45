#pragma once

#include "engine/scene/component.h"
#include "platform/web_forms.h"

namespace quillon {

/// Posts the player's first name and e-mail to the web host. Its object outlives its scene.
class SendFBDataToFirebase : public Component {
public:
    SendFBDataToFirebase(WebForms& forms, Ref<SendFBDataToFirebase>& firebaseInstance)
        : forms_(forms), firebaseInstance_(firebaseInstance) {}

    void wire() override;
    void SendDataToFirebase() { run(SendData()); }

private:
    Routine SendData();

    WebForms& forms_;
    Ref<SendFBDataToFirebase>& firebaseInstance_;
};

}  // namespace quillon
