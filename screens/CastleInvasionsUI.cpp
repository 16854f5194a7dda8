/*
 * Plays waiting raids on the castle one after another and then lets the player go on. Showing
 * first runs PrepareShowing, which finds the castle's raider container and hides the buttons, then
 * ShowInvasions, which picks raids just revenged ahead of new ones. AnimateInvasions schedules the
 * raids as delayed tweens kept in _pending, so that hiding the screen can stop them. Raids are
 * reported to InvasionsManager as presented at the end of that schedule, or at once when there is
 * nothing to play them on.
 */
#include "screens/CastleInvasionsUI.h"

#include "core/app/Services.h"
#include "core/managers/InvasionsManager.h"
#include "core/services/localisation/Localized.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/ui/IUIController.h"
#include "meta/castle/BuildHub.h"
#include "meta/castle/BuildingSequence.h"
#include "meta/castle/InvasionPresentationsContainer.h"
#include "screens/MenuUI.h"
#include "ui/framework/buttons/VButton.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/text/Format.h>
#include <engine/ui/Text.h>

namespace Vantu::UI {

namespace {

using Invasions = Managers::InvasionsManager;
using Entities::InvasionPresentationsContainer;

BuildingMeta::BuildHub* ActiveCastle() {
    BuildingMeta::BuildingSequence* sequence = BuildingMeta::BuildingSequence::Instance();
    return sequence != nullptr ? sequence->GetActiveCastle() : nullptr;
}

void SetShown(VButton* button, bool shown) {
    if (button != nullptr) button->gameObject()->SetActive(shown);
}

}  // namespace

VANTU_DEFINE_FIELDS(CastleInvasionsUI, ScreenUI, _nextButton, _revengeButton, _revengeLabel)

void CastleInvasionsUI::OnInit() {
    ScreenUI::OnInit();
    if (VButton* next = _nextButton.Get()) next->onClick.AddListener(HANDLER(this, CastleInvasionsUI::OnNextClicked));
    if (VButton* revenge = _revengeButton.Get())
        revenge->onClick.AddListener(HANDLER(this, CastleInvasionsUI::OnRevengeClicked));
}

void CastleInvasionsUI::OnShowAnimationStarted() {
    ScreenUI::OnShowAnimationStarted();
    PrepareShowing();
}

void CastleInvasionsUI::OnShowed() {
    ScreenUI::OnShowed();
    // A show without animation time skips the start hook.
    if (!_prepared) PrepareShowing();
    // Reset for the next showing, which has to look up the castle and hide the buttons again.
    _prepared = false;
    ShowInvasions();
}

void CastleInvasionsUI::OnHidden() {
    ScreenUI::OnHidden();
    // The raids and the end step are both pending tweens, so stopping them here keeps either from
    // running against a hidden screen.
    StopPending();
    _prepared = false;
    _container = {};
}

void CastleInvasionsUI::PrepareShowing() {
    // Tweens left from an earlier showing are stopped first, or their callbacks could bring up
    // buttons in this one.
    StopPending();
    _prepared = true;
    BuildingMeta::BuildHub* castle = ActiveCastle();
    InvasionPresentationsContainer* container = castle != nullptr ? castle->GetInvasionPresentationsContainer() : nullptr;
    _container = Ref<InvasionPresentationsContainer>(container);
    if (container != nullptr) container->SetInvasionsCameraState(true);
    if (castle != nullptr) castle->PlayBackAnimation(false);
    // The buttons stay hidden until the raids are over; ShowButtons or the end step of
    // AnimateInvasions brings them back.
    SetShown(_nextButton.Get(), false);
    SetShown(_revengeButton.Get(), false);
}

void CastleInvasionsUI::ShowInvasions() {
    // Revenged raids come first and end the method, so new raids are left for a later showing.
    const std::vector<Managers::InvasionData> revengedNow = Invasions::GetRevengedNowInvasions();
    const bool withRaiders = _container.Get() != nullptr;
    if (!revengedNow.empty()) {
        if (!withRaiders) {
            // Nothing to play the leaving raiders on: they count as shown.
            Invasions::RevengedNowPresented();
            ShowButtons();
            return;
        }
        // The end callback may outlive the screen, hence the Ref. The raids are reported as
        // presented even when the screen is gone by then.
        Ref<CastleInvasionsUI> self(this);
        AnimateInvasions(
            revengedNow,
            [](InvasionPresentationsContainer& container, const Managers::InvasionData& raid) {
                container.InvasionRevenged(raid);
            },
            [self] {
                // Back to the menu as if the player had pressed next.
                if (CastleInvasionsUI* live = self.Get()) live->OnNextClicked();
                Invasions::RevengedNowPresented();
            });
        return;
    }

    const std::vector<Managers::InvasionData> fresh = Invasions::GetNotShowedInvasions();
    if (fresh.empty() || !withRaiders) {
        // Nothing to play, or nowhere to play it: the raids still take effect
        // and the player goes on at once rather than wait on a screen without
        // a way out.
        for (Managers::InvasionData raid : fresh) Invasions::ApplyInvasion(raid);
        if (!fresh.empty()) Invasions::NewInvasionsPresented();
        ShowButtons();
        return;
    }
    AnimateInvasions(
        fresh,
        [](InvasionPresentationsContainer& container, const Managers::InvasionData& raid) {
            container.ShowInvasion(raid);
        },
        [] { Invasions::NewInvasionsPresented(); });
}

void CastleInvasionsUI::AnimateInvasions(const std::vector<Managers::InvasionData>& raids, RaidCallback callback,
                                         std::function<void()> ended) {
    Ref<CastleInvasionsUI> self(this);
    // The schedule is in whole intervals from now: three raids play at 1, 2 and 3 seconds, and the
    // end step runs at 5, two intervals after the last.
    const float endAt = static_cast<float>(raids.size() + 2) * INVASION_SHOW_TIME;
    _pending.push_back(TweenExtensions::TweenDelay(this, endAt)->OnComplete([self, ended] {
        if (CastleInvasionsUI* live = self.Get()) SetShown(live->_nextButton.Get(), true);
        // May switch screens, as it does after a revenge, so the Ref is read again below instead
        // of reusing the earlier pointer.
        if (ended) ended();
        // The raids are presented only now: the revenge offer follows them,
        // unless the screen has already gone.
        CastleInvasionsUI* live = self.Get();
        if (live != nullptr && live->IsShowed()) live->UpdateRevengeButton();
    }));
    // Counts from 1 so that the first raid waits one interval rather than starting at once.
    for (std::size_t k = 1; k <= raids.size(); ++k) {
        const Managers::InvasionData raid = raids[k - 1];
        const float at = static_cast<float>(k) * INVASION_SHOW_TIME;
        _pending.push_back(TweenExtensions::TweenDelay(this, at)->OnComplete([self, callback, raid] {
            CastleInvasionsUI* live = self.Get();
            // The container is read when the tween fires rather than captured, and a raid whose
            // container is gone by then is skipped.
            InvasionPresentationsContainer* container = live != nullptr ? live->_container.Get() : nullptr;
            if (container != nullptr) callback(*container, raid);
        }));
    }
}

void CastleInvasionsUI::ShowButtons() {
    SetShown(_nextButton.Get(), true);
    UpdateRevengeButton();
}

void CastleInvasionsUI::UpdateRevengeButton() {
    const std::vector<Managers::InvasionData> notRevenged = Invasions::GetNotRevengedInvasions();
    SetShown(_revengeButton.Get(), !notRevenged.empty());
    // The price on the label is that of the first raid not revenged, the same one OnRevengeClicked
    // picks.
    if (notRevenged.empty()) return;
    if (::Text* label = _revengeLabel.Get())
        label->SetText(::Format(Localized("CastleInvasionsUI/Revenge"), Invasions::GetRevengeCost(notRevenged.front())));
}

void CastleInvasionsUI::StopPending() {
    for (const TweenPtr& tween : _pending) {
        if (tween) tween->Stop();
    }
    _pending.clear();
}

void CastleInvasionsUI::OnNextClicked() {
    if (IUIController* ui = Services::UI()) ui->ChangeScreen<MenuUI>(true);
    // Undoes the PlayBackAnimation(false) of PrepareShowing.
    if (BuildingMeta::BuildHub* castle = ActiveCastle()) castle->PlayBackAnimation(true);
}

// STAND-IN: raid screens (the received-attacks popup's rows take the revenge
// in the end; until then the first raid not revenged is the one fought)
void CastleInvasionsUI::OnRevengeClicked() {
    // The list is read again at the click, as it may have changed since the button was shown; an
    // empty one makes the click do nothing.
    const std::vector<Managers::InvasionData> notRevenged = Invasions::GetNotRevengedInvasions();
    // Paid: without the coins for it nothing happens.
    if (!notRevenged.empty()) Invasions::StartRevenge(notRevenged.front(), false);
}

}  // namespace Vantu::UI
