/*
 * Registers component classes with TypeRegistry and, with UIMethods, the methods that listeners of
 * UI events may call. The strings are given separately from the C++ names, so renaming a class or
 * method leaves them as they are, while editing a string breaks listeners that still use the old
 * one. A new widget needs a component line here, and a method line for each call that events
 * should reach.
 */
#include <engine/ui/widgets/WidgetTypes.h>

#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/events/EventSystem.h>
#include <engine/ui/events/GraphicRaycaster.h>
#include <engine/ui/events/UIMethods.h>
#include <engine/ui/widgets/Button.h>
#include <engine/ui/widgets/Dropdown.h>
#include <engine/ui/widgets/EventTrigger.h>
#include <engine/ui/widgets/InputField.h>
#include <engine/ui/widgets/OnOffSwitch.h>
#include <engine/ui/widgets/ScrollRect.h>
#include <engine/ui/widgets/Toggle.h>
#include <engine/ui/widgets/ToggleGroup.h>

void RegisterUIWidgetTypes() {
    TypeRegistry::RegisterComponent<EventSystem>("EventSystem");
    TypeRegistry::RegisterComponent<GraphicRaycaster>("GraphicRaycaster");
    TypeRegistry::RegisterComponent<Selectable>("Selectable");
    TypeRegistry::RegisterComponent<Button>("Button");
    TypeRegistry::RegisterComponent<Toggle>("Toggle");
    TypeRegistry::RegisterComponent<ToggleGroup>("ToggleGroup");
    TypeRegistry::RegisterComponent<ScrollRect>("ScrollRect");
    TypeRegistry::RegisterComponent<InputField>("InputField");
    TypeRegistry::RegisterComponent<Dropdown>("Dropdown");
    TypeRegistry::RegisterComponent<DropdownItem>("DropdownItem");
    TypeRegistry::RegisterComponent<DropdownBlocker>("DropdownBlocker");
    TypeRegistry::RegisterComponent<EventTrigger>("EventTrigger");
    TypeRegistry::RegisterComponent<OnOffSwitch>("OnOffSwitch");

    UIMethods::Register<Button>("Press", &Button::Press);
    // Takes a bool, so it fits an event that passes one, such as Toggle's own onValueChanged: one
    // toggle can drive another.
    UIMethods::Register<Toggle>("SetIsOn", &Toggle::SetIsOn);
    UIMethods::Register<Dropdown>("SetValue", &Dropdown::SetValue);
    UIMethods::Register<Dropdown>("Show", &Dropdown::Show);
    UIMethods::Register<Dropdown>("Hide", &Dropdown::Hide);
    UIMethods::Register<InputField>("SetText", &InputField::SetText);
    UIMethods::Register<InputField>("ActivateInputField", &InputField::ActivateInputField);
    UIMethods::Register<InputField>("DeactivateInputField", &InputField::DeactivateInputField);
    UIMethods::Register<ScrollRect>("SetNormalizedPosition", &ScrollRect::SetNormalizedPosition);
    // Select is virtual, so a call through this pointer runs the override of the widget at hand.
    UIMethods::Register<Selectable>("Select", &Selectable::Select);
    UIMethods::Register<Behaviour>("SetEnabled", &Behaviour::SetEnabled);
    UIMethods::Register<GameObject>("SetActive", &GameObject::SetActive);
}
