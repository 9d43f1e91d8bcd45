/*
 * Buys hint packs and the removal of adverts in a test game, from the menu's shop, the level's
 * shop and the timed offers, and checks the credit that follows. The scripts open a shop, tap a
 * pack and then confirm or cancel on a card, while the tests disturb the way between with a scene
 * load, a lost network or a disk that refuses writes. One test calls the crediting function
 * directly on a bare store.
 */
#include <gtest/gtest.h>

#include "services/ads_store/purchase_complete.h"
#include "services/ads_store/purchaser.h"
#include "shell/keys.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

// Both scripts end with the shop open and a line break, so a test can append its purchase
// directly.
const std::string kMenuShop = "set DailyRewardWeekCheat string 04-03-2026\nawait home\ntap open-shop\n";
const std::string kLevelShop = "level 2\ntap pause\ntap open-shop\n";

TEST(Shops, BothSellEveryPackAndTheRemovalOfAdverts) {
    for (const std::string& shop : {kMenuShop, kLevelShop}) {
        SCOPED_TRACE(shop);
        TestGame game;
        game.play(shop);
        for (const std::string hints : {"40", "140", "300", "700", "1600", "5000"}) {
            // Hints go back to 0 before each purchase, so the count afterwards equals the size of
            // the pack.
            game.play("set CurrentCheat int 0\ntap buy-" + hints);
            EXPECT_TRUE(game.find("system-card/message").text().starts_with(hints + " hints"));
            game.play("tap purchase-confirm\nexpect CurrentCheat " + hints);
            // Only the menu's shop leaves a key such as 40cheat behind; the level's shop credits
            // the hints without it.
            EXPECT_EQ(game.store().has(hints + "cheat"), shop == kMenuShop);
        }
        game.play("tap shop-remove-ads\ntap purchase-confirm\nexpect adsremoved 1\nexpect CurrentCheat 5000");
        game.play("tap buy-40\ntap purchase-cancel\nexpect CurrentCheat 5000");
        game.play("network off\ntap buy-40\nexpect-hidden purchase-confirm");
    }
}

TEST(Shops, ASceneLoadInTheMiddleLosesNoCredit) {
    for (const std::string& start :
         {kMenuShop + "tap buy-300\nscene GamePlay", kLevelShop + "tap buy-300\nscene MainMenu"}) {
        // The 10 hints of a new game and the 300 bought make 310, though the purchase starts in
        // one scene and is confirmed in the other.
        TestGame().play(start + "\nframes 2\ntap purchase-confirm\nexpect CurrentCheat 310");
    }
}

TEST(PackOffers, CloseAndLetTheCountdownRunHoweverTheyEnd) {
    const struct {
        // A pointer to the HUD's member, so that one table can name either offer and the loop can
        // open it on its own game.
        Ref<Node> IngameHudHandling::*offer;
        std::string ending;
        int hints;
    } cases[] = {
        {&IngameHudHandling::Ms3Cheat, "tap offer-buy\ntap purchase-confirm", 150},
        {&IngameHudHandling::Ms11Cheat, "tap offer-buy\ntap purchase-confirm", 610},
        {&IngameHudHandling::Ms3Cheat, "tap offer-buy\ntap purchase-cancel", 10},
        {&IngameHudHandling::Ms11Cheat, "tap offer-decline", 10},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.ending);
        // The menu's purchaser starts the service, and has gone by the time of the offer.
        TestGame game;
        game.play("level 2");
        (game.hud().*each.offer)->show();
        game.hud().isIQpause = false;
        // After the offer has gone, 2.5 seconds of play must bring the clock to 09.57, which shows
        // that no ending leaves the countdown stopped.
        game.play(each.ending + "\nexpect-hidden offer-buy\nwait 2.5\nexpect-text time-left 09.57");
        EXPECT_EQ(game.store().getInt(key::kHints), each.hints);
    }
}

TEST(SceneBoundPurchase, CreditsByItsShortId) {
    // Ids are matched by case: buy600cheats credits 600, while Buy600cheats is a different id
    // worth 40. Only the pack of 140 sets the resume mark.
    const struct {
        const char* shortId;
        int hints, resumes;
    } cases[] = {
        {"buy140cheats", 140, 1}, {"buy600cheats", 600, 0}, {"Buy600cheats", 40, 0}, {"removeads", 0, 0}};
    for (const auto& each : cases) {
        Store store(std::make_unique<MemorySave>());
        PurchaseComplete::PurchaseSuccessful(store, each.shortId);
        EXPECT_EQ(store.getInt(key::kHints), each.hints) << each.shortId;
        EXPECT_EQ(store.getInt(key::kResumeAfterPurchase), each.resumes) << each.shortId;
    }
}

TEST(Purchase, IsConfirmedOnlyOnceItsCreditIsOnDiskAndLeavesNothingWhilePending) {
    for (const std::string& shop : {kMenuShop, kLevelShop}) {
        SCOPED_TRACE(shop);
        const auto disk = std::make_shared<MemorySave::Disk>();
        TestGame game({.disk = disk});
        game.play(shop);
        disk->writable = false;
        // The disk refuses the credit, so the 300 hints are taken back to 10 at once and the shop
        // stays open.
        game.play("tap buy-300\ntap purchase-confirm\nexpect CurrentCheat 10\nexpect-shown buy-300");
        EXPECT_FALSE(game.store().has("300cheat"));

        // The store would deliver the purchase again, so a credit kept back would be paid twice.
        disk->writable = true;
        game.play("wait 6");
        EXPECT_EQ(disk->values.at("CurrentCheat"), StoreValue(10));

        // Reports are delivered early in a step, long before the step saves of its own accord.
        game.play("tap buy-40\nhold 0 purchase-confirm\nup 0\nframes 1");
        // Delivering the reports by hand runs the purchase's answer without the rest of a step.
        // The 50 hints, 10 and 40, can then be on disk only if the purchase itself saved them.
        game.engine().platform().reports.deliver();
        EXPECT_EQ(disk->values.at("CurrentCheat"), StoreValue(50));
    }
}

TEST(Purchase, APendingOfferPackKeepsItsOfferOpen) {
    const auto disk = std::make_shared<MemorySave::Disk>();
    TestGame game({.disk = disk});
    game.play("level 2");
    game.hud().Ms3Cheat->show();
    disk->writable = false;
    // A confirmed or cancelled purchase closes the offer, but one whose credit could not be saved
    // must leave it open.
    game.play("tap offer-buy\ntap purchase-confirm\nexpect CurrentCheat 10\nexpect-shown offer-buy");
}

}  // namespace
}  // namespace quillon::test
