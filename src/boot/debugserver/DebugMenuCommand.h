#pragma once

#include "boot/debugserver/CommandTree.h"

namespace Brackenloft::DebugServer {

/// An operation of the game that a developer may call by name.
struct DebugMenuCommand {
    /// What a call answers; nothing if it was refused.
    using Result = std::optional<std::string>;

    std::string Name;
    /// The type name of each parameter.
    Words Parameters;
    std::function<Result(const Words& arguments)> Invoke;

    static std::span<const DebugMenuCommand> All();
    /// A line a command: its name, then its parameter types in square brackets.
    static std::string Listing();
    /// Calls the command of that name if the arguments fit it. One without parameters ignores its arguments.
    static Result Call(std::string_view name, const Words& arguments);
};

}  // namespace Brackenloft::DebugServer
