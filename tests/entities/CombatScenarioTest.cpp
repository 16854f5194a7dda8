// A battle on the shipped data: every unit kind for the player against a
// mixed enemy army on the test battlefield, with the player's eight spells
// cast at the enemy (or, for those that help, at the player's own units) as
// the fight goes on. Shots fly, skills fire and spells land through the
// shipped templates and pools; then what is left of both armies is struck
// down and, once the dead have sunk and the last effect has ended, every
// pooled object is back in its pool.
#include "app/EntryPoints.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "core/services/pools/Pool.h"
#include "core/services/pools/PoolService.h"
#include "entities/bars/Bar.h"
#include "entities/combat/projectiles/Projectile.h"
#include "entities/combat/spells/MeteorSpell.h"
#include "entities/combat/spells/SpellEntity.h"
#include "entities/framework/CharacterManager.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/mortal/Tower.h"
#include "entities/units/Character.h"
#include "entities/units/MortalEntityExtensions.h"
#include "entities/units/NavigationService.h"
#include "entities/units/StatsExtensions.h"
#include "entities/units/StatsManager.h"

#include "tests/support/LevelGame.h"
#include "tests/support/BattlefieldTowers.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/TestBattlefield.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/math/LayerMask.h>
#include <engine/math/Random.h>
#include <engine/platform/Application.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

using namespace Vantu;
using namespace Vantu::Entities;

namespace {

/// The enemy's, larger: melee in front, shooters and fliers behind, siege at the back.
const MortalEntityType ENEMY_ARMY[] = {
    MortalEntityType::Knight,   MortalEntityType::Knight,    MortalEntityType::MeleeBot,  MortalEntityType::MeleeBot,
    MortalEntityType::Shieldman, MortalEntityType::Bread,    MortalEntityType::Wolf,      MortalEntityType::Wolf,
    MortalEntityType::Scorpion, MortalEntityType::Knight,    MortalEntityType::Mammoth,   MortalEntityType::Ninja,
    MortalEntityType::Archer,   MortalEntityType::Archer,    MortalEntityType::RangeBot,  MortalEntityType::RangeBot,
    MortalEntityType::Marksman, MortalEntityType::Cleric,    MortalEntityType::Wasp,      MortalEntityType::Wasp,
    MortalEntityType::Jellyfish, MortalEntityType::Electro,  MortalEntityType::Catapult,  MortalEntityType::Bomberman,
};

/// Level 10 reaches the last tier threshold: every skill of the templates works.
constexpr int UNIT_LEVEL = 10;
constexpr float FRAME = 0.05f;

class CombatScenarioTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        App::RegisterGameTypes();
        std::string error;
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
        World::SetFixedFrameDelta(FRAME);
        EventsService::CollectEvents();
        Managers::StatsManager::Init();
        Managers::ArmyManager::Init();
        Services::Provide<IGameService>(&game);
        sequence.MakeCurrent();
        league = TestSupport::BattlefieldTowers::UseLeague(1000);

        GameObject* services = GameObject::Create("Services");
        pools = services->AddComponent<PoolService>();
        Services::Provide<IPoolService>(pools);
        navigation = services->AddComponent<NavigationService>();
        field = TestSupport::TestBattlefield::Build();
        const LayerMask mask(field.navigationMask);
        navigation->Bake({Vantu::NavigationAgentSettings(0, mask), Vantu::NavigationAgentSettings(1, mask)});
        towers = TestSupport::BattlefieldTowers::Place(field, sequence);

