/*
 * Holds an on/off state and shows one of two look objects to match it. Clicks and submits go
 * through Flip, which changes the state, plays the counted transition and then raises the event,
 * while changes from code go straight to ShowLook.
 */
#include <engine/ui/widgets/OnOffSwitch.h>

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

void OnOffSwitch::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    Visit(v, "isOn", _isOn);
    Visit(v, "onObject", _onObject);
    Visit(v, "offObject", _offObject);
    Visit(v, "onTurnedOn", onTurnedOn);
    Visit(v, "onTurnedOff", onTurnedOff);
}

void OnOffSwitch::Awake() {
    Selectable::Awake();
    // A template may store the look objects in either state; the stored value decides.
    ShowLook(_isOn);
}

void OnOffSwitch::SetIsOn(bool value) {
    _isOn = value;
    ShowLook(value);
}

void OnOffSwitch::Flip() {
    // The state changes first, so a handler that reads isOn() sees the new value. Flip itself does
    // not test interactability; the two input handlers do that before calling it.
    _isOn = !_isOn;
    if (_isOn) {
        PlayOnTransition();
        onTurnedOn.Invoke();
    } else {
        PlayOffTransition();
        onTurnedOff.Invoke();
    }
}

void OnOffSwitch::PlayOnTransition() {
    ++_onTransitions;
    ShowLook(true);
}

void OnOffSwitch::PlayOffTransition() {
    ++_offTransitions;
    ShowLook(false);
}

GameObject* OnOffSwitch::onObject() const { return _onObject.Get(); }

GameObject* OnOffSwitch::offObject() const { return _offObject.Get(); }

void OnOffSwitch::SetLookObjects(GameObject* onObject, GameObject* offObject) {
    _onObject = onObject;
    _offObject = offObject;
    // New objects may arrive in either active state, so the look is applied to them at once.
    ShowLook(_isOn);
}

void OnOffSwitch::OnPointerClick(PointerEventData&) {
    if (IsActive() && IsInteractable()) Flip();
}

void OnOffSwitch::OnSubmit(BaseEventData&) {
    if (IsActive() && IsInteractable()) Flip();
}

void OnOffSwitch::ShowLook(bool on) {
    if (GameObject* look = _onObject.Get()) look->SetActive(on);
    if (GameObject* look = _offObject.Get()) look->SetActive(!on);
}
