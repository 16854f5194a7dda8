/*
 * Funnels pointer clicks and submits through the virtual Press, which gates onClick.
 */
#include <engine/ui/widgets/Button.h>

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnSubmit(BaseEventData&) { Press(); }
