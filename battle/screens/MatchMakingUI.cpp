/*
 * Plays the way into a battle as one tween sequence. OnShowAnimationStarted places everything at
 * its starting point and brings in the player's bar; OnShowed then builds the steps, from the
 * search on PvP levels through the versus display to LoadGameScene. That last step listens for
 * OnPreGame, whose handler hides the popup after a short delay. `_sequence` and `_hideDelay` hold
 * what is still pending, so that a new showing can cancel it. Tween callbacks reach the popup
 * through a Ref and do nothing once it is gone.
 */
#include "battle/screens/MatchMakingUI.h"

#include "battle/config/LevelsConfig.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteService.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/LevelsManager.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/util/ExtensionMethods.h"
#include "meta/castle/BuildingSequence.h"
#include "ui/widgets/UIHelper.h"
#include "ui/widgets/avatars/AvatarDataUI.h"

#include <engine/animation/Animation.h>
#include <engine/animation/Animator.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Random.h>
#include <engine/math/Vector2.h>
#include <engine/particles/ParticleSystem.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <algorithm>

namespace Vantu::UI {

namespace {

constexpr const char* ANIM_LABEL_SHOW = "LabelShow";
constexpr const char* ANIM_LABEL_HIDE = "LabelHide";

Vector3 AnchoredOf(BaseUI* panel) {
    ::RectTransform* rect = panel != nullptr ? panel->RectTransform() : nullptr;
    // A missing panel reads as the origin, so callers need no check of their own.
    if (rect == nullptr) return {};
    const Vector2 at = rect->anchoredPosition();
    return {at.x, at.y, 0.0f};
}

void SetAnchored(BaseUI* panel, const Vector3& at) {
    ::RectTransform* rect = panel != nullptr ? panel->RectTransform() : nullptr;
    if (rect != nullptr) rect->SetAnchoredPosition(Vector2(at.x, at.y));
}

Vector3 Lerp(const Vector3& from, const Vector3& to, float t) {
    // A `t` outside 0 to 1 is clamped, so a moved panel cannot run past either end.
    const float k = ExtensionMethods::Clamp01(t);
    return {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, from.z + (to.z - from.z) * k};
}

void SetAlpha(::CanvasGroup* group, float alpha) {
    if (group != nullptr) group->SetAlpha(alpha);
}

void SetAlpha(BaseUI* panel, float alpha) {
    if (panel != nullptr) SetAlpha(panel->CanvasGroup(), alpha);
}

void SetScale(BaseUI* panel, float scale) {
    if (panel != nullptr) panel->transform()->SetLocalScale(Vector3(scale, scale, scale));
}

void SetTrigger(::Animator* animator, const char* trigger) {
    if (animator != nullptr) animator->SetTrigger(trigger);
}

/// A clip the label's animation lacks is skipped: the presentation goes on.
void PlayClip(BaseUI* label, const char* clip) {
    if (label == nullptr) return;
    if (::Animation* animation = label->GetComponent<::Animation>()) animation->Play(clip);
}

bool IsPvPLevel() { return Managers::LevelsManager::GetCurrentLevelInfo() == LevelType::PvP; }

}  // namespace

VANTU_DEFINE_FIELDS(MatchMakingUI, PopupUI, _opponentParent, _opponentAvatar, _playerAvatar, _seatchContainer,
                    _bonusLevelTimerBody, _bonusLevelTimer, _contentCanvasGroups, _vsContainer, _vsLabelMode,
                    _animatorBackground, _searchParticle, _vsParticle)

void MatchMakingUI::Awake() {
    PopupUI::Awake();
    // The resting places have to be read before any animation moves the bars. Every later slide
    // ends at or starts from them, so a position read in the middle of a slide would become the
    // new resting place.
    _enemyBarStartPosition = AnchoredOf(_opponentParent.Get());
    _playerBarStartPosition = AnchoredOf(_playerAvatar.Get());
}

void MatchMakingUI::Subscribe() {
    PopupUI::Subscribe();
    RemoteService::OnRemoteConfigsReloaded->Add(HANDLER(this, MatchMakingUI::OnRemoteConfigsReloaded));
}

void MatchMakingUI::Unsubscribe() {
    RemoteService::OnRemoteConfigsReloaded->Remove(HANDLER(this, MatchMakingUI::OnRemoteConfigsReloaded));
    // This handler and the two OnDeInit ones below are added outside Subscribe, by LoadGameScene
    // and OnRemoteConfigsReloaded. They are taken off here whether or not they were added.
    ServicesEvents::OnPreGame = ServicesEvents::OnPreGame - HANDLER(this, MatchMakingUI::OnPreGame);
    if (PlayerAvatarDataUI* player = _playerAvatar.Get()) {
        ServicesEvents::OnDeInit = ServicesEvents::OnDeInit - HANDLER(player, PlayerAvatarDataUI::UpdateBattleHand);
    }
    if (OpponentAvatarDataUI* opponent = _opponentAvatar.Get()) {
        ServicesEvents::OnDeInit =
            ServicesEvents::OnDeInit - HANDLER(opponent, OpponentAvatarDataUI::UpdateBattleHand);
    }
    PopupUI::Unsubscribe();
}

void MatchMakingUI::OnRemoteConfigsReloaded() {
    // The next battle scene's set-up changes the battle hand: the panels follow it.
    if (PlayerAvatarDataUI* player = _playerAvatar.Get()) {
        const auto handler = HANDLER(player, PlayerAvatarDataUI::UpdateBattleHand);
        // Removing before adding keeps a single entry: two reloads in a row still update the hand
        // once per OnDeInit.
        ServicesEvents::OnDeInit = ServicesEvents::OnDeInit - handler + handler;
    }
    if (OpponentAvatarDataUI* opponent = _opponentAvatar.Get()) {
        const auto handler = HANDLER(opponent, OpponentAvatarDataUI::UpdateBattleHand);
        ServicesEvents::OnDeInit = ServicesEvents::OnDeInit - handler + handler;
    }
}

void MatchMakingUI::StopSequence() {
    // Both handles matter when the popup is shown again: an old sequence could still go on to load
    // the game scene, and an old delay could hide the new showing.
    if (_sequence) _sequence->Stop();
    _sequence.reset();
    if (_hideDelay) _hideDelay->Stop();
    _hideDelay.reset();
}

void MatchMakingUI::OnShowAnimationStarted() {
    PopupUI::OnShowAnimationStarted();
    StopSequence();
    const float height = UIHelper::GetScreenHeight();
    if (PlayerAvatarDataUI* player = _playerAvatar.Get()) player->UpdateBattleInfo();
    if (OpponentAvatarDataUI* opponent = _opponentAvatar.Get()) opponent->UpdateBattleInfo();
    SetAlpha(_bonusLevelTimerBody.Get(), 0.0f);
    SetAlpha(_vsContainer.Get(), 0.0f);
    SetAlpha(_vsLabelMode.Get(), 0.0f);
    // With a screen height of 1000 the opponent's holder starts 500 above its resting place, the
    // player's bar 500 below its own, and the search strip at x = -1000.
    SetAnchored(_opponentParent.Get(), _enemyBarStartPosition + Vector3(0.0f, height / 2.0f, 0.0f));
    const Vector3 playerFrom = _playerBarStartPosition - Vector3(0.0f, height / 2.0f, 0.0f);
    SetAnchored(_playerAvatar.Get(), playerFrom);
    SetAnchored(_seatchContainer.Get(), Vector3(-height, 0.0f, 0.0f));
    for (const Ref<::CanvasGroup>& group : _contentCanvasGroups) SetAlpha(group.Get(), 0.0f);

    Ref<MatchMakingUI> self(this);
    // Only the content groups and the player's bar come in with the popup. The opponent's holder
    // stays away until the versus step, once an opponent has been found.
    TweenExtensions::TweenTo01(this, ShowAnimationTime, [self, playerFrom](float t) {
        MatchMakingUI* live = self.Get();
        if (live == nullptr) return;
        for (const Ref<::CanvasGroup>& group : live->_contentCanvasGroups) SetAlpha(group.Get(), t);
        SetAnchored(live->_playerAvatar.Get(), Lerp(playerFrom, live->_playerBarStartPosition, t));
    });
}

void MatchMakingUI::OnShowed() {
    PopupUI::OnShowed();
    if (BuildingMeta::BuildingSequence* castle = BuildingMeta::BuildingSequence::Instance()) {
        castle->SetObjectsActive(false);
    }
    if (::Text* timer = _bonusLevelTimer.Get()) {
        const LevelsConfig* levels = Configs::Get<LevelsConfig>();
        timer->SetText(ExtensionMethods::Format("0:{0}", levels != nullptr ? levels->BonusLevelDuration : 0));
    }
    // These start points are the ones OnShowAnimationStarted has set, so that method must have run
    // first; the steps below interpolate from them.
    _opponentFrom = AnchoredOf(_opponentParent.Get());
    _searchFrom = AnchoredOf(_seatchContainer.Get());
    if (::ParticleSystem* search = _searchParticle.Get()) search->Play(true);

    const float height = UIHelper::GetScreenHeight();
    const bool pvp = IsPvPLevel();
    Ref<MatchMakingUI> self(this);
    // Wraps a member function as a step callback. The popup is looked up when the step runs, not
    // when the sequence is built.
    auto step = [self](void (MatchMakingUI::*action)()) {
        return [self, action] {
            if (MatchMakingUI* live = self.Get()) (live->*action)();
        };
    };

    std::vector<TweenPtr> steps;
    // Other levels have no search: their sequence opens directly with the found opponent.
    if (pvp) {
        steps.push_back(TweenExtensions::TweenTo01(this, SEARCH_SLIDE_IN_TIME, [self](float t) {
            if (MatchMakingUI* live = self.Get()) SetAnchored(live->_seatchContainer.Get(), Lerp(live->_searchFrom, {}, t));
        }));
        // The length is drawn once, while the list is built. With the slide-in, the opponent is
        // found 2.0 to 3.0 seconds after the sequence starts.
        steps.push_back(TweenExtensions::TweenDelay(this, Random::Range(SEARCH_MIN_TIME, SEARCH_MAX_TIME)));
    }
    steps.push_back(TweenExtensions::TweenCallback(this, step(&MatchMakingUI::FindedOfOppponent)));
    if (pvp) {
        steps.push_back(TweenExtensions::TweenTo01(this, SEARCH_SLIDE_OUT_TIME, [self, height](float t) {
            if (MatchMakingUI* live = self.Get()) {
                SetAnchored(live->_seatchContainer.Get(), Lerp({}, Vector3(height, 0.0f, 0.0f), t));
            }
        }));
    }
    // Comes after the search strip has left on PvP levels; the search particles keep playing until
    // this step stops them.
    steps.push_back(TweenExtensions::TweenCallback(this, step(&MatchMakingUI::PlayVersusParticles)));
    steps.push_back(TweenExtensions::TweenTo01(this, VERSUS_TIME, [self](float t) {
        MatchMakingUI* live = self.Get();
        if (live == nullptr) return;
        SetAnchored(live->_opponentParent.Get(), Lerp(live->_opponentFrom, live->_enemyBarStartPosition, t));
        SetAlpha(live->_bonusLevelTimerBody.Get(), t);
        SetAlpha(live->_vsContainer.Get(), t);
        // The versus sign shrinks as it fades in: scale 3 at t = 0, 2 at t = 0.5 and its normal 1
        // at t = 1.
        SetScale(live->_vsContainer.Get(), 3.0f - 2.0f * t);
    }));
    steps.push_back(TweenExtensions::TweenCallback(this, step(&MatchMakingUI::ShowModeLabel)));
    steps.push_back(TweenExtensions::TweenDelay(this, VERSUS_HOLD_TIME));
    steps.push_back(TweenExtensions::TweenDelay(this, LOAD_WAIT_TIME));
    steps.push_back(TweenExtensions::TweenCallback(this, step(&MatchMakingUI::HideModeLabel)));
    steps.push_back(TweenExtensions::TweenDelay(this, LABEL_HIDE_TIME));
    // On a level without a search this is reached after 0.3 + 1.9 + 0.8 + 0.4 = 3.4 seconds. A PvP
    // search adds 0.5 + 0.2 and the random 1.5 to 2.5, which makes 5.6 to 6.6 seconds in all.
    steps.push_back(TweenExtensions::TweenCallback(this, step(&MatchMakingUI::LoadGameScene)));
    _sequence = TweenExtensions::TweenSequence(this, std::move(steps));
}

void MatchMakingUI::FindedOfOppponent() {
    // A bonus level raises its own event and leaves the win rates as they are. The background
    // trigger below fires in both cases.
    if (Managers::LevelsManager::IsBonusLevel()) {
        Raise(GameEvents::OnMatchMakingEnemyFindedBonus);
    } else {
        Raise(GameEvents::OnMatchMakingEnemyFinded);
        if (PlayerAvatarDataUI* player = _playerAvatar.Get()) player->UpdateWinrate();
        if (OpponentAvatarDataUI* opponent = _opponentAvatar.Get()) opponent->UpdateWinrate();
    }
    SetTrigger(_animatorBackground.Get(), ANIM_FINDED);
}

void MatchMakingUI::PlayVersusParticles() {
    if (::ParticleSystem* versus = _vsParticle.Get()) versus->Play(true);
    if (::ParticleSystem* search = _searchParticle.Get()) search->Stop(true);
}

void MatchMakingUI::ShowModeLabel() {
    // OnShowAnimationStarted left the label fully transparent, so its alpha has to be restored or
    // the clip would play on an unseen label.
    SetAlpha(_vsLabelMode.Get(), 1.0f);
    PlayClip(_vsLabelMode.Get(), ANIM_LABEL_SHOW);
}

void MatchMakingUI::HideModeLabel() { PlayClip(_vsLabelMode.Get(), ANIM_LABEL_HIDE); }

void MatchMakingUI::LoadGameScene() {
    // Listening before the call: a pre-game that begins at once (already in
    // a battle scene) raises OnPreGame inside it and must still close the popup.
    const auto handler = HANDLER(this, MatchMakingUI::OnPreGame);
    ServicesEvents::OnPreGame = ServicesEvents::OnPreGame - handler + handler;
    if (IGameService* game = Services::Game()) game->StartPreGame();
}

void MatchMakingUI::OnPreGame() {
    // Handles one pre-game only: the handler leaves the event at once, and LoadGameScene adds it
    // again for the next run.
    ServicesEvents::OnPreGame = ServicesEvents::OnPreGame - HANDLER(this, MatchMakingUI::OnPreGame);
    Ref<MatchMakingUI> self(this);
    // The handle is kept so that StopSequence can cancel the hide if the popup is shown again
    // within these 0.2 seconds.
    _hideDelay = TweenExtensions::TweenDelay(this, HIDE_DELAY)->OnComplete([self] {
        if (MatchMakingUI* live = self.Get()) {
            // Cleared before Hide, so no finished delay is left behind in the member.
            live->_hideDelay.reset();
            live->Hide(true);
        }
    });
}

void MatchMakingUI::OnHideAnimationStarted() {
    PopupUI::OnHideAnimationStarted();
    const float height = UIHelper::GetScreenHeight();
    Ref<MatchMakingUI> self(this);
    // Here `t` runs from 1 down to 0, so the versus sign grows from 1 back to 3 while it fades
    // out.
    TweenExtensions::TweenTo10(this, HideAnimationTime, [self, height](float t) {
        MatchMakingUI* live = self.Get();
        if (live == nullptr) return;
        // A `t` below 0 would push the scale past 3, so it is held there.
        SetScale(live->_vsContainer.Get(), t < 0.0f ? 3.0f : 3.0f - 2.0f * t);
        SetAlpha(live->_vsContainer.Get(), t);
        const Vector3 below = live->_playerBarStartPosition - Vector3(0.0f, height / 4.0f, 0.0f);
        // `1 - t` turns the falling `t` into progress: at a height of 1000 the bar ends 250 below
        // its resting place, half the distance it came in from.
        SetAnchored(live->_playerAvatar.Get(), Lerp(live->_playerBarStartPosition, below, 1.0f - t));
    });
    SetTrigger(_animatorBackground.Get(), ANIM_FINISH);
}

}  // namespace Vantu::UI
