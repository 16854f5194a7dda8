// A battle without UI or movement: two small armies created through the
// creation service face each other, find their targets, fight on their
// intervals, die, are reported and go back to their pools.
#include "core/events/GameEvents.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/units/Archer.h"
#include "entities/units/Knight.h"
#include "entities/units/MortalEntitySettings.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/core/Ref.h>
#include <engine/loop/Time.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace MortalTests;

namespace {

// Records what the game's global events and each unit's own callbacks say during a fight between
// two small armies, then checks that record once the fight is over. SetUp subscribes recorders to
// the global events; Create adds recorders to the unit it makes and notes its side and attack
// interval. All lists and maps key units by instance id, so the checks can join them afterwards.
// The order of `reports` carries meaning, because the death check reads neighbouring entries. The
// world must first be stepped until the dead are back in their pools.
struct Report {
    std::string what;
    InstanceId entity;
    InstanceId other;
};

class BattleScenarioTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        pools.AddUnitTemplate<Knight>("GroundUnit");
        pools.AddUnitTemplate<Archer>("GroundUnit");
        Listen("Died", GameEvents::OnMortalEntityDied);
        Listen("Killed", GameEvents::OnMortalEntityKilled);
        Listen("PlayerKilled", GameEvents::OnPlayerEntityKilled);
        Listen("EnemyKilled", GameEvents::OnEnemyEntityKilled);
        GameEvents::OnMortalEntityAttackStarted->Subscribe(Handler<MortalEntity*>::Closure(
            ++_token, [this](MortalEntity* entity) { starts[entity->GetInstanceID()].push_back(Time::time()); },
            "recorder"));
        // Damage goes into the same list as the deaths and kills, so that ExpectDeathReported can
        // see where the killing blow falls between them.
        GameEvents::OnMortalEntityDamageReceived->Subscribe(Handler<MortalEntity*, float>::Closure(
            ++_token, [this](MortalEntity* entity, float) { reports.push_back({"Damage", entity->GetInstanceID(), 0}); },
            "recorder"));
    }

    // The lambda keeps the bare pointer `what`, so the text must outlive the subscription; the
    // string literals passed by SetUp do. The event's type picks between this overload and the
    // next.
    void Listen(const char* what, VEvent<MortalEntity*>* event) {
        event->Subscribe(Handler<MortalEntity*>::Closure(
            ++_token, [this, what](MortalEntity* entity) { reports.push_back({what, entity->GetInstanceID(), 0}); },
            "recorder"));
    }
    void Listen(const char* what, VEvent<MortalEntity*, MortalEntity*>* event) {
        event->Subscribe(Handler<MortalEntity*, MortalEntity*>::Closure(
            ++_token,
            [this, what](MortalEntity* entity, MortalEntity* killer) {
                // `other` holds the killer here, while it is 0 in reports from events that name a
                // single entity.
                reports.push_back({what, entity->GetInstanceID(), killer->GetInstanceID()});
            },
            "recorder"));
    }

    template <class T>
    MortalEntity* Create(ArmyType side, Vector3 position) {
        const MortalEntityType kind = KindOf<T>();
        Managers::CharacterManager::MortalEntityCreateData data(side, kind,
                                                                Managers::StatsManager::GetSettings(kind)->Stats);
        MortalEntity* entity = Managers::CharacterManager::CreateMortalEntity(
            data, [position](MortalEntity* made) { made->transform()->SetPosition(position); });
        // This event belongs to the unit, not to GameEvents, so units made in some other way leave
        // no "Returned" report.
        entity->OnReturnedToPoolEvent += Handler<MortalEntity*>::Closure(
            ++_token, [this](MortalEntity* returned) { reports.push_back({"Returned", returned->GetInstanceID(), 0}); },
            "recorder");
        entity->OnDamageReceivedFrom += Handler<float, MortalEntity*>::Closure(
            ++_token, [this, entity](float damage, MortalEntity* sender) {
                received[entity->GetInstanceID()] += damage;
                // The sender's power and hit delay are read as the blow lands, so the checks at
                // the end compare with the values of that moment. The last field asks whether the
                // victim is dead by now, which marks the blow as lethal.
                blows.push_back({damage, sender->GetDamage(), Time::time(), sender->GetInstanceID(),
                                 sender->HitDelay(), !entity->IsAlive()});
            },
            "recorder");
        sides[entity->GetInstanceID()] = side;
        // Filled together with `sides`, so an id found in one map is in the other too.
        attackTimes[entity->GetInstanceID()] = entity->EntityData.CurrentStats.AttackInfo.AttackTime;
        return entity;
    }

    // Throws for an id that Create did not make; callers check `sides` first.
    float AttackTimeOf(InstanceId id) const { return attackTimes.at(id); }

    /// The reports about one entity, damage reports included.
    std::vector<std::string> ReportsOf(InstanceId id) const {
        std::vector<std::string> of;
        for (const Report& report : reports) {
            if (report.entity == id) of.push_back(report.what);
        }
        return of;
    }
    /// Its death reports in order: the killing blow between the death and
    /// the kill, the side's kill, then the return to the pool last.
    void ExpectDeathReported(MortalEntity* unit, const char* sideKilled) {
        std::vector<std::string> of = ReportsOf(unit->GetInstanceID());
        auto killed = std::find(of.begin(), of.end(), "Killed");
        // A failed ASSERT in this helper leaves only the helper; the calling test goes on with its
        // next unit.
        ASSERT_NE(killed, of.end());
        const auto at = killed - of.begin();
        // Keeps at - 2 and at - 1 inside the list. For Damage, Died, Damage, Killed, EnemyKilled,
        // Returned, `at` is 3 and the entries read are 1, 2 and 4.
        ASSERT_GE(at, 2);
        EXPECT_EQ(of[at - 2], "Died");
        EXPECT_EQ(of[at - 1], "Damage");
        ASSERT_LT(at + 1, static_cast<long>(of.size()));
        EXPECT_EQ(of[at + 1], sideKilled);
        EXPECT_EQ(of.back(), "Returned");
        EXPECT_EQ(std::count(of.begin(), of.end(), "Died"), 1);
    }

    // Reports of all units mixed, in order of arrival; ReportsOf filters them and keeps that
    // order.
    std::vector<Report> reports;
    std::map<InstanceId, float> received;
    std::map<InstanceId, ArmyType> sides;
    std::map<InstanceId, float> attackTimes;
    struct Blow {
        float damage;
        float senderPower;
        float time;
        InstanceId sender;
        float senderHitDelay;
        bool lethal;
    };
    // Times at which each attacker began an attack, oldest first, by its id.
    std::map<InstanceId, std::vector<float>> starts;
    std::vector<Blow> blows;
    std::uintptr_t _token = 0;
};

