/*
 * Checks when nodes and components are created, run, moved, copied and destroyed, and what becomes
 * of work they still have pending. Probe components append "node.event" strings to one shared
 * list, the tests advance the runtime frame by frame, and the list is then compared with the
 * expected order. Reading the list also empties it, so each comparison covers only what happened
 * since the previous one. The last tests turn to templates: nesting, copying and the errors that
 * broken content gives.
 */
#include <gmock/gmock.h>

#include "platform/content/ContentCheck.h"
#include "platform/tween/Tween.h"
#include "support/AuthoredContent.h"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> gCalls;

class ProbeRecord : public Asset {
public:
    int Price = 0;
    AssetPtr<ProbeRecord> Next;

    PLATFORM_ASSET(ProbeRecord, Asset, (Price, Next))
};

class LifeProbe : public Component {
public:
    int Number = 0;
    bool HidesItself = false;
    Ref<LifeProbe> Other;
    AssetPtr<ProbeRecord> Record;
    AssetReference Later;

    void Note(const char* what) { gCalls.push_back(GetNode().Name() + "." + what); }
    // Number is written after the node is destroyed, so the component's memory has to outlast the
    // method that is still running in it.
    void Perish() {
        GetNode().DestroyImmediate();
        Number = -1;
    }
    void Count() { ++Number; }
    // The owner dies while this routine is running. The wait after Perish must never resume, or
    // "zombie" shows up in the calls.
    Routine PerishAfter(float seconds) {
        co_await Seconds(seconds);
        Perish();
        co_await NextFrame();
        Note("zombie");
    }
    // The wait sits in the loop's step, so the first tick is noted before any wait and later ones
    // once per frame.
    Routine Tick() {
        for (;; co_await NextFrame()) Note("tick");
    }
    // The key is taken by value because a coroutine may outlive the caller's string.
    Routine Load(std::string key) {
        co_await InstantiateAsync(key);
        Note("loaded");
    }

private:
    void OnCreate() override {
        Note("create");
        if (HidesItself) GetNode().SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    PLATFORM_COMPONENT(LifeProbe, Component, (Number, HidesItself, Other, Record, Later))
};

class LifeCycle : public testing::Test {
protected:
    LifeCycle() { gCalls.clear(); }

    static Ref<LifeProbe> Probe(std::string name, NodeRef parent = {}) {
        return Node::Create(std::move(name), parent)->Add<LifeProbe>();
    }
    /// The calls since the last time, or only those of one kind.
    static std::vector<std::string> Calls(std::string_view only = "") {
        // Every string ends with "", so the default keeps all calls. With a suffix the other calls
        // are lost for good: from "A.tick" and "A.loaded", Calls("loaded") returns the second and
        // leaves the list empty.
        std::erase_if(gCalls, [&](const std::string& call) { return !call.ends_with(only); });
        return std::exchange(gCalls, {});
    }
    static void Steps(int frames) {
        while (frames-- > 0) Runtime::Step();
    }

    // Declared before the runtime, so it is built first and destroyed last and spans the runtime's
    // whole life.
    ErrorLines _errors;
    Runtime _runtime;
};

TEST_F(LifeCycle, ASceneLoadsInOrderAndASingleLoadSparesOnlyKeptNodes) {
    // A refers to a node that comes later in the list and is inactive, so the path can only be
    // resolved once the whole scene has been built.
    AddContent("scene", "First", R"([
        {"name": "A", "LifeProbe": {"Other": "B/Off"}},
        {"name": "B", "LifeProbe": {"HidesItself": true}, "children": [{"name": "Off", "active": false, "LifeProbe": {}}]}])");
    Scenes::Loaded().Add([](Ref<Scene>, SceneMode) { gCalls.push_back("loaded"); });
    const Ref<LifeProbe> kept = Probe("Kept"), lost = Probe("Lost");
    Scenes::KeepAcrossScenes(kept);
    // Disabled so that Kept adds no update to the calls compared below.
    kept->SetEnabled(false);
    Calls();