        GameEvents::OnSpellDestinated->Subscribe(Handler<ArmyType, MortalEntityType>::Closure(
            1, [this](ArmyType, MortalEntityType type) { ++destinated[type]; }, "CombatScenario"));
    }

    void TearDown() override {
        sequence.ClearCurrent();
        ScenarioTest::TearDown();
    }

    /// A unit of the kind for the side at its tenth level, at `position`.
    Character* Spawn(ArmyType side, MortalEntityType kind, Vector3 position) {
        MortalEntityStats stats = Managers::StatsManager::GetSettings(kind)->Stats;
        stats = StatsExtensions::SetUpgradeLevel(stats, UNIT_LEVEL);
        Managers::CharacterManager::MortalEntityCreateData data(side, kind, stats);
        MortalEntity* made = Managers::CharacterManager::CreateMortalEntity(
            data, [position](MortalEntity* entity) { entity->transform()->SetPosition(position); });
        auto* unit = dynamic_cast<Character*>(made);
        EXPECT_NE(unit, nullptr) << ToString(kind);
        return unit;
    }

    /// Every kind with a unit template in the shipped data, in path order;
    /// the castle's cannon apart (it stands by a tower).
    static std::vector<MortalEntityType> EveryUnitKind() {
        std::vector<MortalEntityType> kinds;
        for (Pool::Poolable* poolable : Resources::LoadAll<Pool::Poolable>("Poolable")) {
            auto* unit = dynamic_cast<Character*>(poolable);
            if (unit == nullptr) continue;
            const MortalEntityType kind = MortalEntityExtensions::GetMortalEntityType(*unit);
            if (kind != MortalEntityType::CastleDefence) kinds.push_back(kind);
        }
        return kinds;
    }

    /// Rows of six, 2.5 apart, the first row at `front` and the next ones
    /// `step` further back.
    template <class Army>
    void Deploy(ArmyType side, const Army& army, float front, float step) {
        for (std::size_t i = 0; i < std::size(army); ++i) {
            const float x = -6.25f + 2.5f * static_cast<float>(i % 6);
            const float z = front + step * static_cast<float>(i / 6);
            Spawn(side, army[i], Vector3(x, 0.0f, z));
        }
    }

    /// The living characters of a side, in army order.
    static std::vector<Character*> Living(ArmyType side) {
        std::vector<Character*> living;
        const auto& armies = Managers::ArmyManager::Armies();
        auto found = armies.find(side);
        if (found == armies.end()) return living;
        for (const Ref<Character>& entry : found->second->AllCharacters()) {
            Character* character = entry.Get();
            if (character != nullptr && character->IsAlive()) living.push_back(character);
        }
        return living;
    }

    /// The middle of a side's living characters (its start point when none is left).
    Vector3 Centre(ArmyType side) const {
        const std::vector<Character*> living = Living(side);
        if (living.empty()) return field.startPoints[side == ArmyType::Player ? 0 : 1];
        Vector3 sum = Vector3::zero();
        for (Character* character : living) sum += character->Position();
        return sum / static_cast<float>(living.size());
    }

    /// The player casts the spell at the point.
    void Cast(MortalEntityType kind, Vector3 point) {
        MortalEntity* made = Managers::CharacterManager::CreateMortalEntity(ArmyType::Player, kind);
        auto* spell = dynamic_cast<SpellEntity*>(made);
        ASSERT_NE(spell, nullptr) << ToString(kind);
        if (auto* meteor = dynamic_cast<MeteorSpell*>(spell)) meteor->SetupToDamageUnits();
        spell->UpdateAim(point);
        spell->ApplySpell(point);
        ++cast;
    }

    /// Every living character of both armies dies; again until none is left
    /// (a death may bring new units). Towers and the totem stand.
    void StrikeDownTheRest() {
        for (int round = 0; round < 10; ++round) {
            int struck = 0;
            for (ArmyType side : {ArmyType::Player, ArmyType::Enemy}) {
                for (Character* character : Living(side)) {
                    character->Die();
                    ++struck;
                }
            }
            if (struck == 0) return;
            World::StepFrames(static_cast<int>(1.0f / FRAME));
        }
        ADD_FAILURE() << "the armies never stopped growing";
    }

    TestSupport::LevelGame game{10};
    TestSupport::TowerBattleSequence sequence;
    std::unique_ptr<LeaderboardConfig> league;
    PoolService* pools = nullptr;
    NavigationService* navigation = nullptr;
    TestSupport::TestBattlefield::Layout field;
    std::array<std::array<Tower*, 2>, 2> towers{};
    std::map<MortalEntityType, int> destinated;
    int cast = 0;
};

}  // namespace

