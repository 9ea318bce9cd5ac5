/*
 * Exercises the save store against real files, including starts with damaged files, writes that
 * fail and saves that are cut short. GameSaveTest starts stores on one data folder, and most tests
 * compare that whole folder before and after, as a map from file name to bytes. Saves are written
 * in the background, so the stores are settled before the folder is read. The hook
 * SaveJournal::BeforeChange runs ahead of a change on disk and lets a test count, delay, fail or
 * kill a save; it is shared by the whole process, so the tests that set it in this process clear
 * it again.
 */
#include "services/save/GameSave.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <future>

#include "progression/difficulty/DifficultySaveData.h"
#include "progression/inventory/InventorySaveData.h"
#include "services/save/SaveJournal.h"

namespace {

using Store = std::map<std::string, std::string>;

class GameSaveTest : public testing::Test {
protected:
    /// A store that reads the files afresh, as at a start of the app, once the stores before it have written all.
    Ref<GameSave> Start() {
        // Writes still on their way would otherwise change the files while the new store reads
        // them. The wait below covers what Setup writes itself, such as the files of a first
        // start.
        Settle();
        const Ref<GameSave> save = Node::Create("GameSave")->Add<GameSave>();
        save->Setup();
        save->WaitForWrites();
        _started.push_back(save);
        return save;
    }

    /// Waits for every save that the stores have been asked for.
    void Settle() const {
        for (const Ref<GameSave>& save : _started) ASSERT_TRUE(save->WaitForWrites());
    }

    // Holds names relative to the data folder, so maps from different moments can be compared. A
    // leftover temporary, journal or .broken file counts as a difference; an empty folder does
    // not.
    Store AllFiles() const {
        Settle();
        Store files;
        for (const auto& file : std::filesystem::recursive_directory_iterator(Files::DataFolder())) {
            if (file.is_regular_file()) files[file.path().lexically_relative(Files::DataFolder())] = *Files::Read(file);
        }
        return files;
    }

    /// Slots 1 and 2 with some progress each, on disk.
    Ref<GameSave> StartWithPlayers() {
        const Ref<GameSave> save = Start();
        // Slot 2 comes last and so stays active and last used, which the tests below rely on.
        for (const int slot : {1, 2}) {
            save->CreateProfileAndSetAsActive(slot);
            PlayerProfile& profile = *save->ActiveProfile();
            profile.TutorialStep = slot;
            profile.InventorySaveData = std::make_shared<InventorySaveData>(InventorySaveData{{"Hat"}, {}, {}});
            profile.DifficultySaveData = std::make_shared<DifficultySaveData>(DifficultySaveData{0, {1}, {40}, 2.5f});
            save->Save();
        }
        Settle();
        return save;
    }

