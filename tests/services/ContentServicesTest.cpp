/*
 * Checks how content records, scenes and packs behave when content is absent, stale or damaged.
 * The first tests build records or a one-scene catalogue by hand, while most later ones run a
 * session without rendering and ask its services. Network cases use a folder that the test serves
 * itself, so that requests can be counted and answers altered. MissingPackTest links the shipped
 * content into a temporary folder, leaves one pack out, and steps frames until the download
 * service reports.
 */
#include <gtest/gtest.h>

#include "app/startup/Services.h"
#include "platform/content/Catalogue.h"
#include "platform/content/ContentCheck.h"
#include "platform/device/DeviceSettings.h"
#include "platform/render/Texture.h"
#include "playtest/Session.h"
#include "progression/inventory/InventoryService.h"
#include "services/content/AddressablesService.h"
#include "services/content/CharacterData.h"
#include "shop/DownloadService.h"
#include "support/FolderServer.h"
#include "support/TemporaryFolder.h"

namespace {

/// Long enough for the packs to be taken in.
constexpr float kIntakeSeconds = 4;

Path BakedContent() {
    return Files::ProgramFolder() / "content";
}

TEST(AssetRecords, RelateToTheHeroesWhoseFlagsAreSet) {
    CharacterData record;
    record.CharacterRelationships = kEveryCharacter;
    EXPECT_TRUE(record.IsCharacterInCharacterRelationships(GameCharacter::Dovrin));
    EXPECT_FALSE(record.IsCharacterInCharacterRelationships(GameCharacter::None));
    record.CharacterRelationships = AssetCharacterRelationships::Tavrick;
    EXPECT_TRUE(record.IsCharacterInCharacterRelationships(GameCharacter::Tavrick));
    EXPECT_FALSE(record.IsCharacterInCharacterRelationships(GameCharacter::Quillon));
}

// The locale de_DE picks the entry named "de". With French alone on offer the hero's own data
// comes back; once German is there, the lists are joined, with the hero's own sounds first.
TEST(AssetRecords, AHeroHasItsOwnSoundsAndThenThoseOfTheLanguage) {
    playtest::Session game({.Runtime = {.Locale = "de_DE"}, .Render = false});
    const auto sounds = [](const char* key) {
        const AssetPtr<CharacterAudioData> data = MakeAsset<CharacterAudioData>();
        data->VehicleIdle = {{key}};
        return data;
    };
    CharacterData hero;
    hero.CharacterAudioData = sounds("own");
    hero.LocalisedAudioData = {{"fr", sounds("french")}};
    EXPECT_EQ(CharacterData(hero).GetLocalisedAudioData(), hero.CharacterAudioData);
    hero.LocalisedAudioData.push_back({"de", sounds("german")});
    EXPECT_EQ(hero.GetLocalisedAudioData()->VehicleIdle, (std::vector<AssetReference>{{"own"}, {"german"}}));
}

TEST(AddressablesService, ReloadsASceneThatWasUnloadedBehindItsBack) {
    const TemporaryFolder content;
    Files::Write(content / "room.json", R"([{"name": "Floor"}])");
    Files::Write(content / "catalogue.json", R"({"assets": [{"key": "Room", "kind": "scene", "file": "room.json"}]})");
    Runtime runtime({.ContentFolder = content.Location});
    const Ref<AddressablesService> service = Node::Create("Service")->Add<AddressablesService>();

    // Unloads the scene through Scenes directly, so the service is not told. A service that relied
    // on its own list would answer the next load with the dead scene, and room would be empty.
    Scenes::Unload(Answer(service->LoadSceneAsync("Room", SceneMode::Additive)));
    const Ref<Scene> room = Answer(service->LoadSceneAsync("Room", SceneMode::Additive));
    Runtime::Step();
    EXPECT_TRUE(room);
    EXPECT_TRUE(Answer(service->UnloadSceneAsync("Room")));
    EXPECT_FALSE(room);
    EXPECT_TRUE(service->UnloadSceneAsync("Room").Done());
    EXPECT_FALSE(Answer(service->LoadSceneAsync("Cellar", SceneMode::Additive)));
    // A key that the catalogue lacks has the size -1, which keeps it apart from Room, whose 0
    // means that nothing is left to fetch.
    EXPECT_EQ(Answer(service->GetDownloadSizeAsync("Cellar")), -1);
    EXPECT_EQ(Answer(service->GetDownloadSizeAsync("Room")), 0);
}

TEST(DownloadService, TakesInThePacksThatAreShipped) {
    playtest::Session game({.Render = false});
    game.Wait(kIntakeSeconds);
    EXPECT_FALSE(Services::DownloadService()->AreItemsAvailableToDownload());
    EXPECT_TRUE(Services::InventoryService()->IsCharacterUnlocked(GameCharacter::Quillon));
}

TEST(DownloadService, KeepsAFetchedPictureForADayAndNeedsNoCacheToDeliverIt) {
    const TemporaryFolder remote;
    Files::Write(remote / "icon.png", Bitmap(3, 2).EncodePng());
    const FolderServer server(remote.Location);
    playtest::Session game({.Render = false});
    game.Wait(0.5f);
    // Returns the server's running total, not the requests of this one call, so an unchanged
    // number means that the picture came from the cache. The width of 3 shows that it was
    // delivered either way.
    const auto requestsAfterFetching = [&](const char* storeID) {
        const Pending<AssetPtr<Texture>> picture;
        Services::DownloadService()->DownloadShopImage(storeID, server.Address() + "/icon.png",
                                                       [=](AssetPtr<Texture> texture) { picture.Complete(texture); });
        EXPECT_EQ(Answer(picture)->Width(), 3);
        return server.Requests.load();
    };
    // Sets back the file's write time instead of waiting: at 23 hours the copy is still used and
    // the total stays 1, at 25 hours it is fetched again and the total becomes 2.
    const auto age = [](int hours) {
        std::filesystem::last_write_time(Files::DataFolder() / "Shop/toys/icon.png",
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(hours));
    };

    EXPECT_EQ(requestsAfterFetching("toys"), 1);
    age(23);
    EXPECT_EQ(requestsAfterFetching("toys"), 1);
    age(25);
    EXPECT_EQ(requestsAfterFetching("toys"), 2);
    // The folder for this store ID cannot be created where a file has its name. The picture must
    // arrive all the same, at the cost of request 3.
    Files::Write(Files::DataFolder() / "Shop/blocked", "a file where the folder should be");
    EXPECT_EQ(requestsAfterFetching("blocked"), 3);
}

TEST(Packs, WhatIsBuiltInLoadsWithoutThem) {
    Runtime runtime;
    for (const CatalogueEntry& entry : Catalogue::Get().Entries()) {
        if (!entry.Bundle.empty()) Catalogue::Get().SetBundleFolder(entry.Bundle, {});
    }
    ContentCheck check;
    for (const CatalogueEntry& entry : Catalogue::Get().Entries()) {
        if (entry.Bundle.empty() && (entry.Kind == "scene" || entry.Kind == "record")) check.Inspect(entry);
    }
    // Fails for a problem whose entry lies in a pack: only built-in entries were inspected, so one
    // of them must have led there. Other problems pass here.
    for (const ContentProblem& problem : check.Problems) {
        EXPECT_TRUE(!problem.Entry || problem.Entry->Bundle.empty()) << problem.Subject << " " << problem.Message;
    }
}

/// The game installed without one of its packs.
class MissingPackTest : public testing::Test {
protected:
    MissingPackTest() {
        Files::CreateFolder(content / "packs");
        // The top folder and its packs folder are linked separately, entry by entry, because a
        // single link to packs would bring the omitted pack along. The relative path keeps the
        // level: packs/a becomes content/packs/a.
        for (const Path& folder : {BakedContent(), BakedContent() / "packs"}) {
            for (const Path& path : std::filesystem::directory_iterator(folder)) {
                if (path.filename() == "packs" || path.filename() == "quillon") continue;
                std::filesystem::create_symlink(path, content / path.lexically_relative(BakedContent()));
            }
        }
        game.emplace(playtest::SessionOptions{.Runtime = {.ContentFolder = content.Location}, .Render = false});
        game->Wait(kIntakeSeconds);
    }

