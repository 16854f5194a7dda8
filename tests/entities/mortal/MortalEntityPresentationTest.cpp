/*
 * Checks what an entity shows: damage and death colours, particles, health and timer bars, level
 * badges and its scale. SetUp gives the knight template a model with two renderers and fills the
 * pools with bars that have an image, and the tests then place entities and step the world. Many
 * of these visuals change only when a frame runs, so a step often stands between an action and its
 * check. Bars, badges and particles come from pools, so a finished one is inactive and may later
 * serve another entity.
 */
#include "entities/mortal/MortalEntity.h"

#include "entities/bars/HealthBar.h"
#include "entities/bars/TimerBar.h"
#include "entities/bars/UnitLevelBadge.h"
#include "entities/combat/AttackCommand.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/EffectTypes.h"
#include "entities/framework/CharacterManager.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/CombatZoneWorld.h"

#include <engine/core/GameObject.h>
#include <engine/core/Object.h>
#include <engine/loop/World.h>
#include <engine/render/RenderTypes.h>
#include <engine/render/Renderer.h>
#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/Image.h>
#include <engine/ui/UITypes.h>

using namespace CombatZoneTests;

namespace {

/// A bar of kind `Kind` whose visible part is set by the test.
template <class Kind>
class BackedBar : public Kind {
public:
    // The visible part is not reachable from outside, so a derived class sets it. The "this->" is
    // needed because the base depends on the template parameter.
    void Back(Graphic* background) { this->_background = background; }
};
using BackedEnemyHealthBar = BackedBar<Bars::EnemyHealthBar2D>;
using BackedTimerBar = BackedBar<Bars::TimerBar2D>;

/// Knights whose model is one child with two renderers; flashes last 0.2 s
/// at full strength (a constant curve, so an uncleared flash shows).
class MortalEntityPresentationTest : public CombatZoneWorldTest {
protected:
    void SetUp() override {
        CombatZoneWorldTest::SetUp();
        RegisterEffectTypes();
        RegisterEngineRenderTypes();
        RegisterEngineUITypes();
        pools.AddTemplate<AcidParticle>();
        // This is the object the pool copies from, so the model must be attached before a test
        // places its first knight.
        auto* reference = dynamic_cast<Knight*>(pools.PoolOf<Knight>()->Reference());
        GameObject* visual = GameObject::Create("Visual");
        visual->transform()->SetParent(reference->transform(), false);
        for (const char* part : {"Body", "Head"}) {
            GameObject* piece = GameObject::Create(part);
            piece->transform()->SetParent(visual->transform(), false);
            piece->AddComponent<MeshRenderer>();
        }
        AddBackedBar<Bars::EnemyHealthBar2D, BackedEnemyHealthBar>("BackedEnemyHealthBar");
        AddBackedBar<Bars::TimerBar2D, BackedTimerBar>("BackedTimerBar");
        Configs::Get<GameConfig>()->UnitsDamageColorCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
        // Short enough for the flash test, which works with pauses of 0.05 s and 0.1 s against
        // this length.
        Configs::Get<GameConfig>()->UnitsDamageColorTime = 0.2f;
    }

    /// The pool of `Kind` over a bar with an image as its visible part.
    template <class Kind, class Backed>
    void AddBackedBar(const char* name) {
        TypeRegistry::RegisterComponent<Backed>(name);
        // The root is dormant while it is assembled, so the bar gets its background before it
        // comes into use.
        GameObject* root = World::CreateDormant(name);
        auto* bar = root->AddComponent<Backed>();
        GameObject* background = GameObject::Create("Background");
        background->transform()->SetParent(root->transform(), false);
        bar->Back(background->AddComponent<Image>());
        // Registered under the plain kind and not the derived one, so a request for that kind is
        // answered with a bar that has an image.
        pools.AddTemplate(typeid(Kind), bar);
    }

    // Reads the last renderer while DieLerp reads the first, so a colour given to only one of the
    // two would be noticed.
    static float DamageLerp(const MortalEntity* entity) {
        return entity->MeshRenderers().back()->propertyBlock().GetFloat(MortalEntity::MATERIAL_DAMAGE_LERP_FLOAT);
    }
    static float DieLerp(const MortalEntity* entity) {
        return entity->MeshRenderers().front()->propertyBlock().GetFloat(MortalEntity::MATERIAL_DIE_LERP_FLOAT);
    }
    // Turns the time into whole frames at 60 a second, so 0.05 s is 3 steps. Adding 0.5 rounds to
    // the nearest frame in case the product falls just short of a whole number.
    void StepSeconds(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) World::Step();
    }
};

