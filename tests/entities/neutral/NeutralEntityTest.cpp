/*
 * Checks what happens when a neutral object is broken or switched on again, and what a marker that
 * cannot die does under blows. A probe class and two event handlers write into one shared log,
 * which turns the order of the kill into a list of lines to compare. The other tests use energy
 * crystals, because the energy of each side shows who was paid and how often. Blows go straight to
 * the target's Hit, so most results can be read without stepping the world.
 */
#include "entities/neutral/NeutralEnergy.h"
#include "entities/neutral/NeutralEntity.h"
#include "entities/neutral/NullEntity.h"
#include "entities/units/Knight.h"

#include "tests/entities/neutral/NeutralTestWorld.h"

#include <string>
#include <vector>

using namespace NeutralTests;

namespace {

/// A neutral object whose prize is a line in the shared log, with the side it went to.
class PrizeProbe : public NeutralEntity {
public:
    using NeutralEntity::OnKilledBy;
    // One static log serves the probe and the handlers, which capture nothing and so could not
    // reach a log held by the fixture. It outlives each test, which is why SetUp empties it.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    std::vector<std::pair<MortalEntity*, ArmyType>> prizes;

protected:
    void OnKilledBy(MortalEntity* killedBy, ArmyType killedByArmy) override {
        prizes.emplace_back(killedBy, killedByArmy);
        // The active flag is read at the moment of the call, so the line tells whether the object
        // had already been switched off when the prize was paid.
        Log().push_back(std::string("prize, ") + (gameObject()->activeSelf() ? "still shown" : "put away"));
    }
};

class NeutralEntityTest : public NeutralWorldTest {
protected:
    void SetUp() override {
        NeutralWorldTest::SetUp();
        PrizeProbe::Log().clear();
        GameEvents::OnNeutralEntityKilled->Subscribe(Handler<NeutralEntity*, MortalEntity*>::Closure(
            ++_token,
            [](NeutralEntity* killed, MortalEntity*) {
                PrizeProbe::Log().push_back(std::string("announced, ") +
                                            (killed->gameObject()->activeSelf() ? "still shown" : "put away"));
            },
            "Recorder"));
        GameEvents::OnMortalEntityKilled->Subscribe(Handler<MortalEntity*, MortalEntity*>::Closure(
            ++_token, [](MortalEntity*, MortalEntity*) { PrizeProbe::Log().push_back("mortal kill steps"); },
            "Recorder"));
    }
};

TEST_F(NeutralEntityTest, AKillPutsThePlacedObjectAwayInItsPlaceAnnouncesItPaysThePrizeThenRunsTheKillSteps) {
    GameObject* level = GameObject::Create("Level");
    GameObject* object = GameObject::Create("Crystal");
    object->transform()->SetParent(level->transform());
    object->transform()->SetPosition(Vector3(3, 0, 4));
    auto* neutral = object->AddComponent<PrizeProbe>();
    ASSERT_EQ(ListedCount(ArmyType::Neutral, neutral), 1) << "on the Neutral side from its enabling";
    ASSERT_FLOAT_EQ(neutral->EntityData.CurrentHitPoints, NeutralEntity::DEFAULT_START_HIT_POINTS);
    Knight* knight = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0));

    // The two blows straddle the starting hit points: 60 leaves the object alive with an empty
    // log, 120 in total breaks it.
    Strike(neutral, knight, 60.0f);
    EXPECT_TRUE(neutral->IsAlive());
    EXPECT_TRUE(PrizeProbe::Log().empty());
    Strike(neutral, knight, 60.0f);

    // Each step logs one line, so this single comparison fixes the order and also that no step ran
    // twice.
    EXPECT_EQ(PrizeProbe::Log(), (std::vector<std::string>{"announced, put away", "prize, put away", "mortal kill steps"}));
    ASSERT_EQ(neutral->prizes.size(), 1u);
    EXPECT_EQ(neutral->prizes[0], (std::pair<MortalEntity*, ArmyType>{knight, ArmyType::Player}));
    EXPECT_FALSE(neutral->IsAlive());
    EXPECT_EQ(ListedCount(ArmyType::Neutral, neutral), 0);
    EXPECT_EQ(object->transform()->parent(), level->transform()) << "a placed object belongs to no pool";
    EXPECT_EQ(object->transform()->position(), Vector3(3, 0, 4));

    // The object is already dead and switched off, but Strike calls Hit directly and still reaches
    // it. A dead object must ignore the blow, or the prize would be paid again.
    Strike(neutral, knight, 60.0f);
    EXPECT_EQ(neutral->prizes.size(), 1u) << "paid once";
}

