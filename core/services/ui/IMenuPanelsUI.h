#pragma once
// The calls with arguments that the battle flow makes on menu panels it knows
// only by kind (IUIController::FindPopup / FindPart): each panel class
// implements its interface, the caller casts the found panel to it.

#include "core/types/MenuButtonType.h"

#include <engine/math/Vector3.h>

#include <functional>
#include <string>

namespace Vantu {

/// The no-ads offer popup shown before a match.
class INoAdsOfferUI {
public:
    virtual ~INoAdsOfferUI() = default;
    /// The actions of its two choices: play with advertisements, or buy them off.
    virtual void Init(std::function<void()> onClickWithAds, std::function<void()> onClickWithoutAds) = 0;
};

/// The main menu's bottom bar.
class IMenuButtonsPanelUI {
public:
    virtual ~IMenuButtonsPanelUI() = default;
    /// As if the bar's button of that type was clicked.
    virtual void ShowMenuPanel(UI::MenuButtonType buttonType) = 0;
};

/// The tip bubble popup.
class ITipsUI {
public:
    virtual ~ITipsUI() = default;
    /// Shows `text` at `position` (canvas space).
    virtual void ShowOnPosition(const Vector3& position, const std::string& text) = 0;
};

}  // namespace Vantu
