/*
 * Turns a pointer position into hits on the graphics of one canvas, and keeps the list of
 * raycasters that can be asked for such hits. Enabling a raycaster enters it in the shared
 * registry and disabling takes it out; activeRaycasters copies the live entries into a plain list.
 * Raycast only appends to the caller's results, so one list can gather the hits of several
 * raycasters in turn.
 */
#include <engine/ui/events/GraphicRaycaster.h>

#include <engine/core/StaticSlot.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/Graphic.h>

#include <algorithm>

namespace {

// The local static is built on the first call, so its use does not depend on the order in which
// source files are initialized.
std::vector<Ref<GraphicRaycaster>>& Registry() {
    static StaticSlot<std::vector<Ref<GraphicRaycaster>>> slot("GraphicRaycaster.registry");
    return *slot;
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    Canvas* own = canvas();
    if (own == nullptr || !own->isActiveAndEnabled() || !isActiveAndEnabled()) return;
    // Held for the loop: a filter that changed the hierarchy would make the
    // canvas start a new list, not pull this one away.
    const std::shared_ptr<const std::vector<Graphic*>> order = own->drawOrder();
    const std::vector<Graphic*>& graphics = *order;
    const int sortingOrder = own->sortingOrder();
    // Reverse draw order: the graphic drawn last is on top.
    for (int depth = static_cast<int>(graphics.size()) - 1; depth >= 0; --depth) {
        // The depth is signed so that an empty list starts at -1 and skips the loop.
        Graphic* graphic = graphics[static_cast<std::size_t>(depth)];
        if (!graphic->raycastTarget() || !graphic->Raycast(eventData.position)) continue;
        // Asked last, so groups are looked up only for graphics the pointer is really over.
        if (!CanvasGroup::EffectiveBlocksRaycasts(graphic->gameObject())) continue;
        RaycastResult hit;
        hit.gameObject = graphic->gameObject();
        hit.module = const_cast<GraphicRaycaster*>(this);
        hit.depth = depth;
        hit.sortingOrder = sortingOrder;
        // The index counts across the whole shared list: with two hits already there from another
        // raycaster, the first one here gets 2.
        hit.index = static_cast<int>(results.size());
        hit.screenPosition = eventData.position;
        hit.worldPosition = Vector3(eventData.position.x, eventData.position.y, graphic->transform()->position().z);
        results.push_back(hit);
    }
}

std::vector<GraphicRaycaster*> GraphicRaycaster::activeRaycasters() {
    std::vector<GraphicRaycaster*> live;
    for (const Ref<GraphicRaycaster>& ref : Registry()) {
        if (GraphicRaycaster* raycaster = ref.Get()) live.push_back(raycaster);
    }
    return live;
}

void GraphicRaycaster::OnEnable() {
    std::vector<Ref<GraphicRaycaster>>& registry = Registry();
    // One entry per raycaster, or its graphics would be reported twice.
    if (std::find(registry.begin(), registry.end(), Ref<GraphicRaycaster>(this)) == registry.end()) {
        registry.emplace_back(this);
    }
}

void GraphicRaycaster::OnDisable() {
    std::erase(Registry(), Ref<GraphicRaycaster>(this));
}
