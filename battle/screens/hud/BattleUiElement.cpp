/*
 * Places pooled elements over battle entities by projecting a world point through the main camera,
 * and runs the timed lives of the clouds among them. UpdateTrackPosition calls the virtual
 * GetVieportPosition, which calls the virtual GetTrackPosition, so a subclass can shift the world
 * point or limit the screen point by overriding one step. A cloud's life is one coroutine held in
 * _life, which drives the canvas group's alpha and ends by returning the cloud to its pool.
 */
#include "battle/screens/hud/BattleUiElement.h"

#include "entities/mortal/MortalEntity.h"
#include "ui/widgets/UIHelper.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/math/Mathf.h>
#include <engine/math/Vector2.h>
#include <engine/render/Camera.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::UI {

namespace {
// Clouds float a little over the health bar, so they never hide it.
constexpr float CLOUD_LIFT = 0.5f;
}  // namespace

void BattleUiElement::Awake() {
    Element::Awake();
    _rectTransform = GetComponent<::RectTransform>();
}

void BattleUiElement::Init(Entities::MortalEntity* mortalEntity) { _owner = mortalEntity; }

Vector3 BattleUiElement::GetTrackPosition() {
    Entities::MortalEntity* owner = _owner.Get();
    return owner != nullptr ? owner->Position() : Vector3::zero();
}

Vector3 BattleUiElement::ToViewport(const Vector3& world) {
    Camera* camera = Camera::main();
    return camera != nullptr ? camera->WorldToViewportPoint(world) : Vector3::zero();
}

Vector3 BattleUiElement::GetVieportPosition() { return ToViewport(GetTrackPosition()); }

void BattleUiElement::UpdateTrackPosition() {
    ::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) return;
    const Vector3 viewport = GetVieportPosition();
    const float width = UIHelper::GetScreenWidth();
    const float height = UIHelper::GetScreenHeight();
    // Viewport x and y run from 0 to 1, while the anchored position is measured from the canvas
    // centre, so half the size comes off. At width 1000, x 0.75 gives 750 - 500 = 250.
    rect->SetAnchoredPosition(Vector2(viewport.x * width - width / 2.0f, viewport.y * height - height / 2.0f));
}

Vector3 BattleCloud::GetTrackPosition() {
    Entities::MortalEntity* owner = _owner.Get();
    if (owner == nullptr) return Vector3::zero();
    return owner->Position() + owner->GetHealthBarPosition() + Vector3(0.0f, CLOUD_LIFT, 0.0f);
}

void BattleCloud::Awake() {
    BattleUiElement::Awake();
    _canvasGroup = GetComponent<::CanvasGroup>();
}

void BattleCloud::OnReturnedToPool() {
    // Stopped before the owner is dropped, so an old life can't change the alpha or return the
    // cloud again once the pool has handed it out anew.
    StopRoutine(_life);
    _owner.Reset();
    BattleUiElement::OnReturnedToPool();
}

float BattleCloud::Alpha() const {
    const ::CanvasGroup* group = _canvasGroup.Get();
    return group != nullptr ? group->alpha() : 1.0f;
}

void BattleCloud::SetAlpha(float alpha) {
    if (::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

bool BattleCloud::StartLife(Routine life) {
    StopRoutine(_life);
    // Under a hidden HUD the cloud could not run its life and would wait,
    // out of its pool, to show up stale the next time the HUD shows.
    if (!gameObject()->activeInHierarchy()) {
        ReturnToPool();
        return false;
    }
    _life = StartRoutine(std::move(life));
    return true;
}

Routine BattleCloud::HoldThenFadeOut(float idle, float hide) {
    SetAlpha(1.0f);
    co_await WaitForSeconds(idle);
    co_await Fade(1.0f, 0.0f, hide, false);
    ReturnToPool();
}

Routine BattleCloud::Fade(float start, float finish, float duration, bool atEndOfFrame) {
    SetAlpha(start);
    float timer = 0.0f;
    // From 1 to 0 over 0.4 seconds, a timer of 0.1 gives progress 0.25 and alpha 0.75. A duration
    // of zero skips the loop, so the alpha stays at start.
    while (timer < duration) {
        const float progress = duration > 0.0f ? Mathf::Clamp01(timer / duration) : 0.0f;
        SetAlpha(start + (finish - start) * progress);
        timer += Time::deltaTime();
        if (atEndOfFrame) {
            co_await WaitForEndOfFrame{};
        } else {
            co_await NextFrame{};
        }
    }
}

}  // namespace Vantu::UI
