/*
 * Checks that a settings file lays its keys over the ones already set, and that a bad file leaves
 * nothing behind.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include "support/folders.h"

namespace quillon {
namespace {

TEST(SettingsTest, AFileOverridesKeyByKey) {
    const test::TemporaryFolder folder;
    Settings settings;
    settings.set("storeHost", "store.example");
    settings.overrideFrom(folder.write("mine.json", R"({"webHost": "localhost:8443"})"));
    EXPECT_EQ(settings.get("webHost"), "localhost:8443");
    EXPECT_EQ(settings.get("storeHost"), "store.example");
    EXPECT_EQ(settings.get("unheardOf"), "");
}

TEST(SettingsTest, ABadFileIsNamedAndChangesAndRevealsNothing) {
    using namespace testing;
    const test::TemporaryFolder folder;
    Settings settings;
    // Empty, not an object, cut short, and one value that is no string. In the last the first key
    // is sound, so the whole file has to be checked before any of it is taken.
    for (const char* text : {"", "[]", R"({"apiKey": "hush)", R"({"apiKey": "hush", "webHost": 1})"}) {
        // The error has to name the file without quoting from it.
        EXPECT_THAT([&] { settings.overrideFrom(folder.write("bad.json", text)); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bad.json"), Not(HasSubstr("hush")))))
            << text;
        EXPECT_EQ(settings.get("apiKey"), "");
    }
    EXPECT_THROW(settings.overrideFrom(folder.path() / "absent.json"), std::runtime_error);
}

}  // namespace
}  // namespace quillon
