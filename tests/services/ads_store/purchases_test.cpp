#include <gtest/gtest.h>

#include "services/ads_store/purchase_complete.h"
#include "services/ads_store/purchaser.h"
#include "shell/keys.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

const std::string kMenuShop = "set DailyRewardWeekCheat string 04-03-2026\nawait home\ntap open-shop\n";
const std::string kLevelShop = "level 2\ntap pause\ntap open-shop\n";

TEST(Shops, BothSellEveryPackAndTheRemovalOfAdverts) {
    for (const std::string& shop : {kMenuShop, kLevelShop}) {
        SCOPED_TRACE(shop);
        TestGame game;
        game.play(shop);
        for (const std::string hints : {"40", "140", "300", "700", "1600", "5000"}) {
            game.play("set CurrentCheat int 0\ntap buy-" + hints);
            EXPECT_TRUE(game.find("system-card/message").text().starts_with(hints + " hints"));
            game.play("tap purchase-confirm\nexpect CurrentCheat " + hints);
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
        TestGame().play(start + "\nframes 2\ntap purchase-confirm\nexpect CurrentCheat 310");
    }
}

TEST(PackOffers, CloseAndLetTheCountdownRunHoweverTheyEnd) {
    const struct {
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
        game.play(each.ending + "\nexpect-hidden offer-buy\nwait 2.5\nexpect-text time-left 09.57");
        EXPECT_EQ(game.store().getInt(key::kHints), each.hints);
    }
}

TEST(SceneBoundPurchase, CreditsByItsShortId) {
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

TEST(Purchase, IsConfirmedOnlyOnceItsCreditIsOnDisk) {
    const auto disk = std::make_shared<MemorySave::Disk>();
    Store store(std::make_unique<MemorySave>(disk));
    store.setInt(key::kHints, 50);
    disk->writable = false;
    EXPECT_EQ(saveCredit(store), Processing::Pending);
    disk->writable = true;
    EXPECT_EQ(saveCredit(store), Processing::Complete);

    // Reports are delivered early in a step, long before the step saves of its own accord.
    for (const std::string& shop : {kMenuShop, kLevelShop}) {
        disk->values.clear();
        TestGame game({.disk = disk});
        game.play(shop + "tap buy-40\nhold 0 purchase-confirm\nup 0\nframes 1");
        game.engine().platform().reports.deliver();
        EXPECT_EQ(disk->values.at("CurrentCheat"), StoreValue(50));
    }
}

}  // namespace
}  // namespace quillon::test
