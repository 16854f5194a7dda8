// The enemy's drawer over draw points under its object, on a fake territory
// where the enemy holds z > 0, with a knight of 3 energy, fixed pauses (0.1 s
// between two units, 0.5 s after a line) and a small trail template.
#include "battle/bots/BotsTypes.h"
#include "battle/bots/JourneyDrawer.h"
#include "battle/bots/UnitsDrawer.h"
#include "battle/drawing/DrawInputTypes.h"
#include "battle/drawing/DrawTrail.h"
#include "battle/flow/EnemyDrawerInfo.h"

#include "core/app/FrontLine.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/managers/LevelsManager.h"
#include "core/types/BattleTypes.h"
#include "core/managers/DrawEnergyManager.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/units/Knight.h"
#include "entities/units/MortalEntitySettings.h"

#include "tests/battle/bots/FakeTerritory.h"
#include "tests/support/BattleSceneFake.h"
#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/loop/Time.h>
#include <engine/render/TrailRenderer.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>
#include <engine/serialization/TypeRegistry.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace MortalTests;

namespace {

// Chosen so that the cases divide easily: 9 energy pays for exactly three knights, 2.9 for none.
constexpr float KNIGHT_COST = 3.0f;
constexpr float UNIT_PAUSE = 0.1f;
constexpr float LINE_PAUSE = 0.5f;
/// Frames are 1/60 s: a pause ends on the first frame past it.
constexpr float FRAME_SLACK = 1.5f / 60.0f;

// The line's colour key is white here, so the red that a test finds on a trail must come from the
// army's draw settings.
const char* const TRAIL_TEMPLATE = R"({"name": "DrawTrail", "components": [
    {"type": "TrailRenderer", "time": 0.6,
     "colorGradient": {"colorKeys": [{"color": [1, 1, 1, 1], "time": 0}], "alphaKeys": [{"alpha": 1, "time": 0}]}},
    {"type": "DrawTrail", "_yOffset": 0, "_trailRenderer": {"ref": "", "type": "TrailRenderer"}}]})";

// Drives a UnitsDrawer frame by frame and records each unit it makes with the time it appeared.
// Tests add draw points, call Init, set the enemy's energy and then ask for a wave.
class UnitsDrawerTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        // The types are registered before the trail template is loaded, because its components are
        // named by type in the JSON.
        RegisterEngineTypes();
        RegisterDrawInputTypes();
        RegisterBotsTypes();
        Managers::StatsManager::GetSettings(MortalEntityType::Knight)->Stats.EnergyCost = KNIGHT_COST;
        // The tests set at most 297 energy, so this cap never cuts a value they rely on.
        _gameConfig->EnergySettings.DefaultEnergyData.MaxEnergyLevel = 1000.0f;
        // Equal lower and upper bounds turn the random pauses into fixed ones, which the timing
        // checks need.
        _gameConfig->SpawnBotsDelayMinMax = Vector2(UNIT_PAUSE, UNIT_PAUSE);
        _gameConfig->NextLineSpawnBotDelayMinMax = Vector2(LINE_PAUSE, LINE_PAUSE);
        pools.AddUnitTemplate<Knight>("GroundUnit");
        pools.AddTemplate(Load(TRAIL_TEMPLATE)->GetComponent<DrawTrail>());
        Entities::ArmyExtensions::GetArmyController(ArmyType::Enemy)->ApplyDrawSettings({Color::red()});
        FrontLine::SetInstance(&territory);
        // Init is left to each test, since the draw points are added first. One test hands the
        // drawer over without Init to see that it gets set up.
        drawer = GameObject::Create("EnemyDrawer")->AddComponent<UnitsDrawer>();
        Record(drawer);
    }
    void TearDown() override {
        // The front line was given the address of a fixture member, so it is cleared before the
        // rest is taken down.
        FrontLine::ClearInstance(&territory);
        MortalWorldTest::TearDown();
    }

    static GameObject* Load(const std::string& text) {
        const auto json = JsonValue::Parse(text);
        EXPECT_TRUE(json.has_value());
        std::string error;
        // A text that fails to parse gives a null object and a test failure, and the empty result
        // is never dereferenced.
        GameObject* loaded = json ? TemplateLoader::Load(*json, "Fixture", "Fixture.json", "Fixture", error) : nullptr;
        EXPECT_NE(loaded, nullptr) << error;
        return loaded;
    }

    // The handler is keyed by the drawer's instance ID, and drawers recorded in the same test feed
    // the same two lists.
    void Record(UnitsDrawer* of) {
        of->OnMortalEntityCreated += Handler<MortalEntity*>::Closure(
            static_cast<std::uintptr_t>(of->GetInstanceID()),
            [this](MortalEntity* unit) {
                created.push_back(unit);
                createdAt.push_back(Time::time());
            },
            "Recorder");
    }

    /// A draw point of kind T under `parent` at `position`, prepared for `places` units.
    template <class T>
    static T* AddPoint(Component* parent, Vector3 position, int places = 30) {
        GameObject* object = GameObject::Create("Point", parent->transform());
        object->transform()->SetPosition(position);
        T* point = object->AddComponent<T>();
        point->MaxPointsCount = places;
        // The cached positions depend on the point's place and its unit count, so both are set
        // before this call.
        point->UpdateCachePoints();
        return point;
    }

    /// The drawer over one arc of `places` positions on the enemy's territory.
    void InitOnArc(int places) {
        AddPoint<UnitsDrawerPointCircle>(drawer, Vector3(0, 0, 10), places);
        drawer->Init(ArmyType::Enemy, std::make_shared<ClassicBotDrawPositions>());
    }
    int StepUntilIdle() {
        // A wave of five on one line keeps the drawer busy for about 5 * 0.1 + 0.5 = 1 s, well
        // inside 600 frames of 1/60 s.
        return StepUntil([this] { return !drawer->InSpawnSequence(); }, 600);
    }
    static void SetEnergy(float energy) { Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Enemy, energy, 0); }
    static float Energy() { return Managers::DrawEnergyManager::GetCurrentEnergy(ArmyType::Enemy); }

    FakeTerritory territory;
    TestSupport::BattleSceneFake battleScene{true};
    UnitsDrawer* drawer = nullptr;
    std::vector<MortalEntity*> created;
    // Runs parallel to the list of units: entry i is the time at which unit i was made.
    std::vector<float> createdAt;
};

}  // namespace

