#pragma once
#include "core/types/AvatarInfo.h"
#include "core/types/EntityTypes.h"
#include "ui/framework/panels/BaseUI.h"

#include <engine/math/Color.h>

#include <vector>

namespace Vantu::UI {

/// An avatar panel: the picture, name and flag of a player or an opponent,
/// the power of their cards and, optionally, their battle cards.
// STAND-IN: avatar panels (nothing drawn yet)
class AvatarDataUI : public BaseUI {
public:
    virtual void SetAvatar(const AvatarInfo* avatar) { (void)avatar; }
    /// Fills the card list with non-clickable unit cards of `types`.
    virtual void CreateCards(const std::vector<MortalEntityType>& types) { (void)types; }
    virtual void EnableCardsPower() {}
    void DisableArmyContainer() {}
    virtual void UpdateBattleInfo() {}
    /// The power as a shortened number.
    void SetPower(int power) { (void)power; }
    void SetPowerColor(const Color& color) { (void)color; }

    const char* TypeName() const override { return "AvatarDataUI"; }
};

/// The player's panel.
// STAND-IN: avatar panels
class PlayerAvatarDataUI : public AvatarDataUI {
public:
    void UpdateWinrate() {}
    void UpdateBattleHand() {}
    const char* TypeName() const override { return "PlayerAvatarDataUI"; }
};

/// The opponent's panel.
// STAND-IN: avatar panels
class OpponentAvatarDataUI : public AvatarDataUI {
public:
    void UpdateWinrate() {}
    void UpdateBattleHand() {}
    const char* TypeName() const override { return "OpponentAvatarDataUI"; }
};

}  // namespace Vantu::UI
