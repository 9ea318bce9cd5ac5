#pragma once

#include "app/Game.h"

namespace Brackenloft::Framework {

/// Starts reading, on threads of their own, the pictures that a freshly loaded scene shows, so that its first frame
/// finds them decoded. What is hidden may never show, and is left.
void ReadPicturesAhead(const Scene& scene);

}  // namespace Brackenloft::Framework
