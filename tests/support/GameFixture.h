#pragma once

#include <gtest/gtest.h>

#include "playtest/Script.h"
#include "support/TemporaryFolder.h"

/// The real game without a picture, on a data folder that starts empty and lasts across restarts.
class GameFixture : public testing::Test {
protected:
    /// Quits the game if it runs, and boots it; no frame has run yet.
    void Restart(RuntimeOptions options = {}) {
        _session.reset();
        options.DataFolder = _data.Location;
        options.Seed = options.Seed.value_or(1);
        if (options.Locale.empty()) options.Locale = "en_GB";
        _session.emplace(playtest::SessionOptions{.Runtime = std::move(options), .Render = false});
    }
    /// Quits the game if it runs, as a player would, boots it again and waits at its title.
    void RestartAtTitle() {
        if (_session) _session->Quit();
        Restart();
        Play("until TitleView\nwait 3");
    }
    void Play(std::string_view script) { playtest::RunScript(*_session, script); }

    TemporaryFolder _data;
    std::optional<playtest::Session> _session;
};
