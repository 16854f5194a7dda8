/*
 * Tests the unit card itself: its badges, its reset through the pool, the shading in battle, the
 * portrait by rarity and its animations. A test takes a card from the fixture's pool, initialises
 * it with a kind and then inspects named children under the button. Shading and animations advance
 * with World steps, while badges and rarity are checked straight after the call. Some animation
 * tests stop game time first, so that movement can come from real time alone.
 */
#include "tests/ui/widgets/cards/CardFixture.h"

#include "ui/widgets/cards/UnitRarityUI.h"

#include <engine/animation/Animator.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/render/Material.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/Image.h>
#include <engine/ui/Sprite.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;
using UI::UnitCard;

namespace {

// Ends with a slash so that part names can be appended. Checks on the content object itself spell
// its path out without the slash.
constexpr const char* CONTENT = "Button/Content/";

std::string Path(const char* part) { return std::string(CONTENT) + part; }

class UnitCardTest : public CardFixture {
protected:
    Image* Portrait(UnitCard* card) { return Part<Image>(card, Path("HolderAvatar/Avatar")); }
    std::string TextOf(UnitCard* card, const char* badge) {
        // A badge keeps its text in a child named "Text". The result is not checked, so the name
        // must be one of the badges that have one.
        return Part<Text>(card, Path(badge) + "/Text")->text();
    }
};

TEST(UnitCardPower, ColoursAgainstTheReferenceInSinglePrecision) {
    struct Case {
        int reference, power;
        Color expected;
    };
    const Color white = UnitCard::WHITE, green = UnitCard::POWER_GREEN, red = UnitCard::POWER_RED;
    // The cases close in on the limits from both sides. Against 500, 530 (6% above) is still white
    // and 535 (7% above) is green; 470 is white and 465 is red. A reference of 0 gives white, so
    // there is no ratio to work out.
    for (const Case& c : {Case{0, 120, white}, Case{100, 110, green}, Case{100, 105, white}, Case{100, 95, white},
                          Case{100, 90, red}, Case{-100, 105, green}, Case{-100, 110, red}, Case{500, 530, white},
                          Case{500, 535, green}, Case{500, 470, white}, Case{500, 465, red}}) {
        SCOPED_TRACE(std::to_string(c.reference) + " vs " + std::to_string(c.power));
        EXPECT_EQ(UnitCard::PowerColor(c.power, c.reference), c.expected);
    }
    // The last digit is shown as zero, so 123 becomes 120 and a small power such as 4 becomes 0.
    EXPECT_EQ(UnitCard::ShownPower(123), 120);
    EXPECT_EQ(UnitCard::ShownPower(4), 0);
}

TEST_F(UnitCardTest, InitShowsTheKindWithEveryBadgeHiddenAndBadgesReadItsStats) {
    UnitCard* card = TakeCard();
    // A card fresh from the pool shows its empty face until Init gives it a kind, and Init then
    // swaps the two faces.
    EXPECT_TRUE(Shown(card, Path("EmptyCard")));
    EXPECT_FALSE(Shown(card, Path("HolderAvatar")));

    card->Init(MortalEntityType::Knight, nullptr, false);
    EXPECT_FALSE(Shown(card, Path("EmptyCard")));
    EXPECT_TRUE(Shown(card, Path("HolderAvatar")));
    for (const char* badge : {"Energy", "Level", "Name", "Locked", "Power"}) EXPECT_FALSE(Shown(card, Path(badge)));

    // Enabling a badge both fills and shows it. The reference of 0 keeps the power text white, and
    // the Knight's 123 is displayed as 120.
    card->EnablePowerInfo(0);
    card->EnableEnergyInfo();
    EXPECT_EQ(TextOf(card, "Power"), "120");
    EXPECT_EQ(Part<Text>(card, Path("Power/Text"))->color(), UnitCard::WHITE);
    EXPECT_EQ(TextOf(card, "Energy"), "5");
    EXPECT_TRUE(Shown(card, Path("Power")));

    UnitCard* archer = TakeCard();
    archer->Init(MortalEntityType::Archer, nullptr, false);
    archer->EnableEnergyInfo();
    // The fraction is kept here, while the Knight's whole cost above prints as "5" without
    // decimals.
    EXPECT_EQ(TextOf(archer, "Energy"), "2.5");
}

TEST_F(UnitCardTest, TheLevelBadgeReadsEachSidesLevelAndAppliesItOnlyWhenAsked) {
    Save(MortalEntityType::Knight).IsUnlocked = true;
    Save(MortalEntityType::Knight).UpgradeLevel = 4;
    // The bots get level 7 and the player level 4, so a badge that read the wrong side would show
    // at once.
    Managers::DifficultyManager::SetBotUnitsUpgradeLevels({{MortalEntityType::Knight, 7}});
    UnitCard* card = TakeCard();
    card->Init(MortalEntityType::Knight, nullptr, false);
    card->EnableLevelInfo(false);
    EXPECT_EQ(TextOf(card, "Level"), "4");

    // A level-up seen before the stats are recomputed shows the old level.
    Save(MortalEntityType::Knight).UpgradeLevel = 5;
    card->EnableLevelInfo(false);
    EXPECT_EQ(TextOf(card, "Level"), "4");
    // Passing true applies the saved level before reading it, so the badge moves from 4 to 5.
    card->EnableLevelInfo(true);
    EXPECT_EQ(TextOf(card, "Level"), "5");

    card->SetEnemy();
    card->EnableLevelInfo(true);
    // After SetEnemy the level comes from the difficulty manager, so the player's 5 no longer
    // matters.
    EXPECT_EQ(TextOf(card, "Level"), "7");
    EXPECT_TRUE(card->IsEnemy());
}

TEST_F(UnitCardTest, ACardTakenAfterAnEnemyUseStartsEmpty) {
    UnitCard* card = TakeCard();
    std::vector<UnitCard*> clicks;
    card->Init(MortalEntityType::Knight, [&clicks](UnitCard* clicked) { clicks.push_back(clicked); }, true);
    card->Init(MortalEntityType::Knight, [&clicks](UnitCard* clicked) { clicks.push_back(clicked); }, true);
    // From here the test changes as much of the card as it can, so that the return to the pool has
    // something to undo in each check below.
    card->SetEnemy();
    card->EnableEnergyInfo();
    card->EnableLevelInfo(true);
    card->EnablePowerInfo(10);
    card->EnableLockedInfo();
    card->SetSelected(true);
    card->SetActiveDeckInfo(true);
    card->DisableDefaultAnimation();
    card->SetClickable(false);
    card->Button()->SetInteractable(true);
    // Handlers given to Init accumulate for the card's use.
    card->Button()->Press();
    EXPECT_EQ(clicks, (std::vector<UnitCard*>{card, card}));

    card->ReturnToPool();
    UnitCard* again = TakeCard();
    // Fatal because the checks that follow say something about resetting only if the pool hands
    // back the very same card.
    ASSERT_EQ(again, card);
    EXPECT_FALSE(again->IsEnemy());
    EXPECT_FALSE(again->IsSelected());
    EXPECT_EQ(again->GetEntityType(), MortalEntityType::None);
    // A handler left over from the earlier use would still fire on the next owner's clicks, and
    // these ones refer to a vector that belongs to this test.
    EXPECT_EQ(again->Button()->onClick.listenerCount(), 0);
    EXPECT_TRUE(again->Button()->IsInteractable());
    // DisableDefaultAnimation was called in the earlier use, so the animation type has to be put
    // back as well.
    EXPECT_EQ(again->Button()->AnimationType, UI::VButton::ButtonAnimationType::Scale);
    for (const char* part : {"Energy", "Level", "Power", "Locked", "Selected", "DeckSelected", "HolderAvatar"}) {
        EXPECT_FALSE(Shown(again, Path(part))) << part;
    }
    EXPECT_TRUE(Shown(again, Path("EmptyCard")));
}

TEST_F(UnitCardTest, TheBattleHandShadesACardThePlayerCannotAffordYet) {
    UnitCard* card = TakeCard();
    card->Init(MortalEntityType::Knight, nullptr, true);
    Image* fill = Part<Image>(card, Path("InactiveFill"));
    Image* outline = Part<Image>(card, Path("InactiveOutline"));
    Material* grey = Resources::Load<Material>("Materials/UIGrayscale");
    ASSERT_NE(grey, nullptr);
    // Two energy against the Knight's cost of 5 leaves 3 of 5 missing, which is the 0.6 expected
    // of the fill below.
    Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 2.0f, 0.0f);

