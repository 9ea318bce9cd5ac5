#pragma once

#include "app/Game.h"

namespace Brackenloft::DebugServer {

using Words = std::vector<std::string>;

/// A command that can be typed into the console.
struct CommandAttribute {
    using Callback = std::function<void(const Words& arguments)>;
    using CallbackSimple = std::function<void()>;

    /// For a command that takes nothing: it ignores what it is given.
    static Callback Ignoring(CallbackSimple callback) {
        return [callback = std::move(callback)](const Words&) { callback(); };
    }

    /// Its words, separated by blanks.
    std::string m_command;
    std::string m_help;
    /// It is queued for `Console::Update` instead of run at once.
    bool m_runOnMainThread = false;
    Callback m_callback;
};

/// The console's commands, found and completed word by word.
class CommandTree {
public:
    /// Replaces an earlier command of the same words.
    void Add(CommandAttribute cmd);
    void Run(std::string_view commandStr) const;
    std::string Complete(std::string_view partialCommand) const;
    /// Its own command, then those below it in the order they were added.
    std::vector<const CommandAttribute*> Commands() const;

private:
    std::string _complete(const Words& words, size_t index, const std::string& result) const;
    Words WordsStartingWith(std::string_view start) const;
    const CommandTree* Child(const std::string& word) const;

    OrderedMap<std::string, std::unique_ptr<CommandTree>> m_subcommands;
    std::optional<CommandAttribute> m_command;
};

}  // namespace Brackenloft::DebugServer
