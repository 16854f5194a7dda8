/*
 * Puts the concrete currency counters through what sets them apart: the sounds of a flow, label
 * text and colour, the fill, the slide of the stars, the events they send and the choice of
 * currency. Counters come from the fixture's MakeCounter, or from a JSON template when a test
 * needs references set through serialized fields. Flow tests start AnimatedWalletFlow, step frames
 * until its completion sets a flag, and then compare what was recorded. The audio service and the
 * configs are registered globally as plain pointers to objects a test owns, so they are taken out
 * again before those objects die.
 */
#include "tests/ui/widgets/counters/CountersFixture.h"

#include "meta/config/PvpConfig.h"
#include "core/services/audio/AudioConfig.h"
#include "core/events/GameEvents.h"
#include "ui/widgets/counters/WalletMasterStars.h"
#include "ui/widgets/counters/WalletMasters.h"
#include "ui/widgets/counters/WalletMultiplierUI.h"
#include "ui/widgets/fills/UIFillImage.h"

#include "tests/support/SilentServices.h"

#include <engine/serialization/Instantiate.h>
#include <engine/ui/RectTransform.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;
using FlowType = UI::WalletMaster::FlowType;

namespace {

/// Writes down every sound asked for, by the audio config record it plays
/// ("once MoneyOutSounds"), or the channel it stops.
class SoundLog : public TestSupport::SilentAudioService {
public:
    // Only a reference to the config is kept, so the config has to outlive the log. The test
    // declares it first, and locals are destroyed in reverse order.
    explicit SoundLog(AudioConfig& config) : _config(config) {
        Services::Provide<IAudioService>(this);
        Configs::Set<AudioConfig>(&config);
    }
    // Both registrations point at objects local to a test; left in place they would dangle for
    // whichever test runs next.
    ~SoundLog() override {
        Services::Provide<IAudioService>(nullptr);
        Configs::Set<AudioConfig>(nullptr);
    }

    using SilentAudioService::PlaySource;
    using SilentAudioService::PlaySourceOnce;
    using SilentAudioService::StopSource;
    // An override hides the base class's other overloads of the same name, which is why the using
    // lines above bring them back.
    void PlaySource(const std::string&, const AudioServiceData& data, bool loop) override {
        calls.push_back((loop ? "loop " : "play ") + Record(data));
    }
    void PlaySourceOnce(const std::string&, const AudioServiceData& data) override {
        calls.push_back("once " + Record(data));
    }
    // Logs the source name rather than a config record, hence "stop MoneyLoopSource" in the
    // expected lists beside names such as "MoneyIn".
    void StopSource(const std::string& name) override { calls.push_back("stop " + name); }

    std::vector<std::string> calls;

private:
    // Matches by address, not content, so two records holding equal data are still told apart. It
    // works only for a reference to the config's own field; a copy of the record would come out as
    // "other".
    std::string Record(const AudioServiceData& data) const {
        const std::pair<const AudioServiceData*, const char*> records[] = {
            {&_config.MoneyInSounds, "MoneyIn"},       {&_config.MoneyInSingleSounds, "MoneyInSingle"},
            {&_config.MoneyOutSounds, "MoneyOut"},     {&_config.MoneyOutSingleSounds, "MoneyOutSingle"},
            {&_config.MoneyLoopSounds, "MoneyLoop"},   {&_config.TicketsInSingleSounds, "TicketsInSingle"},
            {&_config.TicketsOutSounds, "TicketsOut"}};
        for (const auto& [record, name] : records) {
            if (record == &data) return name;
        }
        return "other";
    }

