#pragma once

// The core of the platform layer, which nearly every file needs. It is precompiled.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/content/Assets.h"
#include "platform/core/Calendar.h"
#include "platform/core/Files.h"
#include "platform/core/JsonMapping.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
