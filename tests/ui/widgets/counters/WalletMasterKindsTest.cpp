#include "tests/ui/widgets/counters/CountersFixture.h"

#include "core/config/battle/PvpConfig.h"
#include "core/events/GameEvents.h"
#include "ui/widgets/counters/WalletMasterStars.h"
#include "ui/widgets/counters/WalletMasters.h"
#include "ui/widgets/counters/WalletMultiplierUI.h"
#include "ui/widgets/fills/UIFillImage.h"

#include <engine/serialization/Instantiate.h>
#include <engine/ui/RectTransform.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;
using FlowType = UI::WalletMaster::FlowType;

namespace {

class WalletMasterKindsTest : public CountersFixture {
protected:
    /// A counter of `type` built from a template whose extra fields follow
    /// (", \"_fillBase\": …"), with a Fill child (an image fill) and a Slide
    /// child, so protected references can be set.
    template <class T>
    T* FromTemplate(const std::string& type, const std::string& fields) {
        TypeRegistry::RegisterComponent<UI::UIFillImage>("UIFillImage");
        WriteResource("UI/Counter", R"({"name": "Counter", "components": [{"type": "RectTransform"},
            {"type": ")" + type + R"(", "_walletCountText": {"ref": "Text", "type": "Text"})" + fields + R"(}],
          "children": [
            {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
            {"name": "Slide", "components": [{"type": "RectTransform", "anchoredPosition": [0, 30]}]},
            {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"},
              {"type": "UIFillImage", "_image": {"ref": "Fill", "type": "Image"}}]}]})");
        GameObject* object = Instantiate(Resources::Load<GameObject>("UI/Counter"), canvas->transform());
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    static ::RectTransform* Slide(UI::WalletMaster* counter) {
        return static_cast<::RectTransform*>(counter->transform()->Find("Slide"));
    }
};

TEST_F(WalletMasterKindsTest, PvpTicketsReadCountOverMaximumInRedOnlyWhenNoneIsLeft) {
    auto config = ScriptableObject::CreateInstance<Configs::PvpConfig>();
    config->MaxPvpTicketsCount = 5;
    Configs::Set<Configs::PvpConfig>(config.get());
    auto* tickets = MakeCounter<UI::WalletMasterPvpTickets>();
    auto* text = tickets->GetComponentInChildren<::Text>();

    struct Case {
        int count;
        const char* label;
        Color color;
    };
    for (const Case& c : {Case{0, "0/5", Color::red()}, Case{3, "3/5", Color::white()}, Case{7, "7/5", Color::white()}}) {
        tickets->UpdateCount(c.count);
        EXPECT_EQ(text->text(), c.label);
        EXPECT_EQ(text->color(), c.color);
    }
    Configs::Set<Configs::PvpConfig>(nullptr);
}

TEST_F(WalletMasterKindsTest, MissionEnergyFillsTenthsOfItsCountAndLandsFlowsWithoutIcons) {
    auto* energy = FromTemplate<UI::WalletMasterMissionEnergy>(
        "WalletMasterMissionEnergy", R"(, "_fillBase": {"ref": "Fill", "type": "UIFillImage"})");
    ASSERT_NE(energy, nullptr);
    auto* fill = energy->GetComponentInChildren<UI::UIFillBase>();
    energy->UpdateCount(4);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.4f);
    EXPECT_EQ(Label(energy), "4");

    // No icon kind: the flow still ends, with its whole amount.
    bool done = false;
    energy->AnimatedWalletFlow(3, Vector2{0, 0}, FlowType::In, [&] { done = true; }, 0.0f, {}, 3);
    ASSERT_TRUE(StepUntil([&] { return done; }, 10));
    EXPECT_EQ(energy->Count(), 7);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.7f);
}

