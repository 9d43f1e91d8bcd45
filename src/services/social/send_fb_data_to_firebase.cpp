/*
 * Keeps a single sender alive across scenes and posts the stored name and e-mail as a web form.
 * The first instance registers itself in a shared reference, and later ones find it there and
 * destroy their own object.
 */
#include "services/social/send_fb_data_to_firebase.h"

#include "engine/engine.h"
#include "platform/log.h"
#include "platform/store.h"
#include "services/social/social_keys.h"

namespace quillon {
namespace {

constexpr const char* kEndpoint = "/QLN_Firebase/connect.php";

}  // namespace

void SendFBDataToFirebase::wire() {
    // Every scene load brings another, and one is enough for the run.
    if (firebaseInstance_) return node().destroy();
    firebaseInstance_ = *this;
    engine().keepAcrossScenes(node());
}

Routine SendFBDataToFirebase::SendData() {
    // These are functions so that each pass of the wait below reads the store afresh; either value
    // is enough to end it.
    const auto name = [this] { return store().getString(key::kFormName); };
    const auto email = [this] { return store().getString(key::kFormEmail); };
    co_await kEndOfFrame;
    while (name().empty() && email().empty()) co_await Wait{};
    forms_.post(kEndpoint, {{"usrnm", name()}, {"email", email()}}, [](const std::string& answer) {
        log::debug("the web form answered: " + log::printable(answer));
    });
}

}  // namespace quillon
