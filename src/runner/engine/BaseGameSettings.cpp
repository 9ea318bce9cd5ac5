/*
 * Puts the given settings, which may be null only for the log line, behind the wrapper and returns
 * the wrapper as the settings to use.
 */
#include "runner/engine/BaseGameSettings.h"

AssetPtr<IGameSettings> BaseGameSettings::Overwrite(AssetPtr<IGameSettings> settings) {
    gameSettings = std::move(settings);
    Log::Info("Game settings {}", gameSettings ? gameSettings->AssetName() : "");
    return this;
}
