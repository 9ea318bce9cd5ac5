#pragma once

#include <mutex>

#include "boot/debugserver/CommandTree.h"

namespace Brackenloft::DebugServer {

struct RequestContext;

/// Keeps the log as lines of HTML for the web page, and runs the commands typed there. Lines may come from any thread.
class Console : public System {
public:
    static constexpr const char* COMMAND_OUTPUT_PREFIX = "> ";
    /// Older lines are dropped.
    static constexpr size_t kMaxLines = 2000;

    static Console& Instance() { return Runtime::Get<Console>(); }
    Console();

    static void Run(const std::string& str);
    static std::string Complete(const std::string& partialCommand);
    static void RegisterCommand(const std::string& command, const std::string& desc,
                                std::function<void(const Words&)> callback, bool runOnMainThread = true);
    static void Queue(const CommandAttribute& command, const Words& args);
    /// Runs the queued commands.
    void Update();

    /// Adds a line of HTML.
    static void Log(std::string str);
    /// Adds a line of plain text.
    static void LogText(std::string_view text);
    static void LogCommand(std::string_view cmd);
    static void LogCallback(std::string_view logString, std::string_view stackTrace, LogLevel type);
    static std::string Output();
    static void Clear();
    static void Help();

    static void RecordCommand(const std::string& cmd);
    /// 0 is the latest.
    static std::optional<std::string> PreviousCommand(int index);

    // Routes.

    static void Output(RequestContext& context);
    static void Run(RequestContext& context);
    static void History(RequestContext& context);
    static void Complete(RequestContext& context);

private:
    struct QueuedCommand {
        CommandAttribute command;
        Words args;
    };

    CommandTree m_commands;
    std::mutex _outputMutex;
    std::deque<std::string> m_output;
    std::deque<std::string> m_history;
    std::deque<QueuedCommand> m_commandQueue;
};

}  // namespace Brackenloft::DebugServer
