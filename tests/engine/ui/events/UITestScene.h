#pragma once
// Small UI scenes built in code for the event and widget tests.
#include "../UIVisualsSupport.h"

#include <engine/core/GameObject.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/events/EventData.h>
#include <engine/ui/events/EventInterfaces.h>
#include <engine/ui/events/EventSystem.h>
#include <engine/ui/events/GraphicRaycaster.h>

#include <string>
#include <vector>

namespace UITestScene {

/// A screen-space root canvas with a raycaster, covering the 1080 x 1920 screen.
inline Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject* go = GameObject::Create<RectTransform>(name);
    Canvas* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

inline EventSystem* MakeEventSystem() { return GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

/// An element placed by its rectangle relative to the parent's bottom-left
/// corner (screen pixels under a root canvas at scale 1).
inline GameObject* MakeElement(Transform* parent, const std::string& name, Rect rect) {
    return UIVisuals::MakeBox(parent, name, rect)->gameObject();
}

/// An element with a raycast-target graphic.
inline Graphic* MakeGraphic(Transform* parent, const std::string& name, Rect rect) {
    return MakeElement(parent, name, rect)->AddComponent<Graphic>();
}

/// Writes every pointer event it receives to a shared log as "<object>.<Event>".
class EventProbe : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
public:
    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }
    void OnPointerEnter(PointerEventData&) override { Record("Enter"); }
    void OnPointerExit(PointerEventData&) override { Record("Exit"); }
    void OnPointerDown(PointerEventData&) override { Record("Down"); }
    void OnPointerUp(PointerEventData&) override { Record("Up"); }
    void OnPointerClick(PointerEventData& data) override { Record("Click" + std::to_string(data.clickCount)); }

private:
    void Record(const std::string& what) { log().push_back(name() + "." + what); }
};

/// The same for the drag family; beside EventProbe it makes an object draggable.
class DragProbe : public Behaviour,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler,
                  public IDropHandler {
public:
    void OnInitializePotentialDrag(PointerEventData&) override { Record("InitDrag"); }
    void OnBeginDrag(PointerEventData&) override { Record("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Record("Drag"); }
    void OnEndDrag(PointerEventData&) override { Record("EndDrag"); }
    void OnDrop(PointerEventData&) override { Record("Drop"); }

private:
    void Record(const std::string& what) { EventProbe::log().push_back(name() + "." + what); }
};

}  // namespace UITestScene