    const AudioConfig& _config;
};

class WalletMasterKindsTest : public CountersFixture {
protected:
    /// A counter of `type` built from a template whose extra fields follow
    /// (", \"_fillBase\": …"), with a Fill child (an image fill) and a Slide
    /// child, so protected references can be set.
    template <class T>
    T* FromTemplate(const std::string& type, const std::string& fields) {
        // The template names this type by string, so it is registered before the template is
        // loaded.
        TypeRegistry::RegisterComponent<UI::UIFillImage>("UIFillImage");
        // The extra fields are pasted straight after the text reference, inside the same JSON
        // object, so a non-empty string must begin with a comma.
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

TEST_F(WalletMasterKindsTest, EachCounterSoundsItsFlowsAndStopsTheMoneySoundsWhenCleared) {
    auto config = ScriptableObject::CreateInstance<AudioConfig>();
    SoundLog sounds(*config);
    // The flow below sends two icons. Coins play one MoneyIn for the whole flow and stop their
    // loop before it, while tickets play TicketsInSingle twice.
    const std::vector<std::string> coins{"once MoneyOut", "loop MoneyLoop", "stop MoneyLoopSource", "once MoneyIn"};
    const std::vector<std::string> tickets{"once TicketsOut", "once TicketsInSingle", "once TicketsInSingle"};
    const std::vector<std::string> stop{"stop MoneyLoopSource"};
    struct Case {
        const char* name;
        std::function<UI::WalletMaster*()> make;
        std::vector<std::string> flow, clear;
    };
    // Flow and clear sounds are independent: bricks and raid points fly silently yet stop the loop
    // when cleared, and the multiplier sounds like coins but stops nothing on a clear.
    const std::vector<Case> cases{
        {"coins", [&] { return MakeCounter<UI::WalletMasterCoins>(); }, coins, stop},
        {"multiplier",
         [&] {
             // The multiplier gets its currency through Init, so this has to run before a flow
             // starts.
             auto* counter = MakeCounter<UI::WalletMultiplierUI>();
             counter->Init(RewardType::Coins, static_cast<::RectTransform*>(counter->transform()),
                           counter->GetComponentInChildren<::Text>());
             return counter;
         },
         coins, {}},
        {"skip tokens", [&] { return MakeCounter<UI::WalletMasterSkipits>(); }, tickets, stop},
        {"gems", [&] { return MakeCounter<UI::WalletMasterGems>(); }, tickets, stop},
        {"pvp tickets", [&] { return MakeCounter<UI::WalletMasterPvpTickets>(); }, tickets, stop},
        {"bricks", [&] { return MakeCounter<UI::WalletMasterBricks>(); }, {}, stop},
        {"raid points", [&] { return MakeCounter<UI::WalletMasterRaidPoints>(); }, {}, stop},
        {"stars", [&] { return MakeCounter<UI::WalletMasterStars>(); }, {}, {}},
        {"cards", [&] { return MakeCounter<UI::WalletMasterCards>(); }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI::WalletMaster* counter = c.make();
        // Drops whatever was logged while the counter was built, leaving only the sounds of the
        // flow.
        sounds.calls.clear();
        bool done = false;
        counter->AnimatedWalletFlow(10, Vector2{0, 0}, FlowType::In, [&] { done = true; }, 0.0f, {}, 2);
        ASSERT_TRUE(StepUntil([&] { return done; }));
        EXPECT_EQ(sounds.calls, c.flow);
        // Emptied again to record the clear alone. The flow has already completed, so the expected
        // stop is sent even with nothing in the air.
        sounds.calls.clear();
        counter->ClearFlyWallet();
        EXPECT_EQ(sounds.calls, c.clear);
        Object::DestroyImmediate(counter->gameObject());
    }
}

TEST_F(WalletMasterKindsTest, PvpTicketsReadCountOverMaximumInRedOnlyWhenNoneIsLeft) {
    auto config = ScriptableObject::CreateInstance<Configs::PvpConfig>();
    config->MaxPvpTicketsCount = 5;
    // The number after the slash is read from this config, so it is set before the first
    // UpdateCount.
    Configs::Set<Configs::PvpConfig>(config.get());
    auto* tickets = MakeCounter<UI::WalletMasterPvpTickets>();
    auto* text = tickets->GetComponentInChildren<::Text>();

    struct Case {
        int count;
        const char* label;
        Color color;
    };
    // A count above the maximum is shown as it is: 7 of 5 reads "7/5" in white. Running 0 first
    // also checks that the red is taken back once tickets return.
    for (const Case& c : {Case{0, "0/5", Color::red()}, Case{3, "3/5", Color::white()}, Case{7, "7/5", Color::white()}}) {
        tickets->UpdateCount(c.count);
        EXPECT_EQ(text->text(), c.label);
        EXPECT_EQ(text->color(), c.color);
    }
    // EXPECT failures don't leave the test, so this still runs after a mismatch and the pointer is
    // gone before the config is released.
    Configs::Set<Configs::PvpConfig>(nullptr);
}

TEST_F(WalletMasterKindsTest, MissionEnergyFillsTenthsOfItsCountAndLandsFlowsWithoutIcons) {
    auto* energy = FromTemplate<UI::WalletMasterMissionEnergy>(
        "WalletMasterMissionEnergy", R"(, "_fillBase": {"ref": "Fill", "type": "UIFillImage"})");
    ASSERT_NE(energy, nullptr);
    auto* fill = energy->GetComponentInChildren<UI::UIFillBase>();
    // Ten units make a full bar, so 4 gives 0.4, and the three added below bring it to 7 and 0.7.
    energy->UpdateCount(4);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.4f);
    EXPECT_EQ(Label(energy), "4");

    // No icon kind: the flow still ends, with its whole amount.
    bool done = false;
    energy->AnimatedWalletFlow(3, Vector2{0, 0}, FlowType::In, [&] { done = true; }, 0.0f, {}, 3);
    // Ten frames is a deliberately short limit: with no icon to wait for, the flow should end
    // almost at once.
    ASSERT_TRUE(StepUntil([&] { return done; }, 10));
    EXPECT_EQ(energy->Count(), 7);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.7f);
}

TEST_F(WalletMasterKindsTest, StarsShowOnlyWhileHeldAndSlideInAndOut) {
    auto* stars = FromTemplate<UI::WalletMasterStars>(
        "WalletMasterStars", R"(, "_tweenRect": {"ref": "Slide", "type": "RectTransform"}, "TweenDuration": 0.2)");
    ASSERT_NE(stars, nullptr);
    // Starts inactive with a count of zero, so Show has to refuse to activate it.
    stars->gameObject()->SetActive(false);
    stars->Show();
    EXPECT_FALSE(stars->ActiveSelf());

    stars->UpdateCount(5);
    // Hiding replaces the count with the wallet's amount; at zero, the later Show calls would
    // leave the counter inactive.
    wallet.amounts[WalletType::Stars] = 5;  // what hiding reads back
    stars->ShowAnimated();
    EXPECT_TRUE(stars->ActiveSelf());
    // The slide starts 400 units left of the template's position within the call itself, before a
    // frame has run; y keeps its 30.
    EXPECT_FLOAT_EQ(Slide(stars)->anchoredPosition().x, -400.0f);
    World::StepFrames(30);
    EXPECT_FLOAT_EQ(Slide(stars)->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(Slide(stars)->anchoredPosition().y, 30.0f);

    stars->HideAnimated();
    EXPECT_TRUE(stars->HideInProgress());
    World::StepFrames(30);
    EXPECT_FLOAT_EQ(Slide(stars)->anchoredPosition().x, -400.0f);
    // The object stays active during the slide and is switched off only at its end, which is also
    // when HideInProgress drops.
    EXPECT_FALSE(stars->ActiveSelf());
    EXPECT_FALSE(stars->HideInProgress());

    // A show cuts a slide-out short: the counter stays, in place.
    stars->Show();
    stars->HideAnimated();
    stars->Show();
    EXPECT_FALSE(stars->HideInProgress());
    // No frame passes between the hide and the show, so these frames check that the cancelled
    // slide neither moves nor deactivates the counter later.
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
    // Two icons carry 3 each, yet both landings announce the full 6; only the progress values tell
    // them apart.
    stars->AnimatedWalletFlow(6, Vector2{0, 0}, FlowType::In, [&] { done = true; }, 0.0f,
                              [&](float x) { progress.push_back(x); }, 2);
    ASSERT_TRUE(StepUntil([&] { return done; }));
    // One more frame leaves room for an event sent after the completion callback.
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
    // A failed Init must change nothing. The checks below cover the currency, the label in use
    // and, through the flow, the icon kind.
    EXPECT_THROW(counter->Init(RewardType::CardsPack, nullptr, other), std::logic_error);

    EXPECT_EQ(counter->GetWalletType(), WalletType::Skipit);
    counter->UpdateCount(12);
    EXPECT_EQ(label->text(), "12");
    EXPECT_EQ(other->text(), "");
    bool done = false;
    counter->AnimatedWalletFlow(8, Vector2{0, 0}, FlowType::In, [&] { done = true; }, 0.0f, {}, 2);
    // The first icon leaves within the call, so one is out before any frame is stepped. When both
    // have landed, 12 + 8 gives 20.
    EXPECT_EQ(Taken<UI::SkipitToBarUI>(), 1);
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(counter->Count(), 20);
}

}  // namespace
