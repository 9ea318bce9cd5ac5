/*
 * Exercises the platform's base layer: random ranges, events, routines, the clock, JSON mapping
 * and file writes. The small types at the top are fixtures for these tests, with Basket and Hamper
 * for JSON and Listener as the owner of events and routines. Tests that need frames make a runtime
 * and step it by hand, so their timing does not hang on the real clock.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "support/AuthoredContent.h"

using namespace platform;
using testing::HasSubstr;

namespace {

enum class Fruit { Apple, Pear };
// Gives the enum's names to the JSON mapping, which writes Pear and not 1, and refuses a name such
// as Plum that is not listed.
BOOST_DESCRIBE_ENUM(Fruit, Apple, Pear)

struct Basket {
    virtual ~Basket() = default;

    int Kind = 0;
    float Weight = 0;
    std::optional<std::string> Label;
    OrderedMap<Fruit, int> Counts;
    std::shared_ptr<Basket> Inner;

    // The presence of Kind decides, not its value. A Basket written with its zeros carries
    // "Kind":0 and would be read back as a Hamper.
    static std::string_view SavedTypeName(const Json& data) { return data.contains("Kind") ? "Hamper" : "Basket"; }

    PLATFORM_RECORD(Basket, (Kind, Weight, Label, Counts, ("inner", Inner)))
};

struct Hamper : Basket {
    Vec3 Place;

    PLATFORM_DERIVED_RECORD(Hamper, Basket, (Place))
};

struct Listener : Object {
    Event<int> Rang;
    std::string Heard;

    void Hear(int number) { Heard += std::to_string(number); }
    void HearOnce(int number) {
        // Removing itself first is what ends the recursion, as the Raise below would otherwise
        // call this method again without end.
        Rang.Remove(this, &Listener::HearOnce);
        Rang.Raise(number + 1);
    }
};

Task<int> Failing() {
    co_await NextFrame();
    // Using an empty Ref is the failure wanted here; it comes a frame late, so the awaiting
    // routine is already suspended.
    co_return Ref<Listener>()->Heard.size();
}

Routine Steps(std::string* trace, char name) {
    *trace += name;
    co_await RealSeconds(0.1f);
    *trace += name;
    co_await EndOfFrame();
    *trace += '|';
    co_await Failing();
    *trace += '!';
}

TEST(RandomStream, AnInclusiveRangeReachesBothEndsEvenAtTheEdgesOfInt) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The full int range has 2^32 values, one more than 32 bits can count, so a width worked out
    // in int or unsigned would overflow.
    constexpr int kLeast = std::numeric_limits<int>::min();
    RandomStream stream(7);
    for (const auto [min, max] : {std::pair{kMost - 1, kMost}, {kLeast, kLeast + 1}, {-1, 0}}) {
        std::set<int> drawn;
        for (int i = 0; i < 64; ++i) drawn.insert(stream.RangeInclusive(min, max));
        EXPECT_EQ(drawn, (std::set{min, max})) << min << ".." << max;
    }
    int upperHalf = 0;
    for (int i = 0; i < 64; ++i) upperHalf += stream.RangeInclusive(kLeast, kMost) > 0;
    EXPECT_GT(upperHalf, 16);
    EXPECT_LT(upperHalf, 48);
    // With the ends the wrong way round, the lower argument is returned.
    EXPECT_EQ(stream.RangeInclusive(5, 4), 5);
}

TEST(Events, AllowDuplicatesAndChangesWhileRaised) {
    Listener listener;
    listener.Rang.Add(&listener, &Listener::HearOnce);
    for (int i = 0; i < 3; ++i) listener.Rang.Add(&listener, &Listener::Hear);
    listener.Rang.Remove(&listener, &Listener::Hear);
    listener.Rang.Raise(1);
    // One Remove takes away one of the three Hear entries. HearOnce then raises 2 from within the
    // raise of 1, so both remaining entries hear 2 before either hears 1.
    EXPECT_EQ(listener.Heard, "2211");
}

TEST(Routines, ResumeInStartOrderAndAFailureEndsOnlyItsRoutine) {
    const ErrorLines errors;
    const Runtime runtime;
    const Listener owner;
    std::string trace;
    Time::SetScale(0);
    Routines::Start(&owner, Steps(&trace, 'a'));
    const RoutineHandle stopped = Routines::Start(&owner, Steps(&trace, 'b'));
    const RoutineHandle last = Routines::Start(&owner, Steps(&trace, 'c'));
    // The letter b is in the trace all the same, because Start runs a routine up to its first wait
    // at once.
    stopped.Stop();
    // Real seconds pass even at time scale 0. On the third step a and c both resume before either
    // reaches the end of the frame, hence "ac||". On the fourth both fail, and no exclamation mark
    // is added.
    for (const char* expected : {"abc", "abc", "abcac||", "abcac||"}) {
        Runtime::Step();
        EXPECT_EQ(trace, expected);
    }
    EXPECT_FALSE(last.Running());
    EXPECT_THAT(errors.Text, HasSubstr("empty Ref<Listener>"));
}

TEST(Time, CapsLongFramesAndANewWriterCancelsTheEase) {
    const Runtime runtime;
    const Listener owner;
    int fixedSteps = 0, easesDone = 0;
    Runtime::On(Phase::Physics, [&] { ++fixedSteps; });
    Runtime::Step(5);
    EXPECT_EQ(Time::Delta(), Time::kMaxDelta);
    // Physics catches up on the capped frame, not on the whole 5 seconds.
    EXPECT_EQ(fixedSteps, 3);

    Time::EaseScale(&owner, 0, 0.2f, [&] { ++easesDone; });
    Runtime::Step(0.1f);
    // Halfway through, the scale is 0.25 and not 0.5, so the ease is not linear.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
    Time::SetScale(1);
    Runtime::Step(0.1f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(easesDone, 0);

    // Begun in the middle of a frame, it is where one begun after that frame would be.
    bool begun = false;
    Runtime::On(Phase::Update, [&] {
        // The handler runs every frame, and the flag keeps it from starting the ease over again.
        if (!std::exchange(begun, true)) Time::EaseScale(&owner, 0, 0.2f, [&] { ++easesDone; });
    });
    Runtime::Step(0.1f);
    EXPECT_EQ(Time::Scale(), 1);
    Runtime::Step(0.1f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
    Runtime::Step(0.1f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(easesDone, 1);
}

TEST(JsonMapping, KeepsOrderLeavesOutWhatItIsToldAndPicksTheSavedType) {
    const auto hamper = std::make_shared<Hamper>();
    hamper->Kind = 1;
    hamper->Place = {0, 2, 0};
    // Points the hamper at itself; the text expected below leaves out that inner reference instead
    // of following it forever.
    hamper->Inner = hamper;
    Basket basket;
    basket.Weight = 0.1f;
    basket.Counts[Fruit::Pear] = 2;
    basket.Counts[Fruit::Apple] = 0;
    basket.Inner = hamper;

    const std::string text = ToJson(basket, {.OmitZeros = true});
    // Breaks the cycle, which would otherwise keep the hamper alive for good and change the later
    // comparison.
    hamper->Inner = nullptr;
    // Zeros are left out of fields, even within Place, but a map keeps its zero counts and the
    // order of insertion.
    EXPECT_EQ(text, R"({"Weight":0.1,"Counts":{"Pear":2,"Apple":0},"inner":{"Kind":1,"Counts":{},"Place":{"y":2.0}}})");
    EXPECT_EQ(ToJson(*FromJson<Basket>(text)), ToJson(basket));
    EXPECT_EQ(ToJson(Basket(), {.OmitNulls = false}),
              R"({"Kind":0,"Weight":0.0,"Label":null,"Counts":{},"inner":null})");

    EXPECT_TRUE(FromJson<Basket>(R"({"Unknown": [1], "Weight": null})"));
    // In turn: no text, nesting too deep, text cut short, an array for an object, a number beyond
    // int, and an unknown enum name.
    for (const std::string& wrong :
         {std::string(), std::string(100000, '['), text.substr(0, 30), std::string("[]"),
          std::string(R"({"Kind": 3000000000})"), std::string(R"({"Counts": {"Plum": 1}})")}) {
        EXPECT_FALSE(FromJson<Basket>(wrong)) << wrong.substr(0, 40);
    }
}

TEST(Files, AWriteCutShortLeavesTheOldFile) {
    const Runtime runtime;
    const Path file = Files::DataFolder() / "slot/save.json";
    ASSERT_TRUE(Files::Write(file, "old"));

    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers only the soft limit, so it can be raised again afterwards.
    const rlimit tight{1 << 20, limit.rlim_max};
    // By default this signal ends the process; ignored, the write past 1 MiB fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_FALSE(Files::Write(file, std::string(2 << 20, 'x')));
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(Files::Read(file), "old");
    // A single entry means that no partly written temporary file is left beside the save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

}  // namespace
