/*
 * Shows a charge counter by switching between two containers and writing one text. Init stores the
 * counter and draws it, and Update then repeats the same UpdateTimer, so the values are read from
 * the counter anew each time.
 */
#include "battle/screens/finish/RvTimer.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/core/GameObject.h>
#include <engine/text/Format.h>
#include <engine/ui/Text.h>

#include <algorithm>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(RvTimer, UIElement, _adsCounterText, _enabledContainer, _disabledContainer)


void RvTimer::Init(Managers::ChestsManager::RvTimer* rvTimer) {
    _rvTimer = rvTimer;
    UpdateTimer();
}

void RvTimer::UpdateTimer() {
    if (_rvTimer == nullptr) return;
    const bool available = _rvTimer->GetAvailableRvCount() > 0;
    if (GameObject* enabled = _enabledContainer.Get()) enabled->SetActive(available);
    if (GameObject* disabled = _disabledContainer.Get()) disabled->SetActive(!available);
    if (::Text* text = _adsCounterText.Get()) {
        const std::string counter = FormatCounter(*_rvTimer);
        // This runs every frame, while the text changes once a second at most during a wait, so an
        // equal text is not set again.
        if (text->text() != counter) text->SetText(counter);
    }
}

std::string RvTimer::FormatCounter(const Managers::ChestsManager::RvTimer& rvTimer) {
    const int available = rvTimer.GetAvailableRvCount();
    if (available > 0) return Format("{0}/{1}", available, rvTimer.GetMaxRvCount());
    // A counter not yet ticked may be past its due time for a moment.
    const std::int64_t wait = std::max<std::int64_t>(0, rvTimer.GetRvTimer()) % 3600;
    // A wait of 3725 s leaves 125 after the hour is taken off and shows "02:05"; a wait of -4 s
    // shows "00:00".
    return Format("{0:00}:{1:00}", static_cast<int>(wait / 60), static_cast<int>(wait % 60));
}

}  // namespace Vantu::UI
