/*
 * Checks how the device services turn outside input, such as locale names, settings files and
 * saved preferences, into usable values, and what they leave on disk. Where a test starts a
 * Runtime, the static calls that follow answer for the one alive at that moment. Tests with a
 * folder of their own declare it before any Runtime, so that its files outlast each of them.
 */
#include "platform/device/Device.h"

#include <gmock/gmock.h>

#include "platform/Platform.h"
#include "platform/device/AnalyticsLog.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/Gallery.h"
#include "platform/device/Preferences.h"
#include "support/TemporaryFolder.h"

using namespace platform;

namespace {

TEST(Device, NamesLocalesAsAPhoneDoes) {
    // C names no language and falls back to en_GB, and encodings and modifiers are dropped.
    // Chinese gains its script from the region, TW giving Hant and CN Hans, while zh_Hant already
    // has one and stays as it is.
    const std::pair<const char*, const char*> cases[] = {{"de_AT.UTF-8@euro", "de_AT"}, {"pt-BR", "pt_BR"},
                                                         {"C.UTF-8", "en_GB"},          {"zh_TW.UTF-8", "zh_Hant_TW"},
                                                         {"zh_CN", "zh_Hans_CN"},       {"zh_Hant", "zh_Hant"}};
    for (const auto& [given, expected] : cases) {
        Runtime runtime({.Locale = given});
        EXPECT_EQ(Device::Locale(), expected);
    }
}

TEST(Device, GuidsAreRandomAndWellFormed) {
    EXPECT_THAT(Device::NewGuid(true),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(Device::NewGuid(), Device::NewGuid());
}

TEST(Device, SavedPreferencesOutlastARestartAndBrokenFilesGiveDefaults) {
    const TemporaryFolder data;
    // This file breaks off and cannot be parsed; the next one parses but holds a string where a
    // number belongs. Either way the reader falls back to defaults.
    Files::Write(data / "preferences.json", "[1, 2");
    Files::Write(data / "platform.json", R"({"WindowWidth": "wide"})");
    {
        Runtime runtime({.DataFolder = data.Location});
        EXPECT_EQ(DeviceSettings::Get().WindowWidth, 1280);
        EXPECT_EQ(Preferences::GetInt("count", 7), 7);
        Preferences::SetInt("count", 2);
        Preferences::Save();
        // Set after Save, so it must be gone once the runtime has ended at the closing brace.
        Preferences::SetString("unsaved", "x");
    }
    Runtime runtime({.DataFolder = data.Location});
    EXPECT_EQ(Preferences::GetInt("count"), 2);
    EXPECT_EQ(Preferences::GetString("unsaved"), "");
}

TEST(Device, AWindowSizeOfNothingGivesTheDefaultWindow) {
    const TemporaryFolder data;
    // One bad side discards both: 800 by -1 gives 1280 by 720, not 800 by 720.
    const std::pair<const char*, glm::ivec2> cases[] = {{R"({"WindowWidth": 0})", {1280, 720}},
                                                        {R"({"WindowWidth": 800, "WindowHeight": -1})", {1280, 720}},
                                                        {R"({"WindowWidth": 800, "WindowHeight": 600})", {800, 600}}};
    for (const auto& [text, size] : cases) {
        Files::Write(data / "platform.json", text);
        const DeviceSettings settings = DeviceSettings::Read(data.Location);
        EXPECT_EQ(glm::ivec2(settings.WindowWidth, settings.WindowHeight), size) << text;
    }
}

TEST(Device, TheAnalyticsLogKeepsItsNewestLinesWhole) {
    Runtime runtime;
    for (int64_t i = 0; i < 100; ++i) AnalyticsLog::Record("Event", {{"text", std::string(10000, 'x')}, {"number", i}});
    const std::string log = Files::Read(Files::DataFolder() / "analytics.jsonl").value_or("");
    EXPECT_LE(log.size(), AnalyticsLog::kMaxBytes);
    // Any trimming has to cut between records, or the log would begin amid a run of x.
    EXPECT_TRUE(log.starts_with("{\"time\""));
    EXPECT_TRUE(log.ends_with("\"number\":99}}\n"));
}

TEST(Device, TheGalleryKeepsTwoPhotosOfTheSameSecond) {
    Runtime runtime({.StartDate = Date()});
    EXPECT_TRUE(Gallery::Save("one"));
    EXPECT_TRUE(Gallery::Save("two"));
    // A file name made from the second alone would let the later photo replace the earlier one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Gallery::Folder()), {}), 2);
}

}  // namespace
