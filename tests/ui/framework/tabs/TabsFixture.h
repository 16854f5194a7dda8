/*
 * Builds the UI under test from JSON templates written as resources, so that tests run real
 * components without the game's assets. SetUp registers the component names and writes the
 * templates; after that a test calls either BootUI(), for a whole controller with its linked menu
 * bar, or MakeBar(), for a bar on its own. The templates, the UI config and the screen links refer
 * to one another by path strings, which have to agree.
 */
#pragma once
// A menu bar of the five menu buttons and a leaderboard row of three tabs,
// built from templates, beside a UI controller that has the five menu
// screens, so selections switch screens as in the game.

#include "tests/ui/framework/buttons/WidgetFixture.h"

#include "core/config/UIConfig.h"
#include "core/services/tweens/TweensHost.h"
#include "core/storage/StorageTypes.h"
#include "screens/InventoryUI.h"
#include "ui/framework/UIController.h"
#include "ui/framework/panels/PanelTypes.h"
#include "ui/framework/tabs/ButtonsPanelUI.h"
#include "ui/framework/tabs/LeaderboardPanelButton.h"
#include "screens/menu/MenuPanelButton.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/CanvasGroup.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantu::Testing {

// An empty subclass turns the class template into one concrete type, which can be registered under
// a name, written in a JSON template and looked up with GetPart or GetComponent.
class TestMenuBar : public UI::ButtonsPanelUI<UI::MenuPanelButton> {};
class TestLeaderboardBar : public UI::ButtonsPanelUI<UI::LeaderboardPanelButton> {};

class TabsFixture : public WidgetFixture {
protected:
    // The order is relied on: position i becomes `_buttonType` i + 1, so Shop is 4, and tests pick
    // buttons by the same position.
    static constexpr const char* MENU_BUTTONS[] = {"Battle", "Inventory", "Leaderboard", "Shop", "Season"};
    // Listed in the same order as the buttons. The names serve both as resource names under
    // UI/Screens/ and as component type names, so they must match the registered types exactly.
    static constexpr const char* SCREENS[] = {"MenuUI", "InventoryUI", "LeaderboardUI", "ShopUI", "PreludeSeasonUI"};

    // The base fixture is set up first. The names registered here are the ones the templates use,
    // so registration has to be finished before a test instantiates a template.
    void SetUp() override {
        WidgetFixture::SetUp();
        UI::RegisterPanelTypes();
        RegisterStorageTypes();  // the inventory badge reads the saved coins
        TypeRegistry::RegisterComponent<CanvasGroup>("CanvasGroup");
        TypeRegistry::RegisterComponent<TestMenuBar>("TestMenuBar");
        TypeRegistry::RegisterComponent<TestLeaderboardBar>("TestLeaderboardBar");
        // Exactly the width at which the bar is capped, so the expected sizes in the tests need no
        // scaling.
        Screen::SetResolution(1100, 1920);
        GameObject::Create("TweensHost")->AddComponent<TweensHost>();
        WriteTemplates();
    }

    /// The UI controller with the five menu screens.
    UI::UIController* BootUI() {
        _config = ScriptableObject::CreateInstance<UIConfig>();
        for (const char* screen : SCREENS) _config->UiScreens.emplace_back(std::string("UI/Screens/") + screen);
        _config->DataUI = AssetRef<ScriptableObject>("DataUI");
        Configs::Set<UIConfig>(_config.get());
        GameObject* root = Instantiate(Resources::Load<GameObject>("UIRoot"));
        return root->GetComponent<UI::UIController>();
    }

    /// The hierarchy path of an object, as scripted taps name it.
    static std::string PathOf(GameObject* object) {
        std::string path = object->name();
        // Walks up to the root, putting each parent's name in front. For nested objects named UI,
        // Canvas and Container, the path grows from Container to Canvas/Container to
        // UI/Canvas/Container. An object without a parent yields just its own name.
        for (Transform* t = object->transform()->parent(); t != nullptr; t = t->parent()) {
            path = t->gameObject()->name() + "/" + path;
        }
        return path;
    }

    /// An inactive bar under the test canvas, outside the UI controller;
    /// shown, it opens on its first button.
    template <class Bar>
    Bar* MakeBar(const std::string& templatePath) {
        GameObject* bar = Instantiate(Resources::Load<GameObject>(templatePath), canvas->transform());
        bar->SetActive(false);
        return bar->GetComponent<Bar>();
    }

