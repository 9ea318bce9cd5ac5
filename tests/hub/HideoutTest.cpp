/*
 * Plays the hideout with one simulated finger and checks that items are neither lost nor doubled
 * between the carousel, the room and the save file. The fixture enters through title and hub,
 * turns items and carousel entries into screen points, and sends gestures there frame by frame.
 * Room takes a snapshot by name that can be compared across a restart, while ExpectEachEntryOnce
 * holds that snapshot against the carousel's counts. Some tests quit the game, edit the saved file
 * and start again. Further tests cover the camera's limits and a tutorial interrupted at different
 * steps.
 */
#include <gtest/gtest.h>

#include "app/startup/Services.h"
#include "app/view/ViewManager.h"
#include "hub/hideout/HideoutCameraController.h"
#include "hub/hideout/HideoutFraming.h"
#include "hub/hideout/HideoutView.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Screen.h"
#include "platform/input/Touchscreen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "playtest/Sight.h"
#include "progression/tutorial/TutorialService.h"
#include "services/save/GameData.h"
#include "services/save/PlayerProfile.h"
#include "support/GameFixture.h"
#include "ui/scrolling/ScrollingList.h"

namespace {

using Entry = HideoutView::Entry;

/// What a placed item is, for comparing rooms.
struct Placed {
    std::string Name;
    Vec3 Position;
    // In whole degrees, as Room rounds it, so that tiny differences in the angle do not make two
    // rooms unequal.
    float Turn;
    Vec3 Footprint;
    // Positions and footprints are compared exactly, with no tolerance: a restored item must stand
    // where it stood to the last bit.
    bool operator==(const Placed&) const = default;
    // Found by the test library through the type, so that a failed comparison of rooms prints
    // names and numbers.
    friend void PrintTo(const Placed& placed, std::ostream* out) {
        const auto text = [](Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); };
        *out << placed.Name << " at " << text(placed.Position) << ", turned " << placed.Turn << ", footprint "
             << text(placed.Footprint);
    }
};

/// The real game, in Zephyrin's hideout, played with one finger.
class Hideout : public GameFixture {
protected:
    // Each test begins at the title, before any profile has been chosen.
    Hideout() { RestartAtTitle(); }

    /// Past the tutorial into the hub, then through its door.
    void Enter() {
        // exchange returns the old value, so the first call creates the profile and jumps past the
        // tutorial, and later calls, after a restart, expect PlayButton to lead straight to the
        // hub.
        if (std::exchange(_hasProfile, true)) {
            Play("tap PlayButton");
        } else {
            Play("tap PlayButton\nuntil ProfileSelectView\ntap ProfileIcon1\ncommand SetTutorialStep 10");
        }
        Play("until CharacterHubView\nwait 2");
        // A popup may be waiting in the hub, and it would take the tap meant for the door.
        if (Services::View()->ArePopupsShowing()) Play("tap CloseButton\nwait 1");
        Play("tap Doorway\nuntil HideoutView\nwait 2");
    }

    // The cast is unchecked, so this may be called only while the hideout is the current view.
    static HideoutView& View() { return static_cast<HideoutView&>(*Services::View()->CurrentView()); }
    static ScrollingList& List() { return *playtest::FindVisible("Scrolling List").at(0)->Get<ScrollingList>(); }
    static Camera& RoomCamera() { return *View().CameraController->Camera; }

    /// Every item in the room, by name.
    static std::map<std::string, Placed> Room() {
        std::map<std::string, Placed> room;
        for (const Ref<HideoutDraggableItem>& item : Scenes::FindAll<HideoutDraggableItem>()) {
            // Leaves out items already marked for removal, which can still be found in the scene,
            // as well as nameless ones and colour schemes.
            if (item->GetNode().Doomed() || item->Name.empty() || item->ItemType == HideoutItemType::Colours) continue;
            const Node& node = item->GetNode();
            // Checked before the assignment, since the map would silently replace the first item
            // with its double. A test that wants two of a kind in the room has to search the scene
            // itself.
            EXPECT_FALSE(room.contains(item->Name)) << item->Name << " is in the room twice";
            room[item->Name] = {item->Name, node.Position(), std::round(node.Euler().y), item->Size()};
        }
        return room;
    }
    // Gives the first match, or null when the item is not in the room; of two items with one name
    // the other stays unseen.
    static Ref<HideoutDraggableItem> Item(const std::string& name) {
        for (const Ref<HideoutDraggableItem>& item : Scenes::FindAll<HideoutDraggableItem>()) {
            if (item->Name == name && !item->GetNode().Doomed()) return item;
        }
        return nullptr;
    }

