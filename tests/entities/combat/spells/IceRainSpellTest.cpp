/*
 * Lets one ice rain run from cast to return and timestamps what it raises on the way. Two global
 * attack events are filtered down to this spell and collected as times, while the victim's own hit
 * event records whether feedback was hidden. The timeline is then compared with the cast time:
 * passes at 1 to 5 s, completion with the last pass, return at 7 s.
 */
#include "entities/combat/spells/IceRainSpell.h"

#include "entities/combat/AttackCommand.h"

#include "tests/entities/combat/spells/SpellWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace SpellTests;

namespace {

class IceRainSpellTest : public SpellWorldTest {
protected:
    void SetUp() override {
        SpellWorldTest::SetUp();
        // Each shard falls 10 at speed 10: it lands a second after its pass starts.
        AddSpell<IceRainSpell>(AddProjectile<SpellIceRain>(10.0f), 10.0f, true);
    }

    /// Times of `event` raised for the spell, from now on.
    void Times(VEvent<MortalEntity*>* event, std::vector<float>& into) {
        // The handler keeps a reference to the list it fills and reads the spell member only when
        // the event is raised. It can therefore be subscribed before the cast, but the list has to
        // outlive the subscription, which is why the lists are members.
        event->Subscribe(Handler<MortalEntity*>::Closure(
            ++_token, [this, &into](MortalEntity* raised) { if (raised == spell) into.push_back(Time::time()); },
            "IceRainSpellTest"));
    }

    MortalEntity* spell = nullptr;
    std::vector<float> passes;
    std::vector<float> completions;
    std::vector<bool> feedbackHidden;
};

TEST_F(IceRainSpellTest, MakesFiveHitPassesOverFiveSecondsAndReturnsTwoSecondsAfterTheLast) {
    MortalEntity* victim = Bystander(ArmyType::Enemy, Vector3(1, 0, 0));
    victim->OnHited += Handler<Vector3, AttackCommand*>::Closure(
        ++_token, [this](Vector3, AttackCommand* command) { feedbackHidden.push_back(command->HideDamageFeedback); },
        "IceRainSpellTest");
    Times(GameEvents::OnMortalEntityDestinationAttackCompleted, passes);
    Times(GameEvents::OnMortalEntityAttackCompleted, completions);
    auto* rain = Cast<IceRainSpell>(ArmyType::Player, Vector3(0, 0, 0), 30.0f);
    // Until this is set the filter compares against null, so it has to be in place before
    // ApplySpell starts the attack.
    spell = rain;
    const float castTime = Time::time();
    rain->ApplySpell(Vector3(0, 0, 0));
    StepUntil([&] { return Taken<IceRainSpell>() == 0; }, 9 * 60);
    const float returnedAt = Time::time();

    ASSERT_EQ(passes.size(), 5u) << "one destination hit per pass";
    for (std::size_t i = 0; i < passes.size(); ++i) {
        // Pass i lands at 1 + i seconds: the first after its one-second fall, the fifth (i = 4) at
        // 5 s.
        EXPECT_NEAR(passes[i] - castTime, 1.0f + static_cast<float>(i), 0.1f) << "pass " << i;
    }
    ASSERT_EQ(BlowsOf(victim).size(), 5u);
    for (const Blow& blow : BlowsOf(victim)) EXPECT_FLOAT_EQ(blow.damage, 30.0f) << "its own power, unscaled";
    EXPECT_EQ(feedbackHidden, std::vector<bool>(5, true));
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_NEAR(completions[0] - castTime, 5.0f, 0.1f);
    EXPECT_NEAR(returnedAt - castTime, 7.0f, 0.1f);
    EXPECT_EQ(EventNames(), std::vector<std::string>(5, "Spell:IceRainSpell"));
    EXPECT_FALSE(IsListedWith(rain, ArmyType::Player));
    // The shards and particles are separate pooled objects and get another second to go back after
    // the spell.
    World::StepSeconds(1.0f);
    EXPECT_EQ(Taken<SpellIceRain>(), 0);
    EXPECT_EQ(Taken<SpellIceRainParticles>(), 0);
}

}  // namespace