TEST_F(CombatScenarioTest, EveryKindFightsEverySpellLandsAndEveryPooledObjectComesBack) {
    Random::InitState(17);
    const std::vector<MortalEntityType> everyKind = EveryUnitKind();
    ASSERT_GE(everyKind.size(), 20u);
    Deploy(ArmyType::Player, everyKind, -6.0f, -2.5f);
    Spawn(ArmyType::Player, MortalEntityType::CastleDefence, field.towers[0][0] + Vector3(0.0f, 0.0f, 3.0f));
    Deploy(ArmyType::Enemy, ENEMY_ARMY, 6.0f, 2.5f);

    // The spells, two seconds apart from the fourth second on: the harmful
    // ones where the enemy stands, the helpful ones among the player's units.
    struct Timed {
        float at;
        MortalEntityType kind;
        bool onEnemy;
    };
    const Timed SPELLS[] = {
        {4.0f, MortalEntityType::FireballSpell, true},      {6.0f, MortalEntityType::RageSpell, false},
        {8.0f, MortalEntityType::IceRainSpell, true},       {10.0f, MortalEntityType::TotemSpell, false},
        {12.0f, MortalEntityType::MeteorSpell, true},       {14.0f, MortalEntityType::EnergyBottleSpell, false},
        {16.0f, MortalEntityType::ArrowsHeilSpell, true},   {18.0f, MortalEntityType::FireballConsumSpell, true},
    };
    std::size_t next = 0;
    constexpr float LONGEST = 120.0f;
    auto fighting = [this] {
        for (ArmyType side : {ArmyType::Player, ArmyType::Enemy}) {
            if (Living(side).empty() || !sequence.HasTowersAliveByArmy(side)) return false;
        }
        return true;
    };
    while ((fighting() || next < std::size(SPELLS)) && Time::time() < LONGEST) {
        while (next < std::size(SPELLS) && Time::time() >= SPELLS[next].at) {
            const Timed& spell = SPELLS[next++];
            Cast(spell.kind, Centre(spell.onEnemy ? ArmyType::Enemy : ArmyType::Player));
        }
        World::Step();
    }
    EXPECT_LT(Time::time(), LONGEST) << "one side wins within two minutes: the other's army or towers are gone";
    EXPECT_EQ(cast, 8);

    StrikeDownTheRest();
    // The dead sink (2.5 s), the ice rain returns 7 s after its cast, the burning patches burn out.
    World::StepFrames(static_cast<int>(12.0f / FRAME));

    // The shots at a point land there; the ice rain's five passes each land.
    const std::map<MortalEntityType, int> LANDED = {
        {MortalEntityType::FireballSpell, 1}, {MortalEntityType::MeteorSpell, 1},
        {MortalEntityType::FireballConsumSpell, 1}, {MortalEntityType::TotemSpell, 1},
        {MortalEntityType::IceRainSpell, 5}};
    EXPECT_EQ(destinated, LANDED);

    int pooled = 0, shots = 0;
    for (Pool::Poolable* poolable : Resources::LoadAll<Pool::Poolable>("Poolable")) {
        Pool* pool = pools->FindPool(std::type_index(typeid(*poolable)));
        // A bar is out for as long as the entity it follows stands (the towers).
        if (pool == nullptr || dynamic_cast<Entities::Bars::Bar*>(poolable) != nullptr) continue;
        ++pooled;
        if (dynamic_cast<Projectile*>(poolable) != nullptr) ++shots;
        const std::string name = poolable->gameObject()->name();
        // The raised totem stands on the field until it is struck down, like the towers.
        const int standing = name == "TotemObstacle" ? 1 : 0;
        EXPECT_EQ(pool->TakenCount(), standing) << name << " is back in its pool";
    }
    EXPECT_GE(shots, 10) << "many kinds of shot flew";
    EXPECT_GT(pooled, 40) << "the units, their shots, the effects and the spells all came from pools";
}