    // Only on the battle screen.
    ui->ChangeScreen<UI::MenuUI>(false);
    World::Step();
    EXPECT_EQ(Portrait(card)->color(), UnitCard::WHITE);

    ui->ChangeScreen<UI::GameUI>(false);
    World::Step();
    EXPECT_EQ(Portrait(card)->color(), UnitCard::INACTIVE_COLOR);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.6f);
    EXPECT_TRUE(outline->enabled());
    Material* copy = Portrait(card)->materialObject();
    ASSERT_NE(copy, nullptr);
    // The portrait must use its own copy: setting the grey amount on the loaded material would
    // change it for whatever else shares it. The loaded one is therefore expected to stay at 0.
    EXPECT_NE(copy, grey);
    EXPECT_EQ(Portrait(card)->materialForRendering(), copy);
    EXPECT_FLOAT_EQ(copy->GetFloat("_GrayscaleAmount"), 1.0f);
    EXPECT_FLOAT_EQ(grey->GetFloat("_GrayscaleAmount"), 0.0f);
    World::Step();
    EXPECT_EQ(Portrait(card)->materialObject(), copy) << "the copy is made once and kept";

    // Overflow energy counts too.
    Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 4.0f, 1.0f);
    // The 4 energy and the overflow of 1 add up to exactly 5, so a card is affordable as soon as
    // its cost is reached, not just when it is exceeded.
    World::Step();
    EXPECT_EQ(Portrait(card)->color(), UnitCard::WHITE);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_FALSE(outline->enabled());
    // Once the card is affordable, the grey copy is taken off the portrait, not merely set back to
    // an amount of 0.
    EXPECT_EQ(Portrait(card)->materialObject(), nullptr);
}

