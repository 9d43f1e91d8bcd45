/*
 * Checks how a Store buffers values over an in-memory save. Setters change the store's own values,
 * commit passes them on, and the Disk counts write attempts or refuses them when told to. The
 * fixture shares that Disk with the save, so a test can compare both sides and still read the disk
 * once the store is gone.
 */
#include "platform/store.h"

#include <gtest/gtest.h>

#include "platform/geometry.h"
#include "platform/memory_save.h"

namespace quillon {
namespace {

struct StoreTest : testing::Test {
    std::shared_ptr<MemorySave::Disk> disk = std::make_shared<MemorySave::Disk>();
    std::unique_ptr<Store> store = std::make_unique<Store>(std::make_unique<MemorySave>(disk));
};

TEST_F(StoreTest, AKeyOfAnotherTypeReadsAsTheFallback) {
    store->setInt("lives", 5);
    EXPECT_EQ(store->getInt("lives", 1), 5);
    EXPECT_EQ(store->getFloat("lives", 2), 2);
    EXPECT_EQ(store->getString("lives", "none"), "none");
    EXPECT_EQ(store->getInt("absent", 3), 3);
}

TEST_F(StoreTest, OnlyRealChangesCostAWriteAndLazyOnesRideAlong) {
    store->setStringLazily("clock", "09.59");
    store->commit();
    EXPECT_EQ(disk->writeAttempts, 0);

    for (int step = 0; step < 3; ++step) {
        store->setInt("level", 2);
        store->commit();
    }
    EXPECT_EQ(disk->writeAttempts, 1);
    EXPECT_EQ(disk->values, (StoreValues{{"clock", "09.59"}, {"level", 2}}));

    store->setStringLazily("clock", "09.58");
    // No commit follows the lazy change, so it is the store's destruction that must write it.
    store.reset();
    EXPECT_EQ(disk->values.at("clock"), StoreValue("09.58"));
}

TEST_F(StoreTest, AFailingDiskIsTriedSeldomAndLosesNothingIfItRecovers) {
    disk->writable = false;
    store->setInt("level", 7);
    // Every step brings a new change and a commit, yet one attempt is expected in all: after a
    // failure, commits hold off instead of retrying each time.
    for (int step = 0; step < kStepsPerSecond; ++step) {
        store->setInt("step", step);
        store->commit();
    }
    EXPECT_TRUE(store->failed());
    EXPECT_EQ(disk->writeAttempts, 1);

    disk->writable = true;
    for (int step = 0; step < 10 * kStepsPerSecond; ++step) store->commit();
    EXPECT_EQ(disk->values, store->values());
    EXPECT_FALSE(store->failed());
}

TEST_F(StoreTest, ChangesThatCannotBeSavedAtOnceAreUndoneAndTheOthersStillWait) {
    store->setInt("hints", 10);
    disk->writable = false;
    store->commit();
    // The refused commit left hints at 10 waiting in the store. Undoing must return to that 10,
    // not to the empty disk, and must remove the new key altogether.
    EXPECT_FALSE(store->saveOrUndo([&] {
        store->setInt("hints", 50);
        store->setInt("bought", 1);
    }));
    EXPECT_EQ(store->values(), (StoreValues{{"hints", 10}}));

    disk->writable = true;
    for (int step = 0; step < 10 * kStepsPerSecond; ++step) store->commit();
    EXPECT_EQ(disk->values, (StoreValues{{"hints", 10}}));
    EXPECT_TRUE(store->saveOrUndo([&] { store->setInt("hints", 50); }));
    EXPECT_EQ(disk->values.at("hints"), StoreValue(50));
}

}  // namespace
}  // namespace quillon
