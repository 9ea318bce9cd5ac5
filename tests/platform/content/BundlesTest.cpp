/*
 * Checks how bundles and asset packs are fetched into the data folder, kept there between launches
 * and removed again. Each test writes or keeps a catalogue in the installed folder, points the
 * runtime at a source with Start, and steps frames until the pending work answers. Calling Start
 * again stands for a relaunch, since the runtime is new but the data folder is the same.
 */
#include "platform/content/Bundles.h"

#include <gtest/gtest.h>

#include "platform/content/AssetPacks.h"
#include "platform/device/DeviceSettings.h"
#include "support/FolderServer.h"
#include "support/TemporaryFolder.h"

using namespace platform;

namespace {

// The sizes must match the texts written below, 3 for "one" and 9 for "two, long", because the
// expected download size of 12 and the progress steps come from them.
constexpr const char* kCatalogue = R"({"assets": [
    {"key": "One", "kind": "text", "file": "packs/toys/1.txt", "bundle": "toys", "labels": ["toys"], "bytes": 3},
    {"key": "Two", "kind": "text", "file": "packs/toys/2.txt", "bundle": "toys", "labels": ["toys"], "bytes": 9}]})";

/// An installation that lists the bundle "toys" but lacks its files, and a folder that has them.
class BundlesTest : public testing::Test {
protected:
    BundlesTest() {
        Files::Write(installed / "catalogue.json", kCatalogue);
        Files::Write(remote / "catalogue.json", kCatalogue);
        Files::Write(remote / "packs/toys/1.txt", "one");
        Files::Write(remote / "packs/toys/2.txt", "two, long");
    }

    // The address may be a server's, a plain folder, or empty when there is no source and only
    // stored files can be used. The old runtime is ended before the next is made, and the settings
    // are changed once the new one exists.
    void Start(const std::string& address) {
        runtime.reset();
        runtime.emplace(RuntimeOptions{.ContentFolder = installed.Location, .DataFolder = data.Location});
        DeviceSettings::Get().ContentAddress = DeviceSettings::Get().AssetPackAddress = address;
        AssetPacks::Get();
    }

    // Looks for regular files only, so folders left empty do not count as something stored.
    bool NothingIsStored() const {
        const std::filesystem::recursive_directory_iterator files(data.Location);
        return std::ranges::none_of(files, [](const auto& file) { return file.is_regular_file(); });
    }

    TemporaryFolder installed, remote, data;
    std::optional<Runtime> runtime;
};

TEST_F(BundlesTest, DownloadsWithProgressAndKeepsTheBundleUntilItIsCleared) {
    const FolderServer server(remote.Location);
    Start(server.Address());
    EXPECT_EQ(Bundles::Get().DownloadSize("toys"), 12);

    const Pending<BundleDownload> download = Bundles::Get().Download("toys");
    std::set<float> progress;
    // A set keeps each distinct value once, so the number of frames spent waiting does not matter.
    // Progress moves as a file is finished: 3 of 12 bytes is 0.25, then 1.
    StepUntilAnswered([&] { return progress.insert(download.Progress()), download.Done(); });
    EXPECT_EQ(progress, (std::set{0.0f, 0.25f, 1.0f}));
    EXPECT_EQ(download.Result().Error, "");

    // With no address, the text can only come from the copy kept in the data folder.
    Start("");
    EXPECT_EQ(Bundles::Get().DownloadSize("toys"), 0);
    EXPECT_EQ(Assets::Load<TextAsset>("Two")->Text, "two, long");
    Bundles::Get().ClearDownloads("toys");
    EXPECT_EQ(Bundles::Get().DownloadSize("toys"), 12);
    EXPECT_TRUE(NothingIsStored());
}

TEST_F(BundlesTest, AFailedDownloadLeavesNothingHalfInstalled) {
    // Both faults strike the second file, after a good first one. The cut to 3 characters leaves
    // "one" whole but turns "two, long" into "two", which no longer has the 9 bytes listed. The
    // first file must then be dropped as well.
    const FolderServer::Tamper faults[] = {
        [](HttpExchange& answer) { answer.Status = answer.Path.ends_with("2.txt") ? 404 : 200; },
        [](HttpExchange& answer) { answer.Body = answer.Body.substr(0, 3); },
    };
    for (const FolderServer::Tamper& fault : faults) {
        const FolderServer server(remote.Location, fault);
        Start(server.Address());
        EXPECT_NE(Answer(Bundles::Get().Download("toys")).Error, "");
        EXPECT_EQ(Bundles::Get().DownloadSize("toys"), 12);
        EXPECT_TRUE(NothingIsStored());
    }
}

TEST_F(BundlesTest, ACatalogueUpdateAddsNewBundlesForGood) {
    Files::Write(installed / "catalogue.json", R"({"assets": []})");
    Start(remote.Location);
    const std::vector<std::string> updates = Answer(Bundles::Get().CheckForUpdates());
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(Answer(Bundles::Get().Update(updates.front())), "");

    // The installed catalogue still lists nothing, so knowing the bundle after this relaunch
    // depends on the update having been stored.
    Start(remote.Location);
    EXPECT_TRUE(Answer(Bundles::Get().CheckForUpdates()).empty());
    EXPECT_EQ(Answer(Bundles::Get().Download("toys")).Error, "");
    EXPECT_EQ(Assets::Load<TextAsset>("One")->Text, "one");
}

TEST_F(BundlesTest, ABundleNamedLikeAPathIsNeverWritten) {
    // As a folder name, two dots mean the parent folder, so the download has to end in an error
    // before anything is written.
    Files::Write(installed / "catalogue.json",
                 R"({"assets": [{"key": "One", "kind": "text", "file": "packs/toys/1.txt", "bundle": ".."}]})");
    Start(remote.Location);
    EXPECT_NE(Answer(Bundles::Get().Download("One")).Error, "");
    EXPECT_TRUE(NothingIsStored());
}

// Within this test Pending is the status, hiding the template of the same name used for downloads
// above.
TEST_F(BundlesTest, AnAssetPackReportsItsStatusesAndCanBeCancelled) {
    using enum AssetPackStatus;
    Start(remote.Location);
    std::vector<AssetPackStatus> heard;
    const auto listen = [&](const AssetPackInfo& info) { heard.push_back(info.Status); };

    AssetPacks::Get().Download("toys", listen);
    StepUntilAnswered([&] { return heard.size() == 2; });
    AssetPacks::Get().Cancel("toys");
    Runtime::Step();
    // Empties the list as it is compared, so the second half counts from nothing.
    EXPECT_EQ(std::exchange(heard, {}), (std::vector{Pending, Downloading, Canceled}));
    EXPECT_TRUE(NothingIsStored());

    AssetPacks::Get().Download("no such pack", listen);
    AssetPacks::Get().Download("toys", listen);
    // The unknown pack gives one answer and the cancelled pack can be asked for afresh, giving
    // four. Downloading comes twice, so a listener has to put up with a status being repeated.
    StepUntilAnswered([&] { return heard.size() == 5; });
    EXPECT_EQ(heard, (std::vector{Unknown, Pending, Downloading, Downloading, Completed}));

    Start("");
    EXPECT_TRUE(AssetPacks::Get().IsRegistered("toys"));
    EXPECT_EQ(Assets::Load<TextAsset>("One")->Text, "one");
}

}  // namespace
