/*
 * Gathers log lines and command output as HTML in a bounded list that the web page reads back as
 * one text. A typed command is echoed, put in the history and run through the command tree, either
 * at once or by way of a queue that `Update` empties. `_outputMutex` guards the list of lines. The
 * overloads that take a `RequestContext` are thin wrappers that read the query and write the
 * answer.
 */
#include "boot/debugserver/Console.h"
#include "app/util/StringExtension.h"

#include <fmt/format.h>

#include "boot/debugserver/RequestContext.h"

namespace Brackenloft::DebugServer {
namespace {

// Text from outside must pass through here before it is put between tags, or its own `<` and `&`
// would be read as markup.
std::string Escaped(std::string_view text) {
    std::string html;
    for (const char c : text) {
        switch (c) {
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '"': html += "&quot;"; break;
            case '\'': html += "&#39;"; break;
            default: html += c;
        }
    }
    return html;
}

}  // namespace

Console::Console() {
    // Both built-in commands run at once instead of waiting for `Update`.
    m_commands.Add({"clear", "clears console output", false, CommandAttribute::Ignoring(&Clear)});
    m_commands.Add({"help", "prints commands", false, CommandAttribute::Ignoring(&Help)});
}

void Console::Run(const std::string& str) {
    if (str.empty()) return;
    // Echo and history come before the run, so an unknown command can also be recalled and
    // corrected, and its output appears below the echo.
    LogCommand(str);
    RecordCommand(str);
    Instance().m_commands.Run(str);
}

std::string Console::Complete(const std::string& partialCommand) {
    return Instance().m_commands.Complete(partialCommand);
}

void Console::RegisterCommand(const std::string& command, const std::string& desc,
                              std::function<void(const Words&)> callback, bool runOnMainThread) {
    if (command.empty()) throw std::invalid_argument("Command String cannot be empty");
    Instance().m_commands.Add({command, desc, runOnMainThread, std::move(callback)});
}

void Console::Queue(const CommandAttribute& command, const Words& args) {
    Instance().m_commandQueue.push_back({command, args});
}

void Console::Update() {
    while (!m_commandQueue.empty()) {
        const QueuedCommand queued = std::move(m_commandQueue.front());
        // The command leaves the queue before it runs, so its callback may queue more; those run
        // in this same loop.
        m_commandQueue.pop_front();
        Guarded(queued.command.m_command, [&] { queued.command.m_callback(queued.args); });
    }
}

void Console::Log(std::string str) {
    Console& console = Instance();
    // The mutex is not recursive, so nothing done while holding it may log.
    const std::lock_guard lock(console._outputMutex);
    console.m_output.push_back(std::move(str));
    // One line in, at most one out: the 2001st line pushes out the first.
    if (console.m_output.size() > kMaxLines) console.m_output.pop_front();
}

void Console::LogText(std::string_view text) {
    Log(Escaped(text));
}

void Console::LogCommand(std::string_view cmd) {
    Log(COMMAND_OUTPUT_PREFIX + Escaped(cmd));
}

void Console::LogCallback(std::string_view logString, std::string_view stackTrace, LogLevel type) {
    const std::string time = Calendar::FormatLocal(Date::clock::now(), "%H:%M");
    if (type == LogLevel::Info) return Log(fmt::format("[{}] {}<br/>", time, Escaped(logString)));
    // The span opened here is closed at the end of the next entry, so the two must be added in
    // this order. Any level besides `Info` and `Error` is shown as a warning.
    Log(fmt::format("[{}] <span class='{}'>{}", time, type == LogLevel::Error ? "Error" : "Warning",
                    Escaped(logString)));
    // Escaping comes before the split, so the `<br>` tags put between the lines remain tags.
    Log(fmt::format("<p class='small'>{}</p> </span><br/>",
                    fmt::join(StringExtension::Split(Escaped(stackTrace), "\n"), "<br>")));
}

std::string Console::Output() {
    const std::lock_guard lock(Instance()._outputMutex);
    return fmt::format("{}", fmt::join(Instance().m_output, "\n"));
}

void Console::Clear() {
    const std::lock_guard lock(Instance()._outputMutex);
    Instance().m_output.clear();
}

void Console::Help() {
    std::vector<const CommandAttribute*> commands = Instance().m_commands.Commands();
    // This sorts a list of pointers; the commands in the tree stay where they are.
    std::ranges::sort(commands, {}, &CommandAttribute::m_command);
    std::string text = "Commands:";
    for (const CommandAttribute* command : commands)
        text += fmt::format("\n{0} : {1}", command->m_command, command->m_help);
    // The whole help text is one entry, so it takes up one of the kept lines however many commands
    // there are.
    Log("<span class='Help'>" + Escaped(text) + "</span>");
}

void Console::RecordCommand(const std::string& cmd) {
    // New commands go in at the front, which makes index 0 the latest.
    Instance().m_history.push_front(cmd);
}

std::optional<std::string> Console::PreviousCommand(int index) {
    const std::deque<std::string>& history = Instance().m_history;
    // `ssize` is signed, so the comparison with `index` stays a signed one. With three commands, 0
    // to 2 give a command, while -1 and 3 give nothing.
    return index >= 0 && index < std::ssize(history) ? std::optional(history[index]) : std::nullopt;
}

void Console::Output(RequestContext& context) {
    ResponseExtension::WriteString(context.Response(), Output());
}

void Console::Run(RequestContext& context) {
    // A request without a command becomes an empty string, which `Run` ignores.
    Run(context.Query("command").value_or(""));
}

void Console::History(RequestContext& context) {
    const std::string index = context.Query("index").value_or("");
    // An index past the end of the history is answered with an empty string; without an index
    // nothing is written.
    if (!index.empty())
        ResponseExtension::WriteString(context.Response(), PreviousCommand(ParseInteger(index)).value_or(""));
}

void Console::Complete(RequestContext& context) {
    if (const auto command = context.Query("command"))
        ResponseExtension::WriteString(context.Response(), Complete(*command));
}

}  // namespace Brackenloft::DebugServer
