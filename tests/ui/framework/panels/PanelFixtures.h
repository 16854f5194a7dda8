/*
 * Lets panel tests observe hook order and start from known data. Recording panels append to one
 * shared log, while the fixture's SetUp registers the types, writes the templates and publishes
 * the configs, in that order, without building a controller. A test that needs the controller
 * calls Boot(), which instantiates the root template and fills `ui`; tests that make panels by
 * hand can leave it out and read the log alone. The log and DebugPart::available are static, so
 * SetUp resets both before a test.
 */
#pragma once
// Small panel classes that note their hooks, and a data folder of templates
// for them written to a temporary directory, so the UI controller can be
// built from a UI config exactly as at start-up.

#include "core/config/Configs.h"
#include "core/config/UIConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/services/tweens/TweensHost.h"
#include "ui/framework/UIController.h"
#include "ui/framework/panels/PanelTypes.h"
#include "ui/framework/panels/PopupUI.h"
#include "ui/framework/panels/ScreenPartUI.h"
#include "ui/framework/panels/ScreenUI.h"

#include "tests/support/ScenarioTest.h"
#include "tests/support/TempDataRoot.h"

#include <engine/core/GameObject.h>
#include <engine/platform/Application.h>
#include <engine/resources/Resources.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/UITypes.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantu::Testing {

/// Every hook of every recording panel, as "Class.Hook", in call order.
inline std::vector<std::string>& PanelLog() {
    // A local static of an inline function is one object for the whole program, so test files that
    // include this header share the same log.
    static std::vector<std::string> log;
    return log;
}

// Sits between a concrete test panel and its real base, so one set of overrides serves screens,
// parts and popups alike.
template <class Base>
class RecordingPanel : public Base {
public:
    // This hook and OnInit replace the base version without calling it, as do the two
    // animation-start hooks below; the others run the base first.
    void Subscribe() override { Note("Subscribe"); }
    void OnInit() override { Note("OnInit"); }
    // The note is written after the base has done its work, so an entry in the log means that the
    // base step is over.
    void OnShowed() override {
        Base::OnShowed();
        Note("OnShowed");
    }
    void OnHidden() override {
        Base::OnHidden();
        Note("OnHidden");
    }
    void OnShowAnimationStarted() override { Note("OnShowAnimationStarted"); }
    void OnHideAnimationStarted() override { Note("OnHideAnimationStarted"); }

protected:
    void Awake() override {
        Base::Awake();
        Note("Awake");
    }
    void OnEnable() override {
        Base::OnEnable();
        Note("OnEnable");
    }

    // The entry carries the concrete class, for example "MenuScreen.OnInit", which keeps panels
    // apart in the shared log. `this->` is needed because TypeName comes from a base that depends
    // on the template parameter.
    void Note(const char* hook) { PanelLog().push_back(std::string(this->TypeName()) + "." + hook); }
};

class MenuScreen : public RecordingPanel<UI::ScreenUI> {};
class ShopScreen : public RecordingPanel<UI::ScreenUI> {};
class BattleScreen : public RecordingPanel<UI::ScreenUI> {};
class TopBarPart : public RecordingPanel<UI::ScreenPartUI> {};
class TabsPart : public RecordingPanel<UI::ScreenPartUI> {};
class CurrencyPart : public RecordingPanel<UI::ScreenPartUI> {};
/// A part that refuses to be shown while `available` is false.
class DebugPart : public RecordingPanel<UI::ScreenPartUI> {
public:
    // Read afresh on each query, so a test can flip it while the panel already exists.
    static inline bool available = true;
    bool IsShowAvailable() const override { return available; }
};
class LonelyPart : public RecordingPanel<UI::ScreenPartUI> {};
class RewardPopup : public RecordingPanel<UI::PopupUI> {};
class OfferPopup : public RecordingPanel<UI::PopupUI> {};
class CoverPopup : public RecordingPanel<UI::PopupUI> {};
/// Like the match-making popup: it survives HideAll.
class StayingPopup : public RecordingPanel<UI::PopupUI> {
public:
    bool DeactivateOnInit() const override { return false; }
};

