/*
 * Checks that a reward status shows one of two objects depending on whether a rewarded ad is
 * available, and stops following once disabled. The test flips the recording SDK's flag and steps
 * the world to let the change come through.
 */
#include "tests/core/services/ads/AdsFixture.h"

#include "core/services/ads/RewardStatus.h"

#include <engine/loop/World.h>

#include <gtest/gtest.h>

using namespace Vantu;

namespace {

using RewardStatusTest = AdsTesting::AdsServiceTest;

TEST_F(RewardStatusTest, ShowsTheObjectOfTheCurrentAvailabilityWhileEnabled) {
    Services::Provide<IAdsService>(service);
    sdk.rewardedAvailable = false;
    GameObject* available = GameObject::Create("Available");
    GameObject* unavailable = GameObject::Create("Unavailable");
    GameObject* holder = GameObject::Create("Status");
    // The holder is switched off while the status gets its place and objects, so that it is first
    // enabled fully set up.
    holder->SetActive(false);
    auto* status = holder->AddComponent<RewardStatus>();
    status->SetPlace(AdsPlace::LobbyCoins);
    status->SetObjects(available, unavailable);

    holder->SetActive(true);
    EXPECT_FALSE(available->activeSelf());
    EXPECT_TRUE(unavailable->activeSelf());

    sdk.rewardedAvailable = true;
    // A change in the SDK is not expected to show at once; the step gives the service and the
    // status time to pick it up.
    World::StepSeconds(1.2f);
    EXPECT_TRUE(available->activeSelf());
    EXPECT_FALSE(unavailable->activeSelf());

    holder->SetActive(false);
    sdk.rewardedAvailable = false;
    World::StepSeconds(1.2f);
    EXPECT_TRUE(available->activeSelf()) << "a disabled status no longer follows";
}

}  // namespace
