/*
 * Reads the whole script into lines of words, then plays them in order against the session. `Play`
 * picks the function for a line by its first word, and that function reads its own arguments from
 * the `Line`. Whatever cannot be done throws, and `RunScript` adds the line's number and text to
 * the failure and ends the script there. Arguments are checked when their step is played, so a
 * mistake in a late line shows only after the earlier ones have run.
 */
#include "playtest/Script.h"

#include <sstream>

#include "app/util/StringExtension.h"
#include "boot/debugserver/DebugMenuCommand.h"
#include "playtest/Autoplay.h"
#include "playtest/Campaign.h"
#include "playtest/Follow.h"
#include "playtest/Monkey.h"
#include "playtest/Sight.h"

namespace playtest {
namespace {

constexpr float kDefaultPatience = 30;
/// A campaign also waits out loading views and the slow close of a run.
constexpr float kCampaignPatience = 60;

using StringExtension::ToNumber;

/// One line of a script: its step's name, then the arguments.
struct Line {
    int Number = 0;
    std::vector<std::string> Words;

    const std::string& Word(size_t index) const {
        if (index >= Words.size()) throw StepFailure("an argument is missing");
        return Words[index];
    }
    // The default stands in for a missing word only; a word that is there but is no number fails.
    // Without a default, a missing word fails in `Word`.
    float Float(size_t index, std::optional<float> otherwise = {}) const {
        const std::optional<float> number =
            index >= Words.size() && otherwise ? otherwise : ToNumber<float>(Word(index));
        if (!number) throw StepFailure(Word(index) + " is not a number");
        return *number;
    }
    // Coordinates are shares of the screen, so `0.5 0.5` is its middle at any size.
    Vec2 Point(size_t index) const { return Screen::Size() * Vec2{Float(index), Float(index + 1)}; }
    /// The words from `index` on, as one text.
    std::string Rest(size_t index) const {
        // Words are joined by single spaces, however they were spaced in the script, and an index
        // past the end gives an empty text.
        std::string text;
        for (size_t i = index; i < Words.size(); ++i) text += (i > index ? " " : "") + Words[i];
        return text;
    }
};

std::vector<Line> Parse(std::string_view script) {
    std::vector<Line> lines;
    std::istringstream rows{std::string(script)};
    int number = 0;
    for (std::string row; std::getline(rows, row);) {
        // Counted before empty rows and remarks are left out, so the number matches the row in the
        // script.
        Line line{++number};
        std::istringstream words(row);
        // A word that starts with '#' ends the row, while a '#' inside a word stays part of it.
        for (std::string word; words >> word && !word.starts_with('#');) line.Words.push_back(word);
        if (!line.Words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

/// Steps that report the figures of the frames before them, which are drawn for that.
bool IsMeasured(const std::string& step) {
    return step == "stats" || step == "campaign";
}

void Print(const std::string& line) {
    fmt::print("{}\n", line);
    // Output to a pipe or file is buffered, so without this a reader would see the line late.
    std::fflush(stdout);
}

void Until(Session& session, const Line& line) {
    if (session.WaitUntil([&] { return IsScreenShown(line.Word(1)); }, line.Float(2, kDefaultPatience))) return;
    throw StepFailure("it did not show; on the screen: " + DescribeScreen());
}

void Tap(Session& session, const Line& line) {
    // The first word decides: `tap 0.5 0.2` is a point, and `tap Big Button` looks for one object
    // of that name. `tap 3 stars` fails, since 3 is read as a coordinate and "stars" is then no
    // number.
    const std::optional<Vec2> point = ToNumber<float>(line.Word(1)) ? line.Point(1) : PointOf(line.Rest(1));
    if (!point) throw StepFailure("there is no such object; on the screen: " + DescribeScreen());
    session.Tap(*point);
}

void Swipe(Session& session, const Line& line) {
    static const std::map<std::string, Vec2> kDirections{
        {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
    if (!kDirections.contains(line.Word(1))) throw StepFailure("there is no such direction");
    session.Swipe(kDirections.at(line.Word(1)));
}

/// `autoplay S [REACTION] [on]`: with `on`, past the mission's question.
void AutoplayStep(Session& session, const Line& line) {
    const bool playOn = line.Words.size() > 2 && line.Words.back() == "on";
    AutoplayOptions options{.PlayOn = playOn};
    // A third word is a reaction time unless it is the closing `on`: `autoplay 60 on` has three
    // words and keeps the default, `autoplay 60 0.3 on` has four and reads 0.3.
    if (line.Words.size() > (playOn ? 3 : 2)) options.Reaction = line.Float(2);
    Autoplay(session, line.Float(1), options);
}

void Command(const Line& line) {
    const std::string& name = line.Word(1);
    // `Word(1)` has thrown by now if there is no name, so `begin() + 2` is at most the end.
    const auto result =
        Brackenloft::DebugServer::DebugMenuCommand::Call(name, {line.Words.begin() + 2, line.Words.end()});
    if (!result) throw StepFailure("there is no such command, or it cannot be called so now");
    if (!result->empty()) Print(*result);
}

// Looks at the screen as it is, without waiting. With no text, one visible object is enough;
// otherwise one of the found objects must have a text that equals it in full.
void Expect(const Line& line) {
    const std::string text = line.Rest(2);
    for (const Ref<Node>& node : FindVisible(line.Word(1))) {
        if (text.empty() || std::ranges::count(TextsOf(*node), text) > 0) return;
    }
    throw StepFailure("it is not so; on the screen: " + DescribeScreen());
}

void Play(Session& session, RandomStream& random, const Line& line) {
    const std::string& step = line.Word(0);
    if (step == "wait") return session.Wait(line.Float(1));
    if (step == "until") return Until(session, line);
    if (step == "tap") return Tap(session, line);
    if (step == "swipe") return Swipe(session, line);
    if (step == "drag") return session.Drag(line.Point(1), line.Point(3), line.Float(5));
    if (step == "back") return session.Back();
    if (step == "autoplay") return AutoplayStep(session, line);
    if (step == "follow") return Follow(session, line.Float(1, kDefaultHandPatience));
    if (step == "monkey") return Monkey(session, random, line.Float(1));
    if (step == "campaign") return Campaign(session, static_cast<int>(line.Float(1)), line.Float(2, kCampaignPatience));
    if (step == "command") return Command(line);
    if (step == "expect") return Expect(line);
    if (step == "allow") return session.Allow(line.Rest(1));
    if (step == "dump") return Print(DescribeScreen());
    if (step == "shot") return session.Screenshot(line.Word(1));
    if (step == "stats") return Print(session.TakeStats());
    throw StepFailure("there is no such step");
}

}  // namespace

void RunScript(Session& session, std::string_view script) {
    const std::vector<Line> lines = Parse(script);
    // One stream serves the whole script, so a second `monkey` goes on where the first stopped
    // instead of repeating it.
    RandomStream random(Runtime::Options().Seed.value_or(0));
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        // Frames are drawn while this line or a later one is measured. In `wait 1`, `stats`, `wait
        // 1`, the first wait is drawn and the last is not.
        session.DrawEveryFrame =
            std::any_of(line, lines.end(), [](const Line& later) { return IsMeasured(later.Word(0)); });
        try {
            Play(session, random, *line);
        } catch (const std::exception& failure) {
            throw StepFailure(fmt::format("line {}, '{}': {}", line->Number, line->Rest(0), failure.what()));
        }
    }
}

}  // namespace playtest
