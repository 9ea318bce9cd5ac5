#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Plays a script, one step a line, printing what its steps report. A `StepFailure` names the line that failed.
void RunScript(Session& session, std::string_view script);

}  // namespace playtest
