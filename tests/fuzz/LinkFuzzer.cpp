// Hands arbitrary links to the running game, as the system does when a "dovorave://" link is opened while it runs. The
// game starts once, on a copy of the starting data, and goes into the hub; each link then goes wherever it leads.

#include "Playthrough.h"
#include "platform/device/Device.h"
#include "support/TemporaryFolder.h"

namespace {

fuzz::Playthrough& Game() {
    static const TemporaryFolder folder;
    static fuzz::Playthrough* const game = [] {
        if (!fuzz::StartingData().empty())
            std::filesystem::copy(fuzz::StartingData(), folder.Location, std::filesystem::copy_options::recursive);
        auto* const started = new fuzz::Playthrough(folder.Location);
        started->Until("TitleView", 20);
        started->Session().Wait(2);
        started->Tap("PlayButton");
        started->Until("CharacterHubView", 10);
        return started;
    }();
    return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Playthrough& game = Game();
    Device::AddressReceived().Raise(std::string(reinterpret_cast<const char*>(data), size));
    game.Session().Wait(1);
    return 0;
}
