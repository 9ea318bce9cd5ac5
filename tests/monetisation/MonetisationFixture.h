#pragma once

#include <thread>

#include "app/util/StringExtension.h"
#include "monetisation/MonetisationAdController.h"
#include "monetisation/MonetisationManager.h"
#include "platform/core/Json.h"
#include "platform/device/DeviceSettings.h"
#include "platform/render/Bitmap.h"
#include "support/FolderServer.h"
#include "support/GameFixture.h"

namespace MM = Avenor::MonetisationManager;

/// Finishes its set-up at once and plays the interstitial placements it is told it can.
class TestAdController : public MM::MonetisationAdController {
public:
    void Setup(Ref<MM::MonetisationManager> manager, Callback<> setupComplete) override {
        MonetisationAdController::Setup(manager, {});
        setupComplete();
    }
    bool CanPlayInterstitialAd(int videoId) override { return Playable.contains(videoId); }
    void PlayInterstitialAd(int videoId, bool /*requireParentsGate*/, Callback<bool> adCompleted) override {
        Played.push_back(videoId);
        adCompleted(Completes);
    }
    void PreloadInterstitialAds(const std::vector<int>& videoIDs) override { Preloaded.push_back(videoIDs); }

    std::set<int> Playable;
    /// What each advert reports when it ends.
    bool Completes = true;
    std::vector<int> Played;
    std::vector<std::vector<int>> Preloaded;

    PLATFORM_COMPONENT(TestAdController, MonetisationAdController, ())
};

/// The game with the monetisation module on its data folder, and a folder that a loopback server can serve as both
/// of the module's servers.
class MonetisationFixture : public GameFixture {
protected:
    static constexpr const char* kAssignment = "clients/Avenor/testtool/php/bktt_assigngroup.php";
    static constexpr const char* kGroups = "clients/avenor/monetisation/groups/";

    MonetisationFixture() {
        // The calendar follows the frames, so that waits pass the module's time limits.
        Restart({.StartDate = std::chrono::sys_days(std::chrono::year(2030) / 6 / 15)});
        Play("wait 1");
        _session->Allow("[MM]");
    }
    ~MonetisationFixture() override { DeviceSettings::Get() = {}; }

    void Serve(const std::string& address) {
        DeviceSettings::Get().MonetisationTestGroupAddress = address;
        DeviceSettings::Get().MonetisationConfigAddress = address;
    }
    void Publish(const std::string& file, std::string_view text) const { Files::Write(_site / file, text); }
    void PublishGroup(int group, int version, const MM::MonetisationConfig& config) const {
        Publish(fmt::format("{}{}/version.json", kGroups, group), std::to_string(version));
        Publish(fmt::format("{}{}/config.json", kGroups, group), ToJson(config));
    }

    /// Leaves `config` on the device with an assigned group that has just checked, so that a start asks no server.
    void Keep(const MM::MonetisationConfig& config) const {
        Files::Write(_data / "BK/MM/config.json", ToJson(config));
        MM::MonetisationSettings settings;
        settings.TestGroup = 1;
        settings.DateTimeOfLastChecked = MM::FormatStoredTime(Calendar::Now());
        Files::Write(_data / "BK/MM/settings.json", ToJson(settings));
    }

    /// Makes the module and starts it; the completion of `Init` counts in `_initialised`.
    Ref<MM::MonetisationManager> Start() {
        const Ref<Node> module = Instantiate("MonetisationModule");
        _manager = module->Get<MM::MonetisationManager>();
        _ads = module->Add<TestAdController>();
        _manager->AdController = _ads;
        _manager->Init(MM::MonetisationManager::PLATFORM_GOOGLE, [this] { ++_initialised; });
        return _manager;
    }

    /// Steps the game, a little real time at each frame, until `done` comes true; false after `seconds` of game time.
    bool Settle(const std::function<bool()>& done, float seconds = 10) {
        for (int frame = 0; frame < seconds * 30 && !done(); ++frame) {
            _session->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    /// The module's analytics events since the last call, each as its name and its parameters.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        for (const std::string& line :
             StringExtension::Split(Files::Read(_data / "analytics.jsonl").value_or(""), "\n")) {
            const auto entry = ParseJson(line);
            if (entry && DumpJson((*entry)["parameters"]).find("AdsRemoved") != std::string::npos)
                events.push_back(entry->value("event", "") + DumpJson((*entry)["parameters"]));
        }
        Files::Remove(_data / "analytics.jsonl");
        return events;
    }

    static MM::MonetisationConfig Config(int campaign = 1) {
        MM::MonetisationConfig config;
        config.CampaignID = campaign;
        config.TestGroupActive = true;
        config.SecondsBeforeCheckingForUpdate = 3600;
        config.Texts = {{"en_GB", {{"offer", "A new pack!"}}}, {"fr", {{"offer", "Un nouveau pack !"}}}};
        return config;
    }
    static std::string Picture() { return Bitmap(64, 40).EncodePng(); }

    TemporaryFolder _site;
    Ref<MM::MonetisationManager> _manager;
    Ref<TestAdController> _ads;
    int _initialised = 0;
};
