/*
 * Tests the hand of unit cards through its public calls, simulated taps and raised game events,
 * then reads the result back from the hand's selection, the marks on the cards and the badges they
 * show. Most tests start from an empty hand, add units, act on it and compare slot by slot.
 * Showing the hand resets its slots and its selection, so tests that loop over several cases hide
 * and show it before each one. One test instead boots the shipped game and checks the hand a story
 * battle starts with.
 */
#include "tests/battle/drawing/HandFixture.h"

#include "core/app/BattleHand.h"
#include "core/events/GameEvents.h"
#include "core/managers/InventoryManager.h"
#include "screens/MenuUI.h"
#include "app/EntryPoints.h"
#include "app/StoryLevelRun.h"
#include "core/app/IGameService.h"

#include "tests/support/ShippedGameTest.h"

#include <engine/boot/Startup.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;
using UI::UnitCard;

namespace {

using T = MortalEntityType;

class HandCardsUITest : public HandFixture {
protected:
    // Empty slots come out as None, so comparing the whole list checks the order of the cards and
    // the number of slots together.
    static std::vector<T> Types(const std::vector<UnitCard*>& cards) {
        std::vector<T> types;
        for (const UnitCard* card : cards) types.push_back(card->GetEntityType());
        return types;
    }
    // Reads the flag of each card, which is separate from the hand's single selected card: several
    // cards can be marked at once.
    static std::vector<bool> Marks(const std::vector<UnitCard*>& cards) {
        std::vector<bool> marks;
        for (const UnitCard* card : cards) marks.push_back(card->IsSelected());
        return marks;
    }
    // This overload hides the base one of the same name, so the base call has to be qualified. The
    // badge is the name of a child under the card's content, such as Energy or Power.
    static bool Shown(UnitCard* card, const char* badge) {
        return CardFixture::Shown(card, std::string("Button/Content/") + badge);
    }
};

TEST_F(HandCardsUITest, ShowingTheHandMakesEmptySlotsThatCardsFillInOrder) {
    UI::HandCardsUI* hand = ShowHand();
    EXPECT_EQ(hand, UI::HandCardsUI::Instance());
    EXPECT_EQ(Types(hand->GetCards()), (std::vector<T>{T::None, T::None, T::None, T::None}));

    AddToHand({T::Archer, T::Knight});
    const std::vector<UnitCard*> cards = hand->GetCards();
    EXPECT_EQ(Types(cards), (std::vector<T>{T::Archer, T::Knight, T::None, T::None}));
    EXPECT_TRUE(Shown(cards[0], "Energy"));
    EXPECT_FALSE(Shown(cards[2], "Energy"));
    EXPECT_TRUE(cards[0]->Button()->OnPointerDownClick);
    EXPECT_EQ(cards[0]->Button()->AnimationType, UI::VButton::ButtonAnimationType::None);

    // Shown again (the next battle), the hand starts empty and forgets its selection.
    hand->SelectCard(cards[1]);
    hand->Hide(false);
    hand->Show(false);
    EXPECT_EQ(Types(hand->GetCards()), (std::vector<T>{T::None, T::None, T::None, T::None}));
    EXPECT_EQ(hand->GetSelectedCard(), nullptr);
    // The remembered last card must be dropped as well as the current one, or a card from the
    // previous battle would come back here.
    hand->SelectLastCard();
    EXPECT_EQ(hand->GetSelectedCard(), nullptr);
}

TEST_F(HandCardsUITest, AtTheGameStartTheCheapestCardIsSelectedFromLevelThree) {
    struct Case {
        int level;
        std::vector<T> hand;
        int selected;  // index in the hand, -1 for none
    };
    // Knight 5, Mammoth 6, Catapult and Cleric 3, Archer 2.5 energy.
    const std::vector<Case> cases{
        {1, {T::Knight, T::Archer}, -1},
        {2, {T::Knight, T::Archer}, -1},
        {3, {T::Knight, T::Archer, T::Mammoth}, 1},
        {7, {T::Mammoth, T::Catapult, T::Cleric, T::Knight}, 1},
        {7, {}, -1},
    };
    UI::HandCardsUI* hand = ShowHand();
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The level is set before the game start is raised, because the selection made at that
        // moment depends on it.
        GameStorage::Data().Level = c.level;
        // Every battle shows the hand afresh.
        hand->Hide(false);
        hand->Show(false);
        for (T unit : c.hand) AddToHand({unit});
        ServicesEvents::StartGame(true);
        // At level 3 the archer (2.5) beats the knight (5) and the mammoth (6), giving slot 1. At
        // level 7 the catapult and the cleric tie at 3 and the earlier slot wins, again 1. An
        // empty hand expects no selection.
        UnitCard* expected = c.selected < 0 ? nullptr : hand->GetCards()[static_cast<std::size_t>(c.selected)];
        EXPECT_EQ(hand->GetSelectedCard(), expected);
    }
}

