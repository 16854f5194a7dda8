#pragma once
// A world for the finish part: the widget world with scripted ads, wallet
// and localisation, stand-ins of the game service, the UI controller, the
// pools and the front line that count what the part asks of them, a small
// finish part template on the canvas with a bar whose ranges a test picks,
// and small loot line templates.

#include "battle/screens/BattleScreenTypes.h"
#include "battle/screens/finish/ClickHandleUI.h"
#include "battle/screens/finish/FinishUI.h"
#include "battle/screens/finish/MultiplierBarUI.h"
#include "battle/screens/finish/RewardsContainer.h"
#include "battle/screens/finish/RewardsItem.h"
#include "battle/screens/finish/RewardsItemWide.h"
#include "core/app/FrontLine.h"
#include "core/app/IGameService.h"
#include "core/config/UIConfig.h"
#include "core/services/pools/IPoolService.h"
#include "core/storage/StatisticStorage.h"
#include "meta/config/MetaConfig.h"
#include "ui/widgets/WidgetTypes.h"

#include "tests/support/UIControllerFake.h"
#include "tests/ui/framework/buttons/VAdsButtonFixture.h"

#include <engine/animation/Animation.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>

#include <cmath>
#include <memory>
#include <string>
#include <typeindex>

namespace Vantu::Testing {

// The defaults describe a won level 5, which lies above the multiplier threshold of 3 set in
// SetUp. A test that changes neither field therefore gets the layout with the multiply button. The
// calls only count, so no level is really loaded, cleared or restarted.
class FinishGame : public IGameService {
public:
    int Level() const override { return level; }
    bool IsVictory() const override { return victory; }
    void Init() override {}
    void DeInit() override {}
    void LoadNextLevel() override { ++nextLevelLoads; }
    void DisableObjectsInLevel() override { ++disables; }
    void Restart() override { ++restarts; }

    int level = 5;
    bool victory = true;
    int nextLevelLoads = 0;
    int disables = 0;
    int restarts = 0;
};

/// Multiplies the level's coins as the wallet does and counts each time.
class FinishWallet : public FakeWallet {
public:
    // Changes the coins in place, so a second call multiplies the product again: 40 at x2.5 gives
    // 100, and once more gives 250. That makes a double payment visible in the amount as well as
    // in the counter. Under the default rounding mode nearbyint takes halves to the even number,
    // so 25 at x2.5 is 62.5 and becomes 62.
    void MultiplyLevelReward(float multiplier) override {
        ++multiplies;
        rewards[RewardType::Coins] = static_cast<int>(std::nearbyint(rewards[RewardType::Coins] * multiplier));
    }
    CurrencyFlowPlace GetCurrentLevelFlowType() override { return CurrencyFlowPlace::LevelReward; }

    int multiplies = 0;
};

/// Shows only the click catcher; counts hides of the current screen.
class FinishUIController : public TestSupport::UIControllerFake {
public:
    void HideCurrentScreen() override { ++screenHides; }

    Ref<UI::ClickHandleUI> catcher;
    int catcherShows = 0;
    int screenHides = 0;

protected:
    // Asking for another popup type, or asking before the catcher is set, returns null, leaves the
    // counter alone and never runs onClosed. On success the callback moves into the catcher, which
    // holds it from then on.
    UI::PopupUI* ShowPopupByType(std::type_index type, std::function<void()> onClosed) override {
        if (type != std::type_index(typeid(UI::ClickHandleUI)) || catcher.Get() == nullptr) return nullptr;
        ++catcherShows;
        // The catcher is instantiated before the finish part and so starts beneath it in sibling
        // order. Moving it last puts it on top, where a tap reaches it and not the buttons below.
        catcher.Get()->transform()->SetAsLastSibling();
        catcher.Get()->Show(std::move(onClosed), false);
        return catcher.Get();
    }
};

/// Copies the loot line templates; counts every clear of all pools.
class FinishPools : public IPoolService {
public:
    float PoolsLoadProgress() const override { return 1.0f; }
    void UpdatePools(bool) override {}
    // Makes a fresh copy on each call and reuses nothing, so a line can't carry state over from an
    // earlier show. Every type other than the wide line gets the plain line template. The copy has
    // no parent yet, so placing it in the scene is left to the caller.
    Pool::Poolable* TakeElement(std::type_index type, std::function<void(Pool::Poolable*)> preCreate) override {
        const char* path = type == std::type_index(typeid(UI::RewardsItemWide)) ? "Poolable/UI/RewardsItemWide"
                                                                                : "Poolable/UI/RewardsItem";
        GameObject* copy = Instantiate(Resources::Load<GameObject>(path), nullptr);
        // The copy is switched off before preCreate runs, so the caller prepares an inactive
        // object. TakenFromPool comes last and sees the element already prepared.
        copy->SetActive(false);
        auto* element = copy->GetComponent<Pool::Poolable>();
        if (preCreate) preCreate(element);
        element->TakenFromPool();
        return element;
    }
    void FillPool(std::type_index, int) override {}
    void ClearPool(std::type_index) override {}
    void DestroyPool(std::type_index) override {}
    // Only counts. Lines taken earlier stay alive, so a test can still read the loot after the
    // battle has been closed.
    void ClearPools() override { ++clears; }

