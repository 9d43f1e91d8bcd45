/*
 * Fills a catalog with component classes, each registered under a text name that is spelt exactly
 * like the class. Props come first, then the probes, then the controllers of one series and of the
 * other. Most classes need nothing but their name; a few are also given a service from the host,
 * either the microphone or Java.
 */
#include "app/level_catalog.h"

#include "levels/probes/probes.h"
#include "levels/props/false_piece.h"
#include "levels/props/follows_finger.h"
#include "levels/props/line.h"
#include "levels/props/pinch.h"
#include "levels/props/posture_cues.h"
#include "levels/props/receiver.h"
#include "levels/props/spray_press.h"
#include "levels/props/swipe.h"
#include "levels/props/swipe_up.h"
#include "levels/props/two_long_tap_me.h"
#include "levels/props/two_swipe.h"
#include "levels/props/ui_twist.h"
#include "levels/props/ui_window.h"
#include "levels/props/zoom_rotate.h"
#include "levels/series_a/gameplay1.h"
#include "levels/series_a/gameplay2.h"
#include "levels/series_a/gameplay3.h"
#include "levels/series_a/gameplay4.h"
#include "levels/series_a/gameplay5.h"
#include "levels/series_a/gameplay6.h"
#include "levels/series_a/gameplay7.h"
#include "levels/series_b/gameplay.h"
#include "levels/series_b/gameplay_eight.h"
#include "levels/series_b/gameplay_five.h"
#include "levels/series_b/gameplay_four.h"
#include "levels/series_b/gameplay_nine.h"
#include "levels/series_b/gameplay_seven.h"
#include "levels/series_b/gameplay_six.h"
#include "levels/series_b/gameplay_three.h"
#include "levels/series_b/gameplay_two.h"

namespace quillon {
namespace {

// Kept apart from the props but reached only through addLevelComponents, which passes its host on.
void addProbes(Catalog& catalog, const Host& host) {
    // The host is const, yet its members are references, so the microphone itself can still be
    // used in ways that change it.
    catalog.add<CaptureSource>("CaptureSource", host.microphone);
    catalog.add<Rotate>("Rotate");
    catalog.add<ShakeHandler>("ShakeHandler");
    catalog.add<Miceventhandler>("Miceventhandler");
    catalog.add<BlowEvent>("BlowEvent");
    catalog.add<compus>("compus");
    catalog.add<BatteryMonitor>("BatteryMonitor", host.java);
}

}  // namespace

// The compiler does not compare a name with the class in angle brackets, so a new or renamed entry
// needs both changed together. The spelling is not uniform, as with Zoom_rotate beside UITwist,
// and has to be copied with its capitals and underscores.
void addLevelComponents(Catalog& catalog, const Host& host) {
    catalog.add<FollowsFinger>("FollowsFinger");
    catalog.add<Line>("Line");
    catalog.add<PostureCues>("PostureCues");
    catalog.add<Receiver>("Receiver");
    catalog.add<FalsePiece>("FalsePiece");
    catalog.add<PinchMe>("PinchMe");
    catalog.add<SprayPress>("SprayPress");
    catalog.add<SwipeUp>("SwipeUp");
    catalog.add<UIPinch>("UIPinch");
    catalog.add<Swipe>("Swipe");
    catalog.add<TwoLongTapMe>("TwoLongTapMe");
    catalog.add<TwoSwipe>("TwoSwipe");
    catalog.add<UITwist>("UITwist");
    catalog.add<UIWindow>("UIWindow");
    catalog.add<Zoom_rotate>("Zoom_rotate");

    addProbes(catalog, host);

    // The seven controllers from series_a, numbered with digits. Gameplay3 is the one among them
    // that is given Java.
    catalog.add<Gameplay1>("Gameplay1");
    catalog.add<Gameplay2>("Gameplay2");
    catalog.add<Gameplay3>("Gameplay3", host.java);
    catalog.add<Gameplay4>("Gameplay4");
    catalog.add<Gameplay5>("Gameplay5");
    catalog.add<Gameplay6>("Gameplay6");
    catalog.add<Gameplay7>("Gameplay7");

    // The nine controllers from series_b, numbered in words, with the first bearing no number.
    // Capitals vary here: GameplayFour, but Gameplayseven. Gameplaythree is the one that is given
    // Java.
    catalog.add<Gameplay>("Gameplay");
    catalog.add<Gameplaytwo>("Gameplaytwo");
    catalog.add<Gameplaythree>("Gameplaythree", host.java);
    catalog.add<GameplayFour>("GameplayFour");
    catalog.add<GameplayFive>("GameplayFive");
    catalog.add<GameplaySix>("GameplaySix");
    catalog.add<Gameplayseven>("Gameplayseven");
    catalog.add<Gameplayeight>("Gameplayeight");
    catalog.add<Gameplaynine>("Gameplaynine");
}

}  // namespace quillon