TEST_F(HandCardsUITest, ATapSelectsACardOnlyWhileTheBattleScreenIsCurrent) {
    UI::HandCardsUI* hand = ShowHand();
    for (bool battle : {false, true}) {
        SCOPED_TRACE(battle ? "battle screen" : "menu screen");
        // A screen change hides the parts it does not link, so the hand is shown after it.
        if (battle) {
            ui->ChangeScreen<UI::GameUI>(true);
        } else {
            ui->ChangeScreen<UI::MenuUI>(true);
        }
        // Emptying the hand on each pass keeps the knight in slot 0 and the archer in slot 1,
        // which the marks below rely on.
        hand->Hide(false);
        hand->Show(false);
        AddToHand({T::Knight, T::Archer});
        UnitCard* archer = hand->GetCards()[1];
        TapOn(archer);
        EXPECT_EQ(hand->GetSelectedCard(), battle ? archer : nullptr);
        EXPECT_EQ(Marks(hand->GetCards()), (std::vector<bool>{false, battle, false, false}));

        // A part that lets touches through takes none.
        hand->SetClickable(false);
        // The tap goes to the knight, not the archer already selected, so on the battle screen a
        // tap that got through would change the selection.
        TapOn(hand->GetCards()[0]);
        EXPECT_EQ(hand->GetSelectedCard(), battle ? archer : nullptr);
        hand->SetClickable(true);
    }
}

TEST_F(HandCardsUITest, SelectingAUnitCardAndASpellClearEachOther) {
    ui->ChangeScreen<UI::GameUI>(true);
    UI::HandCardsUI* hand = ShowHand();
    UI::SpellsUI* spells = ShowSpells();
    AddToHand({T::Knight, T::Archer, T::Knight});
    const std::vector<UnitCard*> cards = hand->GetCards();

    hand->SelectCard(cards[0]);
    // Cards of the selected kind keep their mark; others lose it.
    cards[2]->SetSelected(true);
    hand->SelectCard(cards[2]);
    EXPECT_EQ(Marks(cards), (std::vector<bool>{true, false, true, false}));

    UI::SpellCard* fireball = spells->GetMeteorCard();
    Managers::SpellsManager::ResetSpellTime(ArmyType::Player, fireball->SpellType(), 0.0f);
    spells->OnCardClicked(fireball);
    EXPECT_EQ(spells->GetSelectedCard(), fireball);
    EXPECT_EQ(hand->GetSelectedCard(), nullptr);
    EXPECT_EQ(Marks(cards), (std::vector<bool>{false, false, false, false}));

    // The cast: the bar is deselected and the last unit card comes back.
    spells->OnSpellUsed();
    // Choosing the spell cleared the current selection but not the memory of it, so the card that
    // returns is the second knight, the last one selected, and not the first.
    hand->SelectLastCard();
    EXPECT_EQ(hand->GetSelectedCard(), cards[2]);
    EXPECT_FALSE(fireball->IsSelected());

    // The opposite direction: with a spell selected, choosing a unit card must clear the spell and
    // its mark.
    spells->OnCardClicked(fireball);
    hand->SelectCard(cards[1]);
    EXPECT_EQ(spells->GetSelectedCard(), nullptr);
    EXPECT_FALSE(fireball->IsSelected());
}

