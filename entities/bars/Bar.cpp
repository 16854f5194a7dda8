/*
 * Runs the shared life of a bar: taken from the pool hidden, it then checks its value, visibility
 * and position in every LateUpdate. Subclasses supply the value, the show and hide rules and the
 * world point, while this code drives the background object and the fill. The two free functions
 * place screen-space elements, using a camera cached for the current frame.
 */
#include "entities/bars/Bar.h"

#include "core/app/BattleUI.h"
#include "ui/widgets/fills/UIFillBase.h"

#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Time.h>
#include <engine/math/Vector2.h>
#include <engine/render/Camera.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::Entities::Bars {

VANTU_DEFINE_FIELDS(Bar, Element, _background, _fillBar)

void Bar::OnTakeFromPool() {
    // Hide is virtual, so a subclass's own parts are switched off here as well.
    Element::OnTakeFromPool();
    Hide();
}

void Bar::Show() {
    InstantShow();
    ResetCurrentProgress();
}

void Bar::Hide() { InstantHide(); }

void Bar::InstantShow() {
    if (::Graphic* background = _background.Get()) background->gameObject()->SetActive(true);
    ResetCurrentProgress();
}

void Bar::InstantHide() {
    if (::Graphic* background = _background.Get()) background->gameObject()->SetActive(false);
}

bool Bar::IsShowed() const {
    const ::Graphic* background = _background.Get();
    // Asks for the whole hierarchy, so a bar under an inactive parent counts as hidden even if its
    // background is itself active.
    return background != nullptr && background->gameObject()->activeInHierarchy();
}

void Bar::ResetCurrentProgress() {
    CurrentProgress = GetTargetProgress();
    SetProgressToBar(_fillBar.Get(), CurrentProgress);
}

void Bar::OnTargetProgressChanged() { ResetCurrentProgress(); }

void Bar::SetProgressToBar(UI::UIFillBase* bar, float progress) {
    if (bar != nullptr) bar->UpdateFill01(progress);
}

void Bar::LateUpdate() {
    // The value is brought up to date before the visibility rule, and the position comes last, so
    // a bar shown in this frame already has its value and its place. Hidden bars are moved too.
    if (CurrentProgress != GetTargetProgress()) OnTargetProgressChanged();
    if (IsShowed()) {
        if (ShouldHide()) Hide();
    } else if (ShouldShow()) {
        Show();
    }
    UpdatePosition();
}

namespace {

// Hundreds of bars ask for the camera every frame: looked up once a frame.
struct CameraOfFrame {
    // No real frame has this number, so the first call looks the camera up.
    int frame = -1;
    Ref<Camera> camera;
};

Camera* BattleCamera() {
    static StaticSlot<CameraOfFrame> slot("Bars camera of the frame");
    CameraOfFrame& cached = *slot;
    if (cached.frame != Time::frameCount()) {
        cached.frame = Time::frameCount();
        cached.camera = Camera::main();
    }
    return cached.camera.Get();
}

}  // namespace

void PlaceAtViewport(::RectTransform* rect, Vector3 world) {
    Camera* camera = BattleCamera();
    if (rect == nullptr || camera == nullptr) return;
    const Vector3 point = camera->WorldToViewportPoint(world);
    const Vector2 anchor(point.x, point.y);
    // With both anchors on one point the rect keeps its size and only moves: a world point in the
    // middle of the view gives (0.5, 0.5).
    rect->SetAnchors(anchor, anchor);
}

void AttachToBattleScreen(Vantu::Entity* element, ::RectTransform* rect, bool lastSibling) {
    BattleUI::Attach(element, lastSibling);
    if (rect != nullptr) rect->SetAnchoredPosition(Vector2(0.0f, 0.0f));
}

}  // namespace Vantu::Entities::Bars