TEST_F(UnitsDrawerTest, AWaveDrawsWhatEnergyAndSpaceAllowAndPaysForItAtOnce) {
    struct Case {
        float energy;
        int places;
        SpawnCallbackType type;
        SpawnBreakReason reason;
        int notSpawned;
    };
    using T = SpawnCallbackType;
    using R = SpawnBreakReason;
    // The number drawn is the smallest of the wave's size, the units the energy covers and the
    // places. With 30 energy and 4 places, ten knights could be paid but four fit, so 1 is left
    // over. With 9 energy and 2 places, two are drawn and 3 are left over.
    const Case cases[] = {
        {30.0f, 10, T::AllUnitsSpawned, R::None, 0},
        {9.0f, 10, T::SomeUnitsSpawned, R::NotEnoughEnergy, 2},  // energy for exactly 3
        {30.0f, 4, T::SomeUnitsSpawned, R::NoSpace, 1},
        {9.0f, 2, T::SomeUnitsSpawned, R::NotEnoughEnergy, 3},  // short of both: energy wins
        {2.9f, 10, T::UnitsNotSpawned, R::NotEnoughEnergy, 5},  // not one unit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "energy " << c.energy << ", places " << c.places);
        created.clear();
        // Each case gets its own drawer, so the places of an earlier arc are not counted for a
        // later one.
        drawer = GameObject::Create("EnemyDrawer")->AddComponent<UnitsDrawer>();
        Record(drawer);
        InitOnArc(c.places);
        SetEnergy(c.energy);

        // The last argument says that the wave is paid for with energy.
        const SpawnCallback answer = drawer->TryDrawWave(WaveSettings(MortalEntityType::Knight, 5), true);

        EXPECT_EQ(answer.CallbackType, c.type);
        EXPECT_EQ(answer.BreakReason, c.reason);
        EXPECT_EQ(answer.NotSpawnedUnitsCount, c.notSpawned);
        const int drawn = 5 - c.notSpawned;
        // Paid in full before the drawing has got further than its first unit.
        EXPECT_NEAR(Energy(), c.energy - KNIGHT_COST * static_cast<float>(drawn), 1e-4f);
        EXPECT_LE(static_cast<int>(created.size()), 1);
        // A wave that draws nothing does not make the drawer busy, so a caller need not wait after
        // a refusal.
        EXPECT_EQ(drawer->InSpawnSequence(), drawn > 0);
        StepUntilIdle();
        EXPECT_EQ(static_cast<int>(created.size()), drawn);
        EXPECT_GE(Energy(), 0.0f);
        for (MortalEntity* unit : created) EXPECT_GT(unit->Position().z, 0.0f);
    }
}