    // Searches the tab that is shown, so the right tab must be tapped first. An entry of another
    // tab gives null.
    static Entry EntryOf(const std::string& name) {
        for (const ListItemPtr& item : List().ScrollingItemData()) {
            const Entry entry = std::static_pointer_cast<HideoutScrollingListItemData>(item);
            if (entry->Name == name) return entry;
        }
        return nullptr;
    }
    /// The first entry of the shown tab that is not in the room.
    static Entry Available() {
        for (const ListItemPtr& item : List().ScrollingItemData()) {
            if (item->AmountInCarousel > 0) return std::static_pointer_cast<HideoutScrollingListItemData>(item);
        }
        return nullptr;
    }
    // The entry's place in the list is also the number of its cell. The entry must belong to the
    // shown tab, otherwise the search ends behind the last cell.
    static Vec2 CellPoint(const Entry& entry) {
        const auto& entries = List().ScrollingItemData();
        const auto index = std::ranges::find(entries, ListItemPtr(entry)) - entries.begin();
        return List().GetScrollObject(static_cast<int>(index))->GetNode().Get<RectTransform>()->ScreenCenter();
    }
    // Aims at the middle of the item's collider as the room camera sees it now, so the point has
    // to be asked for again after the item or the camera has moved. The item must be in the room.
    static Vec2 PointOf(const std::string& name) {
        const Ref<Collider> box = Item(name)->GetNode().GetInChildren<Collider>();
        return Vec2(RoomCamera().WorldToScreenPoint(box->WorldBounds().Center()));
    }
    // Takes fractions of the screen, with y counted from the bottom: on a screen of 1000 by 2000,
    // At(0.5f, 0.85f) is (500, 1700).
    static Vec2 At(float x, float y) { return Screen::Size() * Vec2{x, y}; }

    /// One finger along the points, in `seconds` for each leg.
    void Gesture(const std::vector<Vec2>& points, float seconds) {
        // A single point makes a tap, because the loop over the legs then has nothing to do. The
        // step after the press lets the game see the finger down before it moves or lifts.
        Touchscreen::Press(kFinger, points.front());
        _session->Step();
        for (size_t leg = 1; leg < points.size(); ++leg) {
            // At least one frame, so that a leg of no duration still moves. With frames of 0.02
            // seconds, a leg of 0.05 would take 2.
            const int frames = std::max(1, static_cast<int>(seconds / playtest::Session::kFrameSeconds));
            for (int frame = 1; frame <= frames; ++frame) {
                // The fraction reaches 1 in the last frame, so each leg ends exactly on its point
                // before the next begins.
                Touchscreen::Move(kFinger, Lerp(points[leg - 1], points[leg], static_cast<float>(frame) / frames));
                _session->Step();
            }
        }
        Touchscreen::Release(kFinger, points.back());
        // Time for the item to settle or to return to the carousel before anything is checked.
        _session->Wait(1.5f);
    }
    /// Up out of the carousel, so that the list takes it for a drag-out and not for a scroll.
    void DragOut(const Entry& entry, float height, float seconds = 1) {
        const Vec2 cell = CellPoint(entry);
        Gesture({cell, {cell.x, Screen::Size().y * height}}, seconds);
    }

