/*
 * Tests the pieces that sit around or inside a unit card: rarity views, the grid and the list that
 * arrange cards, the upgrade badge and the debug counter. A test describes a small object in JSON,
 * has Make write, load and instantiate it, and then reads the state of its children. Grids and
 * lists are made inactive, so that activating them is a step the test controls, and deactivating
 * them ends that use. For the badge and the counter, saves, wallet or flags are changed first and
 * an event is raised afterwards, which makes the widget look at the new values.
 */
#include "tests/ui/widgets/cards/CardFixture.h"

#include "core/app/Services.h"
#include "core/config/GameConfig.h"
#include "core/events/GameEvents.h"
#include "core/storage/GameStorage.h"
#include "ui/widgets/cards/InventoryCategory.h"
#include "ui/widgets/cards/CardsGrid.h"
#include "ui/widgets/cards/CardsList.h"
#include "ui/widgets/cards/UnitCardDebugInfo.h"
#include "ui/widgets/cards/UnitCardUpgradeInfo.h"
#include "ui/widgets/cards/UnitRarityColorUI.h"
#include "ui/widgets/cards/UnitRarityUI.h"

#include "tests/ui/framework/buttons/VAdsButtonFixture.h"

#include <engine/loop/World.h>
#include <engine/ui/Image.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;
using UI::UnitCard;