    int clears = 0;
};

class FinishFrontLine : public IFrontLine {
public:
    // The comma expression sets both outputs before it yields false, so the caller never reads
    // unset coordinates. Raycast does the same with -1, which can't be mistaken for a cell.
    bool TryGetGridPositionByPoint(const Vector3&, int& x, int& y) override { return x = y = 0, false; }
    bool Raycast(int, int, int, int, int, int& outX, int& outY) override { return outX = outY = -1, false; }
    // Hands out the same point whatever the indices are, so a change to it shows at every cell.
    const FrontLineGridPoint& GetGridPoint(int, int) override { return point; }
    void DeInit() override { ++deInits; }

    FrontLineGridPoint point;
    int deInits = 0;
};

// Adds the finish part to the ads button world, from which it takes the canvas, the input, the ads
// and the localisation used below.
class FinishFixture : public AdsButtonFixture {
protected:
    // The order matters. The base world has to exist first, the types must be registered before a
    // template that names them is instantiated, and services and configs are in place before the
    // part's Init runs.
    void SetUp() override {
        AdsButtonFixture::SetUp();
        UI::RegisterWidgetTypes();
        UI::RegisterBattleScreenTypes();
        Services::Provide<IWalletService>(&wallet);
        Services::Provide<IGameService>(&game);
        Services::Provide<IUIController>(&ui);
        Services::Provide<IPoolService>(&pools);
        FrontLine::SetInstance(&frontLine);
        _meta = ScriptableObject::CreateInstance<MetaConfig>();
        // Levels from 3 on offer the multiplier: the default level 5 does, while a test that sets
        // level 2 gets the next button alone.
        _meta->MultiplyCoinsButtonAvailableFrom = 3;
        _meta->PackDatas.resize(3);
        for (auto& tier : _meta->PackDatas) tier.CardsPacks.resize(2);
        Configs::Set<MetaConfig>(_meta.get());
        _uiConfig = ScriptableObject::CreateInstance<UIConfig>();
        // Each entry carries nothing but its type; the other fields keep their defaults. Card
        // packs have no entry here, although the tests do put them in the wallet.
        for (RewardType type : {RewardType::Coins, RewardType::Bricks, RewardType::Skipit, RewardType::SomeBooster}) {
            UIConfig::RewardInfo info;
            info._rewardType = type;
            _uiConfig->RewardsData.push_back(info);
        }
        Configs::Set<UIConfig>(_uiConfig.get());
        ads.limits.push_back({AdsConfig::RvLimitType::Multiply, 10});
        // Short distinct words stand for the real texts, so a test can tell from one word which
        // key the part looked up.
        localisation.texts = {{"FinishUI/Victory/DefeatedEnemyText", "beaten"},
                              {"FinishUI/Defeat/WinnerEnemyText", "winner"},
                              {"FinishUI/Victory/YourLootText", "loot"},
                              {"FinishUI/Defeat/TotalText", "total"}};
        WriteLineTemplates();
        WriteFinishTemplates();
        ui.catcher = Instantiate(Resources::Load<GameObject>("UI/TestClickHandle"), canvas->transform())
                         ->GetComponent<UI::ClickHandleUI>();
        // Tests tap by full path, such as "Canvas/Catcher/Tap", so the names given here and to the
        // finish object are part of those paths.
        ui.catcher.Get()->gameObject()->SetName("Catcher");
        ui.catcher.Get()->gameObject()->SetActive(false);
        ui.catcher.Get()->Init();
        GameObject* object = Instantiate(Resources::Load<GameObject>("UI/TestFinish"), canvas->transform());
        object->SetName("Finish");
        // The part is initialised while inactive, and nothing shows until a test calls ShowFinish.
        // A test can therefore still change the level, the wallet or the statistics first.
        object->SetActive(false);
        finish = object->GetComponent<UI::FinishUI>();
        finish->Init();
    }

