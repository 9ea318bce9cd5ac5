#include "services/save/GameSave.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "progression/difficulty/DifficultySaveData.h"
#include "progression/inventory/InventorySaveData.h"
#include "services/save/SaveJournal.h"

namespace {

using Store = std::map<std::string, std::string>;

class GameSaveTest : public testing::Test {
protected:
    /// A store that reads the files afresh, as at a start of the app.
    static Ref<GameSave> Start() {
        const Ref<GameSave> save = Node::Create("GameSave")->Add<GameSave>();
        save->Setup();
        return save;
    }

    static Store AllFiles() {
        Store files;
        for (const auto& file : std::filesystem::recursive_directory_iterator(Files::DataFolder())) {
            if (file.is_regular_file()) files[file.path().lexically_relative(Files::DataFolder())] = *Files::Read(file);
        }
        return files;
    }

    /// Slots 1 and 2 with some progress each.
    static Ref<GameSave> StartWithPlayers() {
        const Ref<GameSave> save = Start();
        for (const int slot : {1, 2}) {
            save->CreateProfileAndSetAsActive(slot);
            PlayerProfile& profile = *save->ActiveProfile();
            profile.TutorialStep = slot;
            profile.InventorySaveData = std::make_shared<InventorySaveData>(InventorySaveData{{"Hat"}, {}, {}});
            profile.DifficultySaveData = std::make_shared<DifficultySaveData>(DifficultySaveData{0, {1}, {40}, 2.5f});
            save->Save();
        }
        return save;
    }

