/*
 * Exercises the card records that tell the UI which sprite and name to show for a unit kind. A
 * lookup by kind hands back a copy of the first matching record, and that copy then picks a sprite
 * from side and tier or resolves its display name. The name depends on the application's playing
 * flag, which is global, so the tests that rely on it set it themselves.
 */
#include "core/config/UIConfig.h"

#include "tests/support/WorldTest.h"

#include <engine/platform/Application.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using Card = UIConfig::CardImage;
using Vantu::ArmyType;
using Vantu::MortalEntityType;

// The two tier lists differ in length, three against two, so clamping against the wrong side's
// list would give a visibly wrong sprite.
Card TieredCard() {
    Card card;
    card.EntityType = MortalEntityType::Archer;
    card.NativeSprite = "native";
    card.EnemySprite = "enemy";
    card.PlayerTierSprites = {"p1", "p2", "p3"};
    card.EnemyTierSprites = {"e1", "e2"};
    return card;
}

class UIConfigTest : public WorldTest {};

}  // namespace

TEST(UIConfig, CardDataIsTheFirstMatchOrAnEmptyRecord) {
    UIConfig config;
    Card first = TieredCard();
    first._nameId = "first";
    Card second = TieredCard();
    second._nameId = "second";
    Card knight;
    knight.EntityType = MortalEntityType::Knight;
    config.CardsData = {knight, first, second};

    EXPECT_EQ(config.GetCardData(MortalEntityType::Archer)._nameId, "first");
    // A kind without a record gives a default-made card with kind None, so callers can tell a miss
    // by its kind and need no null check.
    const Card none = config.GetCardData(MortalEntityType::Wolf);
    EXPECT_EQ(none.EntityType, MortalEntityType::None);
    EXPECT_TRUE(none.NativeSprite.empty());
    EXPECT_TRUE(none.PlayerTierSprites.empty());
}

TEST(UIConfig, TierSpritesClampToTheList) {
    const Card card = TieredCard();
    struct Case {
        ArmyType side;
        int tier;
        const char* sprite;
    };
    // A tier below 1 (a unit short of the first tier) shows the first sprite.
    for (const Case& c : {Case{ArmyType::Player, 1, "p1"}, Case{ArmyType::Player, 3, "p3"},
                          Case{ArmyType::Player, 4, "p3"}, Case{ArmyType::Player, 5, "p3"},
                          Case{ArmyType::Player, 0, "p1"}, Case{ArmyType::Neutral, 2, "p2"},
                          Case{ArmyType::Enemy, 1, "e1"}, Case{ArmyType::Enemy, 5, "e2"},
                          Case{ArmyType::Enemy, 0, "e1"}}) {
        // Tiers count from 1 and are clamped to the side's list: player tier 5 gives p3, enemy
        // tier 5 gives e2. Neutral reads the player's list.
        SCOPED_TRACE(std::string(Vantu::ToString(c.side)) + " tier " + std::to_string(c.tier));
        EXPECT_EQ(card.GetSpriteByTier(c.side, c.tier), c.sprite);
    }
    // The argument is a tier counted from 1, not an array index: 2 gives p2, not p3. No side is
    // passed, and the player's list is used.
    EXPECT_EQ(card.GetSpriteByTierIndex(2), "p2");
}

TEST(UIConfig, WithoutTierSpritesEachSideShowsItsPlainSprite) {
    Card card = TieredCard();
    card.PlayerTierSprites.clear();
    card.EnemyTierSprites.clear();
    EXPECT_EQ(card.GetSpriteByTierIndex(3), "native");
    EXPECT_EQ(card.GetSpriteByTier(ArmyType::Player, 1), "native");
    EXPECT_EQ(card.GetSpriteByTier(ArmyType::Enemy, 2), "enemy");
}

TEST_F(UIConfigTest, LocalisedNameIsLookedUpOnceAndKeptInTheCopy) {
    // The localiser is consulted during play; the next test shows the other branch.
    Application::SetIsPlaying(true);
    int lookups = 0;
    const Card::Localise localise = [&lookups](const std::string& id) {
        ++lookups;
        return "text of " + id;
    };
    UIConfig config;
    Card card = TieredCard();
    card._nameId = "Units/Archer";
    config.CardsData = {card};

    // The text is cached in this copy and not in the config, so a further copy from GetCardData
    // would start with an empty name and look it up again.
    Card copy = config.GetCardData(MortalEntityType::Archer);
    EXPECT_EQ(copy.GetLocalisedName(localise), "text of Units/Archer");
    EXPECT_EQ(copy.GetLocalisedName(localise), "text of Units/Archer");
    EXPECT_EQ(lookups, 1);
    EXPECT_TRUE(config.CardsData[0]._localisedName.empty());
    Application::SetIsPlaying(false);
}

TEST_F(UIConfigTest, OutsidePlayTheNameIsTheUnitKindsName) {
    Application::SetIsPlaying(false);
    Card card = TieredCard();
    card._nameId = "Units/Archer";
    EXPECT_EQ(card.GetLocalisedName([](const std::string&) { return std::string("localised"); }), "Archer");
    // Nothing is cached outside play; a kept "Archer" would otherwise stand in for the localised
    // text once play starts.
    EXPECT_TRUE(card._localisedName.empty());
}
