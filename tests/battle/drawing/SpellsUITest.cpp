/*
 * Shows the shipped spell bar on the canvas and checks its cards against the spell timers, the
 * unlock table and the saved uses. Taps go through the engine's input and frames are stepped, so a
 * card changes the way it does in play: the timer ticks, the card redraws its fill and overlays,
 * and the bar keeps the selected card. What is drawn is read from the template's child objects,
 * which ties these tests to the object names in that template.
 */
#include "tests/battle/drawing/HandFixture.h"

#include "core/managers/InventoryManager.h"

#include <engine/ui/Image.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;
using Managers::SpellsManager;
using Progression = MetaConfig::UnlockVariant::ProgressionType;
using UI::SpellCard;

namespace {

class SpellsUITest : public HandFixture {
protected:
    // The battle screen is made the current one before a test puts the bar on the canvas.
    void SetUp() override {
        HandFixture::SetUp();
        ui->ChangeScreen<UI::GameUI>(true);
    }

    // Follows the order of the bar's card list: fireball, rage, arrows hail.
    static std::vector<bool> ShownCards(const UI::SpellsUI* spells) {
        std::vector<bool> shown;
        for (const Ref<SpellCard>& card : spells->Cards()) shown.push_back(card->gameObject()->activeSelf());
        return shown;
    }
    // The path is relative to the card and must exist in the template, since the found child is
    // used without a check.
    static GameObject* Part(SpellCard* card, const std::string& path) {
        return card->transform()->Find(path)->gameObject();
    }
    // The amount the image really draws, which the tests compare with the progress the card
    // reports.
    static float Fill(SpellCard* card) { return Part(card, "Button/Fill")->GetComponent<Image>()->fillAmount(); }
};

// Only the fireball has an unlock entry, for level 5, so level 4 hides that card alone. A bonus
// level hides all three, including the two that have no entry.
TEST_F(SpellsUITest, TheBarShowsTheUnlockedSpellsAndNoneOnABonusLevel) {
    MetaConfig::UnitUnlockData fireball;
    fireball.EntityType = MortalEntityType::FireballSpell;
    fireball.UnlockInfo.ProgressionVariant = Progression::ByLevelsProgression;
    fireball.UnlockInfo.UnlockIndex = 5;
    Meta().SpellUnlockDatas = {fireball};
    struct Case {
        int level;
        LevelType levelType;
        std::vector<bool> shown;  // fireball, rage, arrows hail
    };
    UI::SpellsUI* spells = ShowSpells();
    for (const Case& c : {Case{4, LevelType::Default, {false, true, true}}, Case{5, LevelType::Default, {true, true, true}},
                          Case{5, LevelType::Bonus, {false, false, false}}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.levelType == LevelType::Bonus ? ", bonus" : ""));
        GameStorage::Data().Level = c.level;
        Managers::LevelsManager::SetLoadedSceneType(c.levelType);
        // Hiding and showing again makes the bar choose its cards anew for the level and level
        // kind just set.
        spells->Hide(false);
        spells->Show(false);
        EXPECT_EQ(ShownCards(spells), c.shown);
    }
    EXPECT_EQ(spells->GetMeteorCard()->SpellType(), MortalEntityType::FireballSpell);
    EXPECT_EQ(spells->GetRageCard()->SpellType(), MortalEntityType::RageSpell);
    EXPECT_EQ(spells->GetArrowsHailCard()->SpellType(), MortalEntityType::ArrowsHeilSpell);
}

TEST_F(SpellsUITest, ATapSelectsASpellOnlyWhenItIsReady) {
    Config().FirstSpellTimeMultiplier = 1.0f;
    UI::SpellsUI* spells = ShowSpells();
    SpellCard* fireball = spells->GetMeteorCard();
    ServicesEvents::StartGame(true);
    // Starts a full 20 s reload at a known moment, so the fill can be compared with the time
    // stepped from here.
    SpellsManager::ResetSpellTime(ArmyType::Player, MortalEntityType::FireballSpell);
    World::Step();
    GameObject* readyOverlay = Part(fireball, "Button/Filled");

    // A tap on a card that is still reloading must leave the bar without a selection.
    TapOn(fireball);
    EXPECT_EQ(spells->GetSelectedCard(), nullptr);
    EXPECT_FALSE(readyOverlay->activeSelf());
    // 10 s of 20 s give a fill of 0.5. The tolerance of 0.05 stands for 1 s, or four frames, which
    // leaves room for the step and tap above.
    StepSeconds(RELOAD / 2);
    // Half the reload and the frames of the tap.
    EXPECT_NEAR(Fill(fireball), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(Fill(fireball), fireball->FillProgress());

    // Both halves make 20 s, and the single step before the first tap puts the timer past its end.
    StepSeconds(RELOAD / 2);
    EXPECT_TRUE(readyOverlay->activeSelf());
    TapOn(fireball);
    EXPECT_EQ(spells->GetSelectedCard(), fireball);
    EXPECT_TRUE(Part(fireball, "Button/Selected")->activeSelf());

    // The cast restarts the reload and clears the bar.
    SpellsManager::ResetSpellTime(ArmyType::Player, MortalEntityType::FireballSpell);
    spells->OnSpellUsed();
    // The overlays are checked after a frame, when the card has seen the restarted timer.
    World::Step();
    EXPECT_FALSE(readyOverlay->activeSelf());
    EXPECT_FALSE(fireball->IsSelected());
    EXPECT_FALSE(Part(fireball, "Button/Selected")->activeSelf());
}

TEST_F(SpellsUITest, AConsumableSpellWithoutUsesShowsThePlusAndAFillJustBelowFull) {
    UI::SpellsUI* spells = ShowSpells();
    SpellCard* rage = spells->GetRageCard();
    SetUses(MortalEntityType::RageSpell, 0);
    // Enabled again, it shows its counter.
    rage->gameObject()->SetActive(false);
    rage->gameObject()->SetActive(true);
    // A 2 s reload, so the 20 s stepped next leave the lack of uses as the one thing holding the
    // spell back.
    SpellsManager::ResetSpellTime(ArmyType::Player, MortalEntityType::RageSpell, 0.1f);
    StepSeconds(RELOAD);
    EXPECT_TRUE(Part(rage, "Button/Count")->activeSelf());
    EXPECT_TRUE(Part(rage, "Button/Plus")->activeSelf());
    EXPECT_EQ(Part(rage, "Button/Count/Text")->GetComponent<Text>()->text(), "0");
    EXPECT_FLOAT_EQ(rage->FillProgress(), 0.9999f);
    EXPECT_FLOAT_EQ(Fill(rage), 0.9999f);
    EXPECT_FALSE(Part(rage, "Button/Filled")->activeSelf());
    // The fill looks almost full, yet the card still counts as not ready and cannot be selected.
    TapOn(rage);
    EXPECT_EQ(spells->GetSelectedCard(), nullptr);

    Managers::InventoryManager::AddSpellUses(MortalEntityType::RageSpell, CurrencyFlowReason::Progression,
                                             CurrencyFlowPlace::LevelReward, 3);
    // One frame is enough to drop the plus, show the new count and turn the card ready, without
    // enabling it again.
    World::Step();
    EXPECT_FALSE(Part(rage, "Button/Plus")->activeSelf());
    EXPECT_EQ(Part(rage, "Button/Count/Text")->GetComponent<Text>()->text(), "3");
    EXPECT_TRUE(Part(rage, "Button/Filled")->activeSelf());
    // A spell that is not consumable has no counter.
    EXPECT_FALSE(Part(spells->GetMeteorCard(), "Button/Count")->activeSelf());
}

}  // namespace
