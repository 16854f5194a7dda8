#pragma once
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

class Animator;
class CanvasGroup;
class ParticleSystem;
class Text;

namespace Vantu::UI {

class OpponentAvatarDataUI;
class PlayerAvatarDataUI;

/// The match-making popup: it presents the opponent (after a search of
/// random length on PvP levels), plays the versus presentation, then asks
/// the game service for the pre-game and hides once the pre-game has begun.
/// It stays active through a game initialisation, as it spans the load of
/// the battle scene.
class MatchMakingUI : public PopupUI {
public:
    static constexpr const char* ANIM_FINDED = "Finded";
    static constexpr const char* ANIM_FINISH = "Finish";

    /// The presentation's times, in real seconds.
    static constexpr float SEARCH_SLIDE_IN_TIME = 0.5f;
    static constexpr float SEARCH_MIN_TIME = 1.5f;
    static constexpr float SEARCH_MAX_TIME = 2.5f;
    static constexpr float SEARCH_SLIDE_OUT_TIME = 0.2f;
    static constexpr float VERSUS_TIME = 0.3f;
    static constexpr float VERSUS_HOLD_TIME = 1.9f;
    static constexpr float LOAD_WAIT_TIME = 0.8f;
    static constexpr float LABEL_HIDE_TIME = 0.4f;
    static constexpr float HIDE_DELAY = 0.2f;

    PanelKind Kind() const override { return PanelKind::MatchMaking; }
    bool DeactivateOnInit() const override { return false; }

    void OnShowAnimationStarted() override;
    void OnShowed() override;
    void OnHideAnimationStarted() override;

    void Subscribe() override;
    void Unsubscribe() override;

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;

private:
    void FindedOfOppponent();
    void PlayVersusParticles();
    void ShowModeLabel();
    void HideModeLabel();
    void LoadGameScene();
    /// On OnPreGame: the popup leaves shortly after.
    void OnPreGame();
    void OnRemoteConfigsReloaded();
    void StopSequence();

    Ref<BaseUI> _opponentParent;
    Ref<OpponentAvatarDataUI> _opponentAvatar;
    Ref<PlayerAvatarDataUI> _playerAvatar;
    Ref<BaseUI> _seatchContainer;
    Ref<::CanvasGroup> _bonusLevelTimerBody;
    Ref<::Text> _bonusLevelTimer;
    std::vector<Ref<::CanvasGroup>> _contentCanvasGroups;
    Ref<BaseUI> _vsContainer;
    Ref<BaseUI> _vsLabelMode;
    Ref<::Animator> _animatorBackground;
    Ref<::ParticleSystem> _searchParticle;
    Ref<::ParticleSystem> _vsParticle;

    Vector3 _enemyBarStartPosition;
    Vector3 _playerBarStartPosition;
    /// Where the opponent holder and the search strip stood when the run began.
    Vector3 _opponentFrom;
    Vector3 _searchFrom;
    TweenPtr _sequence;
    TweenPtr _hideDelay;
};

}  // namespace Vantu::UI
