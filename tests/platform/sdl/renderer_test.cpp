/*
 * Draws DrawLists through a software renderer into a surface in memory and checks the pixels.
 * Screen::show clears the surface, draws and flushes, after which at() and ink() read the surface
 * directly; prepare() gets things ready and must leave the pixels alone. The fixture writes small
 * pictures to a temporary folder and mounts it as test/, so names under that prefix lead there.
 * Stage y runs upwards while bitmap rows run downwards, which matters wherever a test turns one
 * into the other.
 */
#include "platform/sdl/renderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/resources.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/sdl_media.h"
#include "support/folders.h"

namespace quillon {
namespace {

constexpr Colour kBlack = Colour::rgb(0x000000);
constexpr Colour kRed = Colour::rgb(0xFF0000);
constexpr Colour kBlue = Colour::rgb(0x0000FF);
constexpr Vec2 kMiddle{640, 360};

bool alike(Colour one, Colour other) {
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)}) <= 3;
}

/// A software renderer that shows the stage at a whole number of pixels a unit.
class Screen {
public:
    explicit Screen(SdlMedia& media, int zoom = 1)
        : zoom_(zoom),
          surface_(owned(SDL_CreateRGBSurfaceWithFormat(0, 1280 * zoom, 720 * zoom, 0, kColourFormat))),
          software_(owned(SDL_CreateSoftwareRenderer(surface_.get()))),
          renderer_(software_.get(), media, surface_.get()) {}

    void show(const DrawList& stage) {
        // Clears past the renderer, so that nothing of an earlier stage counts as ink.
        SDL_FillRect(surface_.get(), nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
        renderer_.draw(stage, {0, 0, surface_->w, surface_->h});
        SDL_RenderFlush(software_.get());
    }

    /// Until all of it is ready; false if that takes more than a few seconds.
    bool prepare(const DrawList& soon) {
        constexpr auto kPatience = std::chrono::seconds(5);
        const auto start = std::chrono::steady_clock::now();
        const auto end = start + kPatience;
        while (!renderer_.prepare(soon, {0, 0, surface_->w, surface_->h}, end)) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        SDL_RenderFlush(software_.get());
        return true;
    }

    Colour at(Vec2 point) const {
        // Rows are counted from the top, so stage y 0 is the last row: at zoom 2 the middle, {640,
        // 360}, is column 1280 of row 719. The point must lie on the stage, with x below 1280 and
        // y below 720.
        const glm::ivec2 pixel(point * static_cast<float>(zoom_));
        return static_cast<const Colour*>(
            surface_->pixels)[(surface_->h - 1 - pixel.y) * surface_->w + pixel.x];
    }

    /// Around all that is not black.
    Rect ink() const {
        // Starts inside out, so the first pixel found sets both corners; an empty screen leaves it
        // that way. The upper corner lies one past the last pixel, and at any zoom one pixel a
        // unit is looked at.
        Rect bounds{kStageSize, {}};
        for (int y = 0; y < 720; ++y) {
            for (int x = 0; x < 1280; ++x) {
                const Vec2 point(x, y);
                if (at(point) != kBlack)
                    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point + 1.0F)};
            }
        }
        return bounds;
    }

private:
    int zoom_;
    // The order matters: the software renderer draws on the surface and the Renderer uses both, so
    // they are built in this order and destroyed in reverse.
    SdlHandle<SDL_Surface> surface_;
    SdlHandle<SDL_Renderer> software_;
    Renderer renderer_;
};

