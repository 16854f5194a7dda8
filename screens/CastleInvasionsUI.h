#pragma once
#include "core/storage/InvasionsStorage.h"
#include "ui/framework/panels/ScreenUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <functional>
#include <vector>

class Text;

namespace Vantu::Entities {
class InvasionPresentationsContainer;
}

namespace Vantu::UI {

class VButton;

/// The raids screen the menu castle switches to when raids wait to be
/// shown: the camera turns to the raiders, then one raid a second either
/// leaves the castle (a revenge just won, after which the screen returns to
/// the menu by itself) or is presented and takes effect on the castle,
/// after which the player goes on with the next button.
// STAND-IN: raid screens (no tooltips over the raiders, no attacked banner,
// no shields-broken popup first, no received-attacks popup with the
// raid-points bar: a plain revenge button stands in for its rows)
class CastleInvasionsUI : public ScreenUI {
public:
    /// Seconds between two presented raids.
    static constexpr float INVASION_SHOW_TIME = 1.0f;

    PanelKind Kind() const override { return PanelKind::CastleInvasions; }
    const char* TypeName() const override { return "CastleInvasionsUI"; }

    void OnInit() override;
    void OnShowAnimationStarted() override;
    void OnShowed() override;
    void OnHidden() override;

    VANTU_DECLARE_FIELDS()

private:
    using RaidCallback = std::function<void(Entities::InvasionPresentationsContainer&, const Managers::InvasionData&)>;

    /// The camera, the castle's background and the hidden buttons; once per showing.
    void PrepareShowing();
    void ShowInvasions();
    /// The k-th raid (k from 1) reaches `callback` after k intervals; after
    /// two more the buttons show and `ended` runs.
    void AnimateInvasions(const std::vector<Managers::InvasionData>& raids, RaidCallback callback,
                          std::function<void()> ended);
    void ShowButtons();
    /// Offered while a presented raid is not revenged; the label shows the price.
    void UpdateRevengeButton();
    void StopPending();
    void OnNextClicked();
    void OnRevengeClicked();

    Ref<VButton> _nextButton;
    Ref<VButton> _revengeButton;
    Ref<::Text> _revengeLabel;

    /// The raiders of the castle the menu looked at when the showing began.
    Ref<Entities::InvasionPresentationsContainer> _container;
    std::vector<TweenPtr> _pending;
    bool _prepared = false;
};

}  // namespace Vantu::UI