TEST_F(UnitCardTest, RarityPicksThePortraitAndTheGreyLookHidesTheFrames) {
    Save(MortalEntityType::Knight).IsUnlocked = true;
    Save(MortalEntityType::Knight).UpgradeLevel = 5;
    UnitCard* card = TakeCard();
    card->Init(MortalEntityType::Knight, nullptr, false);
    // Level 5 reaches the second threshold: Uncommon, the second tier portrait.
    EXPECT_EQ(Portrait(card)->sprite(), Resources::Load<Sprite>("Cards/Knight_T2"));
    EXPECT_TRUE(Shown(card, Path("Rarity/Uncommon")));
    EXPECT_FALSE(Shown(card, Path("Rarity/Common")));

    card->SetInactiveColor();
    EXPECT_TRUE(Shown(card, Path("GrayscaleRarity")));
    EXPECT_FALSE(Shown(card, Path("Rarity/Uncommon")));
    // Going back to the native look restores the Uncommon frame without a new SetRarity, so the
    // card has to remember its rarity while it is grey.
    card->SetNativeColor();
    EXPECT_FALSE(Shown(card, Path("GrayscaleRarity")));
    EXPECT_TRUE(Shown(card, Path("Rarity/Uncommon")));

    card->SetRarity(MortalEntityRarity::Common);
    // The config names a first-tier sprite that has no file. The portrait becomes null and does
    // not keep the second-tier picture.
    EXPECT_EQ(Portrait(card)->sprite(), nullptr) << "the first tier has no art yet";
    EXPECT_TRUE(Shown(card, Path("Rarity/Common")));
}

TEST_F(UnitCardTest, AnimatorHooksDriveTheFillParametersAndNeedNoAnimator) {
    // Taken before the template gets its Animator below, so the three hooks run on a card without
    // one and must do nothing harmful.
    UnitCard* plain = TakeCard();
    plain->Init(MortalEntityType::Knight, nullptr, false);
    plain->StartFillingAnimation();
    plain->FinishFillingAnimation();
    plain->AnimatorIncreaceFinished();
    EXPECT_EQ(plain->GetEntityType(), MortalEntityType::Knight);

    // Adding the component to the loaded template affects cards cloned from it later. The plain
    // card has not been returned, so the pool cannot hand it out as the next one.
    Resources::Load<GameObject>("Poolable/UnitCard")->AddComponent<::Animator>();
    UnitCard* card = TakeCard();
    auto* animator = card->gameObject()->GetComponent<::Animator>();
    ASSERT_NE(animator, nullptr);
    card->Init(MortalEntityType::Knight, nullptr, false);
    // Leaves an old trigger set on purpose: starting a fill has to clear it, or the finish would
    // follow at once.
    animator->SetTrigger("FillFinish");
    card->StartFillingAnimation();
    EXPECT_TRUE(animator->GetBool("FillStarted"));
    EXPECT_FALSE(animator->IsTriggerSet("FillFinish"));
    card->FinishFillingAnimation();
    EXPECT_TRUE(animator->IsTriggerSet("FillFinish"));
    card->AnimatorIncreaceFinished();
    EXPECT_FALSE(animator->GetBool("FillStarted"));
}

