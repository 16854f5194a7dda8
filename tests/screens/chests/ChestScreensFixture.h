/*
 * Sets up chests, their configs and a chest popup so that the chest screens can run on short
 * templates written here. SetUp starts the base world, registers types, puts this fixture's game,
 * UI controller and pools into Services, fills the configs and clears the storage; then it writes
 * the templates and instantiates the popup, initialised but inactive. The popup is shown through
 * the controller's ShowPopupByType, and the pools hand out slots and reward lines. Tests put
 * chests straight into ChestsStorage with AddChest, press buttons by path and read the counters.
 */
#pragma once
// A world for the chest screens: the widget world with scripted ads, wallet
// and localisation, a small chests config (a short and a long chest, three
// speed-up charges), the card packs that picture them, pools that copy small
// slot and reward-line templates, and a UI controller that shows the chest
// popup, counts the skip-token hint and answers the current screen.

#include "battle/screens/BattleScreenTypes.h"
#include "battle/screens/finish/RewardsItem.h"
#include "core/app/IGameService.h"
#include "core/app/TimesManager.h"
#include "core/config/UIConfig.h"
#include "core/events/GameEvents.h"
#include "core/managers/ChestsManager.h"
#include "core/services/pools/IPoolService.h"
#include "core/storage/ChestsStorage.h"
#include "core/storage/ShopStorage.h"
#include "meta/config/ChestsConfig.h"
#include "meta/config/MetaConfig.h"
#include "screens/chests/ChestDetailsUI.h"
#include "screens/chests/ChestItem.h"
#include "screens/chests/ChestItemsList.h"
#include "ui/popups/UniformInfoUI.h"
#include "ui/popups/UniformLoadscreenUI.h"
#include "ui/widgets/WidgetTypes.h"

#include "tests/support/UIControllerFake.h"
#include "tests/ui/framework/buttons/VAdsButtonFixture.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/Text.h>

#include <memory>
#include <string>
#include <typeindex>

namespace Vantu::Testing {

// Keeps the level in a public field, so a test can change it between calls.
class ChestScreensGame : public IGameService {
public:
    int Level() const override { return level; }
    bool IsVictory() const override { return true; }
    void Init() override {}
    void DeInit() override {}
    int level = 5;
};

/// Shows the chest popup; counts the hint popups; the current screen is set by the test.
class ChestsUIController : public TestSupport::UIControllerFake {
public:
    UI::ScreenUI* GetCurrentScreen() override { return screen.Get(); }
    void HidePopupByType(std::type_index type) override {
        if (type == std::type_index(typeid(UI::UniformLoadscreenUI))) ++loadscreenHides;
    }

    Ref<UI::ChestDetailsUI> details;
    Ref<UI::ScreenUI> screen;
    int infoShows = 0;
    int loadscreenShows = 0;
    int loadscreenHides = 0;

protected:
    // Counts before it decides, so a popup that is not shown here still leaves its trace. Only the
    // chest details are really shown; any other type gives null, as do the details while `details`
    // is unset. onClosed is handed on with the details alone and is not called for the others.
    UI::PopupUI* ShowPopupByType(std::type_index type, std::function<void()> onClosed) override {
        if (type == std::type_index(typeid(UI::UniformInfoUI))) ++infoShows;
        if (type == std::type_index(typeid(UI::UniformLoadscreenUI))) ++loadscreenShows;
        if (type != std::type_index(typeid(UI::ChestDetailsUI)) || details.Get() == nullptr) return nullptr;
        details.Get()->Show(std::move(onClosed), false);
        return details.Get();
    }
};

/// Copies the slot and reward-line templates.
class ChestsPools : public IPoolService {
public:
    float PoolsLoadProgress() const override { return 1.0f; }
    void UpdatePools(bool) override {}
    // Makes a fresh copy on each call and keeps none, which is why filling and clearing have
    // nothing to do. A ChestItem request gets the slot template and every other type the reward
    // line, so a further pooled type needs its own path here. The copy is inactive when preCreate
    // runs, and TakenFromPool comes after it, so the caller's preparation is done by then.
    Pool::Poolable* TakeElement(std::type_index type, std::function<void(Pool::Poolable*)> preCreate) override {
        const char* path = type == std::type_index(typeid(UI::ChestItem)) ? "Poolable/UI/ChestItem" : "Poolable/UI/RewardsItem";
        GameObject* copy = Instantiate(Resources::Load<GameObject>(path), nullptr);
        copy->SetActive(false);
        auto* element = copy->GetComponent<Pool::Poolable>();
        if (preCreate) preCreate(element);
        element->TakenFromPool();
        return element;
    }
    void FillPool(std::type_index, int) override {}
    void ClearPool(std::type_index) override {}
    void DestroyPool(std::type_index) override {}
    void ClearPools() override {}
};

class ChestScreensFixture : public AdsButtonFixture {
protected:
    // These are positions in ChestsSettings, so they depend on the order {small, big} in
    // MakeConfigs.
    static constexpr int SHORT_CHEST = 0;  // 900 s, pack code 2
    static constexpr int LONG_CHEST = 1;   // 10800 s, pack code 10

