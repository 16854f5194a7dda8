#include "ui/widgets/icons/ObjectToBarKinds.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Waits.h>
#include <engine/ui/Image.h>

namespace Vantu::UI {

namespace {
constexpr float RETURN_DELAY_SECONDS = 1.0f;
}

void DelayedObjectToBarUI::BackToPool() {
    if (Image* image = Graphic()) image->SetEnabled(false);
    // A copy that is no longer active cannot wait: it goes back at once.
    if (!gameObject()->activeInHierarchy()) {
        ReturnToPool();
        return;
    }
    StartRoutine(ReturnLater());
}

Routine DelayedObjectToBarUI::ReturnLater() {
    // Stays taken meanwhile, so the next flight takes another copy. Being
    // given back earlier deactivates the copy, which ends this wait.
    if (WaitsInRealTime()) {
        co_await WaitForSecondsRealtime{RETURN_DELAY_SECONDS};
    } else {
        co_await WaitForSeconds{RETURN_DELAY_SECONDS};
    }
    ReturnToPool();
}

}  // namespace Vantu::UI
