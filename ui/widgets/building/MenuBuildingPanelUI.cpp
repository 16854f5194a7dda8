/*
 * Shows the state of castle building in the menu: current and target brick counts, the roadmap's
 * progress, and markers placed over points of the 3D scene. World positions pass through PlaceAt,
 * which turns them into anchors by way of the main camera. A bubble can be placed once or follow a
 * transform through a routine that lasts while the panel is enabled.
 */
#include "ui/widgets/building/MenuBuildingPanelUI.h"

#include "ui/widgets/building/UnitsRoadmapUI.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/render/Camera.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <algorithm>
#include <string>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(MenuBuildingPanelUI, ScreenPartUI, TargetPartRect, _currentIconRect, _targetBubbleRect,
                    _buildingBar, _unitsRoadmap, _targetBuildPhase, _targetPreviewPhase, _currentBricksText,
                    _targetBricksTexts)

void MenuBuildingPanelUI::OnInit() {
    ScreenPartUI::OnInit();
    // The bar starts hidden, whatever the template holds, until a caller turns it on.
    SetBuildingBarActive(false);
}

void MenuBuildingPanelUI::OnDisable() {
    ScreenPartUI::OnDisable();
    // This ends a running FollowTarget, so a caller has to ask for following again once the panel
    // is back.
    StopAllRoutines();
}

void MenuBuildingPanelUI::SetBuildingBarActive(bool active) {
    if (::GameObject* bar = _buildingBar.Get()) bar->SetActive(active);
}

void MenuBuildingPanelUI::SetTargetBubbleActive(bool active) {
    if (::RectTransform* bubble = _targetBubbleRect.Get()) bubble->gameObject()->SetActive(active);
}

void MenuBuildingPanelUI::ShowCastleProgress(bool show) {
    if (UnitsRoadmapUI* roadmap = _unitsRoadmap.Get()) roadmap->SetActive(show);
}

void MenuBuildingPanelUI::SetCurrentBuildValue(int value) {
    // A negative count reads as 0, and the text and the roadmap receive the same clamped value.
    const int shown = std::max(value, 0);
    if (::Text* text = _currentBricksText.Get()) text->SetText(std::to_string(shown));
    if (UnitsRoadmapUI* roadmap = _unitsRoadmap.Get()) roadmap->UpdateProgress(shown);
}

void MenuBuildingPanelUI::SetTargetValue(int value, bool buildPhase) {
    const std::string text = std::to_string(value);
    for (const Ref<::Text>& target : _targetBricksTexts) {
        if (::Text* live = target.Get()) live->SetText(text);
    }
    // The two phase objects exclude each other: building shows one, previewing the other.
    if (::GameObject* build = _targetBuildPhase.Get()) build->SetActive(buildPhase);
    if (::GameObject* preview = _targetPreviewPhase.Get()) preview->SetActive(!buildPhase);
}

void MenuBuildingPanelUI::PlaceAt(::RectTransform* rect, Vector3 worldPosition) {
    const ::Camera* camera = ::Camera::main();
    if (rect == nullptr || camera == nullptr) return;
    const Vector3 viewport = camera->WorldToViewportPoint(worldPosition);
    const Vector2 anchor(viewport.x, viewport.y);
    // Equal minimum and maximum anchors pin the rect to one point instead of stretching it. The
    // viewport point is used directly as a fraction of the parent, so 0.5, 0.5 is its middle.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
}

void MenuBuildingPanelUI::SetTargetPartPosition(Vector3 worldPosition) { PlaceAt(TargetPartRect.Get(), worldPosition); }

void MenuBuildingPanelUI::SetTargetBubblePosition(Vector3 worldPosition) {
    PlaceAt(_targetBubbleRect.Get(), worldPosition);
}

void MenuBuildingPanelUI::SetTargetBubblePosition(Transform* target, Vector3 offset) {
    if (target == nullptr) return;
    // A hidden panel gets the position once and starts no routine, so it will not follow the
    // target when shown later.
    if (!gameObject()->activeInHierarchy()) {
        SetTargetBubblePosition(target->position() + offset);
        return;
    }
    StartRoutine(FollowTarget(Ref<Transform>(target), offset));
}

// The reference is taken by value, so the coroutine keeps its own copy across frames.
Routine MenuBuildingPanelUI::FollowTarget(Ref<Transform> target, Vector3 offset) {
    // Read anew each frame; the loop ends once the reference gives null.
    while (const Transform* live = target.Get()) {
        SetTargetBubblePosition(live->position() + offset);
        co_await NextFrame{};
    }
}

}  // namespace Vantu::UI