    Scenes::LoadAsync("First", SceneMode::Single);
    EXPECT_TRUE(lost);
    Steps(1);
    // B switches itself off in its create call and so gets neither enable nor start, and the
    // inactive Off gets no call at all. "loaded" comes after the creation of the nodes but before
    // the first start.
    EXPECT_THAT(Calls(), ElementsAre("Lost.disable", "Lost.destroy", "A.create", "A.enable", "B.create", "loaded",
                                     "A.start", "A.update"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_EQ(Scenes::FindFirst<LifeProbe>()->Other->GetNode().FullPath(), "B/Off");
    // A and Kept make two: a disabled component still counts, while B and Off are on inactive
    // nodes.
    EXPECT_EQ(Scenes::FindAll<LifeProbe>().size(), 2u);
}

TEST_F(LifeCycle, DestructionWaitsForTheFrameButLookUpsDoNot) {
    const Ref<Node> root = Node::Create("Root");
    const Ref<LifeProbe> parent = Probe("Parent", root), child = Probe("Child", parent), saved = Probe("Saved", parent);
    Calls();
    // Destroying twice must still give one disable and one destroy call per probe.
    parent->GetNode().Destroy();
    parent->GetNode().Destroy();
    // Saved leaves the doomed parent before the frame ends, and so survives it.
    saved->GetNode().SetParent(root);
    EXPECT_TRUE(child);
    EXPECT_FALSE(root->Find("Parent"));
    EXPECT_EQ(root->GetInChildren<LifeProbe>(), saved);

    Steps(1);
    // Parent and Child never start, and both are disabled before either is destroyed.
    EXPECT_THAT(Calls(), ElementsAre("Saved.start", "Saved.update", "Parent.disable", "Child.disable", "Parent.destroy",
                                     "Child.destroy"));
    // New objects take over the slots of the dead.
    Probe("Heir");
    EXPECT_FALSE(child);
    // A reference that went by the slot alone could now reach Heir and raise its Number instead of
    // throwing.
    EXPECT_THROW(child->Count(), CheckFailure);
}

TEST_F(LifeCycle, AnOwnerMayDieInsideItsOwnEventRoutineTweenOrLoad) {
    AddContent("template", "Thing", "{}");
    const Ref<LifeProbe> inEvent = Probe("A"), inRoutine = Probe("B"), inTween = Probe("C"), inLoad = Probe("D");
    const Ref<LifeProbe> bystander = Probe("E");
    Event<> event;
    // Perish runs first and kills the owner in the middle of the raise. The owner's second handler
    // must then be skipped, while the bystander's is still called.
    event.Add(inEvent, &LifeProbe::Perish);
    event.Add(inEvent, [] { gCalls.push_back("zombie"); });
    event.Add(bystander, &LifeProbe::Count);
    event.Raise();
    inRoutine->Run(inRoutine->PerishAfter(0.1f));
    Tween::Scale(inTween, 2, 0.1f).OnComplete(inTween, &LifeProbe::Perish);
    inTween->CallAfter(1, [] { gCalls.push_back("zombie"); });
    Assets::LoadAsync<Template>("Thing").Then(inLoad, [inLoad](const auto&) { inLoad->Perish(); });
    inLoad->RunTask(inLoad->Load("Thing"));

    // Must outlast the call due after 1 second. The next test reaches 0.1 seconds in 3 frames, and
    // at that pace 40 frames take at least 1.3.
    Steps(40);
    EXPECT_FALSE(inEvent || inRoutine || inTween || inLoad);
    EXPECT_EQ(bystander->Number, 1);
    EXPECT_THAT(Calls("zombie"), ElementsAre());
    EXPECT_FALSE(Scenes::FindNode("Thing"));
    EXPECT_EQ(_errors.Text, "");
}

TEST_F(LifeCycle, DeactivationEndsRoutinesButNotCallsOrLoadsWhichGoOnAtTimeScaleZero) {
    AddContent("template", "Thing", "{}");
    const Ref<LifeProbe> first = Probe("First"), second = Probe("Second");
    // With its owner in another scene, the loaded Thing shows that it lands in the owner's scene.
    Scenes::Move(second, Scenes::CreateEmpty("Elsewhere"));
    const RoutineHandle ticking = first->Run(first->Tick());
    first->CallAfter(0.1f, &LifeProbe::Count);
    second->CallAfter(0.1f, &LifeProbe::Count);
    second->CancelCall(&LifeProbe::Count);
    second->RunTask(second->Load("Thing"));
    first->RunTask(first->Load("Thing"));
    first->GetNode().SetActive(false);
    EXPECT_FALSE(ticking.Running());
    EXPECT_FALSE(Scenes::FindNode("Thing"));

    Time::SetScale(0);
    // At time scale zero both loads finish, but the call due after 0.1 seconds stays pending until
    // the scale is 1 again.
    Steps(10);
    EXPECT_THAT(Calls("loaded"), ElementsAre("Second.loaded", "First.loaded"));
    EXPECT_EQ(Scenes::Find("Elsewhere")->Roots().back()->Name(), "Thing");
    EXPECT_EQ(first->Number, 0);

    Time::SetScale(1);
    Steps(3);
    EXPECT_EQ(first->Number, 1);
    EXPECT_EQ(second->Number, 0);
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPlacementAndSurvivesAZeroScale) {
    const Ref<Node> parent = Node::Create("Parent"), node = Node::Create("Node");
    parent->SetPosition({1, 0, 0});
    parent->SetEuler({0, 90, 0});
    parent->SetLocalScale(Vec3(2));
    node->SetPosition({3, 0, 0});
    node->SetEuler({-10, 20, 30});
    node->SetParent(parent);
    // The node is 2 units along world x from the parent. The quarter turn makes that the parent's
    // z axis, and the scale of 2 halves it, giving (0, 0, 1).
    EXPECT_LT(glm::distance(node->LocalPosition(), Vec3(0, 0, 1)), 1e-5f);
    // Angles read back from 0 up to 360, so -10 returns as 350.
    EXPECT_LT(glm::distance(node->Euler(), Vec3(350, 20, 30)), 1e-3f);
    EXPECT_EQ(node->WorldScale(), Vec3(1));

    node->SetParent(nullptr);
    parent->SetLocalScale(Vec3(0));
    node->SetParent(parent);
    // No local value can keep the world placement under a zero scale, so plain defaults are
    // expected instead of the result of a division by zero.
    EXPECT_EQ(node->LocalScale(), Vec3(1));
    EXPECT_EQ(node->LocalPosition(), Vec3(0));
}

TEST_F(LifeCycle, TemplatesNestAndCopiesReferToTheirOwnParts) {
    AddContent("record", "Cheap", R"({"type": "ProbeRecord", "Price": 1, "Next": {"Price": 2}})");
    AddContent("template", "Base", R"({"layer": "UI", "LifeProbe": {"Number": 1, "Other": "Part", "Record": "Cheap"},
                                       "children": [{"name": "Part", "LifeProbe": {"Number": 2}}]})");
    AddContent("template", "Derived",
               R"({"template": "Base", "LifeProbe": {"Number": 3}, "children": [{"name": "Extra"}],
                                          "overrides": {"Part": {"LifeProbe": {"Number": 4}}}})");
    const Ref<Node> made = Instantiate("Derived", {.Position = Vec3(5)});
    // The duplicate has to pass the same checks, above all that Other is the Part below its own
    // root and not the one in the original.
    for (const Ref<Node>& node : {made, Duplicate(made)}) {
        const Ref<LifeProbe> probe = node->Get<LifeProbe>();
        EXPECT_EQ(node->Name(), "Derived");
        EXPECT_EQ(node->Find("Extra")->Position(), Vec3(5));
        EXPECT_EQ(node->Find("Extra")->Layer(), Layers::kUI);
        // Derived replaces only Number, 1 by 3. Other and Record still come from Base, and the
        // override by path turns Part's 2 into 4.
        EXPECT_EQ(probe->Number, 3);
        EXPECT_EQ(probe->Other, node->Find<LifeProbe>("Part"));
        EXPECT_EQ(probe->Other->Number, 4);
        EXPECT_EQ(probe->Record, Assets::Load<ProbeRecord>("Cheap"));
        EXPECT_EQ(probe->Record->Next->Price, 2);
    }
    EXPECT_EQ(_errors.Text, "");
}

