#pragma once
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/Ref.h>
#include <engine/math/Color.h>
#include <engine/serialization/FieldMacros.h>

#include <functional>
#include <vector>

class GameObject;
class Text;

namespace Vantu::UI {

class VButton;
class OpponentAvatarDataUI;
class PlayerAvatarDataUI;

/// Before a battle that may be too hard, compares the player's deck power
/// with the opponent's; also opens player-versus-player matches. Shown
/// without animation and armed with Init right after; whether it is shown
/// is the panel's own IsShowed.
class PreBattleInfoUI : public PopupUI {
public:
    enum class PreBattleInfoType : int {
        /// The player's deck falls short of the bot's share the level asks for.
        Default = 0,
        /// A player-versus-player match.
        PVP = 1,
        /// The level asks for a minimum power and the player has it.
        EnoughPower = 2,
    };

    PanelKind Kind() const override { return PanelKind::PreBattleInfo; }

    /// Shows the layout of `type` and fills the powers; a start button runs
    /// `onStartButtonClick` after closing the popup.
    void Init(std::function<void()> onStartButtonClick, PreBattleInfoType type);
    /// A PvP popup's PvP mode ends with it: the flag is cleared and the deck
    /// powers recomputed before the popup hides.
    void Hide(bool animated) override;
    /// A new showing forgets the previous start action.
    void OnShowed() override;

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;

private:
    void OnCloseClicked();
    void OnStartClicked();
    void OnUpgradeClicked();
    void OnInventoryClicked();
    void FillPowers();

    Ref<VButton> _closeButton;
    std::vector<Ref<VButton>> _startButtons;
    std::vector<Ref<VButton>> _upgradeButtons;
    std::vector<Ref<VButton>> _inventoryButtons;
    Ref<GameObject> _defaultContainer;
    Ref<GameObject> _pvpContainer;
    Ref<GameObject> _enoughContainer;
    Ref<::Text> _powerText;
    std::vector<Ref<::Text>> _levelTexts;
    Ref<::Text> _neededPowerText;
    std::vector<Ref<OpponentAvatarDataUI>> _opponentAvatarDataUIs;
    std::vector<Ref<PlayerAvatarDataUI>> _playerAvatarDataUIs;
    Color _easyColor = Color::green();
    Color _mediumColor = Color::yellow();
    Color _hardColor = Color::red();

    std::function<void()> _onStartButtonClick;
};

}  // namespace Vantu::UI