    /// What the service reported, each time it did.
    /// What the service reported, each time it did; and the progress that it showed on the way.
    static std::vector<bool> DownloadFrom(const std::string& address, std::set<float>* shown = nullptr) {
        DeviceSettings::Get().ContentAddress = DeviceSettings::Get().AssetPackAddress = address;
        std::vector<bool> reports;
        Services::DownloadService()->DownloadMissingItems([&](bool success) { reports.push_back(success); });
        StepUntilAnswered([&] {
            const float progress = Services::DownloadService()->DownloadProgress();
            EXPECT_TRUE(progress >= 0 && progress <= 1) << progress;
            if (shown) shown->insert(progress);
            return !reports.empty();
        });
        // One more frame lets a second report arrive; the tests compare the whole list, so it
        // would show as {false, false}.
        Runtime::Step();
        return reports;
    }

    /// What a download has left in the data folder, besides a catalogue.
    static std::vector<Path> Downloaded() {
        std::vector<Path> files;
        std::error_code none;
        // With the error code, a missing Bundles folder gives an end iterator instead of an
        // exception, so nothing downloaded means an empty list.
        for (const auto& file : std::filesystem::recursive_directory_iterator(Files::DataFolder() / "Bundles", none)) {
            if (file.path().filename() != "catalogue.json")
                files.push_back(file.path().lexically_relative(Files::DataFolder()));
        }
        return files;
    }