    Runtime runtime;
};

TEST_F(GameSaveTest, AFirstStartWritesTheTwentyTwoFiles) {
    const Ref<GameSave> save = Start();
    Store expected;
    std::string slots;
    for (int slot = 0; slot < 3; ++slot) {
        const std::string profile =
            fmt::format(R"({{"ProfileID":{},"Created":false,"ExampleData":false,"TutorialStep":0}})", slot);
        expected[fmt::format("userprofile{}.json", slot)] = profile;
        slots += fmt::format(R"({}{{"ProfileIndex":{},"profile":{}}})", slot == 0 ? "" : ",", slot, profile);
        for (const char* record : {"Inventory", "ProfileStats", "Mission", "Rewards", "Hideout", "Difficulty"}) {
            expected[fmt::format("userprofile{}/{}SaveData.json", slot, record)] = "null";
        }
    }
    expected["save.json"] = R"({"CreatedProfiles":0,"Profiles":[)" + slots +
                            R"(],"LastUsedProfile":-1,"MusicMuted":false,"SFXMuted":false,"FirstRun":false})";
    EXPECT_EQ(AllFiles(), expected);
    EXPECT_FALSE(save->HasALastUsedSaveFile());
}

TEST_F(GameSaveTest, ARestartReadsEverythingBackAndStartsOnSlotZero) {
    StartWithPlayers();
    const Store before = AllFiles();
    EXPECT_EQ(before.at("userprofile1/DifficultySaveData.json"),
              R"({"FailureRate":[1],"RunDistance":[40],"PreviousRunAverage":2.5})");

    const Ref<GameSave> save = Start();
    EXPECT_EQ(AllFiles(), before);
    EXPECT_EQ(save->ActiveProfile()->ProfileID, 0);
    save->LoadLastUsedSave();
    EXPECT_EQ(save->ActiveProfile()->TutorialStep, 2);
    EXPECT_EQ(save->ActiveProfile()->InventorySaveData->AssetIds, std::vector<std::string>{"Hat"});

    save->ResetActiveProfile();
    EXPECT_FALSE(save->ActiveProfile()->Created);
    EXPECT_EQ(save->MasterProfile()->LastUsedProfile, 2);
    EXPECT_EQ(AllFiles().at("userprofile2/InventorySaveData.json"), "null");
    EXPECT_TRUE(Start()->IsProfileCreated(1));
}

TEST_F(GameSaveTest, ADamagedFileIsKeptAsideAndCostsNoOtherFileItsData) {
    for (const std::string name : {"save.json", "userprofile1.json", "userprofile1/InventorySaveData.json"}) {
        for (const std::string damage :
             {"", R"({"ProfileID":1,"Cre)", "[1]", R"({"Profiles":1,"Created":[],"AssetIds":3})"}) {
            SCOPED_TRACE(name + " = " + damage);
            Files::Remove(Files::DataFolder());
            StartWithPlayers();
            Files::Write(Files::DataFolder() / name, damage);
            const Store before = AllFiles();

            const Ref<GameSave> save = Start();
            EXPECT_EQ(save->IsProfileCreated(1), name != "userprofile1.json");
            Store after = AllFiles();
            EXPECT_EQ(after[name + ".broken"], damage);
            for (const auto& [file, bytes] : before) {
                if (file == name || file == "save.json") continue;
                const bool orphaned = name == "userprofile1.json" && file.starts_with("userprofile1/");
                EXPECT_EQ(after[orphaned ? "userprofile1.broken" + file.substr(file.find('/')) : file], bytes) << file;
            }
        }
    }
}

TEST_F(GameSaveTest, AWriteThatFailsLeavesTheWholeOldSave) {
    for (const std::string blocked : {"save.json", "userprofile0/InventorySaveData.json", "userprofile2.json",
                                      "userprofile2/InventorySaveData.json"}) {
        SCOPED_TRACE(blocked);
        Files::Remove(Files::DataFolder());
        const Ref<GameSave> save = StartWithPlayers();
        const Store before = AllFiles();
        save->ActiveProfile()->TutorialStep = 9;
        save->ActiveProfile()->InventorySaveData->AssetIds.push_back("Lamp");
        save->GetProfile(0)->InventorySaveData = std::make_shared<InventorySaveData>();
        save->MasterProfile()->MusicMuted = true;

        // Where the new file would be written before it takes the old one's place.
        const Path temporary = Files::DataFolder() / (blocked + ".tmp");
        Files::CreateFolder(temporary);
        save->Save();
        Files::Remove(temporary);
        EXPECT_EQ(AllFiles(), before);
        EXPECT_EQ(Start()->GetProfile(2)->TutorialStep, 2);

        save->Save();
        const Ref<GameSave> restarted = Start();
        EXPECT_TRUE(restarted->MasterProfile()->MusicMuted);
        EXPECT_EQ(restarted->GetProfile(2)->TutorialStep, 9);
        EXPECT_EQ(restarted->GetProfile(2)->InventorySaveData->AssetIds.size(), 2u);
    }
}

constexpr int kNoStep = std::numeric_limits<int>::max();

/// Runs the save in a child process, which is killed before the save's change number `step` (from 0), or in which that
/// change fails. True if the save was over before that change.
bool SaveInAChild(const std::function<void()>& save, int step, bool kill) {
    const pid_t child = fork();
    if (child == 0) {
        int changes = 0;
        SaveJournal::BeforeChange = [&] {
            if (changes++ != step) return true;
            if (kill) _exit(1);
            return false;
        };
        save();
        _exit(changes > step ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void PutBack(const Store& files) {
    Files::Remove(Files::DataFolder());
    for (const auto& [file, bytes] : files) Files::Write(Files::DataFolder() / file, bytes);
}

TEST_F(GameSaveTest, ASaveCutShortAtAnyStepIsFoundWhollyOldOrWhollyNew) {
    const Ref<GameSave> save = StartWithPlayers();
    const Store before = AllFiles();
    // A save that changes the master file and both kinds of file of two slots; and the delete of a profile.
    const std::vector<std::pair<std::string, std::function<void()>>> saves{
        {"a save",
         [&] {
             save->ActiveProfile()->TutorialStep = 9;
             save->ActiveProfile()->InventorySaveData->AssetIds.push_back("Lamp");
             save->GetProfile(1)->DifficultySaveData->PreviousRunAverage = 7;
             save->MasterProfile()->MusicMuted = true;
             save->Save();
         }},
        {"a delete", [&] { save->ResetProfile(1); }},
    };
    for (const auto& [name, change] : saves) {
        ASSERT_TRUE(SaveInAChild(change, kNoStep, false));
        const Store after = AllFiles();
        ASSERT_NE(after, before);
        for (const bool kill : {true, false}) {
            int step = 0;
            for (bool over = false; !over; ++step) {
                SCOPED_TRACE(fmt::format("{}, {} at change {}", name, kill ? "killed" : "failing", step));
                PutBack(before);
                over = SaveInAChild(change, step, kill);
                Start();
                const Store found = AllFiles();
                EXPECT_TRUE(found == before || found == after);
                if (over) EXPECT_EQ(found, after);
            }
            EXPECT_GT(step, 6);
        }
        PutBack(before);
    }
}

TEST_F(GameSaveTest, AJournalIsFollowedOnlyToTheFilesOfTheStore) {
    StartWithPlayers();
    const Path folder = Files::DataFolder();
    // Beside the data folder, where a damaged journal might reach.
    const std::string besideName = folder.filename().string() + "-outside.json";
    const Path outside = folder.parent_path() / besideName;
    Files::Write(folder / "preferences.json", "old");
    Files::Write(Files::TemporaryFor(folder / "preferences.json"), "new");
    Files::Write(Files::TemporaryFor(outside), "new");
    const std::string profile = R"({"ProfileID":1,"Created":true,"TutorialStep":5})";
    Files::Write(Files::TemporaryFor(folder / "userprofile1.json"), profile);
    Files::Write(folder / "save.journal", ToJson(std::vector<std::string>{"preferences.json", outside.string(),
                                                                          "../" + besideName, "userprofile1.json"}));

    EXPECT_EQ(Start()->GetProfile(1)->TutorialStep, 5);
    EXPECT_EQ(Files::Read(folder / "preferences.json"), "old");
    EXPECT_FALSE(Files::Exists(outside));
    EXPECT_FALSE(Files::Exists(folder / "save.journal"));
    Files::Remove(Files::TemporaryFor(outside));
}

TEST_F(GameSaveTest, WritesThatAreCutShortLeaveTheOldFiles) {
    const Ref<GameSave> save = StartWithPlayers();
    const Store before = AllFiles();
    save->ActiveProfile()->TutorialStep = 9;
    save->ActiveProfile()->InventorySaveData->AssetIds.push_back("Lamp");

    // As on a full disk, a write stops after a few bytes.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{8, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    save->Save();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(AllFiles(), before);

    save->Save();
    EXPECT_EQ(Start()->GetProfile(2)->TutorialStep, 9);
}

}  // namespace
