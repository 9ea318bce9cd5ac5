/*
 * Holds a fixed table of game operations that can be listed and called by name. Each entry wraps a
 * function so that its owner is looked up among the scenes when the call comes. `Call` checks the
 * name and the number of arguments before it invokes an entry, and the wrapped functions rely on
 * that check. An empty string means the call was carried out with nothing to say, `nullopt` that
 * it was refused.
 */
#include "boot/debugserver/DebugMenuCommand.h"

#include <fmt/format.h>

#include "boot/debugserver/RequestContext.h"
#include "localisation/CMS.h"
#include "progression/missions/MissionService.h"
#include "progression/rewards/RewardsService.h"
#include "progression/tutorial/TutorialService.h"
#include "runner/engine/GameEngine.h"

namespace Brackenloft::DebugServer {
namespace {

using Result = DebugMenuCommand::Result;

// A command that acts on the one `Owner` among the scenes, and is refused while there is none.
template <class Owner, class Action>
DebugMenuCommand On(std::string name, Words parameters, Action action) {
    // The closure keeps the name and the action but no owner, so the table can outlive scenes, and
    // a command refused now may work once its owner exists.
    return {name, std::move(parameters), [name, action](const Words& arguments) -> Result {
                if (const Ref<Owner> owner = Scenes::FindFirst<Owner>()) return action(*owner, arguments);
                Log::Warning("{} needs a {}, and there is none now", name, TypeName<Owner>());
                return std::nullopt;
            }};
}

template <class Owner>
DebugMenuCommand Plain(std::string name, void (Owner::*method)()) {
    // Wraps a method without parameters; whatever arguments arrive are dropped.
    return On<Owner>(std::move(name), {}, [method](Owner& owner, const Words&) {
        (owner.*method)();
        return "";
    });
}

Result SetTutorialStep(TutorialService& tutorial, const Words& arguments) {
    Log::Info("parameter is int");
    // `Call` lets this run with exactly one argument, so index 0 exists.
    const int step = ParseInteger(arguments[0]);
    // Step 0 is accepted, -1 is refused.
    if (step < 0) {
        Log::Warning("There is no tutorial step {}", step);
        return std::nullopt;
    }
    tutorial.SetTutorialStep(step);
    return "";
}

Result SetLanguage(CMS& cms, const Words& arguments) {
    cms.SetLanguage(arguments[0]);
    return "";
}

}  // namespace

std::span<const DebugMenuCommand> DebugMenuCommand::All() {
    // The table is built on the first call and lives until the program ends, so the returned span
    // stays valid.
    static const DebugMenuCommand kCommands[] = {
        On<GameEngine>("SaveRecordedInput", {},
                       [](GameEngine& engine, const Words&) { return engine.SaveRecordedInput(); }),
        Plain("ResetTutorialSteps", &TutorialService::ResetTutorialSteps),
        On<TutorialService>("SetTutorialStep", {"std.int32_t"}, &SetTutorialStep),
        On<CMS>("SetLanguage", {"std.string"}, &SetLanguage),
        Plain("CycleLanguage", &CMS::CycleLanguage),
        Plain("ForceBossMission", &MissionService::ForceBossMission),
        Plain("ForceGrizmoldBossMission", &MissionService::ForceGrizmoldBossMission),
        Plain("ForceDuskraithBossMission", &MissionService::ForceDuskraithBossMission),
        Plain("ForceVesperraBossMission", &MissionService::ForceVesperraBossMission),
        Plain("RegenerateAllMissions", &MissionService::RegenerateAllMissions),
        Plain("IncreaseMission", &MissionService::IncreaseMission),
        Plain("UnlockAllHideoutItems", &RewardsService::UnlockAllHideoutItems),
    };
    return kCommands;
}

std::string DebugMenuCommand::Listing() {
    std::string listing;
    // Gives lines such as `SetTutorialStep[std.int32_t]` and, without parameters,
    // `CycleLanguage[]`.
    for (const DebugMenuCommand& command : All())
        listing += fmt::format("{}[{}]\n", command.Name, fmt::join(command.Parameters, ","));
    return listing;
}

Result DebugMenuCommand::Call(std::string_view name, const Words& arguments) {
    for (const DebugMenuCommand& command : All()) {
        // The name must match exactly, case included. `SetLanguage` with two arguments is passed
        // over, while `CycleLanguage` with two is still called. The search goes on after a wrong
        // count, so two entries could share a name and differ in their number of parameters.
        if (command.Name != name || (!command.Parameters.empty() && command.Parameters.size() != arguments.size()))
            continue;
        for (const std::string& type : command.Parameters) Log::Info("{}", type);
        return command.Invoke(arguments);
    }
    // An unknown name and a wrong number of arguments end here alike, with the same answer as a
    // refusal by the command itself.
    return std::nullopt;
}

}  // namespace Brackenloft::DebugServer
