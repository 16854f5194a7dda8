/*
 * Drives the spell reload timers and unlock rules frame by frame and checks what the rest of the
 * battle sees of them: progress, readiness and the ready event. A timer appears when a side's
 * spell is first asked for or reset, is set again by a game start, and counts down on the
 * per-frame update raised by the fixture's updater. The unlock tests replace the unlock table,
 * then vary level, location, castle index and scene kind. Configs, saves and services are shared
 * static state, so a test sets the values it depends on before it starts the game or steps frames.
 */
#include "tests/battle/drawing/HandFixture.h"
#include "tests/meta/castle/CastlePartsBuilt.h"

#include "core/events/GameEvents.h"

#include <engine/loop/Time.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;
using Managers::SpellsManager;
using Progression = MetaConfig::UnlockVariant::ProgressionType;

namespace {

constexpr MortalEntityType FIREBALL = MortalEntityType::FireballSpell;

// Adds a record of the ready events and a settable castle index to the battle hand world.
class SpellsManagerTest : public HandFixture {
protected:
    void SetUp() override {
        HandFixture::SetUp();
        parts.Install();
        // The recorder is joined to the handlers already subscribed, so those added during the
        // base set-up keep running.
        GameEvents::OnSpellReady =
            GameEvents::OnSpellReady +
            Handler<ArmyType, MortalEntityType>::Closure(
                std::uintptr_t{1}, [this](ArmyType side, MortalEntityType spell) { ready.emplace_back(side, spell); },
                "ready");
    }

    // Replaces the whole unlock table with this one entry, which leaves the other spells without
    // an entry and therefore unlocked.
    static void Unlock(MortalEntityType spell, Progression progression, int unlockBase, int unlockIndex) {
        MetaConfig::UnitUnlockData data;
        data.EntityType = spell;
        data.UnlockInfo.ProgressionVariant = progression;
        data.UnlockInfo.UnlockBase = unlockBase;
        data.UnlockInfo.UnlockIndex = unlockIndex;
        Meta().SpellUnlockDatas = {data};
    }

    // Raises in the order they came, duplicates kept, so a second raise for the same spell would
    // show.
    std::vector<std::pair<ArmyType, MortalEntityType>> ready;
    Testing::CastlePartsBuilt parts;
};

TEST_F(SpellsManagerTest, TheFirstReloadOfAGameFollowsTheFirstSpellTimeMultiplier) {
    struct Case {
        float multiplier;
        float readyAfter;     // seconds of game time
        float startProgress;  // after the first frame's tick
    };
    for (const Case& c : {Case{0.5f, 10.0f, FRAME / 10.0f}, Case{1.5f, 20.25f, 1.0f / 3.0f}}) {
        SCOPED_TRACE(c.multiplier);
        ready.clear();
        Config().FirstSpellTimeMultiplier = c.multiplier;
        // Asking for the spell creates its timer. It is done for the player alone, so the enemy
        // has nothing to report in the list checked below.
        SpellsManager::GetArmySpells(ArmyType::Player).GetSpell(FIREBALL);
        ServicesEvents::StartGame(true);

        World::Step();
        EXPECT_NEAR(SpellsManager::GetSpell01Progress(ArmyType::Player, FIREBALL), c.startProgress, 1e-5f);
        // Together with the step above this stops one frame short: for 10 s it is 1 + 38 frames,
        // and the 40th makes the spell ready.
        StepSeconds(c.readyAfter - 2 * FRAME);
        EXPECT_FALSE(SpellsManager::IsSpellReady(ArmyType::Player, FIREBALL));
        EXPECT_LT(SpellsManager::GetSpell01Progress(ArmyType::Player, FIREBALL), 1.0f);
        World::Step();
        EXPECT_TRUE(SpellsManager::IsSpellReady(ArmyType::Player, FIREBALL));
        EXPECT_FLOAT_EQ(SpellsManager::GetSpell01Progress(ArmyType::Player, FIREBALL), 1.0f);
        // Runs on past the ready moment to catch an event raised again on later frames.
        StepSeconds(2.0f);
        // Told once, for its side only.
        EXPECT_EQ(ready, (std::vector<std::pair<ArmyType, MortalEntityType>>{{ArmyType::Player, FIREBALL}}));
    }
}

TEST_F(SpellsManagerTest, TimersCountScaledTimeAndEveryGameStartResetsBothSides) {
    Config().FirstSpellTimeMultiplier = 1.0f;
    SpellsManager::ResetSpellTime(ArmyType::Player, FIREBALL);
    SpellsManager::ResetSpellTime(ArmyType::Enemy, FIREBALL);
    // Small frames: a frame's scaled time is capped at a third of a second.
    World::SetFixedFrameDelta(0.1f);
    // Each 0.1 s frame now counts as 0.2 s. The fixture's 0.25 s frames would count as 0.5 s and
    // be cut by the cap.
    Time::SetTimeScale(2.0f);
    // 95 frames make 19 s of the 20 s reload; the 10 frames after them bring it to 21 s.
    World::StepFrames(95);
    EXPECT_FALSE(SpellsManager::IsSpellReady(ArmyType::Player, FIREBALL));
    World::StepFrames(10);
    EXPECT_TRUE(SpellsManager::IsSpellReady(ArmyType::Player, FIREBALL));
    EXPECT_TRUE(SpellsManager::IsSpellReady(ArmyType::Enemy, FIREBALL));

    Config().FirstSpellTimeMultiplier = 0.5f;
    // Both fireballs are ready at this point, so the start has to take readiness away as well as
    // set the new 10 s estimate.
    ServicesEvents::StartGame(false);
    for (ArmyType side : {ArmyType::Player, ArmyType::Enemy}) {
        for (const ArmySpells::SpellInfo& spell : SpellsManager::GetArmySpells(side).Spells()) {
            EXPECT_FALSE(spell.IsReady);
            EXPECT_FLOAT_EQ(spell.EstimateTime, RELOAD * 0.5f);
            EXPECT_FLOAT_EQ(spell.LastTimeMultiplier, 0.5f);
        }
    }
    // A multiplier of 0 readies the spell at once; the neutral side never has one.
    SpellsManager::ResetSpellTime(ArmyType::Player, FIREBALL, 0.0f);
    EXPECT_TRUE(SpellsManager::IsSpellReady(ArmyType::Player, FIREBALL));
    EXPECT_FALSE(SpellsManager::IsSpellReady(ArmyType::Neutral, FIREBALL));
    // The readiness query answers false for a side without spells, while asking for that side's
    // spells throws.
    EXPECT_THROW(SpellsManager::GetArmySpells(ArmyType::Neutral), std::out_of_range);
}

// The reload is 2 s (20 s times 0.1), long over after 30 s. Without uses the progress is held at
// 0.9999 and no event is raised.
TEST_F(SpellsManagerTest, AConsumableSpellWithoutUsesNeverBecomesReady) {
    const MortalEntityType rage = MortalEntityType::RageSpell;
    SetUses(rage, 0);
    SpellsManager::ResetSpellTime(ArmyType::Player, rage, 0.1f);
    StepSeconds(30.0f);
    EXPECT_FALSE(SpellsManager::IsSpellReady(ArmyType::Player, rage));
    EXPECT_FLOAT_EQ(SpellsManager::GetSpell01Progress(ArmyType::Player, rage), 0.9999f);
    EXPECT_TRUE(ready.empty());

    SetUses(rage, 2);
    // The time has already run out, so one frame after uses appear is enough; no new reload is
    // needed.
    World::Step();
    EXPECT_TRUE(SpellsManager::IsSpellReady(ArmyType::Player, rage));
    Managers::InventoryManager::SpellUsed(rage, CurrencyFlowReason::Progression, CurrencyFlowPlace::Gameplay);
    EXPECT_EQ(Managers::InventoryManager::GetSpellUsesCount(rage), 1);
}

// Timers are made on request, so the kind is checked before one is added. The exact message is
// part of the check.
TEST_F(SpellsManagerTest, OnlySpellKindsHaveTimers) {
    try {
        SpellsManager::GetArmySpells(ArmyType::Player).GetSpell(MortalEntityType::Knight);
        FAIL() << "a unit kind got a spell timer";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()),
                  "You try add spell Knight, but Knight is not MortalEntityType.Spell subtype!");
    }
    EXPECT_THROW(SpellsManager::GetArmySpells(ArmyType::Player).GetSpell(MortalEntityType::None),
                 std::invalid_argument);
    // A refused request must leave no half-made entry behind for the per-frame tick to find.
    EXPECT_TRUE(SpellsManager::GetArmySpells(ArmyType::Player).Spells().empty());
}