TEST_F(NeutralEntityTest, ThePrizeGoesToTheBlowsSideWhenItsSenderCameBackForTheOtherSideBeforeTheKill) {
    pools.AddUnitTemplate<Knight>("GroundUnit");
    struct Case {
        ArmyType blowSide;
        bool cloud;
    };
    for (const Case& c : {Case{ArmyType::Player, true}, Case{ArmyType::Enemy, false}}) {
        const ArmyType otherSide = ArmyExtensions::GetOpponent(c.blowSide);
        SCOPED_TRACE(ToString(c.blowSide));
        DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 0.0f, 0.0f);
        DrawEnergyManager::SetCurrentEnergy(ArmyType::Enemy, 0.0f, 0.0f);
        screen.clouds.clear();
        auto* crystal = PlaceNeutral<NeutralEnergy>("NeutralEnergy", Vector3(0, 0, 5));
        Knight* knight = Spawn<Knight>(c.blowSide, Vector3(0, 0, 3));
        // A projectile in flight: the blow is made now and lands later.
        auto inFlight = std::make_shared<AttackCommand>(knight, 1.0f, 500.0f);
        // The command was made while the knight was on blowSide, and the knight changes sides
        // before the blow lands. The payment must follow the side the command was made for:
        // reading the knight's side on landing would pay otherSide 10 and, in the first case, show
        // no cloud.
        knight->ReturnToPool();
        ASSERT_EQ(Spawn<Knight>(otherSide, Vector3(0, 0, 3)), knight) << "the same object, now the other side's";

        crystal->Hit(*inFlight);

        EXPECT_FALSE(crystal->IsAlive());
        EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(c.blowSide), 10.0f);
        EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(otherSide), 0.0f);
        EXPECT_EQ(screen.clouds.size(), c.cloud ? 1u : 0u);
        // The knight goes back so that the next case can spawn it for the opposite side.
        knight->ReturnToPool();
    }
}

TEST_F(NeutralEntityTest, EnablingItAgainRegistersItOnceMoreAtFullHealth) {
    auto* crystal = PlaceNeutral<NeutralEnergy>("NeutralEnergy", Vector3(0, 0, 5), R"("_startHitPoints": 250)");
    ASSERT_NE(crystal, nullptr);
    Knight* knight = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(crystal->EntityData.MaxHitPoints(), 250.0f);

    // Switched off and on by level logic without being broken.
    Strike(crystal, knight, 100.0f);
    // The blow has left 150 of 250 hit points. Switching off and on must restore all 250 and must
    // take the old listing away before adding the new one, or the count would be 2.
    crystal->gameObject()->SetActive(false);
    crystal->gameObject()->SetActive(true);
    EXPECT_EQ(ListedCount(ArmyType::Neutral, crystal), 1) << "never listed twice";
    EXPECT_FLOAT_EQ(crystal->EntityData.CurrentHitPoints, 250.0f);

    // Broken, then brought back.
    Strike(crystal, knight, 250.0f);
    ASSERT_FALSE(crystal->gameObject()->activeSelf());
    crystal->gameObject()->SetActive(true);
    EXPECT_TRUE(crystal->IsAlive());
    EXPECT_EQ(ListedCount(ArmyType::Neutral, crystal), 1);
    EXPECT_FLOAT_EQ(crystal->EntityData.CurrentHitPoints, 250.0f);
    // Exactly one reward so far: the breaking paid 10, while switching the crystal off and on paid
    // nothing.
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), 10.0f);

    Strike(crystal, knight, 250.0f);
    EXPECT_FALSE(crystal->IsAlive());
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), 20.0f) << "each breaking pays";
}

TEST_F(NeutralEntityTest, ANullEntityOutlivesEveryBlowAndNeverLooksForTargets) {
    pools.AddUnitTemplate<Knight>("GroundUnit");
    Knight* enemy = Spawn<Knight>(ArmyType::Enemy, Vector3(1, 0, 0));
    // The enemy stands one unit away, so a marker that did search would have something to find.
    auto* marker = Place<NullEntity>(ArmyType::Player, Vector3(0, 0, 0), FighterStats(10.0f));

    Strike(marker, enemy, 1000.0f);
    Strike(marker, enemy, 1000.0f);
    marker->FindTargets();
    World::StepSeconds(1.0f);

    EXPECT_TRUE(marker->IsAlive());
    // BaseIsAlive shows that the blows did count against the hit points; only IsAlive answers
    // differently, and no kill was announced either.
    EXPECT_FALSE(marker->BaseIsAlive()) << "its data took the blows";
    EXPECT_TRUE(kills.empty());
    EXPECT_TRUE(marker->NearTargets().empty());
    EXPECT_EQ(marker->CurrentTargetForAttack(), nullptr);
    EXPECT_LT(marker->GetHitDelay(), 0.0f);
}

}  // namespace