namespace {

class CardCompanionsTest : public CardFixture {
protected:
    // Writes the JSON as a resource, then loads it by the same path and clones it under the given
    // parent, or under the canvas when the parent is null. The same path may be used twice with
    // the same JSON, as CardWithBadge does within one test.
    GameObject* Make(const std::string& path, const std::string& json, Transform* parent = nullptr) {
        WriteResource(path, json);
        return Instantiate(Resources::Load<GameObject>(path), parent != nullptr ? parent : canvas->transform());
    }
    /// A card list with an infantry and a range block, each with a title and a count text.
    GameObject* MakeList() {
        // This fragment starts inside a components array: blockNamed puts the opening brace, the
        // name and the bracket in front of it. The percent sign stands for the block's path,
        // because references are resolved from the root of the list and not from the block.
        const std::string block = R"({"type": "RectTransform"}, {"type": "InventoryCategory",
            "_categoryName": {"ref": "%/Title", "type": "Text"}, "_countText": {"ref": "%/Count", "type": "Text"}}],
            "children": [{"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                         {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";
        auto blockNamed = [&block](const std::string& name) {
            std::string json = block;
            // The search restarts from the front after each replacement and ends because the
            // inserted path contains no percent sign. For Infantry, "%/Title" becomes
            // "Blocks/Infantry/Title".
            for (std::size_t at = json.find('%'); at != std::string::npos; at = json.find('%')) {
                json.replace(at, 1, "Blocks/" + name);
            }
            return R"({"name": ")" + name + R"(", "components": [)" + json;
        };
        // Categories 0 and 1 have a block and category 2 has none, which leaves the Mammoth
        // without a block of its own.
        return Make("List", R"({"name": "List", "active": false, "components": [{"type": "RectTransform"},
            {"type": "CardsList", "_contentParent": {"ref": "Content", "type": "RectTransform"},
             "_unitCategories": [
               {"MortalEntityCategory": 0, "Category": {"ref": "Blocks/Infantry", "type": "InventoryCategory"}},
               {"MortalEntityCategory": 1, "Category": {"ref": "Blocks/Range", "type": "InventoryCategory"}}]}],
            "children": [{"name": "Content", "components": [{"type": "RectTransform"}]},
              {"name": "Blocks", "components": [{"type": "RectTransform"}], "children": [)" +
                                blockNamed("Infantry") + ", " + blockNamed("Range") + "]}]}");
    }
    static std::string TextOf(GameObject* list, const std::string& path) {
        // Nothing is checked for null here, so the path must name an existing object that has a
        // Text.
        return list->transform()->Find(path)->gameObject()->GetComponent<Text>()->text();
    }
    static std::vector<bool> ActiveChildren(Transform* parent) {
        std::vector<bool> active;
        // Reads each child's own switch and not its state in the hierarchy, so the answer also
        // holds under an inactive parent, as the switched-off rarity view needs.
        for (int i = 0; i < parent->childCount(); ++i) active.push_back(parent->GetChild(i)->gameObject()->activeSelf());
        return active;
    }
};

TEST_F(CardCompanionsTest, RarityViewsClampToTheirListsAndASwitchedOffViewStaysAsItIs) {
    // Begins with a comma because it continues a component that the caller has opened, which lets
    // the two views differ in their own fields while sharing the same three objects.
    const std::string objects = R"(, "_rarityObjects": [{"ref": "A", "type": "RectTransform"},
        {"ref": "B", "type": "RectTransform"}, {"ref": "C", "type": "RectTransform"}]}],
        "children": [{"name": "A", "components": [{"type": "RectTransform"}]},
                     {"name": "B", "active": false, "components": [{"type": "RectTransform"}]},
                     {"name": "C", "active": false, "components": [{"type": "RectTransform"}]}]})";
    GameObject* on = Make("Rarity/On", R"({"name": "On", "components": [{"type": "UnitRarityUI")" + objects);
    on->GetComponent<UI::UnitRarityUI>()->SetRarity(MortalEntityRarity::Legendary);
    // The list holds three objects, so Legendary ends on the last one, C, and the A that started
    // active is switched off.
    EXPECT_EQ(ActiveChildren(on->transform()), (std::vector<bool>{false, false, true}));

    GameObject* off =
        Make("Rarity/Off", R"({"name": "Off", "active": false, "components": [{"type": "UnitRarityUI", "_active": false)" +
                               objects);
    off->GetComponent<UI::UnitRarityUI>()->SetRarity(MortalEntityRarity::Rare);
    // The view is inactive and has its own flag off, so SetRarity leaves the starting states
    // alone: A on, B and C off.
    EXPECT_EQ(ActiveChildren(off->transform()), (std::vector<bool>{true, false, false}));
    off->SetActive(true);
    EXPECT_EQ(ActiveChildren(off->transform()), (std::vector<bool>{false, false, false})) << "hidden when enabled";

    GameObject* colours = Make("Rarity/Colours", R"({"name": "Colours", "components": [{"type": "RectTransform"},
        {"type": "UnitRarityColorUI", "_raritycolors": [[1, 0, 0, 1], [0, 1, 0, 1]],
         "_graphics": [{"ref": "Frame", "type": "Image"}]}],
        "children": [{"name": "Frame", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
    colours->GetComponent<UI::UnitRarityColorUI>()->SetRarity(MortalEntityRarity::Epic);
    // Two colours are listed, and Epic is clamped to the second of them, green.
    EXPECT_EQ(colours->transform()->Find("Frame")->gameObject()->GetComponent<Image>()->color(), Color(0, 1, 0, 1));
}

/// A grid whose rows stack under "Rows", made from the row template "Rows/Row".
class CardsGridTest : public CardCompanionsTest {
protected:
    UI::CardsGrid* MakeGrid() {
        // The row template is itself a child of Rows, so it stays there beside the rows made from
        // it. Code that counts the children of Rows has to allow for it.
        GameObject* grid = Make("Grid", R"({"name": "Grid", "active": false, "components": [{"type": "RectTransform"},
            {"type": "CardsGrid", "_contentParent": {"ref": "Content", "type": "RectTransform"},
             "_verticalContent": {"ref": "Rows", "type": "VerticalLayoutGroup"},
             "_horizontalContent": {"ref": "Rows/Row", "type": "GameObject"}}],
            "children": [{"name": "Content", "components": [{"type": "RectTransform"}]},
              {"name": "Rows", "components": [{"type": "RectTransform"}, {"type": "VerticalLayoutGroup"}],
               "children": [{"name": "Row", "components": [{"type": "RectTransform"},
                                                            {"type": "HorizontalLayoutGroup"}]}]}]})");
        return grid->GetComponent<UI::CardsGrid>();
    }
    /// The card count of each shown row, top to bottom.
    static std::vector<int> RowSizes(UI::CardsGrid* grid) {
        std::vector<int> sizes;
        Transform* rows = grid->transform()->Find("Rows");
        for (int i = 0; i < rows->childCount(); ++i) {
            Transform* row = rows->GetChild(i);
            // Inactive children are skipped to leave out the template, which holds no cards and
            // would otherwise add a 0 to the sizes.
            if (row->gameObject()->activeSelf()) sizes.push_back(row->childCount());
        }
        return sizes;
    }
};

