/*
 * Chooses the sound at the moment of playing and hands it to ButtonFeedback, while the Awake of
 * each class decides which event on the object triggers it.
 */
#include "ui/framework/buttons/UIButtonSound.h"

#include "core/util/Debug.h"
#include "ui/framework/buttons/ButtonFeedback.h"

#include <engine/ui/widgets/Button.h>
#include <engine/ui/widgets/EventTrigger.h>

namespace Vantu::UI {

void UIButtonSound::PlaySound() {
    const AudioServiceData* sound = _custom ? &_customSound : ButtonFeedback::CommonButtonSound();
    if (sound != nullptr) ButtonFeedback::PlayFX(*sound);
}

void UIButtonSound::Awake() {
    auto* button = GetComponent<Button>();
    if (button == nullptr) {
        Debug::LogWarning("UIButtonSound on " + name() + " finds no button");
        return;
    }
    button->onClick.AddListener(HANDLER(static_cast<UIButtonSound*>(this), UIButtonSound::PlaySound));
}

void UITriggerSound::Awake() {
    auto* trigger = GetComponent<EventTrigger>();
    if (trigger == nullptr) {
        Debug::LogWarning("UITriggerSound on " + name() + " finds no event trigger");
        return;
    }
    // The entry is completed before it is moved into the list, and it joins the triggers already
    // there instead of replacing them. The handler is bound through the base class, which declares
    // PlaySound.
    EventTrigger::Entry entry;
    entry.eventID = EventTriggerType::PointerUp;
    entry.callback.AddListener(HANDLER(static_cast<UIButtonSound*>(this), UIButtonSound::PlaySound));
    trigger->triggers.push_back(std::move(entry));
}

}  // namespace Vantu::UI
