#pragma once
#include "core/types/MetaTypes.h"
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/serialization/FieldMacros.h>

#include <typeindex>
#include <vector>

class Animator;
class GameObject;
class RectTransform;

namespace Vantu {
class PowerupCard;
}

namespace Vantu::UI {

class OpponentAvatarDataUI;
class PowerupsList;
class ScreenUI;
class VButton;

/// Between the card selection and the battle: one card per powerup the
/// player may take, beside the opponent. A taken card plays its powerup's
/// presentation, enables the powerup for the player and starts the game; a
/// tap outside the cards, once the popup has stood a moment, starts the game
/// without one. Created once; its cards are made afresh at every showing.
class PowerupsSelectUI : public PopupUI {
public:
    /// Game seconds the presentation plays before the powerup and the game start.
    static constexpr float PRESENTATION_TIME = 2.0f;
    /// Seconds the hand and the pre-game screen take to come back.
    static constexpr float SHOW_OTHER_UI_TIME = 0.5f;
    /// Game seconds the popup stays over the started game.
    static constexpr float CLOSE_DELAY = 1.0f;

    PanelKind Kind() const override { return PanelKind::PowerupsSelect; }

    void OnShowAnimationStarted() override;
    void OnShowed() override;
    /// A card's button succeeded: the presentation, then the powerup and the
    /// game. Only the first card of a showing counts.
    virtual void OnCardClicked(PowerupCard* card, CurrencyFlowReason itemFlowReason);
    /// The background's tap: starts the game without a powerup, unless the
    /// tutorial runs, the popup has stood less than `_allowCloseAfterS` real
    /// seconds, or a card was taken.
    void OnClickOutside();

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "PowerupsSelectUI"; }

    void Subscribe() override;
    void Unsubscribe() override;

protected:
    void Awake() override;

private:
    void CreateSamples();
    void HideOtherUI();
    void ShowOtherUI(float duration);
    void OnPopupHided(PopupUI* popup);
    void ShowRandomTitle();
    Routine ShowEffectAndStartGame(std::type_index powerup, CurrencyFlowReason itemFlowReason, Ref<PowerupCard> card);

    Ref<OpponentAvatarDataUI> _opponentAvatar;
    Ref<GameObject> _opponentAvatarContainer;
    Ref<PowerupsList> _powerupsList;
    Ref<GameObject> _screenContainer;
    Ref<::RectTransform> _effectsContainer;
    Ref<GameObject> _noThanksText;
    Ref<VButton> _backgroundButton;
    float _allowCloseAfterS = 1.0f;
    Ref<::Animator> _opponentAnimation;
    std::vector<Ref<GameObject>> _titleHeaders;

    float _showedTime = 0.0f;
    bool _isTutorial = false;
    /// Set from the taken card until the next showing: one powerup, one start.
    bool _started = false;
    Ref<ScreenUI> _preGameScreen;
};

}  // namespace Vantu::UI