    /// Each item in the room rests where it may stand, and the shown tab's entries are used up by exactly those items.
    static void ExpectEachEntryOnce(std::string_view after) {
        const std::map<std::string, Placed> room = Room();
        for (const auto& [name, placed] : room) {
            HideoutDraggableItem& item = *Item(name);
            // The item's own collider is switched off during the check, so that it cannot stand in
            // its own way, and switched on again afterwards, since later taps aim at it.
            item.DisableCollider();
            item.ValidPosition = placed.Position;
            EXPECT_TRUE(item.CheckPlacement()) << name << " is out of place after " << after;
            item.EnableCollider();
        }
        for (const ListItemPtr& item : List().ScrollingItemData()) {
            const Entry entry = std::static_pointer_cast<HideoutScrollingListItemData>(item);
            // There is one of each item: an entry shows 0 while its item is in the room and 1 when
            // it is not, and the view's own record must agree with both.
            EXPECT_EQ(entry->AmountInCarousel, room.contains(entry->Name) ? 0 : 1) << entry->Name << " after " << after;
            EXPECT_EQ(View().HasPlacedItem(entry->Name), room.contains(entry->Name))
                << entry->Name << " after " << after;
        }
    }

    static constexpr int64_t kFinger = 7;
    bool _hasProfile = false;
};

TEST_F(Hideout, NoDragLosesOrDuplicatesAnItem) {
    Enter();
    Play("tap FloorItemsUnselected\nwait 2");
    // Kept for the whole test: the gestures on a placed item all use this toy, and those out of
    // the carousel take whatever is still available.
    const Entry ball = Available();
    ASSERT_TRUE(ball);

    DragOut(ball, 0.55f);
    ASSERT_TRUE(Item(ball->Name)) << "a toy dragged into the room stays there";
    ExpectEachEntryOnce("a drag into the room");

    // The map runs its gestures in the alphabetical order of their names, not in the order written
    // here. Each must therefore work whatever the one before has left in the room.
    const std::map<std::string, std::function<void()>> gestures{
        {"a quick flick out of the carousel", [&] { DragOut(Available(), 0.6f, 0.05f); }},
        {"a drag out that comes back to the carousel",
         [&] {
             const Vec2 cell = CellPoint(Available());
             // Up to half the height of the screen and back to the same cell, so the item leaves
             // the carousel and returns within one touch.
             Gesture({cell, {cell.x, At(0, 0.5f).y}, cell}, 0.5f);
         }},
        {"a drag that turns back at once",
         [&] {
             const Vec2 cell = CellPoint(Available());
             Gesture({cell, cell + Vec2(0, 40), cell}, 0.05f);
         }},
        {"a tap on a placed item", [&] { Gesture({PointOf(ball->Name)}, 0); }},
        {"a placed item dragged onto the wall", [&] { Gesture({PointOf(ball->Name), At(0.5f, 0.85f)}, 1); }},
        {"a placed item dragged along the floor", [&] { Gesture({PointOf(ball->Name), At(0.45f, 0.4f)}, 1); }},
        {"a placed item dragged back to the carousel", [&] { Gesture({PointOf(ball->Name), At(0.6f, 0.08f)}, 1); }},
    };
    for (const auto& [what, gesture] : gestures) {
        // An earlier gesture may have sent the toy back to the carousel. It is put out again
        // before the count, so that this does not look like an item gained.
        if (!Item(ball->Name)) DragOut(EntryOf(ball->Name), 0.55f);
        const size_t before = Room().size();
        gesture();
        ExpectEachEntryOnce(what);
        // One gesture can bring in at most one item; fewer are allowed, as when the toy is dragged
        // back.
        EXPECT_LE(Room().size(), before + 1) << what;
        EXPECT_TRUE(List().AllowDragAndDrop) << "the carousel is still locked after " << what;
    }

    Play("tap ColoursUnselected\nwait 2");
    // Tapping a placed item must not unlock dragging in the colours tab. The toy is in the room
    // here because the gesture that runs last is a tap, which leaves it there.
    Gesture({PointOf(ball->Name)}, 0);
    EXPECT_FALSE(List().AllowDragAndDrop) << "colour schemes are only ever tapped";
}

