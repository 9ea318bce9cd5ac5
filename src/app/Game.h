#pragma once

// Every game header starts from this one: the platform core, and the game's namespaces opened.

#include "platform/Platform.h"

namespace Brackenloft {
namespace AddressableManagement {}
namespace Animation {}
namespace BuildSettings::Builder {}
namespace Framework::View {}
namespace IAPs {}
namespace Input {}
namespace Save {}
namespace Startup {}
namespace UI {}
namespace Utils {}
}  // namespace Brackenloft

namespace Lumo {
namespace Game::Missions {}
namespace Game::Stats {}
namespace UI::CharacterHub {}
}  // namespace Lumo

using namespace platform;
using namespace Brackenloft;
using namespace Brackenloft::AddressableManagement;
using namespace Brackenloft::Animation;
using namespace Brackenloft::BuildSettings::Builder;
using namespace Brackenloft::Framework;
using namespace Brackenloft::Framework::View;
using namespace Brackenloft::IAPs;
using namespace Brackenloft::Input;
using namespace Brackenloft::Save;
using namespace Brackenloft::Startup;
using namespace Brackenloft::UI;
using namespace Brackenloft::Utils;
using namespace Lumo::Game::Missions;
using namespace Lumo::Game::Stats;
using namespace Lumo::UI::CharacterHub;