    /// Runs the save in a child process, on a store started there, which is killed before the save's change number
    /// `step` (from 0), or in which that change fails. True if the save was over before that change.
    bool SaveInAChild(const std::function<void(GameSave&)>& save, int step, bool kill) {
        // The child of a fork has only the thread that called it, so a write still under way in
        // the parent's stores would not go on there.
        Settle();
        const pid_t child = fork();
        if (child == 0) {
            const Ref<GameSave> store = Start();
            int changes = 0;
            // Set after Start, so that the changes of the start are not counted. Returning false
            // makes the change fail, whereas _exit stops the process on the spot, with no cleanup.
            SaveJournal::BeforeChange = [&] {
                if (changes++ != step) return true;
                if (kill) _exit(1);
                return false;
            };
            save(*store);
            store->WaitForWrites();
            // Of a save with 6 changes, step 5 gives 6 > 5 and status 1, while step 6 is not
            // reached and gives 0. _exit also keeps the child from running the parent's test
            // teardown.
            _exit(changes > step ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    Runtime runtime;
    std::vector<Ref<GameSave>> _started;
};

// One master file, three profiles and six records for each of the three slots make 1 + 3 + 18 =
// 22. The master file holds copies of the profiles but not of their records.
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
    // A start selects slot 0 whatever was played last; slot 2 comes back only through
    // LoadLastUsedSave.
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
        // An empty file, one cut off in mid-name, valid JSON of the wrong shape, and an object
        // whose fields have wrong types: the last two parse without a syntax error and still have
        // to be recognised as damage.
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
                // save.json is left out because the store may write it anew, and the damaged file
                // because its bytes are expected under .broken.
                if (file == name || file == "save.json") continue;
                // Without its profile, a slot's records are moved aside too:
                // userprofile1/MissionSaveData.json is looked for as
                // userprofile1.broken/MissionSaveData.json.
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
        // These changes touch all four files of the list above, so whichever is blocked is one
        // that the save has to write.
        save->ActiveProfile()->TutorialStep = 9;
        save->ActiveProfile()->InventorySaveData->AssetIds.push_back("Lamp");
        save->GetProfile(0)->InventorySaveData = std::make_shared<InventorySaveData>();
        save->MasterProfile()->MusicMuted = true;

        // Where the new file would be written before it takes the old one's place.
        const Path temporary = Files::DataFolder() / (blocked + ".tmp");
        // A folder under that name keeps the temporary file from being created. It is removed only
        // after the writes are over, or the failure might not happen.
        Files::CreateFolder(temporary);
        save->Save();
        save->WaitForWrites();
        Files::Remove(temporary);
        EXPECT_EQ(AllFiles(), before);
        EXPECT_EQ(Start()->GetProfile(2)->TutorialStep, 2);

        // Nothing has changed since the failed save, so the store must not have taken that one as
        // written.
        save->Save();
        const Ref<GameSave> restarted = Start();
        EXPECT_TRUE(restarted->MasterProfile()->MusicMuted);
        EXPECT_EQ(restarted->GetProfile(2)->TutorialStep, 9);
        EXPECT_EQ(restarted->GetProfile(2)->InventorySaveData->AssetIds.size(), 2u);
    }
}

constexpr int kNoStep = std::numeric_limits<int>::max();

void PutBack(const Store& files) {
    Files::Remove(Files::DataFolder());
    for (const auto& [file, bytes] : files) Files::Write(Files::DataFolder() / file, bytes);
}

TEST_F(GameSaveTest, ASaveCutShortAtAnyStepIsFoundWhollyOldOrWhollyNew) {
    StartWithPlayers();
    const Store before = AllFiles();
    // A save that changes the master file and both kinds of file of two slots; and the delete of a profile.
    const std::vector<std::pair<std::string, std::function<void(GameSave&)>>> saves{
        {"a save",
         [](GameSave& save) {
             // A fresh store is on slot 0, so the last used slot 2 has to be loaded before it is
             // changed.
             save.LoadLastUsedSave();
             save.ActiveProfile()->TutorialStep = 9;
             save.ActiveProfile()->InventorySaveData->AssetIds.push_back("Lamp");
             save.GetProfile(1)->DifficultySaveData->PreviousRunAverage = 7;
             save.MasterProfile()->MusicMuted = true;
             save.Save();
         }},
        {"a delete", [](GameSave& save) { save.ResetProfile(1); }},
    };
    for (const auto& [name, change] : saves) {
        // One undisturbed run gives the new state to compare with; if it equalled the old one, the
        // loop would prove nothing.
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
            // With n changes the save is over at step n and the loop leaves step at n + 1, so this
            // asks for at least six changes.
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
    // Each name in the journal gets a temporary ready to be moved, so only the refusal of the name
    // can keep the foreign files as they are.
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
    // Only the soft limit drops, to 8 bytes; with the hard limit kept, the usual one can be set
    // again. It holds for the whole process, so it is lifted as soon as the writes are over.
    const rlimit full{8, usual.rlim_max};
    // By default this signal ends the process; ignored, it leaves the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    save->Save();
    save->WaitForWrites();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(AllFiles(), before);

    save->Save();
    EXPECT_EQ(Start()->GetProfile(2)->TutorialStep, 9);
}

TEST_F(GameSaveTest, SavesAskedForWhileOneIsWrittenAreWrittenOnceAsTheNewest) {
    const Ref<GameSave> save = StartWithPlayers();
    // The first save is held at its first change until all the others have been asked for.
    std::promise<void> holding, allAsked;
    const std::future<void> isHeld = holding.get_future();
    const std::shared_future<void> held = allAsked.get_future().share();
    int changes = 0;
    SaveJournal::BeforeChange = [&] {
        if (changes++ > 0) return true;
        holding.set_value();
        held.wait();
        return true;
    };
    constexpr int kSaves = 20;
    for (int step = 1; step <= kSaves; ++step) {
        save->ActiveProfile()->TutorialStep = step;
        save->MasterProfile()->MusicMuted = step % 2 == 1;
        save->Save();
        // Without this wait, the second request might replace the first before the writer had
        // begun it, and one save would be written instead of two.
        if (step == 1) isHeld.wait();
    }
    allAsked.set_value();

    // What is read from the disk is what the store held last.
    EXPECT_EQ(save->LoadProfileFromDisk(2)->TutorialStep, kSaves);
    SaveJournal::BeforeChange = nullptr;
    // The held save and the newest, each changing two files: two temporaries, the journal, two renames and its removal.
    EXPECT_EQ(changes, 2 * 6);
    const Store files = AllFiles();
    EXPECT_EQ(files.at("save.json"), GameSave::GetMasterSaveFileAsString(*save->MasterProfile()));
    EXPECT_EQ(files.at("userprofile2.json"), GameSave::GetPlayerSaveFileAsString(*save->ActiveProfile()));
}

TEST_F(GameSaveTest, ASaveIsOnDiskBeforeTheAppIsInTheBackgroundOrHasQuit) {
    const Ref<GameSave> save = StartWithPlayers();
    // A slow disk, which the frames would not wait for.
    SaveJournal::BeforeChange = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return true;
    };
    const auto saveAChange = [&] {
        save->MasterProfile()->MusicMuted = !save->MasterProfile()->MusicMuted;
        save->Save();
    };
    // Whichever the app tells first, the store or the one who saves.
    const std::vector<std::pair<std::string, std::function<void()>>> ways{
        {"saved, then paused",
         [&] {
             saveAChange();
             Runtime::NotifyPause(true);
         }},
        {"paused, then saved",
         [&] {
             Runtime::NotifyPause(true);
             saveAChange();
         }},
        {"saved, then quit",
         [&] {
             saveAChange();
             Runtime::NotifyQuit();
         }},
        {"quitting, then saved", saveAChange},
    };
    // The order counts: the last way relies on the quit of the one before it, which is not taken
    // back, while a pause is lifted after each round.
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        leave();
        // Reads the file directly, because AllFiles would wait for the writes and hide a save that
        // came too late.
        EXPECT_EQ(Files::Read(GameSave::GetMasterProfilePath()),
                  GameSave::GetMasterSaveFileAsString(*save->MasterProfile()));
        Runtime::NotifyPause(false);
    }
    SaveJournal::BeforeChange = nullptr;
}

TEST_F(GameSaveTest, ADiskThatHangsHoldsTheQuitForALimitedTimeAndTheSaveIsWrittenWhenItGetsOn) {
    const Ref<GameSave> save = StartWithPlayers();
    std::promise<void> disk;
    const std::shared_future<void> hung = disk.get_future().share();
    SaveJournal::BeforeChange = [&] {
        hung.wait();
        return true;
    };
    std::vector<std::string> errors;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    save->MasterProfile()->MusicMuted = true;
    save->Save();

    const auto start = std::chrono::steady_clock::now();
    Runtime::NotifyQuit();
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, SaveWriter::kLongestWait);
    EXPECT_LT(waited, 2 * SaveWriter::kLongestWait);
    EXPECT_EQ(errors.size(), 1u);
    // Once the disk has let the game down, the saves that follow do not wait for it again; each that is left waiting
    // is logged, once.
    save->MasterProfile()->SFXMuted = true;
    save->Save();
    EXPECT_FALSE(save->WaitForWrites());
    // Measured from the first wait, so another full wait here would go past twice the limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2 * SaveWriter::kLongestWait);
    EXPECT_EQ(errors.size(), 2u);

    // Once the disk gets on and has written anything, it is waited for again.
    disk.set_value();
    while (!save->WaitForWrites()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Cleared only after the writes are over, since the hook refers to hung, which ends with this
    // test.
    SaveJournal::BeforeChange = nullptr;
    EXPECT_EQ(AllFiles().at("save.json"), GameSave::GetMasterSaveFileAsString(*save->MasterProfile()));
}

}  // namespace