    void SetUp() override {
        AdsButtonFixture::SetUp();
        UI::RegisterWidgetTypes();
        UI::RegisterBattleScreenTypes();
        Managers::ChestsManager::ResetForTests();
        Services::Provide<IGameService>(&game);
        Services::Provide<IUIController>(&ui);
        Services::Provide<IPoolService>(&pools);
        MakeConfigs();
        localisation.texts = {{"ChestDetailsUI/InQueue", "queued"}, {"OtherUI/OpenNow", "open now"},
                              {"TimeUI/Hour", "Hour"}, {"TimeUI/Minute", "Minute"}};
        // The storage is shared by the tests of one process; without this, a chest or a queued
        // reward left by one test would show up in the next.
        ChestsStorage::Data() = {};
        ShopStorage::Data().SavedRewardsQueue.clear();
        // Kept in a member because TearDown has to subtract the same handler that was added.
        _countOpened = Handler<Managers::ChestData*>::Closure(3, [this](Managers::ChestData*) { ++opened; }, "opened");
        GameEvents::OnChestOpened = GameEvents::OnChestOpened + _countOpened;
        // The rewards queue grants a chest's contents at once; its cards open as a pack.
        _countPacks = Handler<int>::Closure(4, [this](int) { ++packsOpened; }, "packs");
        GameEvents::OnCardsPackCollected = GameEvents::OnCardsPackCollected + _countPacks;
        // The popup is loaded from a resource that this call writes, so it has to come first. The
        // popup is made inactive before Init and stays out of sight until the controller shows it.
        WriteTemplates();
        GameObject* popup = Instantiate(Resources::Load<GameObject>("UI/TestChestDetails"), canvas->transform());
        popup->SetName("Details");
        popup->SetActive(false);
        ui.details = popup->GetComponent<UI::ChestDetailsUI>();
        ui.details.Get()->Init();
    }
    void TearDown() override {
        // Both handlers capture this fixture, while the events outlive it; left subscribed, they
        // would call into a destroyed object.
        GameEvents::OnChestOpened = GameEvents::OnChestOpened - _countOpened;
        GameEvents::OnCardsPackCollected = GameEvents::OnCardsPackCollected - _countPacks;
        AdsButtonFixture::TearDown();
    }

    /// False while the chests manager is the skeleton that keeps chests off:
    /// these screens need its rules.
    static bool ManagerBuilt() { return Managers::ChestsManager::IsChestsEnabled(); }

    static std::int64_t Now() { return Managers::TimesManager::TotalSecondsNow(); }
    /// A chest in the slots; `startedAgo` seconds into its opening (negative:
    /// it starts that much later), or not started when `state` is New or InQueue.
    Managers::ChestData& AddChest(int settings, Managers::ChestState state, std::int64_t startedAgo = 0) {
        // For the 900 s chest, a startedAgo of 300 puts the start 300 s back and leaves 600 s to
        // wait, while -60 puts the start a minute ahead.
        Managers::ChestData chest(settings);
        chest.ChestState = state;
        const bool started = state == Managers::ChestState::InProgress || state == Managers::ChestState::Ready;
        // The -1 marks a chest that has no start, and startedAgo is ignored then. State and start
        // are written independently: Ready with the default 0 gives a chest that is ready by its
        // state although its time has only begun, so pass a matching startedAgo where the time
        // counts.
        chest.OpenStartsAt = started ? Now() - startedAgo : -1;
        ChestsStorage::Data().ChestDatas.push_back(chest);
        return ChestsStorage::Data().ChestDatas.back();
    }
    void StepSeconds(float seconds) {
        // Counts 60 steps to a second, cuts off the fraction and adds one step to get past the end
        // of the interval: 0.5 gives 31 steps, and 0 still gives one.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) + 1; ++frame) World::Step();
    }
    UI::ChestDetailsUI* Details() { return ui.details.Get(); }
    // The path has to exist in the details template, because the result of Find is used unchecked.
    GameObject* InDetails(const std::string& path) { return Details()->transform()->Find(path)->gameObject(); }
    static std::string TextOf(GameObject* object) { return object->GetComponent<::Text>()->text(); }
    void Press(const std::string& path) {
        // Fires the click handler directly, without input or hit testing, so a press says nothing
        // about whether the button could be seen or tapped. Check that separately where it
        // matters.
        InDetails(path)->GetComponent<UI::VButton>()->onClick.Invoke();
    }
    int Skipits() const { return wallet.skipits; }

