#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/ui/events/EventInterfaces.h>

class FieldVisitor;
class Graphic;

/// How a selectable looks at the moment, from its pointer and selection state.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The base of the interactive widgets: an `interactable` switch, the graphic
/// that shows the widget (`targetGraphic`) and the pointer and selection
/// state the event system drives. A press selects the widget in the event
/// system while it is interactable.
///
/// IsInteractable() is `interactable` and every canvas group above allowing
/// interaction. The state is kept for the widgets and the game's own
/// buttons; headless there are no colour or sprite transitions.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    /// `interactable` and allowed by every canvas group above.
    virtual bool IsInteractable() const;
    /// Active in hierarchy and enabled.
    bool IsActive() const { return isActiveAndEnabled(); }

    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return _pointerInside; }
    bool isPointerDown() const { return _pointerDown; }
    bool hasSelection() const { return _hasSelection; }

    /// Makes this the event system's selected object.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
};
