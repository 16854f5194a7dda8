// The card-reward popup on its own: one opened pack per next, lowest tier
// first, and the close after the last.
#include "tests/screens/rewards/RewardPopupsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantu::Testing {
namespace {

using Strings = std::vector<std::string>;
using Pack = Managers::InventoryManager::OpenedCardsPackData;

// Drives the card popup through its next button and compares each page with the packs given to
// Init. Show opens the popup and passes the close callback, Init fills it, and PressNext moves on
// by one pack or closes. The closed counter adds up over a test, since each Show passes the
// callback anew.
class CardsReward : public RewardPopupsWorld {
protected:
    UI::CardsRewardUI* Show() {
        ui.ShowPopup(PanelKind::CardsReward, [this] { ++closed; });
        return Cards();
    }
    /// The "+count" of each card the popup shows.
    Strings CardCounts() {
        Strings counts;
        Transform* cards = In(Cards(), "Window/Cards")->transform();
        for (int i = 0; i < cards->childCount(); ++i) {
            GameObject* card = cards->GetChild(i)->gameObject();
            if (card->activeSelf()) counts.push_back(card->transform()->Find("Count")->gameObject()->GetComponent<::Text>()->text());
        }
        return counts;
    }
    std::string CounterText() { return In(Cards(), "Window/PacksCount")->GetComponent<::Text>()->text(); }

    int closed = 0;
};

TEST_F(CardsReward, PacksShowLowestTierFirstOnePerNextAndTheLastNextCloses) {
    // The packs go in as tiers 2, 0, 1 and must come out as 0, 1, 2, so the input order cannot
    // pass by luck.
    Show()->Init({Pack{2, 0, {{T::Knight, 3}}}, Pack{0, 1, {{T::Archer, 2}, {T::Wolf, 1}}}, Pack{1, 0, {{T::Wolf, 5}}}});
    struct Step {
        int tier;
        Strings counts;
        const char* counter;
    };
    for (const Step& step : {Step{0, {"+2", "+1"}, "1/3"}, Step{1, {"+5"}, "2/3"}, Step{2, {"+3"}, "3/3"}}) {
        SCOPED_TRACE(step.tier);
        ASSERT_TRUE(Cards()->IsShowed());
        EXPECT_EQ(Cards()->CurrentPack().TierIndex, step.tier);
        EXPECT_EQ(CardCounts(), step.counts);
        EXPECT_TRUE(Active(Cards(), "Window/PacksCount"));
        EXPECT_EQ(CounterText(), step.counter);
        // Checked before the press, so the close has to come from the third next and not from
        // showing the last pack.
        EXPECT_EQ(closed, 0);
        ASSERT_TRUE(PressNext());
    }
    EXPECT_FALSE(Cards()->IsShowed());
    EXPECT_EQ(closed, 1);
}

TEST_F(CardsReward, OnePackHasNoCounterAndNoPackClosesAtOnce) {
    Show()->Init({Pack{0, 1, {{T::Knight, 4}}}});
    EXPECT_FALSE(Active(Cards(), "Window/PacksCount"));
    EXPECT_EQ(CardCounts(), Strings{"+4"});
    ASSERT_TRUE(PressNext());
    EXPECT_EQ(closed, 1);

    // Without packs Init itself closes the popup, so the callback has already run and the count
    // goes from 1 to 2.
    Show()->Init({});
    EXPECT_FALSE(Cards()->IsShowed());
    EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace Vantu::Testing
