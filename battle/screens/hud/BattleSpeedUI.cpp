/*
 * Runs two independent parts of the HUD from game events: a bar whose animator follows the battle
 * speed, and a title for a side that ran out of energy. OnEnergyOver picks the tower and the
 * side's holder, then starts TitleLife, which shows the title, waits and hides it. Meanwhile
 * LateUpdate keeps the title over the tower. OnShowed puts both parts back to hidden.
 */
#include "battle/screens/hud/BattleSpeedUI.h"

#include "core/app/BattleSequence.h"
#include "core/app/IBattleSequence.h"
#include "core/events/GameEvents.h"
#include "entities/mortal/Tower.h"

#include <engine/animation/Animation.h>
#include <engine/animation/Animator.h>
#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/loop/Waits.h>
#include <engine/math/Vector2.h>
#include <engine/render/Camera.h>
#include <engine/ui/RectTransform.h>

#include <vector>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(BattleSpeedUI, ScreenPartUI, _offsetTowerTitle, _viewBar, _viewTitle, _holderPlayer, _holderEnemy)

void BattleSpeedUI::Subscribe() {
    ScreenPartUI::Subscribe();
    // Each handler added here has its matching removal in Unsubscribe; the two lists must be
    // changed together.
    GameEvents::OnBattleSpeedChanged = GameEvents::OnBattleSpeedChanged + HANDLER(this, BattleSpeedUI::OnBattleSpeedChanged);
    GameEvents::OnEnergyOver = GameEvents::OnEnergyOver + HANDLER(this, BattleSpeedUI::OnEnergyOver);
}

void BattleSpeedUI::Unsubscribe() {
    ScreenPartUI::Unsubscribe();
    GameEvents::OnBattleSpeedChanged = GameEvents::OnBattleSpeedChanged - HANDLER(this, BattleSpeedUI::OnBattleSpeedChanged);
    GameEvents::OnEnergyOver = GameEvents::OnEnergyOver - HANDLER(this, BattleSpeedUI::OnEnergyOver);
}

void BattleSpeedUI::OnShowed() {
    ScreenPartUI::OnShowed();
    OnBattleSpeedChanged(false);
    // A stopped routine does not reach its own hiding step, so the title is hidden explicitly on
    // the next line.
    StopRoutine(_titleLife);
    SetTitleShown(false);
    if (GameObject* player = _holderPlayer.Get()) player->SetActive(false);
    if (GameObject* enemy = _holderEnemy.Get()) enemy->SetActive(false);
}

void BattleSpeedUI::OnBattleSpeedChanged(bool fast) {
    if (::Animator* bar = _viewBar.Get()) bar->SetBool(ANIMATOR_STATE_SHOW, fast);
}

bool BattleSpeedUI::IsTitleShown() const {
    const ::RectTransform* title = _viewTitle.Get();
    return title != nullptr && title->gameObject()->activeSelf();
}

void BattleSpeedUI::SetTitleShown(bool shown) {
    if (::RectTransform* title = _viewTitle.Get()) title->gameObject()->SetActive(shown);
}

void BattleSpeedUI::OnEnergyOver(ArmyType side) {
    IBattleSequence* sequence = BattleSequence::Instance();
    const std::vector<Entities::Tower*> towers =
        sequence != nullptr ? sequence->GetTowersByArmy(side) : std::vector<Entities::Tower*>{};
    // The title says whose energy is out by the tower it hangs over: with no
    // tower left on that side, or no HUD on screen, there is nothing to show.
    if (towers.empty() || towers.front() == nullptr || !gameObject()->activeInHierarchy()) return;
    if (GameObject* player = _holderPlayer.Get()) player->SetActive(side == ArmyType::Player);
    if (GameObject* enemy = _holderEnemy.Get()) enemy->SetActive(side == ArmyType::Enemy);
    _towerTarget = towers.front();
    // A second event restarts the lifetime. With events at 0 s and 3 s the title stays until 8 s;
    // without this stop the first routine would begin hiding it at 5 s.
    StopRoutine(_titleLife);
    _titleLife = StartRoutine(TitleLife());
}

Routine BattleSpeedUI::TitleLife() {
    SetTitleShown(true);
    ::RectTransform* title = _viewTitle.Get();
    ::Animation* animation = title != nullptr ? title->gameObject()->GetComponent<::Animation>() : nullptr;
    if (animation != nullptr) animation->Play(ANIMATION_TITLE_SHOW);
    // Real time keeps the title up equally long whatever the game's time scale is.
    co_await WaitForSecondsRealtime(TITLE_LIFETIME);
    // Stays 0 without an animation or a hide clip, so the title is then switched off with no
    // further timed delay.
    float hideLength = 0.0f;
    if (animation != nullptr) {
        animation->Play(ANIMATION_TITLE_HIDE);
        if (const AnimationState* hide = animation->state(ANIMATION_TITLE_HIDE)) hideLength = hide->length();
    }
    // The object has to stay active while the hide clip plays.
    co_await WaitForSecondsRealtime(hideLength);
    SetTitleShown(false);
}

void BattleSpeedUI::LateUpdate() {
    Entities::Tower* tower = _towerTarget.Get();
    ::RectTransform* title = _viewTitle.Get();
    Camera* camera = Camera::main();
    // _towerTarget is kept after the title has gone, so the shown check is what ends this work. If
    // the tower disappears first, the title stays at its last place.
    if (tower == nullptr || title == nullptr || camera == nullptr || !IsTitleShown()) return;
    // Viewport coordinates run from 0 to 1 across the view, as anchors do across the parent, so
    // (0.5, 0.8) can be used directly.
    const Vector3 viewport = camera->WorldToViewportPoint(tower->Position() + _offsetTowerTitle);
    const Vector2 anchor(viewport.x, viewport.y);
    // Equal minimum and maximum anchors pin the title to a point instead of stretching it.
    title->SetAnchors(anchor, anchor);
}

}  // namespace Vantu::UI