TEST_F(UnitCardTest, StaggeredShowsPlayOnRealTimeAndEndAtRest) {
    // With the time scale at zero, an animation driven by game time would stand still and the
    // checks below would fail.
    Time::SetTimeScale(0.0f);
    std::vector<UnitCard*> cards;
    for (int i = 0; i < 10; ++i) {
        UnitCard* card = TakeCard();
        card->Init(MortalEntityType::Knight, nullptr, false);
        // The delays run from 0 to 0.225 s, so after the first three frames the last card is still
        // waiting.
        card->PlayAnimationShow(0.025f * static_cast<float>(i));
        cards.push_back(card);
    }
    World::StepFrames(3);  // 0.05 s: the first cards are under way, the last not yet
    EXPECT_GT(Part<CanvasGroup>(cards[0], "Button/Content")->alpha(), 0.0f);
    EXPECT_EQ(Part<CanvasGroup>(cards[9], "Button/Content")->alpha(), 0.0f);
    // A waiting card is already transparent and scaled to zero, so it does not flash at full size
    // before its turn.
    EXPECT_EQ(Part<Transform>(cards[9], "Button/Content")->localScale(), Vector3::zero());

    // Sixty frames are about one second at this rate, well past the last delay of 0.225 s plus the
    // show itself.
    World::StepFrames(60);
    for (UnitCard* card : cards) {
        Transform* content = card->transform()->Find("Button/Content");
        EXPECT_EQ(content->localScale(), Vector3::one());
        EXPECT_EQ(content->localPosition(), Vector3::zero());
        EXPECT_FLOAT_EQ(Part<CanvasGroup>(card, "Button/Content")->alpha(), 1.0f);
        EXPECT_FLOAT_EQ(Part<CanvasGroup>(card, "Button")->alpha(), 1.0f);
    }
}

TEST_F(UnitCardTest, EveryOneShotAnimationMovesTheCardAndEndsAtRestOnRealTime) {
    struct Case {
        const char* name;
        std::function<void(UnitCard*)> play;
    };
    Time::SetTimeScale(0.0f);
    for (const Case& c : {Case{"deselect", [](UnitCard* card) { card->PlayAnimationDeselect(); }},
                          Case{"bubble", [](UnitCard* card) { card->PlayAnimationBubble(0.0f); }},
                          Case{"shake", [](UnitCard* card) {
                                   TweenPtr shake = card->PlayAnimationOneShootShake(5.0f, 10.0f);
                                   // A failure here leaves the lambda and not the test, so the
                                   // frames below still run.
                                   ASSERT_NE(shake, nullptr);
                                   EXPECT_TRUE(shake->IsPlaying());
                               }}}) {
        SCOPED_TRACE(c.name);
        UnitCard* card = TakeCard();
        card->Init(MortalEntityType::Knight, nullptr, false);
        Transform* button = card->Button()->transform();
        Transform* content = card->transform()->Find("Button/Content");
        c.play(card);
        // The animations end where they began, so the final state alone could not tell a played
        // animation from one that did nothing. The loop therefore records whether some frame
        // differed from rest.
        bool moved = false;
        for (int frame = 0; frame < 60; ++frame) {
            World::Step();
            // Position, scale and rotation of the button and the position of the content are all
            // watched, because the animations need not move the same property.
            moved = moved || button->localPosition() != Vector3::zero() || button->localScale() != Vector3::one() ||
                    button->localEulerAngles() != Vector3::zero() || content->localPosition() != Vector3::zero();
        }
        EXPECT_TRUE(moved);
        EXPECT_EQ(button->localPosition(), Vector3::zero());
        EXPECT_EQ(button->localScale(), Vector3::one());
        EXPECT_EQ(button->localEulerAngles(), Vector3::zero());
        EXPECT_EQ(content->localPosition(), Vector3::zero());
        card->ReturnToPool();
    }
}

TEST_F(UnitCardTest, SelectSettlesRaisedAndStoppingPutsTheCardBack) {
    UnitCard* card = TakeCard();
    card->Init(MortalEntityType::Knight, nullptr, false);
    card->PlayAnimationSelect();
    World::StepFrames(20);
    Transform* button = card->Button()->transform();
    // Unlike the one-shot animations, selecting ends away from rest: 18 units up and 1.025 times
    // as large in x and y, with z left at 1.
    EXPECT_EQ(button->localPosition(), Vector3::up() * 18.0f);
    EXPECT_EQ(button->localScale(), Vector3(1.025f, 1.025f, 1.0f));

    card->PlayAnimationLoopShake();
    World::StepFrames(2);
    // The shake starts on the raised card and shows up as a rotation, which the select animation
    // is not expected to leave behind.
    EXPECT_NE(button->localEulerAngles(), Vector3::zero());
    // Stopping has to undo the raised position and scale left by the selection as well as the
    // shake's rotation, and it gets ten frames to do so.
    card->StopAllAnimation();
    World::StepFrames(10);
    EXPECT_EQ(button->localPosition(), Vector3::zero());
    EXPECT_EQ(button->localScale(), Vector3::one());
    EXPECT_EQ(button->localEulerAngles(), Vector3::zero());
}

}  // namespace