TEST_F(CardsGridTest, CardsAreDealtToRowsOfThreeWithTheShortRowsAtTheEnds) {
    struct Case {
        int cards;
        std::vector<int> rows;
    };
    // No case leaves a card alone in a row: 7 cards become 2, 3, 2 and not 3, 3, 1, and 4 cards
    // become 2, 2 and not 3, 1. With 8 cards the remainder of 2 simply forms the last row.
    for (const Case& c : {Case{3, {3}}, Case{6, {3, 3}}, Case{8, {3, 3, 2}}, Case{7, {2, 3, 2}}, Case{4, {2, 2}},
                          Case{5, {3, 2}}}) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards");
        UI::CardsGrid* grid = MakeGrid();
        // The cards are added while the grid is inactive, so activation deals them with the full
        // number known.
        for (int i = 0; i < c.cards; ++i) ASSERT_NE(grid->CreateCard(MortalEntityType::Knight, nullptr), nullptr);
        grid->gameObject()->SetActive(true);
        EXPECT_EQ(RowSizes(grid), c.rows);
        grid->gameObject()->SetActive(false);  // the cards go back before their rows go
        Object::Destroy(grid->gameObject());
        // Gives the destruction a frame to go through before the next case makes its own grid.
        World::Step();
    }
}

TEST_F(CardsGridTest, DisablingGivesTheCardsBackAndDropsTheRows) {
    UI::CardsGrid* grid = MakeGrid();
    for (int i = 0; i < 4; ++i) grid->CreateCard(MortalEntityType::Knight, nullptr);
    grid->gameObject()->SetActive(true);
    // Four cards make two rows. This is fatal because the later check for empty lines would mean
    // nothing if there had been no lines.
    ASSERT_EQ(grid->Lines().size(), 2u);

    grid->gameObject()->SetActive(false);
    World::Step();
    // A count of zero shows that the four cards went back to the pool and were not left marked as
    // taken when their rows disappeared.
    EXPECT_EQ(pools->GetPool(typeid(UnitCard))->TakenCount(), 0);
    EXPECT_TRUE(grid->Lines().empty());
    EXPECT_EQ(grid->transform()->Find("Rows")->childCount(), 1) << "only the row template is left";
}

TEST_F(CardCompanionsTest, CardsListSortsCardsIntoCategoriesWithTheLastOneForTheRest) {
    // Unlocking the Knight alone is what makes the counts differ below: the first number counts
    // unlocked cards, the second the cards in the block.
    Save(MortalEntityType::Knight).IsUnlocked = true;
    GameObject* list = MakeList();
    list->SetActive(true);
    auto* cards = list->GetComponent<UI::CardsList>();
    UnitCard* knight = cards->CreateCard(MortalEntityType::Knight, nullptr);
    UnitCard* archer = cards->CreateCard(MortalEntityType::Archer, nullptr);
    UnitCard* mammoth = cards->CreateCard(MortalEntityType::Mammoth, nullptr);

    Transform* infantry = list->transform()->Find("Blocks/Infantry");
    Transform* range = list->transform()->Find("Blocks/Range");
    EXPECT_EQ(knight->transform()->parent(), infantry);
    EXPECT_EQ(archer->transform()->parent(), range);
    // The Mammoth's settings give it category 2. As the list has no such block, the card falls
    // through to the last one, so Range holds two cards and reads "0/2".
    EXPECT_EQ(mammoth->transform()->parent(), range) << "no tanks block: the last one takes it";
    EXPECT_EQ(infantry->Find("Count")->gameObject()->GetComponent<Text>()->text(), "1/1");
    EXPECT_EQ(range->Find("Count")->gameObject()->GetComponent<Text>()->text(), "0/2");
    // The units are listed in the order their cards were created.
    EXPECT_EQ(range->gameObject()->GetComponent<UI::InventoryCategory>()->GetUnitsList(),
              (std::vector<MortalEntityType>{MortalEntityType::Archer, MortalEntityType::Mammoth}));

    UnitCard* empty = cards->CreateEmptyCard();
    // An empty card has no kind to sort by, so it goes under Content and not into a block.
    EXPECT_EQ(empty->transform()->parent(), list->transform()->Find("Content"));
    EXPECT_EQ(empty->GetEntityType(), MortalEntityType::None);
}

