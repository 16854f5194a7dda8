#pragma once
#include <engine/core/Ref.h>
#include <engine/ui/events/UIEvent.h>
#include <engine/ui/widgets/Selectable.h>

class GameObject;

/// A two-state switch for settings screens. A click (or Return while
/// selected) flips it while it is active and interactable: it plays the
/// transition to the new look, then raises `onTurnedOn` or `onTurnedOff`.
/// Setting the state from code raises nothing and plays no transition; the
/// look follows at once, so a switch never shows the other state's look.
///
/// The looks are two objects: `onObject` is shown in the on look and
/// `offObject` in the off look (either may be missing). A transition is
/// counted each time one is played, flip or explicit call, so tests and
/// callers can tell a played transition from a silent state change.
class OnOffSwitch : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<> onTurnedOn;
    UIEvent<> onTurnedOff;

    bool isOn() const { return _isOn; }
    /// The state without any handler or transition; the look follows at once.
    void SetIsOn(bool value);
    /// What the user's flip does: the new state, its transition, its handlers.
    void Flip();

    /// Shows the on look (the state is left as it is).
    void PlayOnTransition();
    /// Shows the off look (the state is left as it is).
    void PlayOffTransition();
    int onTransitionsPlayed() const { return _onTransitions; }
    int offTransitionsPlayed() const { return _offTransitions; }

    GameObject* onObject() const;
    GameObject* offObject() const;
    void SetLookObjects(GameObject* onObject, GameObject* offObject);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "OnOffSwitch"; }

protected:
    void Awake() override;

private:
    void ShowLook(bool on);

    bool _isOn = false;
    Ref<GameObject> _onObject;
    Ref<GameObject> _offObject;
    int _onTransitions = 0;
    int _offTransitions = 0;
};