// Five player units against three enemies, so the player side is expected to win.
TEST_F(BattleScenarioTest, TwoArmiesFightUntilOneIsGoneAndEveryDeadUnitIsReportedAndPooled) {
    // Knights stand in reach of the enemy knights only; archers reach everybody.
    std::vector<MortalEntity*> player, enemy;
    for (int i = 0; i < 3; ++i) player.push_back(Create<Knight>(ArmyType::Player, Vector3(-0.8f, 0, 1.5f * i)));
    for (int i = 0; i < 2; ++i) player.push_back(Create<Archer>(ArmyType::Player, Vector3(-2.5f, 0, 1.5f * i + 0.7f)));
    for (int i = 0; i < 2; ++i) enemy.push_back(Create<Knight>(ArmyType::Enemy, Vector3(0.8f, 0, 1.5f * i)));
    enemy.push_back(Create<Archer>(ArmyType::Enemy, Vector3(2.5f, 0, 1.5f)));
    ArmyController* enemyArmy = ArmyExtensions::GetArmyController(ArmyType::Enemy);
    ArmyController* playerArmy = ArmyExtensions::GetArmyController(ArmyType::Player);
    // Without this check an enemy army that was never filled would end the wait below at once.
    ASSERT_EQ(enemyArmy->AllEntities().size(), 3u);

    // The limit is in frames: 60 * 120 is two minutes at 60 frames a second.
    StepUntil([&] { return enemyArmy->AllEntities().empty(); }, 60 * 120);
    // The last dead lie 1.5 s, sink for 1 s, then go back to their pools.
    for (int i = 0; i < 60 * 3; ++i) World::Step();
    ASSERT_TRUE(enemyArmy->AllEntities().empty()) << "the larger army wins within two minutes";
    EXPECT_FALSE(playerArmy->AllEntities().empty());

    for (MortalEntity* unit : enemy) {
        EXPECT_FALSE(unit->gameObject()->activeSelf()) << "back in its pool";
        ExpectDeathReported(unit, "EnemyKilled");
        EXPECT_FLOAT_EQ(received[unit->GetInstanceID()], unit->EntityData.MaxHitPoints())
            << "blows add up to the health it had, overkill excluded";
    }
    for (const Report& report : reports) {
        if (report.what == "Killed") {
            EXPECT_NE(sides[report.entity], sides[report.other]) << "killed by the other side";
        }
    }
    // Unit against unit: the sender's current power, all of it, except
    // that a killing blow counts only what was left.
    for (const Blow& blow : blows) {
        // A blow of power 10 on a unit with 4 left counts 4, so a lethal blow has only an upper
        // bound.
        if (blow.lethal) {
            EXPECT_LE(blow.damage, blow.senderPower);
        } else {
            EXPECT_FLOAT_EQ(blow.damage, blow.senderPower);
        }
    }
    // Each attacker starts at most once per interval, and every blow lands
    // its hit delay plus one frame after one of its sender's starts.
    const float frame = 1.0f / 60.0f;
    for (const auto& [id, times] : starts) {
        // An attacker not made by Create gets an interval of 0, which leaves only the check that
        // its times do not run backwards.
        const float interval = sides.count(id) != 0 ? AttackTimeOf(id) : 0.0f;
        // Half a frame of slack absorbs rounding in the summed time. With an interval of 1 s a gap
        // of 0.992 passes, but one a whole frame short, 0.983, fails.
        for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], interval - frame / 2);
    }
    for (const Blow& blow : blows) {
        // A sender without a recorded start gets an empty list here, so its blow fails the check
        // below.
        const std::vector<float>& from = starts[blow.sender];
        const bool onTime = std::any_of(from.begin(), from.end(), [&](float start) {
            // For a hit delay of 0.5 s the blow is expected 0.517 s after the start and accepted
            // from about 0.500 to 0.533, a frame to either side.
            return std::abs(blow.time - start - (blow.senderHitDelay + frame)) <= frame * 1.01f;
        });
        EXPECT_TRUE(onTime) << "a blow at " << blow.time << " follows no start by the hit delay and a frame";
    }
    const int alivePlayers = static_cast<int>(playerArmy->AllEntities().size());
    // The pools are per unit type and serve both sides, so the sum matches only if the enemy's
    // units are all back as well.
    EXPECT_EQ(pools.PoolOf<Knight>()->TakenCount() + pools.PoolOf<Archer>()->TakenCount(), alivePlayers)
        << "only the living are out of their pools";
    for (MortalEntity* unit : player) {
        if (!unit->IsAlive()) ExpectDeathReported(unit, "PlayerKilled");
    }
}

}  // namespace