TEST_F(HandCardsUITest, DeepDebugShowsThePowerInsteadOfTheCost) {
    UI::HandCardsUI* hand = ShowHand();
    AddToHand({T::Knight});
    UnitCard* knight = hand->GetCards()[0];
    Config().IsDebug = true;
    GameStorage::Data().DeepDebugEnabled = true;
    // The badges are checked after the event is raised, so both flags have to be set before it.
    Raise(GameEvents::OnDeepDebugStateChanged);
    EXPECT_TRUE(Shown(knight, "Power"));
    EXPECT_FALSE(Shown(knight, "Energy"));

    // The general debug flag stays on, so this one alone must bring the cost back.
    GameStorage::Data().DeepDebugEnabled = false;
    Raise(GameEvents::OnDeepDebugStateChanged);
    EXPECT_FALSE(Shown(knight, "Power"));
    EXPECT_TRUE(Shown(knight, "Energy"));
    // An empty slot must stay without a cost badge even after the switch back.
    EXPECT_FALSE(Shown(hand->GetCards()[1], "Energy"));
}

}  // namespace

namespace {

class ShippedHandTest : public ShippedGameTest {};

// The shipped links and templates: the hand filled on the pre-game screen
// stays on the battle screen, and the bar offers the spells of the level.
TEST_F(ShippedHandTest, AStoryBattleStartsWithTheHandFilledAndTheUnlockedSpellsOffered) {
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    App::StoryLevelRun::Create(5);
    // The game service may still be null during the first steps, so it is tested before its level
    // state is asked for.
    ASSERT_TRUE(StepUntil([] { return Services::Game() != nullptr && Services::Game()->IsLevelStarted(); }, 900));
    World::Step();

    UI::HandCardsUI* hand = UI::HandCardsUI::Instance();
    ASSERT_NE(hand, nullptr);
    const std::vector<T>& units = Managers::InventoryManager::GetPlayerHandUnits();
    ASSERT_FALSE(units.empty());
    std::vector<T> shown;
    for (const UnitCard* card : hand->GetCards()) {
        // The hand also returns its empty slots, which the inventory's list of units does not
        // hold, so they are dropped before comparing.
        if (card->GetEntityType() != T::None) shown.push_back(card->GetEntityType());
    }
    EXPECT_EQ(shown, units);
    ASSERT_NE(hand->GetSelectedCard(), nullptr);

    UI::SpellsUI* spells = UI::SpellsUI::Instance();
    ASSERT_NE(spells, nullptr);
    EXPECT_TRUE(spells->GetMeteorCard()->gameObject()->activeSelf());
    EXPECT_FALSE(spells->GetRageCard()->gameObject()->activeSelf());
    EXPECT_FALSE(spells->GetArrowsHailCard()->gameObject()->activeSelf());
}

}  // namespace

namespace {

// What the battle entities learn of the hand: the selected card's unit type
// while the hand is shown, nothing once it is hidden.
TEST_F(HandCardsUITest, TheBattleHandTellsTheSelectedCardsUnitWhileShown) {
    UI::HandCardsUI* hand = ShowHand();
    AddToHand({T::Archer, T::Knight});
    T type = T::None;
    EXPECT_FALSE(BattleHand::TryGetSelectedUnitType(type)) << "no card selected yet";
    hand->SelectCard(hand->GetCards()[1]);
    ASSERT_TRUE(BattleHand::TryGetSelectedUnitType(type));
    EXPECT_EQ(type, T::Knight);
    // The knight is still selected when the hand is hidden, so the failed query below comes from
    // hiding and not from a deselection made by the test.
    hand->Hide(false);
    EXPECT_FALSE(BattleHand::TryGetSelectedUnitType(type)) << "a hidden hand holds no card";
}

}  // namespace
