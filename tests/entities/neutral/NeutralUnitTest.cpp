/*
 * Breaks crates of neutral units and checks the units that come out, their side, places and
 * energy, and the events and effects that go with them. The fixture records captures and created
 * units through game events, so a test can count what one blow produced. Crates are described by
 * template text, and the units come from the knight pool that SetUp prepares. Separate tests cover
 * what a crate does on its first frame and how it recovers when it is enabled again.
 */
#include "entities/neutral/NeutralUnit.h"

#include "core/app/LevelSequence.h"
#include "entities/units/Knight.h"

#include "tests/entities/neutral/NeutralTestWorld.h"
#include "tests/support/BattlefieldTowers.h"

#include <engine/ui/Text.h>
#include <engine/ui/UITypes.h>

#include <cmath>
#include <string>
#include <vector>

using namespace NeutralTests;

namespace {

/// The level's battle sequence, noting the neutral unit kinds it is told of.
class KindsSequence : public TestSupport::TowerBattleSequence {
public:
    void RegisterNeutralUnityType(MortalEntityType type) override { neutralKinds.push_back(type); }
    std::vector<MortalEntityType> neutralKinds;
};

class NeutralUnitTest : public NeutralWorldTest {
protected:
    void SetUp() override {
        NeutralWorldTest::SetUp();
        pools.AddUnitTemplate<Knight>("GroundUnit");
        GameEvents::OnNeutralUnitCapturedByArmy->Subscribe(Handler<NeutralEntity*, ArmyType>::Closure(
            ++_token, [this](NeutralEntity* crate, ArmyType side) { captures.emplace_back(crate, side); }, "Recorder"));
        GameEvents::OnMortalEntityCreated->Subscribe(Handler<MortalEntity*>::Closure(
            ++_token, [this](MortalEntity* entity) { created.push_back(entity); }, "Recorder"));
    }

    static std::string CrateFields(int count, bool playDestroyParticles) {
        // The unit kind is written as the number behind the enum, because these fields become
        // template text.
        return "\"_unitType\": " + std::to_string(static_cast<int>(MortalEntityType::Knight)) +
               ", \"_unitCount\": " + std::to_string(count) +
               ", \"_playDestroyParticles\": " + (playDestroyParticles ? "true" : "false");
    }

