/*
 * Plays one script against the game and reports the outcome as the exit status. The command line
 * and the script are read before a Session exists, so a mistyped command never starts the game.
 */
#include <iostream>
#include <random>

#include "playtest/Script.h"

namespace {

constexpr const char* kUsage =
    "usage: playtest [--data DIR] [--size 1280x720] [--locale en_GB] [--seed N] [--link URL] [--no-render]"
    " [--explain MS] SCRIPT|-";
// Differs from EXIT_FAILURE, so a caller can tell a run that never began from one that failed.
constexpr int kUsageStatus = 2;

struct Arguments {
    playtest::SessionOptions Session;
    std::string Script;
};

bool ReadOption(std::string_view name, const char* value, playtest::SessionOptions& options) {
    // Both numbers must convert: "1280x720" passes, "1280" is refused.
    if (name == "--size") return std::sscanf(value, "%dx%d", &options.Size.x, &options.Size.y) == 2;
    if (name == "--data") {
        options.Runtime.DataFolder = std::filesystem::absolute(value);
    } else if (name == "--locale") {
        options.Runtime.Locale = value;
    } else if (name == "--seed") {
        options.Runtime.Seed = std::strtoull(value, nullptr, 10);
    } else if (name == "--link") {
        options.Runtime.LaunchAddress = value;
    } else if (name == "--explain") {
        options.ExplainOverMs = std::strtod(value, nullptr);
    } else {
        return false;
    }
    return true;
}

std::optional<Arguments> ReadArguments(int argc, char** argv) {
    Arguments arguments;
    // Defaults come first so that options can overwrite them. The seed is therefore always set,
    // which main relies on when it prints it.
    arguments.Session.Runtime = {.Seed = std::random_device()(), .StartDate = Date::clock::now(), .Locale = "en_GB"};
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--no-render") {
            arguments.Session.Render = false;
        } else if (!word.starts_with("--") && arguments.Script.empty()) {
            // A lone "-" lands here too, as it lacks the double dash. A second such word is
            // treated as an option and refused.
            arguments.Script = word;
        } else if (++i == argc || !ReadOption(word, argv[i], arguments.Session)) {
            return std::nullopt;
        }
    }
    return arguments.Script.empty() ? std::nullopt : std::optional(arguments);
}

std::optional<std::string> ReadScript(const std::string& name) {
    if (name != "-") return Files::Read(name);
    // Reads to the end of the input; empty input gives an empty script, not a failure.
    return std::string(std::istreambuf_iterator<char>(std::cin), {});
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = ReadArguments(argc, argv);
    const std::optional<std::string> script = arguments ? ReadScript(arguments->Script) : std::nullopt;
    if (!script) {
        fmt::print(stderr, "{}\n", arguments ? "playtest: cannot read " + arguments->Script : kUsage);
        return kUsageStatus;
    }
    try {
        playtest::Session session(arguments->Session);
        playtest::RunScript(session, *script);
        // Quitting comes before the check so that errors logged while the game closes also fail
        // the run.
        session.Quit();
        session.FailOnErrors();
    } catch (const std::exception& failure) {
        // The seed is printed so that a failure under a random one can be replayed with --seed.
        fmt::print(stderr, "{} (seed {}): {}\n", arguments->Script, *arguments->Session.Runtime.Seed, failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
