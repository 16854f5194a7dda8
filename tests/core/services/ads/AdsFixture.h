/*
 * Builds the world that the ads tests share: configs, event hubs, a recording SDK and the ads
 * service on its own object. SetUp puts everything in place before the service is added, then
 * subscribes to the reward event so that tests can read what was granted from `rewarded`. Tests
 * steer the service through the fields of `sdk` and inspect the calls it recorded.
 */
#pragma once
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/services/ads/AdsConfig.h"
#include "meta/config/PurchasesConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventArgTypes.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "meta/ads/AdsService.h"
#include "core/services/ads/RewardCallback.h"
#include "core/storage/StorageTypes.h"
#include "core/util/Debug.h"

#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/platform/Application.h>
#include <engine/sdk/PublisherSdk.h>
#include <engine/sdk/RecordingPublisherSdk.h>

#include <string>
#include <vector>

namespace AdsTesting {

/// An availability subscriber that notes every value it is called with.
struct ReachabilityLog {
    std::vector<bool> values;
    // The closure holds a pointer to this log, so the log must stay where it is, and alive, for as
    // long as the handler is subscribed. The caller picks the token.
    Handler<bool> handler(std::uintptr_t token) {
        return Handler<bool>::Closure(token, [this](bool value) { values.push_back(value); }, "ReachabilityLog");
    }
};

/// What one OnAdRewarded raise carried (the callback object lives only for the raise).
struct RewardedEntry {
    Vantu::AdsPlace place;
    bool multiply;
    int countBeforeReward;
};

/// A world with the ads service on a services object, an initialised recording
/// SDK, the configs it reads and debug mode off.
class AdsServiceTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        Vantu::RegisterStorageTypes();
        // Has to come before the subscription below, which goes through the OnAdRewarded pointer.
        Vantu::EventsService::CollectEvents();
        // Configs receives the addresses of fixture members, so a test can change a config field
        // later without registering it again.
        Vantu::Configs::Set<Vantu::Remote::RemoteVersionConfigs>(&versions);
        Vantu::Configs::Set<GameConfig>(&gameConfig);
        Vantu::Configs::Set<AdsConfig>(&adsConfig);
        Vantu::Configs::Set<PurchasesConfig>(&purchasesConfig);
        gameConfig.DisableAdsRequest = false;
        Debug::SetDebugMode(false);
        sdk.initialized = true;
        PublisherSdk::SetInstance(&sdk);
        service = GameObject::Create("AdsService")->AddComponent<Vantu::AdsService>();
        Vantu::GameEvents::OnAdRewarded->Subscribe(Handler<Vantu::RewardCallback*>::Closure(
            1,
            [this](Vantu::RewardCallback* callback) {
                // The cast tells the two kinds of reward apart. Any callback other than a
                // MultiplyCoinsCallback is noted with multiply false and a count of -1.
                auto* multiply = dynamic_cast<Vantu::MultiplyCoinsCallback*>(callback);
                rewarded.push_back({callback->AdsPlace, multiply != nullptr,
                                    multiply != nullptr ? multiply->CountBeforeReward : -1});
            },
            "rewarded"));
    }

    /// The SDK calls whose text starts with `prefix`.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : sdk.calls) {
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        }
        return found;
    }

    Vantu::Remote::RemoteVersionConfigs versions;
    GameConfig gameConfig;
    AdsConfig adsConfig;
    PurchasesConfig purchasesConfig;
    RecordingPublisherSdk sdk;
    Vantu::AdsService* service = nullptr;
    std::vector<RewardedEntry> rewarded;
};

}  // namespace AdsTesting
