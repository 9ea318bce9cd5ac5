// Feeds the readers of stored and downloaded records with arbitrary text. The first byte picks the reader, the rest is
// the file. What a reader accepts must be written back as text that the same reader accepts again, since otherwise the
// next start would set the file aside.

#include "app/util/StringExtension.h"
#include "monetisation/MonetisationRecords.h"
#include "platform/core/Check.h"
#include "platform/device/DeviceSettings.h"
#include "progression/difficulty/DifficultySaveData.h"
#include "progression/hideout/HideoutSaveData.h"
#include "progression/inventory/InventorySaveData.h"
#include "progression/missions/MissionSaveData.h"
#include "progression/rewards/RewardsSaveData.h"
#include "progression/stats/ProfileStatsSaveData.h"
#include "runner/engine/DebugInputRecorder.h"
#include "services/content/LocationType.h"
#include "services/save/MasterProfile.h"
#include "shop/BrackenIAPCopyList.h"
#include "shop/BrackenIAPData.h"

namespace {

using Reader = void (*)(const std::string& text);

// Text that the reader refuses ends the check at once, since refusing is a valid answer. For
// accepted text the two reads are compared by acceptance alone: a value that changes on the way
// through passes, a written form that is refused does not.
template <class T>
void ReadBack(const std::string& text) {
    const std::optional<T> first = FromJson<T>(text);
    if (!first) return;
    const std::string written = ToJson(*first);
    if (!FromJson<T>(written)) Fail(fmt::format("What was read cannot be read again once written: {}", written));
}

// Adds a second round trip in the shorter form that leaves out zeros, so a reader must cope with
// those fields being absent. An accepted text can still yield an empty pointer, which has nothing
// to write, hence the test of both the optional and the pointer.
template <class T>
void ReadSavedBack(const std::string& text) {
    ReadBack<std::shared_ptr<T>>(text);
    if (const auto record = FromJson<std::shared_ptr<T>>(text); record && *record) {
        if (!FromJson<std::shared_ptr<T>>(ToJson(*record, {.OmitZeros = true})))
            Fail("A saved record cannot be read again once written without its zeros");
    }
}

// The results are dropped on purpose. These parsers have no written form to compare with, so what
// counts is that they return at all on odd text.
void ReadTexts(const std::string& text) {
    namespace Monetisation = Avenor::MonetisationManager;
    Monetisation::ParseStoredTime(text);
    Monetisation::ParseInteger(text);
    Monetisation::ImageFileName(text);
    StringExtension::ToNumber<double>(text);
    StringExtension::TryToEnum<LocationType>(text);
    for (const std::string& pair : StringExtension::Split(text, "&")) StringExtension::Split(pair, "=");
    Color::Parse(text);
}

// The position in this table is what an input's first byte selects, so adding, removing or moving
// an entry changes which reader a stored input reaches. With the 16 entries here a first byte of
// 18 gives 18 % 16 = 2, the inventory record.
constexpr Reader kReaders[] = {
    ReadBack<std::shared_ptr<MasterProfile>>,
    ReadBack<std::shared_ptr<PlayerProfile>>,
    ReadSavedBack<InventorySaveData>,
    ReadSavedBack<ProfileStatsSaveData>,
    ReadSavedBack<MissionSaveData>,
    ReadSavedBack<RewardsSaveData>,
    ReadSavedBack<HideoutSaveData>,
    ReadSavedBack<DifficultySaveData>,
    ReadBack<HideoutRoomSaveData>,
    ReadBack<DeviceSettings>,
    ReadBack<Avenor::MonetisationManager::MonetisationSettings>,
    ReadBack<Avenor::MonetisationManager::MonetisationConfig>,
    ReadBack<std::shared_ptr<BrackenIAPData>>,
    ReadBack<std::shared_ptr<BrackenIAPCopyList>>,
    ReadBack<DebugInputRecorder>,
    ReadTexts,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The explicit length keeps zero bytes inside the text. An input of one byte gives an empty
    // text, which is passed on like any other.
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    kReaders[data[0] % std::size(kReaders)](text);
    return 0;
}