TEST_F(CardCompanionsTest, EachOpeningTitlesTheBlocksAndCountsTheirCardsAfresh) {
    FakeLocalisation names;
    // "Ranged" differs from the key's last part on purpose: a title taken from the category name
    // and not from the localisation would fail.
    names.texts = {{"UnitInfo/UnitType/Infantry", "Infantry"}, {"UnitInfo/UnitType/Range", "Ranged"}};
    Services::Provide<ILocalisationService>(&names);
    Save(MortalEntityType::Knight).IsUnlocked = true;
    GameObject* list = MakeList();
    auto* cards = list->GetComponent<UI::CardsList>();
    auto* range = list->transform()->Find("Blocks/Range")->gameObject()->GetComponent<UI::InventoryCategory>();
    // The second round catches leftovers: if the blocks were not emptied on opening, Range would
    // hold two Archers and read "0/2" instead of "0/1".
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        list->SetActive(true);
        EXPECT_EQ(TextOf(list, "Blocks/Infantry/Title"), "Infantry");
        EXPECT_EQ(TextOf(list, "Blocks/Range/Title"), "Ranged");
        EXPECT_TRUE(range->GetUnitsList().empty());
        cards->CreateCard(MortalEntityType::Knight, nullptr);
        cards->CreateCard(MortalEntityType::Archer, nullptr);
        EXPECT_EQ(TextOf(list, "Blocks/Infantry/Count"), "1/1");
        EXPECT_EQ(TextOf(list, "Blocks/Range/Count"), "0/1");
        // Closing the list here is what makes the next activation count as a new opening.
        list->SetActive(false);
    }
}

/// A card of the kind with an upgrade badge inside, on the given screen.
class UpgradeBadgeTest : public CardCompanionsTest {
protected:
    void SetUp() override {
        CardCompanionsTest::SetUp();
        Services::Provide<IWalletService>(&wallet);
        Save(MortalEntityType::Knight).IsUnlocked = true;
        Save(MortalEntityType::Knight).UpgradeLevel = 1;
        // Two cards are exactly what the meta config asks for the first upgrade, so from here the
        // badge's colour depends on whether the wallet has the 100 coins.
        Save(MortalEntityType::Knight).CardsCount = 2;
    }
    void TearDown() override {
        // The wallet is a member of this test, so it must be withdrawn as a service before it is
        // destroyed, or the service would point at a dead object.
        Services::Provide<IWalletService>(nullptr);
        CardCompanionsTest::TearDown();
    }
    UnitCard* CardWithBadge() {
        UnitCard* card = TakeCard();
        // The card gets its kind before the badge is put inside it, so the badge finds an
        // initialised card from its first frame.
        card->Init(MortalEntityType::Knight, nullptr, false);
        Make("Badge", R"({"name": "Badge", "components": [{"type": "RectTransform"},
            {"type": "UnitCardUpgradeInfo", "_upgradeGo": {"ref": "Up", "type": "GameObject"},
             "_upgradeGoGreen": {"ref": "Up/Green", "type": "GameObject"},
             "_upgradeGoYellow": {"ref": "Up/Yellow", "type": "GameObject"}}],
            "children": [{"name": "Up", "components": [{"type": "RectTransform"}], "children": [
              {"name": "Green", "components": [{"type": "RectTransform"}]},
              {"name": "Yellow", "components": [{"type": "RectTransform"}]}]}]})",
             card->transform());
        return card;
    }
    static bool BadgeShown(UnitCard* card, const char* part = "Up") {
        // The clone's name carries the "(Clone)" suffix. A missing part reads as hidden, so the
        // true results on the same card are what prove the path right.
        Transform* badge = card->transform()->Find(std::string("Badge(Clone)/") + part);
        return badge != nullptr && badge->gameObject()->activeSelf();
    }

    CoinsWallet wallet;
};