    ChestScreensGame game;
    ChestsUIController ui;
    ChestsPools pools;
    int opened = 0;
    int packsOpened = 0;

private:
    Handler<Managers::ChestData*> _countOpened;
    Handler<int> _countPacks;

    void MakeConfigs() {
        _chests = ScriptableObject::CreateInstance<ChestsConfig>();
        _chests->ChestsEnabled = true;
        _chests->SpeedUpTipDelay = 600;
        ChestsConfig::ChestSettings small;
        small.PackCode = 2;
        small.OpenTime = 900;
        ChestsConfig::ChestSettings big;
        big.PackCode = 10;
        big.RewardsIndex = 1;
        big.OpenTime = 10800;
        // Only the long chest asks for a booster. The whole chance lies on the first of three
        // entries, so a draw by these numbers has a single outcome.
        big.BoostersCount = 1;
        big.BoostersChances = {1.0f, 0.0f, 0.0f};
        _chests->ChestsSettings = {small, big};
        _chests->ChestSpeedUpRvTimer = {3, 600};
        _chests->LoseBonusRvTimer = {3, 600};
        _chests->SpellsOfferRvTimer = {3, 600};
        _chests->GachaChestsByLeague.resize(1);
        _chests->GachaChestsByLeague[0].ChestsByIndex = {0};
        Configs::Set<ChestsConfig>(_chests.get());
        _meta = ScriptableObject::CreateInstance<MetaConfig>();
        // Two tiers of three packs, so that the indices used below exist. The texts sit where the
        // chests' pack codes read as tier and pack: 2 is tier 0, pack 2, and 10 is tier 1, pack 0.
        _meta->PackDatas.resize(2);
        for (auto& tier : _meta->PackDatas) tier.CardsPacks.resize(3);
        _meta->PackDatas[0].CardsPacks[2].PackText = "Bonus pack";
        _meta->PackDatas[1].CardsPacks[0].PackText = "Wooden chest";
        Configs::Set<MetaConfig>(_meta.get());
        _uiConfig = ScriptableObject::CreateInstance<UIConfig>();
        // Entries carry nothing but their type; a reward of a type outside these four has no entry
        // in this config.
        for (RewardType type : {RewardType::Coins, RewardType::Cards, RewardType::SomeBooster, RewardType::BoosterMeteor}) {
            UIConfig::RewardInfo info;
            info._rewardType = type;
            _uiConfig->RewardsData.push_back(info);
        }
        Configs::Set<UIConfig>(_uiConfig.get());
    }

