/*
 * Boots the game in various locales and checks which language is chosen, what copy it yields and
 * how texts follow a change. The fixture loads the shipped language table and copy itself, so
 * tests can compare the service's answers with the raw rows, or load the service again with other
 * device codes or with broken tables.
 */
#include <gtest/gtest.h>

#include "app/startup/Services.h"
#include "localisation/CMS.h"
#include "localisation/Copy.h"
#include "localisation/LocalisedText.h"
#include "localisation/SupportedLangs.h"
#include "platform/text/Text.h"
#include "support/AuthoredContent.h"
#include "support/GameFixture.h"

using Brackenloft::CMS;

namespace {

/// The shipped language table and copy, on a game started in one locale or another.
class Localisation : public GameFixture {
protected:
    // Has to run before Choose or Column, which use the tables loaded here.
    void Start(std::string locale) {
        Restart({.Locale = std::move(locale)});
        Play("wait 0.2");
        _langs = Assets::Load<SupportedLangs>("Localised/Strings/CMS/SupportedLangs");
        _copy = {Assets::Load<Copy>("Localised/Strings/CMS/Copy")};
    }
    CMS& Cms() { return *Services::CMS(); }
    // Loads the service again for another device code, which spares a reboot of the game for each
    // case.
    void Choose(const std::string& deviceCode) { Cms().Load(_langs, _copy, deviceCode); }
    // The column is given as a pointer to a member of the row, so one lookup serves all languages.
    // The first row with the key wins.
    std::string Column(std::string_view key, std::string CopyData::* column) const {
        for (const CopyData& row : _copy.front()->dataArray) {
            if (row.KEY == key) return row.*column;
        }
        // A key without a row gives an empty string, which differs from the marker that the
        // service returns, so a comparison of the two fails.
        return {};
    }

