// Starts the whole game on a data folder in which one stored file is replaced by arbitrary bytes, then plays from the
// title into the first profile's hub and taps about there. The first byte picks the file, the rest is its content.

#include "Playthrough.h"
#include "playtest/Monkey.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr const char* kFiles[] = {
    "save.json",
    "userprofile0.json",
    "userprofile0/InventorySaveData.json",
    "userprofile0/ProfileStatsSaveData.json",
    "userprofile0/MissionSaveData.json",
    "userprofile0/RewardsSaveData.json",
    "userprofile0/HideoutSaveData.json",
    "userprofile0/DifficultySaveData.json",
    "platform.json",
    "preferences.json",
    "BK/MM/settings.json",
    "BK/MM/config.json",
    "Bundles/catalogue.json",
};

void Play(fuzz::Playthrough& game) {
    if (!game.Until("TitleView", 20)) return;
    game.Session().Wait(2);
    game.Tap("PlayButton");
    if (game.Until("ProfileSelectView", 5)) {
        game.Tap("Profile1Button");
        game.Session().Wait(1);
        game.Tap("ProfileIcon1");
    }
    game.Until("CharacterHubView", 10);
    RandomStream random(1);
    playtest::Monkey(game.Session(), random, 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const TemporaryFolder folder;
    if (!fuzz::StartingData().empty())
        std::filesystem::copy(fuzz::StartingData(), folder.Location, std::filesystem::copy_options::recursive);
    const Path file = folder / kFiles[data[0] % std::size(kFiles)];
    Files::CreateFolder(file.parent_path());
    Files::Write(file, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    try {
        fuzz::Playthrough game(folder.Location);
        Play(game);
    } catch (const playtest::StepFailure&) {
        // The game asked to quit, which it may.
    }
    return 0;
}
