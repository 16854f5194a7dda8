#pragma once

/// Registers the interactive widgets, the event system and the graphic
/// raycaster with the type registry, and the engine's own methods that
/// template listeners of UI events may call by name (Button.Press,
/// Toggle.SetIsOn, Dropdown.SetValue/Show/Hide, InputField.SetText/
/// ActivateInputField/DeactivateInputField, ScrollRect.SetNormalizedPosition,
/// Selectable.Select, Behaviour.SetEnabled, GameObject.SetActive).
/// Idempotent; called from RegisterEngineUITypes().
///
/// A game class whose methods templates wire to UI events registers them in
/// its own folder's registration function, beside its component:
///     TypeRegistry::RegisterComponent<HapticUI>("HapticUI");
///     UIMethods::Register<HapticUI>("Haptic", &HapticUI::Haptic);
/// A method takes no parameters (it serves any event) or exactly the event's.
void RegisterUIWidgetTypes();