TEST_F(MortalEntityPresentationTest, HitsRestartOneFlashAndADyingEntityKeepsItsColours) {
    MortalEntity* striker = Bystander(ArmyType::Player, Vector3(0, 0, 0));
    MortalEntity* knight = Bystander(ArmyType::Enemy, Vector3(1, 0, 0));
    ASSERT_EQ(knight->MeshRenderers().size(), 2u) << "every renderer of the model takes the colours";
    AttackCommand blow(striker, 0.0f, 1.0f);
    for (int hit = 0; hit < 3; ++hit) {
        knight->Hit(blow);
        StepSeconds(0.05f);
    }
    EXPECT_FLOAT_EQ(DamageLerp(knight), 1.0f);
    StepSeconds(0.1f);  // 0.25 s after the first hit, 0.15 s after the last
    EXPECT_FLOAT_EQ(DamageLerp(knight), 1.0f) << "the last hit restarted the flash";
    // Now 0.25 s have passed since the last hit, more than the flash's 0.2 s.
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(DamageLerp(knight), 0.0f) << "one flash, cleared when it ends";

    // Starts a new flash and leaves it running, so that its end falls after the death colour has
    // been set.
    knight->Hit(blow);
    World::Step();
    knight->EntityData.IsAlive = false;  // dying: the kill's colour, as the death steps set it
    knight->OnKilledByFeedback();
    // Outlasts the rest of the flash. If its end still cleared the colour, the damage value would
    // be 0 here.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(DieLerp(knight), 1.0f);
    EXPECT_FLOAT_EQ(DamageLerp(knight), 1.0f) << "the end of the flash leaves a dying entity's colour";
}

TEST_F(MortalEntityPresentationTest, ATrackedEffectIsResetWhilePlayingAndTakenAnewOnceEnded) {
    MortalEntity* knight = Bystander(ArmyType::Player, Vector3(0, 0, 0));
    knight->PlayAcidParticles();
    StepSeconds(0.5f);
    // Plays the same kind again while the first is half a second in. The entity hands back the
    // running effect with its time at 0, and the pool still counts one taken copy.
    AcidParticle* first = knight->PlayParticles<AcidParticle>(Vector3(0, 1, 0), true);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->PlayTime(), 0.0f) << "reset, not taken again";
    EXPECT_EQ(pools.PoolOf<AcidParticle>()->TakenCount(), 1);

    // Stopping makes the effect inactive at once, before the next frame.
    knight->StopParticle<AcidParticle>();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    World::Step();
    AcidParticle* second = knight->PlayParticles<AcidParticle>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->gameObject()->activeSelf()) << "a new effect once the old one ended";
    EXPECT_EQ(knight->PlayingParticle(typeid(AcidParticle)), second);

    // Given back and taken by another entity in the same frame: no longer this one's.
    MortalEntity* other = Bystander(ArmyType::Player, Vector3(3, 0, 0));
    // Returned behind the knight's back, so whatever the knight remembers now points to a copy
    // that the other entity is about to receive.
    second->ReturnToPool();
    AcidParticle* others = other->PlayParticles<AcidParticle>();
    ASSERT_EQ(others, second) << "the pool hands out the same copy";
    // The same object is playing, but for another owner, so the knight must not report it as its
    // own.
    EXPECT_EQ(knight->PlayingParticle(typeid(AcidParticle)), nullptr);
    knight->StopParticle<AcidParticle>();
    EXPECT_TRUE(others->gameObject()->activeSelf()) << "stopping its own effect leaves the other entity's";
}

TEST_F(MortalEntityPresentationTest, ATowerTakesTheTowerBarOfEachSideItJoins) {
    Tower* tower = PlaceTower(ArmyType::Player, Vector3(0, 0, -10));
    EXPECT_NE(dynamic_cast<Bars::PlayerTowerHealthBar2D*>(tower->GetHealthBar()), nullptr);
    // Changing sides replaces the bar: the tower gives back the player's kind and takes the
    // enemy's in the same call.
    Managers::CharacterManager::DistributeEntity(tower, ArmyType::Enemy);
    EXPECT_NE(dynamic_cast<Bars::EnemyTowerHealthBar2D*>(tower->GetHealthBar()), nullptr);
    EXPECT_EQ(pools.PoolOf<Bars::PlayerTowerHealthBar2D>()->TakenCount(), 0) << "the old side's bar went back";
    // A knight on the same side gets the ordinary player bar, so the tower's bar depends on the
    // kind of entity as well as on its side.
    MortalEntity* knight = Bystander(ArmyType::Player, Vector3(2, 0, 0));
    EXPECT_NE(dynamic_cast<Bars::PlayerHealthBar2D*>(knight->GetHealthBar()), nullptr);
}