    std::vector<std::pair<NeutralEntity*, ArmyType>> captures;
    std::vector<MortalEntity*> created;
};

TEST_F(NeutralUnitTest, TheCratesUnitsComeOutForTheBreakersSideOnTheCrateAndPayNoEnergy) {
    struct Case {
        int count;
        bool playDestroyParticles;
    };
    float x = 0.0f;
    for (const Case& c : {Case{1, true}, Case{3, true}, Case{3, false}}) {
        SCOPED_TRACE(std::to_string(c.count) + (c.playDestroyParticles ? " with" : " without") + " the effect");
        captures.clear();
        // The list is emptied before the crate and the breaker are placed. The exact count checked
        // after the blow therefore also requires that placing those two does not announce a
        // created unit.
        created.clear();
        // The crate stands 0.75 above the ground, so a unit put at height 0 would fail the height
        // check.
        const Vector3 where(x += 5.0f, 0.75f, 8.0f);
        // Effects from earlier cases may still be out, so the number before the blow is kept and
        // only the difference is checked: 1 with the effect, 0 without.
        const int capturesShown = static_cast<int>(TakenPositions<CaptureUnitBoxParticles>().size());
        auto* crate = PlaceNeutral<NeutralUnit>("NeutralUnit", where, CrateFields(c.count, c.playDestroyParticles));
        ASSERT_NE(crate, nullptr);
        Knight* breaker = Place<Knight>(ArmyType::Enemy, where + Vector3(0, 0, -3));

        Strike(crate, breaker, 150.0f);

        ASSERT_EQ(created.size(), static_cast<std::size_t>(c.count));
        for (MortalEntity* unit : created) {
            ASSERT_NE(dynamic_cast<Knight*>(unit), nullptr);
            EXPECT_EQ(ListedCount(ArmyType::Enemy, unit), 1);
            const Vector3 at = unit->Position();
            EXPECT_FLOAT_EQ(at.y, where.y) << "at the crate's height";
            if (c.count == 1) {
                EXPECT_EQ(at, where) << "a single unit lands exactly on the crate";
            } else {
                // Only the distance along the ground counts, as the height is checked above. The
                // small extra allows for rounding when a unit lands right on the edge of the
                // radius.
                EXPECT_LE(std::hypot(at.x - where.x, at.z - where.z), NeutralUnit::SPREAD_RADIUS + 1e-5f);
            }
            // The unit carries a single modifier, which multiplies energy by 0, so whatever it
            // would otherwise be worth comes to nothing.
            const auto& modifiers = unit->EntityData.LinkedModifiers();
            ASSERT_EQ(modifiers.size(), 1u);
            EXPECT_EQ(modifiers[0]->Name, ModifierParameterType::Energy);
            EXPECT_EQ(modifiers[0]->Type, ModifierApplyType::Multiply);
            EXPECT_FLOAT_EQ(modifiers[0]->Value, 0.0f);
        }
        if (c.count > 1) {
            EXPECT_NE(created[0]->Position(), created[1]->Position()) << "spread, not stacked";
        }
        EXPECT_EQ(captures, (std::vector<std::pair<NeutralEntity*, ArmyType>>{{crate, ArmyType::Enemy}}));
        EXPECT_FALSE(crate->Collider()->enabled());
        const std::vector<Vector3> shown = TakenPositions<CaptureUnitBoxParticles>();
        EXPECT_EQ(static_cast<int>(shown.size()), capturesShown + (c.playDestroyParticles ? 1 : 0));
        if (c.playDestroyParticles && !shown.empty()) {
            EXPECT_EQ(shown.back(), where);
        }
    }
}

TEST_F(NeutralUnitTest, BeforeItsFirstFrameTheCrateTellsTheLevelItsUnitKindAndShowsTheCount) {
    // The UI types must be registered before the template is loaded, because its text names a Text
    // component and refers to it.
    RegisterEngineUITypes();
    KindsSequence sequence;
    // The sequence is listening before the crate is placed, so the empty list below means that
    // placing alone reports nothing; the report comes with the first step.
    LevelSequence::SetInstance(&sequence);
    auto* crate = PlaceNeutral<NeutralUnit>("NeutralUnit", Vector3(0, 0, 5), CrateFields(3, true) +
                                                R"(, "_unitCountText": {"ref": "Count", "type": "Text"})",
                                            R"([{"name": "Count", "components": [{"type": "Text"}]}])");
    ASSERT_NE(crate, nullptr);
    EXPECT_TRUE(sequence.neutralKinds.empty());

    World::Step();

    EXPECT_EQ(sequence.neutralKinds, (std::vector<MortalEntityType>{MortalEntityType::Knight}));
    EXPECT_EQ(crate->GetComponentInChildren<Text>()->text(), "3");
    LevelSequence::ClearInstance(&sequence);
}

TEST_F(NeutralUnitTest, ACrateEnabledAgainCanBeBrokenAgain) {
    auto* crate = PlaceNeutral<NeutralUnit>("NeutralUnit", Vector3(0, 0, 5), CrateFields(1, false));
    ASSERT_NE(crate, nullptr);
    Knight* breaker = Place<Knight>(ArmyType::Player, Vector3(0, 0, 2));
    Strike(crate, breaker, 150.0f);
    // Breaking had switched the crate's collider off. The strikes call Hit directly and do not
    // pass through it, so the collider is checked by itself.
    crate->gameObject()->SetActive(true);

    EXPECT_TRUE(crate->Collider()->enabled());
    Strike(crate, breaker, 150.0f);
    // Neither list is cleared between the breakings: a crate of one unit broken twice gives two
    // units and two captures.
    EXPECT_EQ(created.size(), 2u);
    EXPECT_EQ(captures.size(), 2u);
}

}  // namespace
