#pragma once
#include <engine/ui/events/UIEvent.h>
#include <engine/ui/widgets/Selectable.h>

class Graphic;
class ToggleGroup;

/// An on/off switch. A click (or Return while selected) flips `isOn` while
/// the toggle is active and interactable; `onValueChanged` hears every change
/// made with notification. In a group, turning one on turns the others off,
/// and unless the group allows switching off, the last one on stays on.
/// The checkmark `graphic` fades to full alpha when on and to zero when off
/// (`toggleTransition` Fade takes 0.1 s of real time, None is at once).
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };
    static constexpr float FADE_DURATION = 0.1f;

    UIEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    /// Changes the value and raises onValueChanged when it changed.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const;
    /// Leaves the old group and joins the new one (null for none).
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const;
    void SetGraphic(Graphic* graphic);
    ToggleTransition toggleTransition() const { return _transition; }
    void SetToggleTransition(ToggleTransition transition) { _transition = transition; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Toggle"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void InternalToggle();
    void ShowGraphic(bool instant);

    bool _isOn = false;
    ToggleTransition _transition = ToggleTransition::Fade;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
};
