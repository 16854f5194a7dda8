/*
 * Runs an energy spawner through its turns of waiting, showing a pickup and losing it or having it
 * broken, and records each turn through the three temporary energy events. A test builds a spawner
 * from JSON fields, starts the game, steps frames and compares the recorded times and positions
 * with the wait and life lengths. Times are measured in unscaled time from the game start, so
 * MakeSpawner must come before StartGame, and StartGame before the stepping.
 */
#include "battle/drawing/TemporaryEnergy.h"

#include "battle/drawing/DrawEnergyTypes.h"
#include "core/events/ServicesEvents.h"
#include "core/util/Debug.h"
#include "entities/neutral/NeutralEnergy.h"
#include "entities/units/Knight.h"

#include "tests/entities/neutral/NeutralTestWorld.h"

#include <engine/loop/Time.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace NeutralTests;

namespace {

// One pickup as it was when its spawn event was raised.
struct Appearance {
    float time;  // real seconds since the game start
    Vector3 position;
};

// Holds the spawner under test, its pickup and what the events reported about them.
class TemporaryEnergyTest : public NeutralWorldTest {
protected:
    void SetUp() override {
        NeutralWorldTest::SetUp();
        RegisterDrawEnergyTypes();
        pools.AddUnitTemplate<Knight>("GroundUnit");
        const auto token = ++_token;
        // Time and position are read inside the handler, so the pickup has to stand at its spot
        // before the event is raised.
        GameEvents::OnTemporaryEnergySpawned->Subscribe(Handler<>::Closure(
            token, [this] { shown.push_back({Time::unscaledTime() - _startTime, PickupPosition()}); }, "Spawned"));
        GameEvents::OnTemporaryEnergyLost->Subscribe(Handler<>::Closure(token, [this] { ++lost; }, "Lost"));
        GameEvents::OnTemporaryEnergyDestroyed->Subscribe(
            Handler<>::Closure(token, [this] { ++destroyed; }, "Destroyed"));
    }

    /// A spawner with its pickup as a child, `fields` being its own fields.
    TemporaryEnergy* MakeSpawner(const std::string& fields) {
        // The fields are pasted in after a comma, so they must be at least one JSON member and
        // must not end in a comma.
        const std::string text = R"({"name": "TemporaryEnergy", "components": [{"type": "TemporaryEnergy", )" + fields +
                                 R"(}], "children": [{"name": "NeutralEnergy", "layer": "GroundUnit", "components": [
                                     {"type": "NeutralEnergy", "_energyReward": 10}, {"type": "SphereCollider"}]}]})";
        const auto json = JsonValue::Parse(text);
        EXPECT_TRUE(json.has_value()) << text;
        std::string error;
        GameObject* original = TemplateLoader::Load(*json, "Test/TemporaryEnergy", "TemporaryEnergy.json",
                                                    "TemporaryEnergy", error);
        EXPECT_NE(original, nullptr) << error;
        if (original == nullptr) return nullptr;
        spawner = Instantiate(original)->GetComponent<TemporaryEnergy>();
        // The search includes inactive children because the pickup is hidden until its first turn.
        pickup = spawner->GetComponentInChildren<NeutralEnergy>(true);
        return spawner;
    }

    void StartGame() {
        // Taken before the event, so the recorded times count from the very start of the first
        // wait.
        _startTime = Time::unscaledTime();
        ServicesEvents::StartGame(true);
    }

    // Counts on 60 frames a second. Rounding keeps 1.1 s at 66 frames even if the float product
    // lands slightly below.
    void StepSeconds(float seconds) { World::StepFrames(static_cast<int>(std::lround(seconds * 60.0f))); }

    Vector3 PickupPosition() const { return pickup->transform()->position(); }

    // Both pointers are null until MakeSpawner has succeeded; the objects belong to the world.
    TemporaryEnergy* spawner = nullptr;
    NeutralEnergy* pickup = nullptr;
    std::vector<Appearance> shown;
    int lost = 0;
    int destroyed = 0;

private:
    float _startTime = 0.0f;
};

// The default wait is 15 s and the default life 8 s, so pickups follow each other every 23 s: 15,
// 38 and 61.
TEST_F(TemporaryEnergyTest, PickupsNobodyBreaksComeAfterEachWaitAndLifeInRealTimeEvenWhilePaused) {
    // One spot: with two, a pick of the previous spot costs a frame.
    ASSERT_NE(MakeSpawner(R"("RandomPositions": [[5, 0, 0]])"), nullptr);
    EXPECT_FALSE(pickup->gameObject()->activeSelf()) << "hidden until its first turn";
    Time::SetTimeScale(0.0f);  // paused all along
    StartGame();

    // The third pickup is lost at 61 + 8 = 69 s, just inside this span, so all three losses are
    // counted.
    StepSeconds(70.0f);

    ASSERT_EQ(shown.size(), 3u);
    const float expected[] = {15.0f, 38.0f, 61.0f};
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i].time, expected[i], 0.05f) << "pickup " << i;
    EXPECT_EQ(lost, 3);
    EXPECT_EQ(destroyed, 0);
    EXPECT_FALSE(pickup->gameObject()->activeSelf());
}