TEST_F(WalletMasterKindsTest, StarsShowOnlyWhileHeldAndSlideInAndOut) {
    auto* stars = FromTemplate<UI::WalletMasterStars>(
        "WalletMasterStars", R"(, "_tweenRect": {"ref": "Slide", "type": "RectTransform"}, "TweenDuration": 0.2)");
    ASSERT_NE(stars, nullptr);
    stars->gameObject()->SetActive(false);
    stars->Show();
    EXPECT_FALSE(stars->ActiveSelf());

    stars->UpdateCount(5);
    wallet.amounts[WalletType::Stars] = 5;  // what hiding reads back
    stars->ShowAnimated();
    EXPECT_TRUE(stars->ActiveSelf());
    EXPECT_FLOAT_EQ(Slide(stars)->anchoredPosition().x, -400.0f);
    World::StepFrames(30);
    EXPECT_FLOAT_EQ(Slide(stars)->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(Slide(stars)->anchoredPosition().y, 30.0f);

    stars->HideAnimated();
    EXPECT_TRUE(stars->HideInProgress());
    World::StepFrames(30);
    EXPECT_FLOAT_EQ(Slide(stars)->anchoredPosition().x, -400.0f);
    EXPECT_FALSE(stars->ActiveSelf());
    EXPECT_FALSE(stars->HideInProgress());

    // A show cuts a slide-out short: the counter stays, in place.
    stars->Show();
    stars->HideAnimated();
    stars->Show();
    EXPECT_FALSE(stars->HideInProgress());
    World::StepFrames(30);
    EXPECT_TRUE(stars->ActiveSelf());
    EXPECT_FLOAT_EQ(Slide(stars)->anchoredPosition().x, 0.0f);
}

TEST_F(WalletMasterKindsTest, StarsAnnounceTheWholeAmountAtEveryLandingAndTheEndOfTheFlight) {
    auto* stars = MakeCounter<UI::WalletMasterStars>();
    std::vector<std::string> events;
    GameEvents::OnWalletStarsAdded = GameEvents::OnWalletStarsAdded +
        Handler<int>::Closure(1, [&](int amount) { events.push_back("added " + std::to_string(amount)); }, "test");
    GameEvents::OnWalletStarsDestinated = GameEvents::OnWalletStarsDestinated +
        Handler<>::Closure(2, [&] { events.push_back("destinated"); }, "test");
    std::vector<float> progress;
    bool done = false;
    stars->AnimatedWalletFlow(6, Vector2{0, 0}, FlowType::In, [&] { done = true; }, 0.0f,
                              [&](float x) { progress.push_back(x); }, 2);
    ASSERT_TRUE(StepUntil([&] { return done; }));
    World::Step();
    EXPECT_EQ(events, (std::vector<std::string>{"added 6", "added 6", "destinated"}));
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(stars->Count(), 6);
}

TEST_F(WalletMasterKindsTest, AMultiplierTakesItsCurrencyFromTheRewardOrStaysAsItWas) {
    auto* counter = MakeCounter<UI::WalletMultiplierUI>();
    ::Text* label = counter->GetComponentInChildren<::Text>();
    counter->Init(RewardType::Skipit, static_cast<::RectTransform*>(counter->transform()), label);
    EXPECT_EQ(counter->GetWalletType(), WalletType::Skipit);

    ::Text* other = UITestScene::MakeElement(canvas->transform(), "Other", {0, 0, 10, 10})->AddComponent<::Text>();
    // Gems have a currency but no icon kind; a pack has no currency.
    EXPECT_THROW(counter->Init(RewardType::Gems, nullptr, other), std::logic_error);
    EXPECT_THROW(counter->Init(RewardType::CardsPack, nullptr, other), std::logic_error);

    EXPECT_EQ(counter->GetWalletType(), WalletType::Skipit);
    counter->UpdateCount(12);
    EXPECT_EQ(label->text(), "12");
    EXPECT_EQ(other->text(), "");
    bool done = false;
    counter->AnimatedWalletFlow(8, Vector2{0, 0}, FlowType::In, [&] { done = true; }, 0.0f, {}, 2);
    EXPECT_EQ(Taken<UI::SkipitToBarUI>(), 1);
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(counter->Count(), 20);
}

}  // namespace