TEST_F(Hideout, TheRoomComesBackExactlyAsItWasLeft) {
    Enter();
    const size_t defaults = Room().size();
    Play("tap FloorItemsUnselected\nwait 2");
    const Entry horse = EntryOf("RockingHorseItemData");
    const Vec2 cell = CellPoint(horse);
    // First straight up, so that the list lets go of the entry, and then sideways to the spot on
    // the floor.
    Gesture({cell, {cell.x, At(0, 0.4f).y}, At(0.55f, 0.4f)}, 0.5f);
    // Turned a quarter, so that its footprint is the other way round.
    Gesture({PointOf(horse->Name)}, 0);
    const std::map<std::string, Placed> left = Room();
    ASSERT_EQ(left.size(), defaults + 1);
    // The remainder accepts a quarter turn either way round, as both 90 and 270 give 90.
    ASSERT_EQ(static_cast<int>(left.at(horse->Name).Turn) % 180, 90) << "a tap turns the horse";

    // The back key saves, just as the back button does.
    Play("back\nuntil CharacterHubView");
    RestartAtTitle();
    Enter();
    // Compares every item by name, position, turn and footprint, the default ones included.
    EXPECT_EQ(Room(), left);

    // A restored item may be carried off and go back to where it stood.
    Gesture({PointOf(horse->Name), At(0.5f, 0.85f), At(0.55f, 0.4f)}, 1);
    EXPECT_EQ(Room().at(horse->Name), left.at(horse->Name));
}

TEST_F(Hideout, ASavedItemThatCannotBeMadeIsLeftOutOfTheRoom) {
    Enter();
    const size_t defaults = Room().size();
    Play("tap BackButton\nuntil CharacterHubView");
    // The game is closed before its file is edited, so that it cannot write its own version over
    // the change.
    _session->Quit();
    const Path file = _data.Location / "userprofile0" / "HideoutSaveData.json";
    std::string saved = *Files::Read(file);
    // The 16 is the length of the name being replaced. Were the lamp not in the file, replace
    // would throw instead of leaving the file as it was.
    saved.replace(saved.find("HideoutFloorLamp"), 16, "HideoutLostLamp");
    Files::Write(file, saved);

    RestartAtTitle();
    Play("allow HideoutLostLamp");
    Enter();
    // The one item that cannot be made is missing, and the rest of the room must still load.
    EXPECT_EQ(Room().size(), defaults - 1);
    Play("tap FloorItemsUnselected\nwait 2");
    EXPECT_EQ(EntryOf("FloorLampItemData")->AmountInCarousel, 1) << "the lamp can be placed again";
}

TEST_F(Hideout, TwoSavedEntriesOfOneItemBothComeBackAndAreSavedAgain) {
    Enter();
    Play("tap BackButton\nuntil CharacterHubView");
    _session->Quit();
    const Path file = _data.Location / "userprofile0" / "HideoutSaveData.json";
    // Reads the X of each saved ball in the order of the file, so comparing two results checks the
    // order as well as the places.
    const auto balls = [&] {
        std::vector<float> xs;
        const Json saved = Json::parse(*Files::Read(file));
        for (const Json& item : saved["Rooms"]["Zephyrin"]["RoomItems"]) {
            if (item["Name"] == "BeachBallItemData") xs.push_back(item["X"]);
        }
        return xs;
    };
    Json saved = Json::parse(*Files::Read(file));
    Json& items = saved["Rooms"]["Zephyrin"]["RoomItems"];
    // Walks a copy of the list, because the body appends to the original. Walking the original
    // would invalidate the loop's own position.
    for (const Json& item : Json(items)) {
        if (item["Name"] != "BeachBallItemData") continue;
        // A second ball on a free spot of the floor.
        items.push_back(item);
        items.back()["X"] = item["X"].get<float>() + 1;
    }
    Files::Write(file, saved.dump());
    // Read back from the file and not taken from memory, so that later comparisons start from the
    // same stored numbers.
    const std::vector<float> both = balls();
    ASSERT_EQ(both.size(), 2u);

    RestartAtTitle();
    Enter();
    std::vector<float> shown;
    // Goes through the scene directly, as Room would report the second ball as an error.
    for (const Ref<HideoutDraggableItem>& item : Scenes::FindAll<HideoutDraggableItem>()) {
        if (item->Name == "BeachBallItemData") shown.push_back(item->GetNode().Position().x);
    }
    EXPECT_EQ(shown, both);
    Play("tap BackButton\nuntil CharacterHubView");
    _session->Quit();
    // Saving again must keep both entries; a room keyed by name would have written one.
    EXPECT_EQ(balls(), both);

    // The ball is in use for as long as either of the two is in the room.
    RestartAtTitle();
    Enter();
    Play("tap FloorItemsUnselected\nwait 2");
    const Entry ball = EntryOf("BeachBallItemData");
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->AmountInCarousel, 0);
    // Held still a moment first, so that the quick drag down is not taken for a swipe of the room.
    const auto takeBack = [&] {
        const Vec2 point = PointOf(ball->Name);
        // The first leg goes from the point to itself, which holds the finger still for half a
        // second.
        Gesture({point, point, At(0.6f, 0.08f)}, 0.5f);
    };
    // Takes back one of the two. The entry stays at 0 until the second has gone as well, and ends
    // at 1, not 2.
    takeBack();
    EXPECT_TRUE(View().HasPlacedItem(ball->Name));
    EXPECT_EQ(ball->AmountInCarousel, 0) << "the other ball is still in the room";
    EXPECT_EQ(Room().count(ball->Name), 1u) << "one ball went back";
    takeBack();
    EXPECT_FALSE(View().HasPlacedItem(ball->Name));
    EXPECT_EQ(ball->AmountInCarousel, 1);
}

