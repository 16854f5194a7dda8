#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>

#include <vector>

class Toggle;

/// Keeps at most one of its toggles on. Toggles join while they are enabled
/// (Toggle::SetGroup or their `group` field). Without allowSwitchOff the
/// group starts with one toggle on (the first registered, when none is) and
/// the toggle that is on cannot be switched off by the player.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// Turns every other toggle off (with or without their notifications).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    /// The registered toggles that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    /// Without allowSwitchOff and with none on, turns the first toggle on.
    void EnsureValidState();

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ToggleGroup"; }

protected:
    void Start() override { EnsureValidState(); }

private:
    std::vector<Toggle*> Toggles() const;

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};