TEST_F(UnitsDrawerTest, WithoutEnergyThePointsStillBoundTheWaveAndNothingIsPaid) {
    InitOnArc(4);
    // Energy for ten knights is present, so an unchanged amount afterwards shows that nothing was
    // taken.
    SetEnergy(30.0f);

    const SpawnCallback answer = drawer->TryDrawWave(WaveSettings(MortalEntityType::Knight, 5), false);
    StepUntilIdle();

    EXPECT_EQ(answer.CallbackType, SpawnCallbackType::SomeUnitsSpawned);
    EXPECT_EQ(answer.BreakReason, SpawnBreakReason::NoSpace);
    // The arc's four places limit the wave of five even though energy plays no part.
    EXPECT_EQ(created.size(), 4u);
    EXPECT_FLOAT_EQ(Energy(), 30.0f);
}

TEST_F(UnitsDrawerTest, NoPlaceOnItsTerritoryDrawsNothingAndCostsNothing) {
    AddPoint<UnitsDrawerPointCircle>(drawer, Vector3(0, 0, -10));  // the player's half
    drawer->Init(ArmyType::Enemy, std::make_shared<ClassicBotDrawPositions>());
    // The energy would cover the whole wave, so the refusal can only come from the place.
    SetEnergy(30.0f);

    const SpawnCallback answer = drawer->TryDrawWave(WaveSettings(MortalEntityType::Knight, 5), true);

    EXPECT_EQ(answer.CallbackType, SpawnCallbackType::UnitsNotSpawned);
    EXPECT_EQ(answer.NotSpawnedUnitsCount, 5);
    EXPECT_FALSE(drawer->InSpawnSequence());
    EXPECT_TRUE(created.empty());
    EXPECT_FLOAT_EQ(Energy(), 30.0f);
}

TEST_F(UnitsDrawerTest, TheAffordableCountStopsLookingAt99Units) {
    // One place is enough, because the affordable count looks at energy and ignores space.
    InitOnArc(1);
    // 9.5 / 3 rounds down to 3, and 296.5 / 3 to 98. With 297, enough for 99 knights, the search
    // stops and answers 100, so a result of 100 is not an exact count.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {9.5f, 3}, {KNIGHT_COST * 99 - 0.5f, 98}, {KNIGHT_COST * 99, 100}};
    for (const auto& [energy, count] : cases) {
        SetEnergy(energy);
        EXPECT_EQ(drawer->GetUnitsCountByEnergy(MortalEntityType::Knight), count) << energy;
    }
}

