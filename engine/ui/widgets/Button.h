#pragma once
#include <engine/ui/events/UIEvent.h>
#include <engine/ui/widgets/Selectable.h>

/// A clickable widget: a release over the button (after a press on it that
/// no drag took away), or Return while it is selected, raises `onClick`,
/// but only while the button is active and interactable. The pointer
/// handlers are virtual so a game button can add to them and still call
/// these ("the toolkit's" handling).
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<> onClick;

    /// Raises onClick when the button is active and interactable; otherwise nothing.
    virtual void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    VANTU_FIELDS(Selectable, onClick)
    const char* TypeName() const override { return "Button"; }
};
