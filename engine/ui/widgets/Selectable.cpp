/*
 * Tracks whether the pointer is inside, whether it is pressed and whether the object is selected,
 * and derives one visual state from these on request. Pointer and selection handlers update the
 * flags, while Select and SetInteractable pass selection changes to the current EventSystem unless
 * it is already in the middle of one.
 */
#include <engine/ui/widgets/Selectable.h>

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/events/EventData.h>
#include <engine/ui/events/EventSystem.h>

void Selectable::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "interactable", _interactable);
    Visit(v, "targetGraphic", _targetGraphic);
}

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    if (value) return;
    // A widget switched off mid-press forgets the press and lets go of the selection.
    _pointerDown = false;
    EventSystem* events = EventSystem::current();
    if (events != nullptr && events->currentSelectedGameObject() == gameObject() && !events->alreadySelecting()) {
        events->SetSelectedGameObject(nullptr);
    }
}

bool Selectable::IsInteractable() const {
    // Both the widget's own flag and the result for its canvas groups must allow interaction.
    return _interactable && CanvasGroup::EffectiveInteractable(gameObject());
}

Graphic* Selectable::targetGraphic() const { return _targetGraphic.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

void Selectable::Awake() {
    // A graphic that was already assigned is kept; the lookup fills in a missing one.
    if (_targetGraphic.Get() == nullptr) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Cleared so that a widget enabled again does not start out hovered, pressed or selected from
    // before.
    _pointerInside = false;
    _pointerDown = false;
    _hasSelection = false;
}

SelectionState Selectable::currentSelectionState() const {
    // The order sets the priority: a widget that is selected, hovered and pressed reports Pressed,
    // and a disabled one reports Disabled whatever its flags say.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* events = EventSystem::current();
    if (events == nullptr || events->alreadySelecting()) return;
    events->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    Select();
    _pointerDown = true;
}

// Not tied to interactability, so a release clears the press even if the widget was disabled
// meanwhile.
void Selectable::OnPointerUp(PointerEventData&) { _pointerDown = false; }

// Recorded even while disabled, so the highlight can appear as soon as interaction is allowed
// again.
void Selectable::OnPointerEnter(PointerEventData&) { _pointerInside = true; }

void Selectable::OnPointerExit(PointerEventData&) { _pointerInside = false; }

void Selectable::OnSelect(BaseEventData&) { _hasSelection = true; }

void Selectable::OnDeselect(BaseEventData&) { _hasSelection = false; }