    void WriteTemplates() {
        // The name goes into the JSON unescaped, so it has to be free of quotes and backslashes.
        auto text = [](const char* name) {
            return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";
        };
        // `children` is pasted between the brackets as it is, so the caller writes the commas
        // between the objects.
        auto look = [&](const char* name, const std::string& children) {
            return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform"}], "children": [)" +
                   children + "]}";
        };
        // Each ref is a path from the template's root and has to match the names built below:
        // InQueue/Pack is the Text named Pack inside the object InQueue. Renaming one side alone
        // breaks the link.
        WriteResource("Poolable/UI/ChestItem", std::string(R"({"name": "ChestItem", "components": [
            {"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image"},
            {"type": "VButton", "targetGraphic": {"ref": "", "type": "Image"}},
            {"type": "ChestItem", "_emptyContainer": {"ref": "Empty", "type": "GameObject"},
             "_streakContainer": {"ref": "Streak", "type": "GameObject"},
             "_inQueueContainer": {"ref": "InQueue", "type": "GameObject"},
             "_inProgressContainer": {"ref": "InProgress", "type": "GameObject"},
             "_readyContainer": {"ref": "Ready", "type": "GameObject"},
             "_startLabel": {"ref": "Start", "type": "GameObject"},
             "_packTexts": [{"ref": "InQueue/Pack", "type": "Text"}, {"ref": "InProgress/Pack", "type": "Text"}],
             "_timeTexts": [{"ref": "InQueue/Time", "type": "Text"}, {"ref": "InProgress/Time", "type": "Text"}],
             "_openNowCostText": {"ref": "InProgress/Cost", "type": "Text"},
             "_streakProgressText": {"ref": "Streak/Progress", "type": "Text"}}],
          "children": [)") + look("Empty", "") + ", " + look("Streak", text("Progress")) + ", " +
            look("InQueue", text("Pack") + ", " + text("Time")) + ", " +
            look("InProgress", text("Pack") + ", " + text("Time") + ", " + text("Cost")) + ", " + look("Ready", "") +
            R"(, {"name": "Start"}]})");
        WriteResource("Poolable/UI/RewardsItem", R"({"name": "RewardsItem", "components": [
            {"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "RewardsItem",
             "_countText": {"ref": "Count", "type": "Text"}}],
          "children": [{"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
        // SetUp only writes this template; a test that needs the slot list instantiates it. The
        // layout group does not control the children's size, so slots keep the 300 by 300 of their
        // own template.
        WriteResource("UI/TestChestSlots", R"({"name": "Slots", "components": [
            {"type": "RectTransform", "sizeDelta": [1000, 300]},
            {"type": "ChestItemsList", "_contentParent": {"ref": "Content", "type": "RectTransform"}}],
          "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [1000, 300]},
            {"type": "HorizontalLayoutGroup", "childControlWidth": false, "childControlHeight": false}]}]})");
        // `extra` is pasted into the button component right after its type, so it has to begin
        // with a comma, as the ad button's _adPlace does.
        auto button = [](const char* name, const char* kind = "VButton", const char* extra = "",
                         const char* position = "[0, 0]") {
            return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform",
                "anchoredPosition": )" + position + R"(, "sizeDelta": [200, 100]}, {"type": "Image"},
                {"type": ")" + kind + "\"" + extra + "}]}";
        };
        // Refs count from the root for nested components too: the list on Rewards names its own
        // object as Rewards. The ad button alone gets a position of its own, while the other
        // buttons keep the default [0, 0]; that does not disturb Press, which needs no position.
        WriteResource("UI/TestChestDetails", std::string(R"({"name": "Details", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "ChestDetailsUI", "_closeButton": {"ref": "Close", "type": "VButton"},
             "_startButton": {"ref": "Start", "type": "VButton"}, "_openButton": {"ref": "Open", "type": "VButton"},
             "_oneSkipitButton": {"ref": "Ads/OneSkipit", "type": "VButton"},
             "_skipitDisabledButton": {"ref": "Ads/NoSkipit", "type": "VButton"},
             "_openNowButtons": [{"ref": "OpenNow/Button", "type": "VButton"}],
             "_adsButton": {"ref": "Ads/Ad", "type": "VAdsButton"},
             "_adsButtonContainer": {"ref": "Ads", "type": "GameObject"},
             "_openNowButtonContainer": {"ref": "OpenNow", "type": "GameObject"},
             "_anotherInProgressContainer": {"ref": "Another", "type": "GameObject"},
             "_chestRewardsList": {"ref": "Rewards", "type": "ChestRewardsList"},
             "_timerText": {"ref": "Timer", "type": "Text"}, "_packText": {"ref": "Pack", "type": "Text"},
             "_adsCounterText": {"ref": "Ads/Counter", "type": "Text"},
             "_openNowCostTexts": [{"ref": "OpenNow/Cost", "type": "Text"}],
             "_reduceTimeTexts": [{"ref": "Ads/Reduce", "type": "Text"}]}],
          "children": [)") + button("Close") + ", " + button("Start") + ", " + button("Open") + ", " +
            text("Timer") + ", " + text("Pack") + ", " + R"({"name": "Another"},
            {"name": "Rewards", "components": [{"type": "RectTransform"}, {"type": "ChestRewardsList",
              "_contentParent": {"ref": "Rewards", "type": "RectTransform"}}]},
            {"name": "OpenNow", "children": [)" + button("Button") + ", " + text("Cost") + R"(]},
            {"name": "Ads", "children": [)" + button("Ad", "VAdsButton", R"(, "_adPlace": "ChestSpeedUp")", "[300, -500]") + ", " +
            button("OneSkipit") + ", " + button("NoSkipit") + ", " + text("Counter") + ", " + text("Reduce") + "]}]}");
    }

    // These own the configs. Configs is handed raw pointers to them, so they have to live as long
    // as the screens under test read their settings.
    std::unique_ptr<ChestsConfig> _chests;
    std::unique_ptr<MetaConfig> _meta;
    std::unique_ptr<UIConfig> _uiConfig;
};

}  // namespace Vantu::Testing