    static float Width(UI::PanelButton* button) { return button->RectTransform()->rect().width; }
    // The child must exist, because the result of Find is dereferenced directly. The leaderboard
    // tabs have no children in their template, so this suits only the menu buttons.
    static GameObject* Child(UI::PanelButton* button, const char* name) {
        return button->transform()->Find(name)->gameObject();
    }

private:
    // Builds one button as a child entry for Bar(), not as a template of its own. References are
    // paths from the template's root without the root's name, so within the bar Shop's container
    // is Shop/Selected. The name is pasted in without escaping and must hold no quotes or slashes.
    static std::string MenuButton(const char* name, int type) {
        const std::string n = name;
        return R"({"name": ")" + n + R"(", "components": [{"type": "RectTransform"}, {"type": "Image"},
            {"type": "Button"}, {"type": "MenuPanelButton", "_buttonType": )" + std::to_string(type) +
               R"(, "_button": {"ref": ")" + n + R"(", "type": "Button"},
             "_selectedContainer": {"ref": ")" + n + R"(/Selected", "type": "GameObject"},
             "_unselectedContainer": {"ref": ")" + n + R"(/Unselected", "type": "GameObject"}}],
            "children": [{"name": "Selected"}, {"name": "Unselected"},
              {"name": "Badge", "components": [{"type": "NotificationTracker"}]}]})";
    }

    // The layout group neither controls nor stretches its children. The buttons thus keep the
    // widths they set themselves, and the group only places them side by side.
    static std::string Bar(const std::string& name, const std::string& type, const std::string& buttons) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "sizeDelta": [1100, 200]},
            {"type": "HorizontalLayoutGroup", "childControlWidth": false, "childControlHeight": false,
             "childForceExpandWidth": false, "childForceExpandHeight": false},
            {"type": ")" + type + R"("}], "children": [)" + buttons + "]}";
    }

    void WriteTemplates() {
        std::string menu;
        // The comma goes in front of every entry but the first, as JSON allows none after the
        // last.
        for (int i = 0; i < 5; ++i) menu += std::string(i > 0 ? ", " : "") + MenuButton(MENU_BUTTONS[i], i + 1);
        WriteResource("UI/Parts/TestMenuBar", Bar("MenuBar", "TestMenuBar", menu));
        std::string tabs;
        const char* leaderboard[] = {"League", "Rivals", "Tops"};
        for (int i = 0; i < 3; ++i) {
            const std::string n = leaderboard[i];
            // Types run from 1 here too, making League the first. These tabs carry no Selected,
            // Unselected or Badge child.
            tabs += std::string(i > 0 ? ", " : "") + R"({"name": ")" + n + R"(", "components": [{"type": "RectTransform"},
                {"type": "Image"}, {"type": "Button"}, {"type": "LeaderboardPanelButton", "_buttonType": )" +
                    std::to_string(i + 1) + R"(, "_button": {"ref": ")" + n + R"(", "type": "Button"}}]})";
        }
        WriteResource("UI/Parts/TestLeaderboardBar", Bar("LeaderboardBar", "TestLeaderboardBar", tabs));

        for (const char* screen : SCREENS) {
            WriteResource(std::string("UI/Screens/") + screen,
                          R"({"name": ")" + std::string(screen) + R"(", "components": [{"type": ")" + screen + "\"}]}");
        }
        // Every menu screen shows the menu bar, as in the game.
        std::string links;
        // Links the same bar asset to all the screens, so the bar stays available when a selection
        // changes the screen.
        for (const char* screen : SCREENS) {
            links += std::string(links.empty() ? "" : ", ") + R"({"PanelUi": {"asset": "UI/Screens/)" + screen +
                     R"("}, "PanelUiLinkedParts": [{"asset": "UI/Parts/TestMenuBar"}]})";
        }
        WriteResource("DataUI", R"({"$class": "DataUI", "_screensData": [)" + links + R"(], "_popupsData": []})");
        WriteResource("UIRoot", R"({"name": "UI", "components": [{"type": "UIController",
              "_container": {"ref": "Canvas/Container", "type": "RectTransform"},
              "_canvasGroup": {"ref": "Canvas", "type": "CanvasGroup"}}],
            "children": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                {"type": "GraphicRaycaster"}, {"type": "CanvasGroup"}],
              "children": [{"name": "Container", "components": [{"type": "RectTransform"}]}]}]})");
    }

    // Owner of the config that the registry points to; it must outlive the controller's use of it
    // within a test.
    std::unique_ptr<UIConfig> _config;
};

}  // namespace Vantu::Testing
