#pragma once

/// Loads the boot scene, which sets the game going, and starts the developer console if "platform.json" asks for it.
/// False if the scene does not load.
bool Boot();