// The unlock base is compared with the location and the unlock index with the castle index, the
// latter only in the spell's own location. With base 2 and index 3, location 1 is too early even
// at castle 9, and location 3 is enough at castle 0.
TEST_F(SpellsManagerTest, ByCastlesASpellUnlocksInLaterLocationsAndInItsOwnFromItsCastleIndex) {
    Unlock(FIREBALL, Progression::ByCastlesProgression, 2, 3);
    const struct {
        int location, castleIndex;
        bool available;
    } cases[] = {{0, 9, false}, {1, 9, false}, {2, 2, false}, {2, 3, true}, {3, 0, true}, {4, 0, true}};
    for (const auto& c : cases) {
        location.index = c.location;
        parts.Set(c.castleIndex);
        EXPECT_EQ(SpellsManager::IsSpellAvailableAtLevel(FIREBALL, 1), c.available)
            << "location " << c.location << ", castle index " << c.castleIndex;
    }
}

TEST_F(SpellsManagerTest, ByLevelsASpellUnlocksAtItsIndexAndABonusLevelHasNone) {
    Unlock(FIREBALL, Progression::ByLevelsProgression, 0, 5);
    EXPECT_FALSE(SpellsManager::IsSpellAvailableAtLevel(FIREBALL, 4));
    EXPECT_TRUE(SpellsManager::IsSpellAvailableAtLevel(FIREBALL, 5));
    // Without an entry a spell is always available.
    EXPECT_TRUE(SpellsManager::IsSpellAvailableAtLevel(MortalEntityType::RageSpell, 0));
    // The fireball is locked at level 0, so it is a spell without an entry that makes this true.
    EXPECT_TRUE(SpellsManager::IsSomeSpellAvailableAtLevel(0));

    // This query takes the level from the saved game and also looks at the loaded level kind,
    // unlike the ones above that are given a level.
    GameStorage::Data().Level = 5;
    EXPECT_TRUE(SpellsManager::IsSpellAvailable(FIREBALL));
    Managers::LevelsManager::SetLoadedSceneType(LevelType::Bonus);
    EXPECT_FALSE(SpellsManager::IsSpellAvailable(FIREBALL));
    // Outside a battle the level kind does not matter.
    scene.gameScene = false;
    EXPECT_TRUE(SpellsManager::IsSpellAvailable(FIREBALL));
}

}  // namespace