TEST_F(UnitsDrawerTest, UnitsAppearOneByOneAlongTheLinesWithOneTrailInTheSidesColourPerLine) {
    // Two arcs of three places split the five knights into a line of three and a line of two.
    AddPoint<UnitsDrawerPointCircle>(drawer, Vector3(-5, 0, 10), 3);
    AddPoint<UnitsDrawerPointCircle>(drawer, Vector3(5, 0, 12), 3);
    drawer->Init(ArmyType::Enemy, std::make_shared<ClassicBotDrawPositions>());
    SetEnergy(100.0f);

    ASSERT_EQ(drawer->TryDrawWave(WaveSettings(MortalEntityType::Knight, 5), true).CallbackType,
              SpawnCallbackType::AllUnitsSpawned);
    // The first unit is made inside the call itself, and the others follow on later frames.
    ASSERT_EQ(created.size(), 1u);
    DrawTrail* first = drawer->CurrentTrail();
    ASSERT_NE(first, nullptr);
    // The trail starts at the first unit and then moves along to the newest one.
    EXPECT_EQ(first->transform()->position(), created[0]->Position());
    for (const GradientColorKey& key : first->Line()->colorGradient.colorKeys()) EXPECT_EQ(key.color, Color::red());

    StepUntil([this] { return created.size() == 3; }, 600);
    EXPECT_EQ(drawer->CurrentTrail(), first) << "one trail for the whole line";
    EXPECT_EQ(first->transform()->position(), created[2]->Position());
    StepUntil([this] { return created.size() == 4; }, 600);
    // The fourth unit is the first of the second line, so the trail changes exactly here.
    DrawTrail* second = drawer->CurrentTrail();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "the next line takes a new trail";
    EXPECT_EQ(second->transform()->position(), created[3]->Position());

    StepUntilIdle();
    ASSERT_EQ(created.size(), 5u);
    // The drawer lets go of its trail once the wave is over.
    EXPECT_EQ(drawer->CurrentTrail(), nullptr);
    // The pauses: between units of a line, then after the first line.
    const std::vector<float> expectedGaps = {UNIT_PAUSE, UNIT_PAUSE, UNIT_PAUSE + LINE_PAUSE, UNIT_PAUSE};
    // Gap i - 1 lies between units i - 1 and i. Units 2 and 3 stand on different lines, so the gap
    // between them is 0.1 + 0.5 = 0.6 s.
    for (size_t i = 1; i < createdAt.size(); ++i) {
        EXPECT_NEAR(createdAt[i] - createdAt[i - 1], expectedGaps[i - 1], FRAME_SLACK) << i;
    }
    // Busy until the last unit's pause and the last line's have passed.
    EXPECT_NEAR(Time::time() - createdAt[4], UNIT_PAUSE + LINE_PAUSE, 2 * FRAME_SLACK);
    EXPECT_NEAR(Energy(), 100.0f - 5 * KNIGHT_COST, 1e-4f);
}

TEST_F(UnitsDrawerTest, OnAJourneyLevelEachUnitStraysAFifthOfAUnitAtMostOnTheGround) {
    Services::Provide<ISceneService>(&battleScene);
    auto* arc = AddPoint<UnitsDrawerPointCircle>(drawer, Vector3(0, 0, 10), 5);
    drawer->Init(ArmyType::Enemy, std::make_shared<ClassicBotDrawPositions>());
    // The default level is the control: the same wave must land exactly on the cached points there
    // and stray from them on the journey level.
    for (const LevelType level : {LevelType::Default, LevelType::Journey}) {
        SCOPED_TRACE(static_cast<int>(level));
        Managers::LevelsManager::SetLoadedSceneType(level);
        created.clear();
        drawer->TryDrawWave(WaveSettings(MortalEntityType::Knight, 5), false);
        StepUntilIdle();
        ASSERT_EQ(created.size(), 5u);
        float strayed = 0.0f;
        for (size_t i = 0; i < created.size(); ++i) {
            // Units are made in the order of the cached points, so unit i is compared with point
            // i.
            const Vector3 stray = created[i]->Position() - arc->CachePoints[i];
            EXPECT_FLOAT_EQ(stray.y, 0.0f);
            EXPECT_LE(stray.magnitude(), UnitsDrawer::JOURNEY_POSITION_SPREAD + 1e-5f);
            // The strays are summed because a single random offset could be close to zero by
            // chance.
            strayed += stray.magnitude();
        }
        EXPECT_EQ(strayed > 0.0f, level == LevelType::Journey);
        // The units go back to the pool so that the next level's wave starts without them on the
        // arc.
        for (MortalEntity* unit : created) unit->ReturnToPool();
    }
}

TEST_F(UnitsDrawerTest, BreakStopsTheDrawingAndKeepsWhatWasMadeAndPaid) {
    InitOnArc(10);
    SetEnergy(30.0f);
    drawer->TryDrawWave(WaveSettings(MortalEntityType::Knight, 5), true);
    // Stops in the middle of the wave, with two of the five knights made.
    StepUntil([this] { return created.size() == 2; }, 600);

    drawer->Break();
    EXPECT_FALSE(drawer->InSpawnSequence());
    // Two seconds is longer than the pauses of the whole wave, so a drawing that was still running
    // would have made more units.
    World::StepSeconds(2.0f);
    EXPECT_EQ(created.size(), 2u);
    for (MortalEntity* unit : created) EXPECT_TRUE(unit->IsAlive());
    // Payment covers the wave and not the units made: 30 - 15 = 15 is left, although the two
    // knights alone would have cost 6.
    EXPECT_NEAR(Energy(), 30.0f - 5 * KNIGHT_COST, 1e-4f) << "the whole wave stays paid";

    // Free again at once; the stopped drawing does not end the new one.
    ASSERT_EQ(drawer->TryDrawWave(WaveSettings(MortalEntityType::Knight, 2), false).CallbackType,
              SpawnCallbackType::AllUnitsSpawned);
    // One frame gives the stopped drawing a chance to clear the busy flag of the new one, which
    // must not happen.
    World::Step();
    EXPECT_TRUE(drawer->InSpawnSequence());
    StepUntilIdle();
    // The two units from before the break and the two of the new wave.
    EXPECT_EQ(created.size(), 4u);
}