TEST_F(LifeCycle, BrokenContentGivesAnErrorThatNamesTheFile) {
    // The position of a case gives its key, Broken0 to Broken10. The last case includes itself by
    // that key, so a case added before it means changing the number in its text.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": )", "not JSON"},
        {R"([1])", "no JSON object"},
        {R"({"Nonsense": {}})", "unknown component type Nonsense"},
        {R"({"colour": 1})", "no property colour"},
        {R"({"LifeProbe": {"Numbr": 1}})", "has no field Numbr"},
        {R"({"LifeProbe": {"Number": [1]}})", "Number takes a whole number"},
        {R"({"LifeProbe": {"Record": "Nothing"}})", "unknown key Nothing"},
        {R"({"LifeProbe": {"Other": "No/Where"}})", "no node at the path No/Where"},
        {R"({"overrides": {"Gone": {}}})", "no node to override"},
        {R"({"children": [7]})", "a node is a map"},
        {R"({"children": [{"template": "Broken10"}]})", "includes itself"},
    };
    int number = 0;
    for (const auto& [text, complaint] : cases) {
        const std::string key = fmt::format("Broken{}", number++);
        AddContent("template", key, text);
        Instantiate(key);
        EXPECT_THAT(_errors.Text, HasSubstr(key + ".template.json"));
        // Emptying the text keeps one case's errors from satisfying the next.
        EXPECT_THAT(std::exchange(_errors.Text, ""), HasSubstr(complaint));
    }

    // The same unknown key gives an error at once in Record. In Later it is left to the content
    // check, which must find it without creating a probe, hence the empty list of calls.
    AddContent("template", "Lazy", R"({"LifeProbe": {"Later": "Nothing"}})");
    Calls();
    ContentCheck check;
    check.Inspect(*Catalogue::Get().Find("Lazy").front());
    ASSERT_EQ(check.Problems.size(), 1u);
    EXPECT_EQ(check.Problems[0].Subject, "Nothing");
    EXPECT_THAT(Calls(), ElementsAre());
}

}  // namespace