struct RendererTest : testing::Test {
    RendererTest() {
        // Red on the left, blue on the right, twice as wide as high. The view box starts at {10,
        // 10}, so a picture that ignored its origin would be shifted.
        folder.write("flag.svg", R"(<svg viewBox="10 10 40 20"><path d="M10 10h20v20h-20z" fill="#f00"/>
                                    <path d="M30 10h20v20h-20z" fill="#00f"/></svg>)");
        folder.write("slope.svg", R"(<svg width="16" height="9"><path d="M0 0L16 9H0z" fill="#f00"/></svg>)");
        resources.mount("test/", folder.path());
    }

    test::TemporaryFolder folder;
    Resources resources = Resources::standard("a");
    SdlMedia media{resources};
    Screen screen{media};
};

TEST_F(RendererTest, ATranslucentRoundedBoxHasNoSeams) {
    // Half of white over black is 0x80. Were the box drawn in overlapping pieces, the overlap
    // would be blended twice and reach about 0xBF; a gap would be black.
    screen.show({{Shape{.fill = kWhite, .cornerRadius = 20}, {200, 100}, {200, 100}, {1, 1}, 0, 0.5F}});
    EXPECT_EQ(screen.ink(), (Rect{{100, 50}, {300, 150}}));
    EXPECT_EQ(screen.at({101, 51}), kBlack);
    for (int y = 57; y < 143; ++y) {
        for (int x = 107; x < 293; ++x)
            ASSERT_TRUE(alike(screen.at({x, y}), Colour::rgb(0x808080))) << x << ' ' << y;
    }
}

TEST_F(RendererTest, PicturesAreFittedMirroredTurnedFilledAndClipped) {
    const Picture flag{"test/flag"};
    // ink and red are offsets from the middle, y upwards. The flag fits its box of 100 by 100 as
    // 100 by 50, hence the 50 and 25; the clip is in stage units, so its corner {630, 370} becomes
    // {-10, 10}.
    const struct {
        DrawItem item;
        Rect ink;
        Vec2 red;
    } cases[] = {
        {{.content = flag}, {{-50, -25}, {50, 25}}, {-20, 0}},
        {{.content = Picture{.path = "test/flag", .stretch = true}}, {{-50, -50}, {50, 50}}, {-20, 40}},
        {{.content = flag, .scale = {-2, 1}}, {{-100, -25}, {100, 25}}, {20, 0}},
        {{.content = flag, .rotation = 90}, {{-25, -50}, {25, 50}}, {0, -20}},
        {{.content = flag, .scale = {-1, 1}, .radialFill = 0.25F}, {{-50, 0}, {0, 25}}, {}},
        {{.content = flag, .clip = Rect{{0, 0}, {630, 370}}}, {{-50, -25}, {-10, 10}}, {-20, 0}},
    };
    for (int index = 0; auto [item, ink, red] : cases) {
        SCOPED_TRACE(index++);
        item.centre = kMiddle;
        item.size = {100, 100};
        screen.show({item});
        const Rect drawn = screen.ink();
        EXPECT_LE(glm::distance(drawn.min, kMiddle + ink.min) + glm::distance(drawn.max, kMiddle + ink.max),
                  2);
        // A red of zero asks for the contrary: the quarter that is filled shows just blue, so the
        // middle may not be red.
        EXPECT_EQ(alike(screen.at(kMiddle + red), kRed), red != Vec2(0));
    }
}

TEST_F(RendererTest, ATurnedShapeLiesAtItsAngle) {
    // Three names for one slant: half a turn less or a full turn more leaves the bar looking the
    // same.
    for (const float degrees : {45.0F, -135.0F, 405.0F}) {
        SCOPED_TRACE(degrees);
        screen.show({{Shape{.fill = kRed, .cornerRadius = 10}, kMiddle, {300, 20}, {1, 1}, degrees}});
        EXPECT_TRUE(alike(screen.at(kMiddle + Vec2{70, 70}), kRed));
        EXPECT_TRUE(alike(screen.at(kMiddle - Vec2{70, 70}), kRed));
        EXPECT_EQ(screen.at(kMiddle + Vec2{70, -70}), kBlack);
        // A line of 280 with round ends of 10.
        EXPECT_NEAR(screen.ink().size().x, 280 / std::sqrt(2.0F) + 20, 2);
    }
}

TEST_F(RendererTest, ATurnedEdgeHasNoDarkFringe) {
    screen.show({{Shape{kWhite}, kMiddle, kStageSize},
                 {Shape{.fill = kWhite, .oval = true}, kMiddle, {80, 40}, {1, 1}, 30}});
    for (int y = -50; y < 50; ++y) {
        for (int x = -50; x < 50; ++x) ASSERT_TRUE(alike(screen.at(kMiddle + Vec2(x, y)), kWhite));
    }
}

TEST_F(RendererTest, TextIsCentredOnItsCapitalsAndAsWideAsMeasuredAtAnyZoom) {
    for (const int zoom : {1, 2}) {
        Screen zoomed(media, zoom);
        const auto inkOf = [&](const std::string& text, float size) {
            zoomed.show({{TextLine{text, size, kRegularWeight, kWhite}, kMiddle}});
            return zoomed.ink();
        };
        const Rect capitals = inkOf("HE", 80);
        EXPECT_NEAR(capitals.centre().y, kMiddle.y, 1);
        // A tail below the line must not move the top of the capitals, nor an accent the foot of
        // the letters.
        EXPECT_NEAR(inkOf("Hy", 80).max.y, capitals.max.y, 1);
        EXPECT_NEAR(inkOf("nÉ", 80).min.y, capitals.min.y, 1);

        const std::string line = "Tap the animal that is nearest to the Sun, if you will";
        // Over so long a line, at a size that is no whole number, rounding each letter's width
        // could add up to more than 3.
        EXPECT_NEAR(inkOf(line, 21.5F).size().x, media.textWidth(line, 21.5F, kRegularWeight), 3);
    }
}

TEST_F(RendererTest, EveryRendererSeesAChangeToABitmap) {
    const auto bitmap = std::make_shared<Bitmap>(media.rasterise("test/flag", 2048, 1536).bitmap);
    const DrawList stage{{Pixels{bitmap}, kMiddle, kStageSize}};
    Screen other(media);
    // Both show the old pixels first, so each has to learn of the change; the first to draw must
    // not use the news up.
    for (Screen* each : {&screen, &other}) each->show(stage);

    for (int y = 100; y < 200; ++y) std::ranges::fill(bitmap->row(y).subspan(100, 100), kBlue);
    bitmap->markChanged({100, 100, 200, 200});
    // Lies away from the pixels looked at below, so this mark must add to the one before, not
    // replace it.
    bitmap->markChanged({190, 190, 200, 200});
    for (Screen* each : {&screen, &other}) {
        each->show(stage);
        // Bitmap column 100 of 2048 falls at stage x 62.5 and row 100 of 1536 at about 673 from
        // the bottom, so {65, 670} is just inside the blue and {59, 670} just outside.
        EXPECT_TRUE(alike(each->at({65, 670}), kBlue));
        EXPECT_TRUE(alike(each->at({59, 670}), kRed));
    }
}

TEST_F(RendererTest, TheBandsOfABigPictureLineUp) {
    const Bitmap slope = media.rasterise("test/slope", 2048, 1536).bitmap;
    // The edge runs from corner to corner, so row 768 should hold 1024 red pixels; a band set off
    // by a few pixels would break the count.
    for (int y = 0; y < slope.height(); ++y) {
        ASSERT_NEAR(std::ranges::count(slope.row(y), kRed), y * 2048.0 / 1536, 2.5) << y;
    }
}

TEST_F(RendererTest, ACutoutLeavesOutTheEmptyMarginsAndNothingElse) {
    folder.write("specks.svg", R"(<svg viewBox="0 0 1024 768" fill="#f00">
                                  <path d="M100 200h50v50h-50zM400 300h3v3h-3z"/></svg>)");
    // area says where the cutout lies in the full picture, so full coordinates less its left and
    // top index the bitmap.
    const auto [bitmap, area] = media.rasterise("test/specks", 2048, 1536);
    EXPECT_LT(bitmap.pixels().size(), 2048U * 1536 / 10);
    EXPECT_EQ(std::ranges::count(bitmap.pixels(), kRed), 100 * 100 + 6 * 6);
    EXPECT_EQ(bitmap.row(400 - area.top)[200 - area.left], kRed);
    // Still inside the bitmap though empty: at least one clear row stays above the square.
    EXPECT_EQ(bitmap.row(399 - area.top)[200 - area.left].a, 0);
}

TEST_F(RendererTest, AScreenshotCanBeShownAndReplacedAndItsFailureIsReported) {
    const auto file = folder.path() / "shot.png";
    // The second round writes the same file name, so a picture kept from the first would show red.
    for (const Colour colour : {kRed, kBlue}) {
        media.savePng({{Shape{colour}, kMiddle, kStageSize}}, file);
        screen.show({{Picture{file}, kMiddle, {160, 90}}});
        EXPECT_TRUE(alike(screen.at(kMiddle), colour));
    }
    EXPECT_THROW(media.savePng({}, folder.path() / "absent" / "shot.png"), std::runtime_error);
    // Opens well but refuses what is written, so the error comes only with the writing.
    EXPECT_THROW(media.savePng({}, "/dev/full"), std::runtime_error);
}

TEST_F(RendererTest, APreparedPictureIsDrawnWithoutBeingReadAgainAndNothingBefore) {
    const DrawList soon{{Picture{"test/flag"}, kMiddle, {300, 300}, {1, 1}, 30},
                        {TextLine{"Ready", 60, kRegularWeight, kBlue}, {640, 200}, {400, 80}}};
    screen.show({});
    ASSERT_TRUE(screen.prepare(soon));
    EXPECT_EQ(screen.at(kMiddle), kBlack);
    EXPECT_EQ(screen.at({640, 200}), kBlack);

    // With the file gone, the flag can come only from what was prepared.
    std::filesystem::remove(folder.path() / "flag.svg");
    screen.show(soon);
    EXPECT_TRUE(alike(screen.at(kMiddle + rotated(Vec2{-60, 0}, 30)), kRed));
    EXPECT_TRUE(alike(screen.at(kMiddle + rotated(Vec2{60, 0}, 30)), kBlue));
}

// A software renderer draws a picture that was got ready turned from pixels that were turned beforehand.
// Only the shading of its edges may differ, and where it lies by a pixel.
TEST_F(RendererTest, APictureTurnedBeforehandLooksAsOneTurnedInDrawing) {
    // Adds up the red and the blue, in whole pixels, over a square of 420 that holds the turned
    // flag. A half of 150 by 150 is 22500 pixels, so the 100 allowed below is under half a
    // percent.
    const auto redAndBlue = [](const Screen& shown) {
        Vec2 sums{};
        for (int y = 150; y < 570; ++y) {
            for (int x = 430; x < 850; ++x) {
                const Colour colour = shown.at({x, y});
                sums += Vec2(colour.r, colour.b) / 255.0F;
            }
        }
        return sums;
    };
    for (const Vec2 scale : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}}) {
        SCOPED_TRACE(scale.x + 2 * scale.y);
        const DrawList stage{{Picture{"test/flag"}, kMiddle, {300, 300}, scale, 30}};
        Screen inDrawing(media);
        inDrawing.show(stage);
        Screen beforehand(media);
        ASSERT_TRUE(beforehand.prepare(stage));
        beforehand.show(stage);

        EXPECT_LE(glm::distance(inDrawing.ink().min, beforehand.ink().min) +
                      glm::distance(inDrawing.ink().max, beforehand.ink().max),
                  3);
        // Each half of the flag, 150 by 150.
        EXPECT_LT(glm::distance(redAndBlue(inDrawing), redAndBlue(beforehand)), 100);
        for (const float along : {-60.0F, 60.0F}) {
            // Mirrored like the picture and then turned, so a negative along is red at each scale.
            const Vec2 point = kMiddle + rotated(Vec2{along, 0} * scale, 30);
            EXPECT_EQ(inDrawing.at(point), beforehand.at(point));
            EXPECT_TRUE(alike(beforehand.at(point), along < 0 ? kRed : kBlue));
        }
    }
}

TEST_F(RendererTest, ABareNameIsAPictureOfThePack) {
    EXPECT_TRUE(media.hasPicture("cat"));
    EXPECT_FALSE(media.hasPicture("flag"));
}

}  // namespace
}  // namespace quillon
