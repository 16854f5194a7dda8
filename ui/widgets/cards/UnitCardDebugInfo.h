#pragma once
#include "ui/framework/panels/UIElement.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Text.h>

namespace Vantu::UI {

class UnitCard;

/// A debug counter inside a card's template: on the inventory screen, in a
/// debug build with deep debug switched on, it shows how many cards of the
/// kind came from packs and how many are planned.
class UnitCardDebugInfo : public UIElement {
public:
    void UpdateDebugInfo();

    void Subscribe() override;
    void Unsubscribe() override;

    VANTU_FIELDS(UIElement, _debugText)
    const char* TypeName() const override { return "UnitCardDebugInfo"; }

protected:
    void Awake() override;
    void OnEnable() override;

    Ref<Text> _debugText;
    /// The nearest card above the counter, found when created.
    Ref<UnitCard> _parentCard;

private:
    void OnCardsPackOpened(int packs);
};

}  // namespace Vantu::UI
