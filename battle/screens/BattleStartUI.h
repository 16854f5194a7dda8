#pragma once
#include "ui/framework/panels/ScreenPartUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

class GameObject;

namespace Vantu::UI {

class VButton;

/// The menu's battle start buttons. A press starts match making, or first
/// shows the pre-battle information when the level asks for a deck power.
/// The buttons become pressable again each time the part shows and when
/// match making goes back to the menu, and replay their show animation
/// once after every scene initialisation.
class BattleStartUI : public ScreenPartUI {
public:
    /// The PvP start button; what it does is the menu's.
    VButton* GetPvpButton() const { return _startPvpButton.Get(); }
    /// Every battle button pressable again, with its show animation when due.
    void ReloadButton();

    void Show(bool animated) override;
    void Subscribe() override;
    void Unsubscribe() override;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "BattleStartUI"; }

protected:
    void Awake() override;

private:
    void OnGameInit() { _shouldShowAnimation = true; }
    void OnStartBattleClicked();
    /// Locks the buttons, starts match making and frees the menu's unit preview.
    void StartBattle();

    Ref<GameObject> _onlyStartContainer;
    Ref<GameObject> _startAndPvpContainer;
    std::vector<Ref<VButton>> _startBattleButtons;
    Ref<VButton> _startPvpButton;
    bool _shouldShowAnimation = false;
};

}  // namespace Vantu::UI