// Templates name their components as strings, so a class has to be registered under the same name
// before its template is instantiated. A new panel class needs a line here as well as a template
// in WriteData.
inline void RegisterPanelFixtureTypes() {
    UI::RegisterPanelTypes();
    RegisterEngineUITypes();
    TypeRegistry::RegisterComponent<MenuScreen>("MenuScreen");
    TypeRegistry::RegisterComponent<ShopScreen>("ShopScreen");
    TypeRegistry::RegisterComponent<BattleScreen>("BattleScreen");
    TypeRegistry::RegisterComponent<TopBarPart>("TopBarPart");
    TypeRegistry::RegisterComponent<TabsPart>("TabsPart");
    TypeRegistry::RegisterComponent<CurrencyPart>("CurrencyPart");
    TypeRegistry::RegisterComponent<DebugPart>("DebugPart");
    TypeRegistry::RegisterComponent<LonelyPart>("LonelyPart");
    TypeRegistry::RegisterComponent<RewardPopup>("RewardPopup");
    TypeRegistry::RegisterComponent<OfferPopup>("OfferPopup");
    TypeRegistry::RegisterComponent<CoverPopup>("CoverPopup");
    TypeRegistry::RegisterComponent<StayingPopup>("StayingPopup");
}

/// A fresh world with the recording panels' templates in a temporary data
/// folder, the events created, a shared tween host and the app playing.
/// `Boot()` builds the UI root, whose controller creates the panels from:
///   screens MenuScreen (links TopBarPart, TabsPart), ShopScreen (links
///   TopBarPart, DebugPart), BattleScreen (not in the links asset);
///   popups RewardPopup (hides in 0.5 s, links CurrencyPart), OfferPopup,
///   CoverPopup (full screen), StayingPopup; LonelyPart is linked by none.
class PanelFixture : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        PanelLog().clear();
        // Undoes a change that an earlier test may have made to the static switch.
        DebugPart::available = true;
        Application::SetIsPlaying(true);
        EventsService::CollectEvents();
        RegisterPanelFixtureTypes();
        WriteData();
        _remoteVersions = ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
        // Configs is handed a raw pointer while the fixture keeps ownership, so the object has to
        // outlive whatever reads it during the test; the same goes for the UI config below.
        Configs::Set<Remote::RemoteVersionConfigs>(_remoteVersions.get());
        _config = ScriptableObject::CreateInstance<UIConfig>();
        // The paths must match the folders used in WriteData: "UI/Screens/" + "ShopScreen" is the
        // template written there under that name.
        for (const char* screen : {"MenuScreen", "ShopScreen", "BattleScreen"}) {
            _config->UiScreens.emplace_back(std::string("UI/Screens/") + screen);
        }
        for (const char* popup : {"RewardPopup", "OfferPopup", "CoverPopup", "StayingPopup"}) {
            _config->UiPopups.emplace_back(std::string("UI/Popups/") + popup);
        }
        _config->DataUI = AssetRef<ScriptableObject>("DataUI");
        Configs::Set<UIConfig>(_config.get());
        GameObject::Create("TweensHost")->AddComponent<TweensHost>();
    }

    void TearDown() override {
        // The world is torn down first, while the data folder object still exists, and the folder
        // object is released after it.
        ScenarioTest::TearDown();
        _data.reset();
    }

    // Needs the configs and templates from SetUp. The controller is also kept in `ui`, which
    // ContainerOrder() dereferences, so Boot() has to come before it.
    UI::UIController* Boot() {
        GameObject* root = Instantiate(Resources::Load<GameObject>("UIRoot"));
        ui = root->GetComponent<UI::UIController>();
        return ui;
    }

    /// The names of the container's children, bottom to top, "(Clone)" dropped.
    std::vector<std::string> ContainerOrder() const {
        std::vector<std::string> names;
        Transform* container = ui->Container();
        for (int i = 0; i < container->childCount(); ++i) {
            std::string name = container->GetChild(i)->gameObject()->name();
            // "TabsPart(Clone)" becomes "TabsPart". Without the suffix find gives npos, and substr
            // then keeps the whole name.
            names.push_back(name.substr(0, name.find("(Clone)")));
        }
        return names;
    }

    // Goes through CanvasGroup(), which adds a group to a panel that has none, so the result can
    // be dereferenced without a check.
    static float Alpha(UI::PanelUI* panel) { return panel->CanvasGroup()->alpha(); }

    UI::UIController* ui = nullptr;