    static bool HasThePack() { return Services::InventoryService()->IsCharacterUnlocked(GameCharacter::Quillon); }

    // Declared before the game, so that the game is destroyed first and the folder outlives it.
    TemporaryFolder content;
    std::optional<playtest::Session> game;
};

TEST_F(MissingPackTest, AFailedDownloadLeavesNothingAndIsOfferedAgainUntilItSucceeds) {
    // Both keep the status as it was: one gives too few bytes, the other the right number with
    // wrong content, so the status alone cannot reveal the damage.
    const auto shorten = [](HttpExchange& answer) { answer.Body.resize(answer.Body.size() / 2); };
    const auto garble = [](HttpExchange& answer) { std::ranges::fill(answer.Body, '?'); };
    const FolderServer missing(BakedContent(), [](HttpExchange& answer) { answer.Status = 404; });
    const FolderServer shortened(BakedContent(), shorten);
    const FolderServer garbled(BakedContent(), garble);
    const HangUpServer hangingUp;
    for (const std::string& address :
         {missing.Address(), shortened.Address(), garbled.Address(), hangingUp.Address()}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(DownloadFrom(address), std::vector{false});
        EXPECT_TRUE(Services::DownloadService()->AreItemsAvailableToDownload());
        EXPECT_FALSE(HasThePack());
        EXPECT_EQ(Downloaded(), std::vector<Path>());
    }

    std::set<float> shown;
    EXPECT_EQ(DownloadFrom(FolderServer(BakedContent()).Address(), &shown), std::vector{true});
    EXPECT_FALSE(Services::DownloadService()->AreItemsAvailableToDownload());
    EXPECT_EQ(Services::DownloadService()->DownloadProgress(), 1);
    EXPECT_TRUE(std::ranges::any_of(shown, [](float progress) { return progress > 0 && progress < 1; }));
    EXPECT_FALSE(Downloaded().empty());
    EXPECT_TRUE(HasThePack());
}

TEST_F(MissingPackTest, APackThatHasComeMeanwhileIsTakenInAndNoLongerOffered) {
    for (const CatalogueEntry& entry : Catalogue::Get().Entries()) {
        // An entry of a pack without a folder belongs to the one left out. Its folder is filled in
        // behind the service, which therefore still offers the download until it is asked to
        // fetch.
        if (!entry.Bundle.empty() && entry.Folder.empty())
            Catalogue::Get().SetBundleFolder(entry.Bundle, BakedContent());
    }
    EXPECT_TRUE(Services::DownloadService()->AreItemsAvailableToDownload());
    EXPECT_EQ(DownloadFrom(""), std::vector{true});
    EXPECT_FALSE(Services::DownloadService()->AreItemsAvailableToDownload());
    EXPECT_TRUE(HasThePack());
}

}  // namespace
