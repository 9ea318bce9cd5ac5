// Both rotating components are written in their headers; this unit registers them.
#include "runner/effects/scenery/RotateAtSpeed.h"
#include "runner/effects/scenery/RotateAtTrackSpeed.h"