    AssetPtr<SupportedLangs> _langs;
    std::vector<AssetPtr<Copy>> _copy;
};

TEST_F(Localisation, TextsFollowTheUsersLocale) {
    const std::tuple<const char*, const char*, std::string CopyData::*> cases[] = {
        {"ru_RU.UTF-8", "ru", &CopyData::Russian},
        {"ko_KR.UTF-8", "ko", &CopyData::Korean},
        {"zh_TW.UTF-8", "zh_Hant", &CopyData::Chinesetraditional},
        {"zh_CN.UTF-8", "zh_Hans", &CopyData::Chinesesimplified},
        {"fr_FR.UTF-8", "fr", &CopyData::French},
        {"pl_PL", "pl", &CopyData::Polish},
        {"C.UTF-8", "en_GB", &CopyData::Englishunitedkingdom},
    };
    for (const auto& [locale, language, column] : cases) {
        Start(locale);
        EXPECT_EQ(Cms().GetCurrentLanguage(), language) << locale;
        EXPECT_EQ(Cms().GetText(Strings::settings), Column(Strings::settings, column)) << locale;
        // These two are checked for presence alone, not against their column.
        EXPECT_FALSE(Cms().GetText(Strings::offline_error_heading).starts_with("!MISSING")) << locale;
        EXPECT_FALSE(Cms().GetText(Strings::offline_error).starts_with("!MISSING")) << locale;
    }
}

TEST_F(Localisation, EveryDeviceCodeEndsAtOneOfTheFourteenLanguages) {
    Start("en_GB");
    EXPECT_EQ(Cms().GetAllSupportedLanguages().size(), 14u);
    EXPECT_EQ(Cms().GetAllSupportedLanguages().front(), "en_GB");
    const std::pair<const char*, const char*> cases[] = {
        {"en_GB", "en_GB"},        {"en_AU", "en_GB"},   {"en_PH", "en_US"},        {"en_US_POSIX", "en_US"},
        {"fr_CA", "fr"},           {"fr_XX", "fr"},      {"zh_Hant_TW", "zh_Hant"}, {"zh_Hant_XX", "zh_Hant"},
        {"zh_Hans_CN", "zh_Hans"}, {"zh_XX", "zh_Hans"}, {"pt_PT", "pt_BR"},        {"es_MX", "es_419"},
        {"es_ES", "es"},           {"de_AT", "de"},      {"tr_CY", "tr"},           {"xx_YY", "en_GB"},
        {"xx", "en_GB"},           {"", "en_GB"},
    };
    // The pairs cover exact codes, regions that map to another variant (en_PH to en_US), unknown
    // regions that fall back to their language (fr_XX to fr) and unknown languages, which end at
    // en_GB.
    for (const auto& [device, language] : cases) {
        Choose(device);
        EXPECT_EQ(Cms().GetCurrentLanguage(), language) << device;
        // The device's code is kept as it was given, even when another language stands in for it.
        EXPECT_EQ(Cms().GetDeviceLanguage(), device);
    }
    Choose("fr_CA");
    EXPECT_EQ(Cms().GetCurrentShortenedLanguage(), "fr");
    Choose("zh_Hant_TW");
    EXPECT_EQ(Cms().GetCurrentShortenedLanguage(), "zh");
    EXPECT_EQ(Cms().GetIndexOfCurrentLanguage(), 3);
    // The last language wraps round to the first, and an unknown one also leads there.
    EXPECT_EQ(Cms().GetNextLanguage(_langs->dataArray.back().KEY), "en_GB");
    EXPECT_EQ(Cms().GetNextLanguage("nowhere"), "en_GB");
}

TEST_F(Localisation, ChangingToTheCurrentLanguageMovesOnAndTextsFollow) {
    Start("en_GB");
    const Ref<Node> node = Node::Create("Heading");
    node->Add<Text>();
    const Ref<LocalisedText> text = node->Add<LocalisedText>();
    text->cmsKeyString = Strings::settings;
    text->ForceAllCaps = true;
    // The key and the capitals were set after the component was added; the text takes them up
    // while these frames run.
    Play("wait 0.1");
    EXPECT_EQ(node->Get<Text>()->GetText(), "SETTINGS");

    int changes = 0;
    Cms().EventLanguageChanged.Add(node, [&] { ++changes; });
    // Asking for the language in use moves on to the next, and the device language changes with
    // it.
    Cms().ChangeLanguage("en_GB");
    EXPECT_EQ(Cms().GetCurrentLanguage(), "en_US");
    EXPECT_EQ(Cms().GetDeviceLanguage(), "en_US");
    EXPECT_EQ(changes, 1);
    Cms().ChangeLanguage("tr");
    // No frame runs after the change, so the text has to follow within the call itself.
    EXPECT_EQ(node->Get<Text>()->GetText(), "AYARLAR");
}

TEST_F(Localisation, MissingTablesGiveMarkersAndNeverFail) {
    Start("en_GB");
    EXPECT_EQ(Cms().GetText("no_such_key"), "!MISSING TEXT FOR KEY :: no_such_key!");
    EXPECT_FALSE(Cms().HasKey("no_such_key"));

    // Without a language table even a key that the copy holds gives the marker.
    Cms().Load(nullptr, _copy, "fr");
    EXPECT_EQ(Cms().GetText(Strings::settings), "!MISSING TEXT FOR KEY :: settings!");
    EXPECT_FALSE(Cms().HasKey(Strings::settings));
    EXPECT_EQ(Cms().LanguageCount(), 0);
    // With no languages to choose from, both calls have to return without failing; nothing else is
    // checked.
    Cms().ChangeLanguage("fr");
    Cms().CycleLanguage();

    // A table without rows has to behave like none at all.
    const auto empty = MakeAsset<SupportedLangs>();
    Cms().Load(empty, _copy, "fr");
    EXPECT_EQ(Cms().GetText(Strings::settings), "!MISSING TEXT FOR KEY :: settings!");
    EXPECT_TRUE(Cms().GetAllSupportedLanguages().empty());

    const auto again = MakeAsset<Copy>();
    again->dataArray.push_back({.KEY = Strings::settings, .German = "Noch einmal"});
    // Created before the load, so that it catches the error which the repeated key logs.
    ErrorLines errors;
    Cms().Load(_langs, {_copy.front(), again}, "de");
    EXPECT_NE(errors.Text.find("used twice"), std::string::npos);
    // The first table's text stays; the second's "Noch einmal" is not used.
    EXPECT_EQ(Cms().GetText(Strings::settings), Column(Strings::settings, &CopyData::German));
}

}  // namespace