    /// The part shown, as the UI controller shows a linked part.
    void ShowFinish() {
        // Hiding first lets one test show the part several times, each time starting from the
        // hidden state and not from the end of the previous show.
        finish->Hide(false);
        finish->Show(false);
    }
    void StepSeconds(float seconds) {
        // Counts a step as a sixtieth of a second and adds one more, so the time asked for is
        // passed rather than just missed: 1.5 seconds gives 90 + 1 = 91 steps. Zero seconds still
        // makes one step.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) + 1; ++frame) World::Step();
    }
    // The path starts below the finish part and must name an existing object. Inactive objects are
    // found too, which the checks for hidden layouts rely on.
    GameObject* Find(const std::string& path) { return finish->transform()->Find(path)->gameObject(); }
    template <class T> T* Get(const std::string& path) { return Find(path)->GetComponent<T>(); }
    UI::MultiplierBarUI* Bar() { return Get<UI::MultiplierBarUI>("Bar"); }
    /// Turns the needle to `angle` degrees, counter-clockwise positive, as a swing clip would.
    void PointNeedle(float angle) { Find("Bar/Arrow")->transform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, angle)); }
    ::Animation* Swing() { return Get<::Animation>("Bar"); }
    /// The swing clip playing, "" while the needle stands.
    std::string SwingClip() {
        ::Animation* swing = Swing();
        // A bar that is hidden or switched off counts as a standing needle, so the layouts without
        // a bar can be checked with the same call.
        if (!swing->isActiveAndEnabled()) return "";
        for (const char* clip : {"ArrowLoop", "ArrowLoopSlowed"}) {
            if (swing->IsPlaying(clip)) return clip;
        }
        return "";
    }
    UI::RewardsContainer* Loot() { return Get<UI::RewardsContainer>("Loot"); }
    // Invokes the click directly and bypasses input, so it works even when the layout is hidden or
    // the button no longer interactable. That is how a test presses next a second time after the
    // first press has removed the button.
    void PressNext(const std::string& layout) { Get<UI::VButton>(layout + "/Next")->onClick.Invoke(); }
    // Goes through real input, unlike PressNext, so it fails when the button is hidden or covered.
    // The assertion leaves only this helper; the calling test runs on, with the failure recorded.
    void TapMultiply() { ASSERT_TRUE(input.TapElement("Canvas/Finish/Mult/Multiply")); }

    FinishGame game;
    FinishWallet wallet;
    FinishUIController ui;
    FinishPools pools;
    FinishFrontLine frontLine;
    UI::FinishUI* finish = nullptr;