// The first pickup comes at 1 s and is broken at about 1.5 s, so the next is due at 2.5 s. Had the
// turn run its 8 s life, it would come at about 10 s.
TEST_F(TemporaryEnergyTest, ABrokenPickupEndsItsTurnAtOnceAndPaysItsBreaker) {
    ASSERT_NE(MakeSpawner(R"("RandomPositions": [[0, 0, 0]], "_energyReloadTime": 1, "_energyReloadCount": 2)"),
              nullptr);
    StartGame();
    StepSeconds(1.5f);
    ASSERT_EQ(shown.size(), 1u);
    // Starts the breaker's side from zero, so the 10 checked below is exactly the pickup's reward.
    DrawEnergyManager::SetCurrentEnergy(ArmyType::Enemy, 0.0f, 0.0f);

    Strike(pickup, Place<Knight>(ArmyType::Enemy, Vector3(0, 0, 3)), 1000.0f);
    World::Step();

    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(lost, 0);
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Enemy), 10.0f);
    StepSeconds(1.1f);
    ASSERT_EQ(shown.size(), 2u) << "the next wait started at the break, not at the life's end";
    EXPECT_NEAR(shown[1].time, 2.5f, 0.05f);
    EXPECT_TRUE(pickup->IsAlive()) << "back at full health";
}

// A turn lasts about 0.2 s, so 3 s leave ample time for six turns and for frames lost to picking
// the previous spot again. The count of 6 stops the spawner there.
TEST_F(TemporaryEnergyTest, TheSpotAlternatesBetweenTwoFreeCandidates) {
    ASSERT_NE(MakeSpawner(R"("RandomPositions": [[-5, 0, 0], [5, 0, 0]], "_energyReloadTime": 0.1,
                             "_energyLifeTime": 0.1, "_energyReloadCount": 6)"),
              nullptr);
    StartGame();
    StepSeconds(3.0f);

    ASSERT_EQ(shown.size(), 6u);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i].position, shown[i - 1].position) << i;
}

// Each knight stands one unit from a spot, which is enough to occupy it.
TEST_F(TemporaryEnergyTest, OccupiedCandidatesAreTriedUntilOneIsFree) {
    ASSERT_NE(MakeSpawner(R"("RandomPositions": [[-5, 0, 0], [5, 0, 0]], "_energyReloadTime": 1,
                             "_energyReloadCount": 1)"),
              nullptr);
    Knight* west = Spawn<Knight>(ArmyType::Player, Vector3(-5, 0, 1));
    Spawn<Knight>(ArmyType::Enemy, Vector3(5, 0, -1));
    StartGame();
    // The wait ends at 1 s, so the spawner searches for about 2 s without finding a spot and must
    // not give up.
    StepSeconds(3.0f);
    EXPECT_TRUE(shown.empty()) << "both spots are taken";

    // Only the west knight leaves, so the search can end at one place, whichever candidate it
    // tries first.
    west->transform()->SetPosition(Vector3(-15, 0, 10));
    StepSeconds(0.5f);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].position, Vector3(-5, 0, 0));
}

// The knight is as close as in the test above, but with a single candidate its presence does not
// hold the pickup back.
TEST_F(TemporaryEnergyTest, ALoneCandidateIsTakenWithoutTheFreeSpotTest) {
    ASSERT_NE(MakeSpawner(R"("RandomPositions": [[5, 0, 0]], "_energyReloadTime": 1, "_energyReloadCount": 1)"),
              nullptr);
    Spawn<Knight>(ArmyType::Enemy, Vector3(5, 0, -1));
    StartGame();
    StepSeconds(1.1f);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].position, Vector3(5, 0, 0));
}

TEST_F(TemporaryEnergyTest, ASpawnerWithoutCandidatesWarnsOnceAndSpawnsNothing) {
    Debug::SetDebugMode(true);
    ASSERT_NE(MakeSpawner(R"("_energyReloadTime": 1)"), nullptr);
    StartGame();
    StepSeconds(2.0f);
    // A second game start on the same spawner must neither spawn anything nor repeat the warning.
    StartGame();
    StepSeconds(2.0f);

    EXPECT_TRUE(shown.empty());
    const auto& entries = log().entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const LogEntry& e) { return e.message.find("no candidate positions") != std::string::npos; }),
              1);
}

}  // namespace
