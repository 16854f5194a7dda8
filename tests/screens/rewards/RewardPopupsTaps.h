#pragma once
// Through the shipped game's screens, the reward popups as a finger meets
// them: each one's next button tapped as it comes, and never two of them up
// at once.

#include "core/app/Services.h"
#include "core/services/ui/IUIController.h"
#include "ui/framework/panels/PopupUI.h"

#include "tests/support/DrawingLevelHelpers.h"
#include "tests/support/ScreenRunTest.h"

#include <engine/core/Transform.h>
#include <engine/input/ScriptedInput.h>
#include <engine/loop/World.h>

#include <gtest/gtest.h>

#include <functional>

namespace TestSupport {

/// The next button of the reward popup that is up, once it can be tapped;
/// null otherwise. Two reward popups up at once fail the test.
inline Transform* TappableRewardNext() {
    Vantu::IUIController* ui = Vantu::Services::UI();
    if (ui == nullptr) return nullptr;
    Transform* next = nullptr;
    int shown = 0;
    for (Vantu::PanelKind kind : {Vantu::PanelKind::CardsReward, Vantu::PanelKind::ItemsRewardScreen}) {
        Vantu::UI::PopupUI* popup = ui->FindPopup(kind);
        if (popup == nullptr || !popup->IsShowed()) continue;
        ++shown;
        Transform* button = popup->transform()->Find("Window/NextButton");
        if (button != nullptr && button->gameObject()->activeInHierarchy() && IsTappable(button)) next = button;
    }
    EXPECT_LE(shown, 1) << "two reward popups are up at once";
    return next;
}

/// Whether a reward popup is up.
inline bool AnyRewardPopupUp() {
    Vantu::IUIController* ui = Vantu::Services::UI();
    if (ui == nullptr) return false;
    for (Vantu::PanelKind kind : {Vantu::PanelKind::CardsReward, Vantu::PanelKind::ItemsRewardScreen}) {
        Vantu::UI::PopupUI* popup = ui->FindPopup(kind);
        if (popup != nullptr && popup->IsShowed()) return true;
    }
    return false;
}

/// Taps next on every reward popup as it comes until `done` holds, for at
/// most `maxFrames` frames; the number of taps.
inline int TapRewardPopupsUntil(ScriptedInput& input, const std::function<bool()>& done, int maxFrames) {
    int taps = 0;
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
        if (Transform* next = TappableRewardNext()) {
            EXPECT_TRUE(input.TapElement(PathOf(next)));
            ++taps;
            World::StepFrames(2);
        } else {
            World::Step();
        }
    }
    return taps;
}

}  // namespace TestSupport