TEST_F(MortalEntityPresentationTest, AHealthBarAppearsOnFirstDamageStaysAndFollowsANewMaximum) {
    MortalEntity* knight = Bystander(ArmyType::Enemy, Vector3(0, 0, 0), 100.0f);
    // The bar is there from the start and only hidden, which is why the test can hold on to it
    // before any damage.
    Bars::HealthBar* bar = knight->GetHealthBar();
    ASSERT_NE(bar, nullptr);
    World::Step();
    EXPECT_FALSE(bar->IsShowed()) << "full health shows no bar";

    knight->Hit(10.0f);
    World::Step();
    EXPECT_TRUE(bar->IsShowed());
    EXPECT_FLOAT_EQ(bar->CurrentProgress, 0.9f);
    // A negative hit heals, which brings the knight back to 100 of 100.
    knight->Hit(-10.0f);
    World::Step();
    EXPECT_TRUE(bar->IsShowed()) << "never hidden again at full health";

    knight->Hit(10.0f);
    // With 90 hit points left, the new maximum gives 90 / 180 = 0.5. No hit follows this change,
    // so the bar has to notice it by itself.
    knight->EntityData.CurrentStats.MaxHitPoints = 180.0f;
    World::Step();
    EXPECT_FLOAT_EQ(bar->CurrentProgress, 0.5f) << "current over the new maximum, the next frame";
}

TEST_F(MortalEntityPresentationTest, ATimerBarEmptiesOverItsTimeAndStaysShown) {
    MortalEntity* knight = Bystander(ArmyType::Player, Vector3(0, 0, 0));
    knight->CreateTimerBar(4.0f);
    Bars::TimerBar* bar = knight->GetTimerBar();
    ASSERT_NE(bar, nullptr);
    World::Step();
    EXPECT_TRUE(bar->IsShowed());
    StepSeconds(2.0f);
    // Half of the 4 s are over. The tolerance of 0.02 is 0.08 s of that time, or about five
    // frames.
    EXPECT_NEAR(bar->CurrentProgress, 0.5f, 0.02f);
    // Brings the total past 4.5 s, so the bar has run out and must stay at 0 instead of going
    // below it.
    StepSeconds(2.5f);
    EXPECT_FLOAT_EQ(bar->CurrentProgress, 0.0f);
    EXPECT_TRUE(bar->IsShowed()) << "empty, until its owner dies or gives it back";
    // The knight lets go of the bar and the bar becomes inactive. The local pointer is still used
    // to check that.
    knight->HideBars();
    EXPECT_EQ(knight->GetTimerBar(), nullptr);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(MortalEntityPresentationTest, ALevelBadgeGoesWithItsUnitOrAfterItsTime) {
    // Set before the badges are shown, so that both work with a duration of 1 s.
    Configs::Get<GameConfig>()->UnitLevelBadgeDuration = 1.0f;
    MortalEntity* kept = Bystander(ArmyType::Player, Vector3(0, 0, 0));
    MortalEntity* lost = Bystander(ArmyType::Enemy, Vector3(2, 0, 0));
    Bars::UnitLevelBadge* timed = Bars::UnitLevelBadge::ShowFor(kept);
    Bars::UnitLevelBadge* orphan = Bars::UnitLevelBadge::ShowFor(lost);
    EXPECT_NE(dynamic_cast<Bars::PlayerUnitLevelBadge*>(timed), nullptr);
    EXPECT_NE(dynamic_cast<Bars::EnemyUnitLevelBadge*>(orphan), nullptr);

    // Only this knight is destroyed, so the two badges separate the two ways to end: losing the
    // unit and running out of time.
    Object::Destroy(lost->gameObject());
    World::Step();  // destroyed at the end of this frame
    World::Step();
    EXPECT_FALSE(orphan->gameObject()->activeSelf()) << "gone in the first frame without its unit";
    EXPECT_TRUE(timed->gameObject()->activeSelf());
    // Together with the two steps above this is just over 1 s, enough for the remaining badge to
    // end although its unit is still there.
    StepSeconds(1.0f);
    EXPECT_FALSE(timed->gameObject()->activeSelf());
}

TEST_F(MortalEntityPresentationTest, TheScaleFactorEasesToItsTargetAndResetRestoresIt) {
    MortalEntity* knight = Bystander(ArmyType::Player, Vector3(0, 0, 0));
    knight->SetScaleFactor(1.5f, true);
    StepSeconds(0.7f);
    // The scale is read from the visual parent, where the factor takes effect. After 0.7 s the
    // easing has to be within 0.01 of its target.
    EXPECT_NEAR(knight->VisualParent()->localScale().x, 1.5f, 0.01f);
    // No step follows, so the reset must put the scale back at once and not ease towards 1.
    knight->ResetEntity();
    EXPECT_FLOAT_EQ(knight->VisualParent()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(knight->ScaleMultiplier(), 1.0f);
}

}  // namespace