TEST_F(UnitsDrawerTest, ASingleSpotHoldsItsUnitAndIsFreeFromTheFrameAfterItDies) {
    auto* spot = AddPoint<UnitsDrawerPointSingle>(drawer, Vector3(2, 0, 6));
    drawer->Init(ArmyType::Enemy, std::make_shared<ClassicBotDrawPositions>());
    SetEnergy(30.0f);
    const WaveSettings one(MortalEntityType::Knight, 1);

    ASSERT_EQ(drawer->TryDrawWave(one, true).CallbackType, SpawnCallbackType::AllUnitsSpawned);
    StepUntilIdle();
    ASSERT_EQ(created.size(), 1u);
    // The spot stays taken after the drawing has ended, because it follows its unit's life and not
    // the wave.
    EXPECT_TRUE(spot->IsBusy());
    // The spot is taken: nothing drawn, nothing paid.
    EXPECT_EQ(drawer->TryDrawWave(one, true).CallbackType, SpawnCallbackType::UnitsNotSpawned);
    EXPECT_NEAR(Energy(), 30.0f - KNIGHT_COST, 1e-4f);

    created[0]->Die();
    // Death alone does not free the spot. It notices on its next frame, so a wave asked for before
    // that would still be refused.
    EXPECT_TRUE(spot->IsBusy()) << "freed by the spot's own frame";
    World::Step();
    EXPECT_FALSE(spot->IsBusy());
    EXPECT_EQ(drawer->TryDrawWave(one, true).CallbackType, SpawnCallbackType::AllUnitsSpawned);
    EXPECT_EQ(created.size(), 2u);
}

TEST_F(UnitsDrawerTest, ASceneDrawerHandsItsStrategyTheAuthoredPointsInChildOrder) {
    // The arc sits one level deeper than the two spots and between them, so the search for points
    // has to go into groups and keep the children's order.
    GameObject* authored = Load(R"({"name": "Drawer",
      "components": [{"type": "UnitsDrawer"}],
      "children": [
        {"name": "Spot", "position": [3, 0, 9], "components": [{"type": "UnitsDrawerPointSingle"}]},
        {"name": "Group", "children": [
          {"name": "Arc", "position": [-4, 0, 12], "components": [{"type": "UnitsDrawerPointCircle",
            "CustomEntityType": 102, "MaxPointsCount": 4, "UnitRadius": 0.5, "_pointsOffset": 0.25,
            "_minRadius": 3, "_targetAngle": 90, "_spawnAngle": 40}]}]},
        {"name": "Far", "position": [0, 0, 20], "components": [{"type": "UnitsDrawerPointSingle"}]}]})");
    auto* sceneDrawer = Instantiate(authored)->GetComponent<UnitsDrawer>();
    Record(sceneDrawer);
    sceneDrawer->Init(ArmyType::Enemy, std::make_shared<JourneyDrawPositions>());

    // The journey's strategy keeps the order it is given: one unit a point in turn.
    for (int i = 0; i < 3; ++i) {
        sceneDrawer->TryDrawWave(WaveSettings(MortalEntityType::Knight, 1), false);
        // Each wave of one has to finish before the next is asked for, so that unit i belongs to
        // point i.
        StepUntil([&] { return !sceneDrawer->InSpawnSequence(); }, 600);
    }
    ASSERT_EQ(created.size(), 3u);
    // A single spot places its unit exactly at its own position.
    EXPECT_EQ(created[0]->Position(), Vector3(3, 0, 9));
    EXPECT_EQ(created[2]->Position(), Vector3(0, 0, 20));
    // The arc's fields: its first unit 3 from the point, at 90 - 40 / 2 degrees towards -z.
    const Vector3 fromArc = created[1]->Position() - Vector3(-4, 0, 12);
    // At 70 degrees and a radius of 3 the offset is about 1.03 along x and -2.82 along z.
    EXPECT_NEAR(fromArc.x, 3.0f * std::cos(70.0f * 3.14159265f / 180.0f), 1e-3f);
    EXPECT_NEAR(fromArc.z, -3.0f * std::sin(70.0f * 3.14159265f / 180.0f), 1e-3f);
    const auto* arc = sceneDrawer->GetComponentInChildren<UnitsDrawerPointCircle>();
    EXPECT_EQ(arc->CustomEntityType, MortalEntityType::GroundUnit);
    // The offset is the unit radius plus the authored extra: 0.5 + 0.25 = 0.75.
    EXPECT_FLOAT_EQ(arc->PointOffset(), 0.75f);
    EXPECT_EQ(arc->PointsCount(), 4);
}