TEST_F(Hideout, AViewWiderThanTheRoomHoldsTheCameraStill) {
    Enter();
    // The framing would narrow the view again at once.
    RoomCamera().Get<HideoutFraming>()->SetEnabled(false);
    RoomCamera().FieldOfView = 160;
    Play("wait 1");
    const Node& rig = View().CameraController->GetNode();
    for (const Vec2& to : {At(0.1f, 0.5f), At(0.9f, 0.5f)}) {
        _session->Drag(At(0.5f, 0.5f), to, 0.3f);
        // Collects the distinct positions over ten frames after a drag. A camera that drifts, even
        // slightly, leaves more than one value in the set.
        std::set<float> seen;
        for (int frame = 0; frame < 10; ++frame) {
            _session->Step();
            seen.insert(rig.Position().x);
        }
        EXPECT_EQ(seen, std::set{0.15f});
    }
}

TEST_F(Hideout, QuittingAtAnyStepLeavesATutorialThatCanBeFinished) {
    Play(
        "tap PlayButton\nuntil ProfileSelectView\ntap ProfileIcon1\ncommand SetTutorialStep 5\nuntil CharacterHubView");
    // As the second run would have left it.
    Services::Data()->Save();
    // Looked up afresh, since every restart makes the services anew.
    const auto finished = [] { return Services::TutorialService()->HasCompletedTutorial(); };
    // Saves the tutorial into a throwaway profile to read the current step, which leaves the real
    // profile untouched.
    const auto step = [&] {
        PlayerProfile profile;
        Services::TutorialService()->Save(profile);
        return profile.TutorialStep;
    };
    // The door, the floor tab, a toy into the room where the hand shows, back to the hub, and a swipe there.
    const std::map<int, std::function<void()>> moves{
        {5, [&] { Play("wait 2\ntap Doorway\nuntil HideoutView\nwait 2"); }},
        {6, [&] { Play("tap FloorItemsUnselected\nwait 2"); }},
        {7, [&] { Play("follow"); }},
        {8, [&] { Play("wait 2\ntap BackButton\nuntil CharacterHubView"); }},
        {9, [&] { Play("wait 2\nswipe left\nwait 2"); }},
    };
    // Each time one step further before the game is closed.
    for (int quitAfter = 1; quitAfter <= 5; ++quitAfter) {
        // The bound of ten ends the loop if a move does not advance the tutorial.
        for (int move = 0; move < 10 && !finished(); ++move) {
            // Tested before the quit as well, so the step at which the game is closed must also be
            // one with a way forward.
            ASSERT_TRUE(moves.contains(step())) << "quit after " << quitAfter << ", at step " << step();
            // Progress carries over between rounds. The last round allows five moves, enough to go
            // from step 5 to the end in one go even if every earlier quit had set the tutorial
            // back to its start.
            if (move == quitAfter) break;
            moves.at(step())();
        }
        if (finished()) break;
        RestartAtTitle();
        // The profile exists by now, so PlayButton leads to the hub without the profile selection.
        Play("tap PlayButton\nuntil CharacterHubView");
    }
    EXPECT_TRUE(finished());
}

}  // namespace
