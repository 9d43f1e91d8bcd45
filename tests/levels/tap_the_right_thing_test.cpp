/*
 * Taps the tempting but wrong thing in eight late levels of series b and expects one lost life
 * each time, with the level left unanswered.
 */
#include <gtest/gtest.h>

#include "support/attempts.h"

namespace quillon::test {
namespace {

TEST(LevelsBeyondTheCounter, TheObviousAnswerCostsALife) {
    expectAttempts({
        {"b", 166, "tap giant", 1},
        {"b", 167, "tap radio-on-ladder", 1},
        {"b", 169, "tap megaphone", 1},
        {"b", 176, "tap yo-yo", 1},
        {"b", 177, "tap giraffe", 1},
        {"b", 184, "tap mouse", 1},
        {"b", 188, "tap taxi", 1},
        {"b", 189, "tap finish-line", 1},
    });
}

}  // namespace
}  // namespace quillon::test
