/*
 * Forwards a component's serialized pattern to ButtonFeedback, and on waking hooks that call to
 * the click event of the object's Button, or logs a warning and hooks nothing.
 */
#include "ui/framework/buttons/HapticUI.h"

#include "core/util/Debug.h"
#include "ui/framework/buttons/ButtonFeedback.h"

#include <engine/ui/widgets/Button.h>

namespace Vantu::UI {

void HapticUI::Haptic() { ButtonFeedback::Haptic(_type); }

void UIButtonHaptic::Awake() {
    HapticUI::Awake();
    auto* button = GetComponent<Button>();
    if (button == nullptr) {
        Debug::LogWarning("UIButtonHaptic on " + name() + " finds no button");
        return;
    }
    button->onClick.AddListener(HANDLER(static_cast<HapticUI*>(this), HapticUI::Haptic));
}

}  // namespace Vantu::UI
