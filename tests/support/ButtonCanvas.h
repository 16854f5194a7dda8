#pragma once
// A screen-space canvas that takes touches, with one 200 × 200 button whose
// lower-left corner is at (100, 100), and the event system: what a test needs
// to press on the UI rather than on the field.

#include <engine/core/GameObject.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/events/EventSystem.h>
#include <engine/ui/events/GraphicRaycaster.h>

namespace TestSupport {

/// The canvas (its button is the child "Button").
inline GameObject* BuildButtonCanvas() {
    GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    GameObject* button = GameObject::Create<RectTransform>("Button", canvas->transform());
    auto* rect = static_cast<RectTransform*>(button->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({200, 200});
    rect->SetAnchoredPosition({100, 100});
    button->AddComponent<Graphic>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    return canvas;
}

}  // namespace TestSupport
