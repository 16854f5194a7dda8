/*
 * Lets tests of the building panel run without the shipped templates or the real UI controller.
 * MakePanel writes the JSON template into the temporary data root, instantiates it, and registers
 * the fake controller and the camera; the helpers below it then read elements by their path under
 * the panel. It has to be called first, since the helpers go through the panel and camera pointers
 * that it fills in.
 */
#pragma once
// The building panel made from a small template of the test's own under a
// screen canvas, a main camera looking at the origin from z = -20, and a UI
// controller that files only the panel.

#include "core/app/Services.h"
#include "core/services/ui/IUIController.h"
#include "ui/widgets/building/MenuBuildingPanelUI.h"
#include "ui/widgets/building/UnitsRoadmapUI.h"

#include "tests/support/TempDataRoot.h"
#include "tests/support/UIControllerFake.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/render/Camera.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <string>
#include <typeinfo>

namespace Vantu::Testing {

/// Files the building panel: FindPart answers it and ShowPart shows it at once.
class BuildingPanelController : public TestSupport::UIControllerFake {
public:
    // Null until MakePanel has initialised the panel; until then FindPart and ShowPartByType both
    // answer null.
    UI::MenuBuildingPanelUI* panel = nullptr;
    int shows = 0;

    UI::ScreenPartUI* FindPart(PanelKind kind) override {
        return kind == PanelKind::MenuBuildingPanel ? panel : nullptr;
    }

protected:
    // Answers null for any other panel type. The flag is ignored and the panel is shown with false
    // in every case.
    UI::ScreenPartUI* ShowPartByType(std::type_index type, bool) override {
        if (type != typeid(UI::MenuBuildingPanelUI) || panel == nullptr) return nullptr;
        // Counts only requests that really show the panel, so a test can tell one showing from
        // several.
        ++shows;
        panel->Show(false);
        return panel;
    }
};

// Has no GoogleTest base of its own, so a test class has to inherit from it or hold one beside its
// own fixture.
class MenuBuildingPanelFixture {
public:
    /// Writes the template, makes the panel hidden under a new canvas and
    /// initialises it as the UI controller does; installs the controller and
    /// the main camera.
    void MakePanel(const TestSupport::TempDataRoot& data) {
        // The resource must be written before the load below asks for it by the same path.
        data.WriteResource("UI/TestBuildingPanel", PANEL_TEMPLATE);
        GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* made = Instantiate(Resources::Load<GameObject>("UI/TestBuildingPanel"), canvas->transform());
        panel = made != nullptr ? made->GetComponent<UI::MenuBuildingPanelUI>() : nullptr;
        // If the template gives no panel, the method stops here: no controller is registered and
        // camera stays null, so a test should check panel before going on.
        if (panel == nullptr) return;
        // Initialised before the controller is given the panel, so code that finds it there meets
        // it ready for use.
        panel->Init();
        controller.panel = panel;
        Services::Provide<IUIController>(&controller);
        GameObject* eye = GameObject::Create("MainCamera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0.0f, 0.0f, -20.0f});
        camera = eye->AddComponent<Camera>();
    }

    // Paths start at the panel, for example "Bubble/Build/Count". The cast relies on each template
    // element having a RectTransform, and a path that finds nothing gives null.
    RectTransform* Rect(const char* path) const {
        return static_cast<RectTransform*>(panel->transform()->Find(path));
    }
    // Unlike Rect, this follows the result at once, so the path must exist in the template; TextAt
    // and Roadmap rest on it too.
    GameObject* Child(const char* path) const { return panel->transform()->Find(path)->gameObject(); }
    std::string TextAt(const char* path) const { return Child(path)->GetComponent<Text>()->text(); }
    UI::UnitsRoadmapUI* Roadmap() const { return Child("Roadmap")->GetComponent<UI::UnitsRoadmapUI>(); }
    /// Where the bubble is anchored (both anchors are set alike).
    Vector2 BubbleAnchor() const { return Rect("Bubble")->anchorMin(); }
    // Drops the depth, leaving two coordinates that can be compared with BubbleAnchor.
    Vector2 ViewportOf(const Vector3& world) const {
        const Vector3 v = camera->WorldToViewportPoint(world);
        return {v.x, v.y};
    }

    // Registered with Services by address, so this object has to stay alive while the code under
    // test can still ask for the controller.
    BuildingPanelController controller;
    UI::MenuBuildingPanelUI* panel = nullptr;
    Camera* camera = nullptr;

private:
    // Each "ref" is a path to a child, so renaming an element means changing its refs and the
    // paths that tests pass to the helpers. The root is inactive, which is what makes the new
    // panel start hidden. The bubble has a Count text under both Build and Preview, and
    // _targetBricksTexts lists the two.
    static constexpr const char* PANEL_TEMPLATE = R"({"name": "Building", "active": false,
      "components": [{"type": "RectTransform"}, {"type": "MenuBuildingPanelUI",
        "TargetPartRect": {"ref": "Marker", "type": "RectTransform"},
        "_currentIconRect": {"ref": "Current/Icon", "type": "RectTransform"},
        "_targetBubbleRect": {"ref": "Bubble", "type": "RectTransform"},
        "_buildingBar": {"ref": "Bar", "type": "GameObject"},
        "_unitsRoadmap": {"ref": "Roadmap", "type": "UnitsRoadmapUI"},
        "_targetBuildPhase": {"ref": "Bubble/Build", "type": "GameObject"},
        "_targetPreviewPhase": {"ref": "Bubble/Preview", "type": "GameObject"},
        "_currentBricksText": {"ref": "Current/Count", "type": "Text"},
        "_targetBricksTexts": [{"ref": "Bubble/Build/Count", "type": "Text"}, {"ref": "Bubble/Preview/Count", "type": "Text"}]}],
      "children": [
        {"name": "Marker", "components": [{"type": "RectTransform"}]},
        {"name": "Bubble", "components": [{"type": "RectTransform"}], "children": [
          {"name": "Build", "components": [{"type": "RectTransform"}], "children": [
            {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
          {"name": "Preview", "components": [{"type": "RectTransform"}], "children": [
            {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]},
        {"name": "Bar", "components": [{"type": "RectTransform"}]},
        {"name": "Roadmap", "components": [{"type": "RectTransform"}, {"type": "UnitsRoadmapUI"}]},
        {"name": "Current", "components": [{"type": "RectTransform"}], "children": [
          {"name": "Icon", "components": [{"type": "RectTransform"}]},
          {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";
};

}  // namespace Vantu::Testing