TEST_F(UnitsDrawerTest, TheJourneyDrawerPlacesStandaloneUnitsAtOnceForFree) {
    auto* journey = GameObject::Create("JourneyDrawer")->AddComponent<JourneyDrawer>();
    Record(journey);
    AddPoint<UnitsDrawerPointCircle>(journey, Vector3(-3, 0, 8));
    AddPoint<UnitsDrawerPointCircle>(journey, Vector3(3, 0, 8));
    journey->Init(ArmyType::Enemy, std::make_shared<JourneyDrawPositions>());
    // Payment is asked for below with no energy at all, which shows that this drawer neither
    // checks nor takes any.
    SetEnergy(0.0f);

    // A wave of zero units is accepted and makes nothing.
    journey->TryDrawWave(WaveSettings(MortalEntityType::Knight, 0), true);
    EXPECT_TRUE(created.empty());

    journey->TryDrawWave(WaveSettings(MortalEntityType::Knight, 3), true);
    ASSERT_EQ(created.size(), 3u) << "in the same frame";
    EXPECT_FALSE(journey->InSpawnSequence());
    EXPECT_EQ(journey->CurrentTrail(), nullptr);
    for (MortalEntity* unit : created) EXPECT_TRUE(unit->IsStandaloneEntity());
    // Round the points: left, right, left.
    EXPECT_LT(created[0]->Position().x, 0.0f);
    EXPECT_GT(created[1]->Position().x, 0.0f);
    EXPECT_LT(created[2]->Position().x, 0.0f);
    EXPECT_FLOAT_EQ(Energy(), 0.0f);
}

TEST_F(UnitsDrawerTest, TheDrawerInfoUsesTheScenesDrawerElseOneMadeOnceForAllItsCopies) {
    EnemyDrawerInfo named;
    named.UnitsDrawer = drawer;
    EXPECT_EQ(&named.Drawer(), drawer);
    // The fixture never called Init on this drawer, so its strategy was set by Drawer().
    EXPECT_NE(drawer->Positions(), nullptr) << "set up with the classic strategy until a brain sets its own";

    GameObject* center = GameObject::Create("Center");
    center->transform()->SetPosition(Vector3(4, 0, 15));
    EnemyDrawerInfo unnamed;
    unnamed.DrawCenter = center->transform();
    const EnemyDrawerInfo copy = unnamed;  // copied before the first use, as a brain's is
    // The drawer is made through a temporary copy, so it has to outlive that copy and still be
    // found by the others.
    UnitsDrawer& made = EnemyDrawerInfo(copy).Drawer();
    // The same object comes back from the original, so the copies share one drawer instead of each
    // making its own.
    EXPECT_EQ(&unnamed.Drawer(), &made);
    EXPECT_EQ(made.transform()->position(), Vector3(4, 0, 15));

    Record(&made);
    made.TryDrawWave(WaveSettings(MortalEntityType::Knight, 3), false);
    StepUntil([&] { return !made.InSpawnSequence(); }, 600);
    ASSERT_EQ(created.size(), 3u);
    for (MortalEntity* unit : created) {
        // No draw points were added, yet the units stand on a circle of DRAW_RADIUS around the
        // centre.
        EXPECT_NEAR((unit->Position() - Vector3(4, 0, 15)).magnitude(), UnitsDrawer::DRAW_RADIUS, 1e-4f);
    }
}