private:
    void WriteLineTemplates() {
        // Both line templates share these references and the child objects below. Each reference
        // names a child by its path from the template's root, so renaming a child means changing
        // the path here as well. The label and its holder are the same object, Badge.
        const std::string fields = R"("_rewardImage": {"ref": "Icon", "type": "Image"},
            "_countText": {"ref": "Count", "type": "Text"}, "_iconParent": {"ref": "Icon", "type": "GameObject"},
            "_multiplyByFinishHolder": {"ref": "Badge", "type": "GameObject"},
            "_multiplyByFinishLabel": {"ref": "Badge", "type": "Text"},
            "_particleStar": {"ref": "Star", "type": "GameObject"},
            "_particleAdditive": {"ref": "Additive", "type": "GameObject"})";
        const std::string children = R"({"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
            {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
            {"name": "Badge", "active": false, "components": [{"type": "RectTransform"}, {"type": "Text"}]},
            {"name": "Star", "active": false}, {"name": "Additive", "active": false})";
        WriteResource("Poolable/UI/RewardsItem", R"({"name": "RewardsItem", "components": [
            {"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "RewardsItem", )" + fields + R"(}],
            "children": [)" + children + "]}");
        std::string images;
        // Yields eight pictures, Card0 to Card3 and Booster0 to Booster3, so a wide line can show
        // at most four of each.
        for (const char* group : {"Card", "Booster"}) {
            for (int k = 0; k < 4; ++k) {
                images += std::string(R"({"name": ")") + group + std::to_string(k) +
                          R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}]},)";
            }
        }
        // Each entry above ends with a comma; the last one has to go, or the JSON array would not
        // parse.
        images.pop_back();
        std::string refs;
        for (const char* group : {"Card", "Booster"}) {
            // The field name starts in lower case while the objects do not: the group "Card" fills
            // `_cardImages` with references to Content/Card0 and onwards. The leading comma joins
            // the list to the `_content` field written before it.
            refs += std::string(R"(, "_)") + (group[0] == 'C' ? "card" : "booster") + R"(Images": [)";
            for (int k = 0; k < 4; ++k) {
                refs += std::string(k > 0 ? ", " : "") + R"({"ref": "Content/)" + group + std::to_string(k) +
                        R"(", "type": "Image"})";
            }
            refs += "]";
        }
        // Both horizontal anchors of Content sit at 0.5, so its width is exactly sizeDelta.x, 200
        // to begin with, while its height follows the parent. A test can thus read the widening
        // straight from the rect.
        WriteResource("Poolable/UI/RewardsItemWide", R"({"name": "RewardsItemWide", "components": [
            {"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "RewardsItemWide", )" + fields +
            R"(, "_content": {"ref": "Content", "type": "RectTransform"})" + refs + R"(}],
            "children": [)" + children + R"(, {"name": "Content", "components": [{"type": "RectTransform",
              "anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "sizeDelta": [200, 0]}], "children": [)" + images +
            "]}]}");
    }

    /// Ranges x1.5, x2.5, x3, x3.5 and x4, 20 degrees each from -50 to 50,
    /// each with its container, a needle and swing clips without curves.
    static std::string BarTemplate() {
        // Neighbouring ranges share a bound, such as -30 between x1.5 and x2.5. Tests point the
        // needle at the middle of a range, -40, -20, 0, 20 or 40, so no result depends on which
        // side owns the bound.
        const char* ranges = R"([{"OutputMultiplier": 1.5, "Color": [1, 0, 0, 1], "_minRange": -50, "_maxRange": -30},
            {"OutputMultiplier": 2.5, "Color": [0, 1, 0, 1], "_minRange": -30, "_maxRange": -10},
            {"OutputMultiplier": 3, "Color": [0, 1, 1, 1], "_minRange": -10, "_maxRange": 10},
            {"OutputMultiplier": 3.5, "Color": [0, 0, 1, 1], "_minRange": 10, "_maxRange": 30},
            {"OutputMultiplier": 4, "Color": [1, 1, 0, 1], "_minRange": 30, "_maxRange": 50}])";
        std::string containers;
        std::string children;
        // Ranges and containers correspond by index, so this count must match the five ranges
        // above. The references begin with "Bar/" because paths start at the root of the whole
        // finish template, not at the bar; the bar must stay a direct child of that root.
        for (int k = 0; k < 5; ++k) {
            const std::string range = "Bar/Range" + std::to_string(k);
            containers += std::string(k > 0 ? ", " : "") + R"({"Pivot": {"ref": ")" + range +
                          R"(", "type": "RectTransform"}, "Label": {"ref": ")" + range +
                          R"(/Label", "type": "RectTransform"}, "SourceHighlight": {"ref": ")" + range +
                          R"(/Highlight", "type": "Image"}, "SourceRangeGlow": {"ref": ")" + range +
                          R"(/Glow", "type": "GameObject"}, "SourceLabelGlow": {"ref": ")" + range +
                          R"(/LabelGlow", "type": "GameObject"}})";
            // Highlights start fully transparent and glows inactive, so a glow seen active was
            // switched on by the code under test. Every entry keeps its comma because the arrow
            // always follows as the last child.
            children += R"({"name": "Range)" + std::to_string(k) + R"(", "components": [{"type": "RectTransform"}],
                "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                  {"name": "Highlight", "components": [{"type": "RectTransform"},
                    {"type": "Image", "color": [1, 1, 1, 0]}]},
                  {"name": "Glow", "active": false, "components": [{"type": "RectTransform"}]},
                  {"name": "LabelGlow", "active": false, "components": [{"type": "RectTransform"}]}]},)";
        }
        // No clip plays by itself, so a swing is one the part has started. Having no curves, the
        // clips never move the needle, and an angle set by PointNeedle holds while they play. The
        // claim clip belongs to the arrow's own Animation and is therefore not reported by
        // SwingClip.
        return std::string(R"({"name": "Bar", "components": [{"type": "RectTransform"},
              {"type": "Animation", "playAutomatically": false, "clips": [{"name": "ArrowLoop", "length": 2, "loop": true},
                {"name": "ArrowLoopSlowed", "length": 3, "loop": true}]},
              {"type": "MultiplierBarUI", "_ranges": )") + ranges + R"(, "_containers": [)" + containers + R"(],
               "_animBar": {"ref": "Bar", "type": "Animation"}, "_animArrow": {"ref": "Bar/Arrow", "type": "Animation"},
               "_holderPoints": {"ref": "Bar", "type": "RectTransform"}}],
            "children": [)" + children + R"({"name": "Arrow", "components": [{"type": "RectTransform", "pivot": [0.5, 0]},
              {"type": "Animation", "playAutomatically": false, "clips": [{"name": "ArrowClaim", "length": 0.3}]}]}]})";
    }

    void WriteFinishTemplates() {
        WriteResource("UI/TestClickHandle", R"({"name": "Catcher", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "ClickHandleUI", "_button": {"ref": "Tap", "type": "Button"}}],
          "children": [{"name": "Tap", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image"}, {"type": "Button"}]}]})");
        // Builds one button as JSON. The closing quote after the kind is added here, so `extra`
        // must be empty or begin with a comma and continue the component's fields. Children are
        // written only when given.
        auto button = [](const char* name, const char* kind, int x, int y, const char* extra = "",
                         const std::string& children = "") {
            return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform",
                "anchoredPosition": [)" + std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [200, 100]},
                {"type": "Image"}, {"type": ")" + kind + "\"" + extra + "}]" +
                (children.empty() ? std::string() : R"(, "children": [)" + children + "]") + "}";
        };
        // The raw string needs its own delimiter because the label contains a closing bracket
        // followed by a quote, which would end a plain one. The label takes no raycasts, so a tap
        // on it lands on the button's own image.
        const std::string multiplyLabel = R"json({"name": "Label", "components": [{"type": "RectTransform"},
            {"type": "Text", "text": "Claim x{0} (ad)", "raycastTarget": false}]})json";
        // The three button containers are alternatives, each with its own next button, and all
        // three are listed in `_nextButtons`. The one beside multiply is also referenced
        // separately. No two buttons overlap: they are 200 by 100 and their centres lie at least
        // 200 apart vertically or 300 horizontally.
        WriteResource("UI/TestFinish", std::string(R"({"name": "Finish", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "FinishUI", "_rewardsContainer": {"ref": "Loot", "type": "RewardsContainer"},
             "_opponentResultText": {"ref": "Result", "type": "Text"},
             "_restartButton": {"ref": "Restart", "type": "VButton"},
             "_nextButtons": [{"ref": "Only/Next", "type": "VButton"}, {"ref": "Mult/Next", "type": "VButton"},
                              {"ref": "Ad/Next", "type": "VButton"}],
             "_nextButtonMultiplier": {"ref": "Mult/Next", "type": "VButton"},
             "_multiplyButton": {"ref": "Mult/Multiply", "type": "VAdsButton"},
             "_multiplyText": {"ref": "Mult/Multiply/Label", "type": "Text"},
             "_enemyLoseContainer": {"ref": "EnemyLose", "type": "GameObject"},
             "_enemyWinContainer": {"ref": "EnemyWin", "type": "GameObject"},
             "_onlyNextButtonContainer": {"ref": "Only", "type": "GameObject"},
             "_nextAndMultButtonsContainer": {"ref": "Mult", "type": "GameObject"},
             "_nextAndAdButtonsContainer": {"ref": "Ad", "type": "GameObject"},
             "_multiplierBar": {"ref": "Bar", "type": "MultiplierBarUI"}}],
          "children": [
            {"name": "Result", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
            {"name": "EnemyLose"}, {"name": "EnemyWin"},
            {"name": "Loot", "components": [{"type": "RectTransform", "sizeDelta": [900, 300]},
              {"type": "RewardsContainer", "_holder": {"ref": "Loot/Holder", "type": "RectTransform"},
               "_header": {"ref": "Loot/Header", "type": "Text"}, "_victoryPosition": [0, 100, 0],
               "_defeatPosition": [0, -100, 0]}],
             "children": [{"name": "Header", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                          {"name": "Holder", "components": [{"type": "RectTransform", "sizeDelta": [900, 200]}]}]},
            )" + BarTemplate() + R"(,
            {"name": "Only", "components": [{"type": "RectTransform"}], "children": [)") +
            button("Next", "VButton", -300, -600) + R"(]},
            {"name": "Mult", "components": [{"type": "RectTransform"}], "children": [)" +
            button("Next", "VButton", 0, -600) + ", " +
            button("Multiply", "VAdsButton", 300, -400, R"(, "_adPlace": "MultiplyCoins", "_rvLimitType": "Multiply")",
                   multiplyLabel) +
            R"(]},
            {"name": "Ad", "components": [{"type": "RectTransform"}], "children": [)" +
            button("Next", "VButton", 300, -600) + R"(]},
            )" + button("Restart", "VButton", -300, 600) + "]}");
    }

    // The fixture owns both configs and Configs receives plain pointers, so these must stay alive
    // for as long as the part may read them.
    std::unique_ptr<MetaConfig> _meta;
    std::unique_ptr<UIConfig> _uiConfig;
};

}  // namespace Vantu::Testing
