/*
 * Holds the registered toggles and keeps one on at a time by calling Toggle::Set on the rest.
 * Queries and loops work on the list from Toggles(), which leaves out references that no longer
 * resolve. Start makes a first choice through EnsureValidState.
 */
#include <engine/ui/widgets/ToggleGroup.h>

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/widgets/Toggle.h>

#include <algorithm>

void ToggleGroup::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "allowSwitchOff", _allowSwitchOff);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (const Ref<Toggle>& ref : _toggles) {
        if (Toggle* t = ref.Get()) live.push_back(t);
    }
    return live;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle == nullptr) return;
    // A toggle registered twice keeps its first place; one that leaves and returns goes to the
    // end.
    if (std::find(_toggles.begin(), _toggles.end(), Ref<Toggle>(toggle)) == _toggles.end()) _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(_toggles, Ref<Toggle>(toggle)); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Toggles() returns a copy, so a listener that registers or unregisters a toggle does not
    // disturb this loop.
    for (Toggle* other : Toggles()) {
        if (other != toggle) other->Set(false, sendCallback);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    std::vector<Toggle*> toggles = Toggles();
    return std::any_of(toggles.begin(), toggles.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : Toggles()) {
        if (t->isOn()) on.push_back(t);
    }
    return on;
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> toggles = Toggles();
    if (_allowSwitchOff || toggles.empty() || AnyTogglesOn()) return;
    toggles.front()->SetIsOn(true);
    NotifyToggleOn(toggles.front());
}
