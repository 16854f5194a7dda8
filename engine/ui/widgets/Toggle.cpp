/*
 * Keeps a switch's value, its group and its checkmark in step. Clicks and submits pass through
 * InternalToggle and, like code calling SetIsOn, end in Set, where the group turns the others off
 * or refuses the change before the graphic fades and onValueChanged is raised. Registration
 * follows the enabled state, and ToggleGroup calls back into Set for its members.
 */
#include <engine/ui/widgets/Toggle.h>

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/widgets/ToggleGroup.h>

template <>
struct EnumNames<Toggle::ToggleTransition> {
    static constexpr std::pair<Toggle::ToggleTransition, const char*> entries[] = {
        {Toggle::ToggleTransition::None, "None"}, {Toggle::ToggleTransition::Fade, "Fade"}};
};

void Toggle::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    Visit(v, "isOn", _isOn);
    Visit(v, "toggleTransition", _transition);
    Visit(v, "graphic", _graphic);
    Visit(v, "group", _group);
    Visit(v, "onValueChanged", onValueChanged);
}

ToggleGroup* Toggle::group() const { return _group.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    ToggleGroup* old = _group.Get();
    if (old == group) return;
    if (old != nullptr) old->UnregisterToggle(this);
    _group = group;
    // While inactive only the reference is kept; OnEnable registers the toggle later.
    if (group != nullptr && IsActive()) {
        group->RegisterToggle(this);
        // Joining switched on: the others of the group go off.
        if (_isOn) group->NotifyToggleOn(this);
    }
}

Graphic* Toggle::graphic() const { return _graphic.Get(); }

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic(true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = _group.Get()) g->RegisterToggle(this);
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    // _group stays set, so OnEnable can join the same group again.
    if (ToggleGroup* g = _group.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Start() {
    // A group whose members arrive on after it checked its state settles here.
    if (ToggleGroup* g = _group.Get(); g != nullptr && _isOn) g->NotifyToggleOn(this, false);
}

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value) return;
    // Stored before the group is asked: with A on and B turned on, A's Set(false) finds B on
    // through AnyTogglesOn and is accepted. Turning the last one off finds none on, so _isOn goes
    // back to true and Set returns early.
    _isOn = value;
    ToggleGroup* g = _group.Get();
    if (g != nullptr && g->isActiveAndEnabled() && IsActive()) {
        // The last toggle on stays on unless the group allows none.
        if (_isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            _isOn = true;
            g->NotifyToggleOn(this, notify);
        }
        // Refused: nothing changed, so nothing is announced.
        if (_isOn != value) return;
    }
    ShowGraphic(_transition == ToggleTransition::None);
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::InternalToggle() {
    // Guards the player's input only; SetIsOn from code skips this test.
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) { InternalToggle(); }

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::ShowGraphic(bool instant) {
    Graphic* g = _graphic.Get();
    if (g == nullptr) return;
    g->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0.0f : FADE_DURATION, true);
}