private:
    void Write(const std::string& path, const std::string& json) { _data->WriteResource(path, json); }

    // `fields` is pasted right behind the type inside the component object, so a non-empty value
    // must begin with a comma; the default leaves a panel with its class defaults.
    void WritePanel(const std::string& folder, const std::string& type, const std::string& fields = "") {
        Write(folder + "/" + type, R"({"name": ")" + type + R"(", "components": [{"type": ")" + type + "\"" +
                                       fields + "}]}");
    }

    void WriteData() {
        _data = std::make_unique<TestSupport::TempDataRoot>("vantu-panels");
        for (const char* screen : {"MenuScreen", "ShopScreen", "BattleScreen"}) WritePanel("UI/Screens", screen);
        for (const char* part : {"TopBarPart", "TabsPart", "CurrencyPart", "DebugPart", "LonelyPart"}) {
            WritePanel("UI/Parts", part);
        }
        WritePanel("UI/Popups", "RewardPopup", R"(, "HideAnimationTime": 0.5)");
        WritePanel("UI/Popups", "OfferPopup");
        WritePanel("UI/Popups", "CoverPopup", R"(, "IsFullscreen": true)");
        WritePanel("UI/Popups", "StayingPopup");
        // The links are asset paths to the templates written above. BattleScreen, OfferPopup,
        // CoverPopup and StayingPopup are left out on purpose of the data, so they have no entry
        // to start with.
        Write("DataUI", R"({"$class": "DataUI",
            "_screensData": [
              {"PanelUi": {"asset": "UI/Screens/MenuScreen"},
               "PanelUiLinkedParts": [{"asset": "UI/Parts/TopBarPart"}, {"asset": "UI/Parts/TabsPart"}]},
              {"PanelUi": {"asset": "UI/Screens/ShopScreen"},
               "PanelUiLinkedParts": [{"asset": "UI/Parts/TopBarPart"}, {"asset": "UI/Parts/DebugPart"}]}],
            "_popupsData": [
              {"PanelUi": {"asset": "UI/Popups/RewardPopup"},
               "PanelUiLinkedParts": [{"asset": "UI/Parts/CurrencyPart"}]}]})");
        // The references are paths from the root's children downwards, so "Canvas/Container" has
        // to follow the nesting below; renaming a child means changing both.
        Write("UIRoot", R"({"name": "UI", "components": [{"type": "UIController",
              "_container": {"ref": "Canvas/Container", "type": "RectTransform"},
              "_canvasGroup": {"ref": "Canvas", "type": "CanvasGroup"}}],
            "children": [{"name": "Canvas", "components": [{"type": "CanvasGroup"}],
              "children": [{"name": "Container", "components": [{"type": "RectTransform"}]}]}]})");
    }

    // Filled by WriteData and emptied in TearDown; Write() dereferences it, so the folder has to
    // be created before the first template.
    std::unique_ptr<TestSupport::TempDataRoot> _data;
    std::unique_ptr<Remote::RemoteVersionConfigs> _remoteVersions;
    std::unique_ptr<UIConfig> _config;
};

}  // namespace Vantu::Testing
