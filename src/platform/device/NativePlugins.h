#pragma once

#include <string>
#include <variant>
#include <vector>

namespace platform {

enum class Permission { Granted, Denied, ShouldAsk };

/// Calls into the device's plug-in classes by name. Here they are desktop stand-ins, which answer by sending a message
/// to a named node. An unknown class or method throws `std::runtime_error`.
class NativePlugins {
public:
    using Arguments = std::vector<std::string>;
    using Result = std::variant<std::monostate, bool, int, std::string>;

    static Result Call(const std::string& className, const std::string& method, const Arguments& arguments = {});
    /// Makes the call on a later frame, as a phone would on its UI thread.
    static void Post(const std::string& className, const std::string& method, Arguments arguments = {});

    static Permission RequestPermission(std::string_view name);
};

}  // namespace platform