TEST_F(UpgradeBadgeTest, ShowsOnlyWhereCardsAreUpgradedAndNeverForAnEnemy) {
    ui->ChangeScreen<UI::InventoryUI>(false);
    UnitCard* card = CardWithBadge();
    EXPECT_FALSE(BadgeShown(card)) << "hidden until its first refresh";
    // The first refresh comes some frames after the badge is made, and eight frames are enough to
    // reach it.
    World::StepFrames(8);
    EXPECT_TRUE(BadgeShown(card));
    EXPECT_TRUE(BadgeShown(card, "Up/Yellow"));
    // Yellow means enough cards but too few coins. At 100 coins the cost is met exactly, and the
    // raised event turns the badge green.
    wallet.coins = 100;
    Raise(GameEvents::OnWalletCoinsCountChanged);
    EXPECT_TRUE(BadgeShown(card, "Up/Green"));
    EXPECT_FALSE(BadgeShown(card, "Up/Yellow"));

    card->SetEnemy();
    // Cards and coins still suffice at this point, so the enemy side is the one reason left for
    // the badge to go.
    Raise(GameEvents::OnCardsCountChanged);
    EXPECT_FALSE(BadgeShown(card));

    ui->ChangeScreen<UI::MenuUI>(false);
    UnitCard* menuCard = CardWithBadge();
    // The save and the wallet are as good as before, so it is the menu screen that keeps this
    // badge hidden. Opening the pre-battle popup over the same menu is enough to bring it back.
    World::StepFrames(8);
    EXPECT_FALSE(BadgeShown(menuCard));
    ui->ShowPopup<UI::PreBattleInfoUI>();
    Raise(GameEvents::OnCardsCountChanged);
    EXPECT_TRUE(BadgeShown(menuCard));

    Save(MortalEntityType::Knight).CardsCount = 1;
    Raise(GameEvents::OnCardsCountChanged);
    EXPECT_FALSE(BadgeShown(menuCard)) << "too few cards for the next level";
}

TEST_F(CardCompanionsTest, TheDebugCounterShowsOnlyInDeepDebugOnTheInventoryScreen) {
    Save(MortalEntityType::Knight).AllReceivedFromPacksCardsCount = 3;
    Save(MortalEntityType::Knight).PlannedCardsCount = 1;
    ui->ChangeScreen<UI::InventoryUI>(false);
    UnitCard* card = TakeCard();
    card->Init(MortalEntityType::Knight, nullptr, false);
    GameObject* counter = Make("Debug", R"({"name": "Debug", "components": [{"type": "RectTransform"}, {"type": "Text"},
        {"type": "UnitCardDebugInfo", "_debugText": {"ref": "", "type": "Text"}}]})", card->transform());
    auto* text = counter->GetComponent<Text>();
    World::StepFrames(2);
    EXPECT_FALSE(text->enabled()) << "not a debug build";
    // The text is filled in even while it is not displayed, because the counter hides by disabling
    // its Text component and not by skipping the update.
    EXPECT_EQ(text->text(), "all:3\npla:1");

    // The config flag and the stored flag are both set before the event, so the counter finds them
    // on when it looks again.
    Configs::Get<GameConfig>()->IsDebug = true;
    GameStorage::Data().DeepDebugEnabled = true;
    Raise(GameEvents::OnDeepDebugStateChanged);
    EXPECT_TRUE(text->enabled());
    ui->ChangeScreen<UI::MenuUI>(false);
    Raise(GameEvents::OnCardsPackOpened, 1);
    // Both debug flags are still on, so leaving the inventory screen is what turns the counter
    // off.
    EXPECT_FALSE(text->enabled());
}

}  // namespace
