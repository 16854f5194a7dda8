/*
 * Keeps screen-space root canvases fitted to the screen and works out which graphics each canvas
 * draws, and in what order. Enabling a canvas enters its id in a shared registry, and the first
 * one also adds the per-frame system that refits the active canvases. Ownership follows the
 * nearest enabled canvas up the hierarchy, so enabling, disabling or destroying one moves graphics
 * between lists and must bump the draw order version. Lists are built on demand and reused until
 * that version or the hierarchy's changes.
 */
#include <engine/ui/Canvas.h>

#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/World.h>
#include <engine/platform/Screen.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/RectTransform.h>

#include <algorithm>

template <> struct EnumNames<RenderMode> {
    static constexpr std::pair<RenderMode, const char*> entries[] = {
        {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
        {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
        {RenderMode::WorldSpace, "WorldSpace"},
    };
};

namespace {

constexpr int SYNC_ORDER = -500;  // input sampling runs at -1000, the event system at 0

// Enabled canvases by instance id, sorted: ids grow with creation, so the
// list's order is creation order.
struct CanvasRegistry {
    std::vector<InstanceId> ids;
    // Keeps the screen system from being added again with every further canvas that is enabled.
    bool systemAdded = false;
};

CanvasRegistry& Registry() {
    static StaticSlot<CanvasRegistry> slot("Canvas.registry");
    return *slot;
}

// Disabled canvases are passed over, so their objects count as part of the canvas above.
Canvas* EnabledCanvasOn(const GameObject* object) {
    for (Canvas* canvas : object->GetComponents<Canvas>()) {
        if (canvas->enabled()) return canvas;
    }
    return nullptr;
}

void CollectGraphics(const Transform* node, const Canvas* owner, bool isOwnerNode, std::vector<Graphic*>& out) {
    const GameObject* go = node->gameObject();
    // An inactive object ends the walk for its whole subtree.
    if (!go->activeInHierarchy()) return;
    // The owner's own object skips the test, so the walk gets past its start whatever canvases
    // that object carries.
    if (!isOwnerNode) {
        Canvas* nested = EnabledCanvasOn(go);
        if (nested != nullptr && nested != owner) return;  // drawn by the nested canvas
    }
    for (Graphic* graphic : go->GetComponents<Graphic>()) {
        if (graphic->enabled()) out.push_back(graphic);
    }
    // Children follow their parent's graphics, which puts them later in the list and so on top.
    for (int i = 0; i < node->childCount(); ++i) CollectGraphics(node->GetChild(i), owner, false, out);
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    ApplyScreen();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root == nullptr) root = this;
    if (root->_renderMode == RenderMode::WorldSpace) return 1.0f;
    // A screen 960 high gives 960 / 1920 = 0.5.
    return static_cast<float>(Screen::height()) / REFERENCE_HEIGHT;
}

int Canvas::sortingOrder() const {
    // An override ends the climb, so a nested canvas takes the order of the nearest canvas above
    // that overrides, or else that of the root.
    if (_overrideSorting) return _sortingOrder;
    Canvas* above = parentCanvas();
    return above != nullptr ? above->sortingOrder() : _sortingOrder;
}

Canvas* Canvas::parentCanvas() const {
    // The nearest canvas from the parent up (a transform is its own starting point).
    return gameObject() != nullptr ? Of(transform()->parent()) : nullptr;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() const {
    Canvas* top = const_cast<Canvas*>(this);
    for (Canvas* above = parentCanvas(); above != nullptr; above = above->parentCanvas()) top = above;
    return top;
}

std::vector<Graphic*> Canvas::graphics() const { return *drawOrder(); }

std::shared_ptr<const std::vector<Graphic*>> Canvas::drawOrder() const {
    const std::uint64_t structure = Transform::structureVersion();
    // Both versions must match: one covers changes to the hierarchy, the other graphics and
    // canvases being switched or destroyed.
    if (_drawOrder && _drawOrderBuiltAt == structure && _drawOrderBuiltFor == _drawOrderVersion) return _drawOrder;
    // Refill in place unless a caller still holds the old list.
    if (!_drawOrder || _drawOrder.use_count() > 1) {
        _drawOrder = std::make_shared<std::vector<Graphic*>>();
    } else {
        // Reached only when this canvas holds the sole reference, so no caller sees its list
        // emptied while iterating.
        _drawOrder->clear();
    }
    if (gameObject() != nullptr) CollectGraphics(transform(), this, true, *_drawOrder);
    _drawOrderBuiltAt = structure;
    _drawOrderBuiltFor = _drawOrderVersion;
    return _drawOrder;
}

std::vector<Canvas*> Canvas::activeCanvases() {
    std::vector<Canvas*> found;
    for (InstanceId id : Registry().ids) {
        // The registry holds ids and not pointers, so an id that no longer resolves to a canvas is
        // simply skipped.
        auto* canvas = dynamic_cast<Canvas*>(Object::Find(id));
        if (canvas != nullptr && canvas->isActiveAndEnabled()) found.push_back(canvas);
    }
    return found;
}

void Canvas::SyncWithScreen() {
    // Works on the copy that activeCanvases returns, so a change to the registry during the loop
    // does not disturb it.
    for (Canvas* canvas : activeCanvases()) canvas->ApplyScreen();
}

Canvas* Canvas::Of(const Component* component) {
    // Null is a normal input: parentCanvas passes the parent of a top-level transform, and the
    // null answer marks a root.
    if (component == nullptr || component->gameObject() == nullptr) return nullptr;
    for (Transform* t = component->transform(); t != nullptr; t = t->parent()) {
        if (Canvas* canvas = EnabledCanvasOn(t->gameObject())) return canvas;
    }
    return nullptr;
}

void Canvas::Awake() {
    if (dynamic_cast<RectTransform*>(transform()) == nullptr) {
        Logger::Log(LogType::Warning,
                    "Canvas on '" + name() + "' has no RectTransform: its rectangle cannot follow the screen", this);
    }
}

void Canvas::OnEnable() {
    DrawOrderChanged();  // it now draws its subtree, which it takes from the canvas above
    CanvasRegistry& registry = Registry();
    InstanceId id = GetInstanceID();
    // Finds the place that keeps the ids sorted; the check below keeps an id from being entered
    // twice.
    auto at = std::lower_bound(registry.ids.begin(), registry.ids.end(), id);
    if (at == registry.ids.end() || *at != id) registry.ids.insert(at, id);
    if (!registry.systemAdded) {
        registry.systemAdded = true;
        // Between sampling the touches and running the event system, so this
        // frame's raycasts see this frame's screen.
        World::AddSystem(FramePhase::Input, SYNC_ORDER, [] { Canvas::SyncWithScreen(); }, "Canvas.SyncWithScreen");
    }
    // Fits the canvas at once, so its layout does not wait for the next run of the screen system.
    ApplyScreen();
}

void Canvas::OnDisable() {
    DrawOrderChanged();
    CanvasRegistry& registry = Registry();
    std::erase(registry.ids, GetInstanceID());
}

void Canvas::DestroyNow() {
    Behaviour::DestroyNow();
    // Only now is it off its object's component list: until then the canvas
    // above still left its subtree to it.
    DrawOrderChanged();
}

void Canvas::ApplyScreen() {
    // Only a screen-space root is fitted; a nested canvas gets its scale from the root.
    if (gameObject() == nullptr || _renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt == nullptr) return;
    float scale = scaleFactor();
    if (scale <= 0.0f) return;  // a zero-height screen: keep the last good layout
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // World units here are pixels, so a 1080 by 960 screen is centred on (540, 480). The depth is
    // kept as it was.
    Vector3 centre{screen.x / 2.0f, screen.y / 2.0f, rt->position().z};
    // Scale and position are written only when they differ, as this runs every frame for a screen
    // that seldom changes.
    if (rt->localScale() != Vector3{scale, scale, scale}) rt->SetLocalScale({scale, scale, scale});
    if (rt->position() != centre) rt->SetPosition(centre);
    rt->SetAnchorMin(Vector2::zero());
    rt->SetAnchorMax(Vector2::zero());
    rt->SetPivot({0.5f, 0.5f});
    // Divided by the scale because the transform multiplies it back: 1080 by 960 at scale 0.5
    // gives a rect of 2160 by 1920.
    rt->SetSizeDelta(screen / scale);
}

void Canvas::VisitFields(FieldVisitor& v) {
    // The base class visits its fields first. The cached draw order is left out, as it can be
    // rebuilt from the hierarchy.
    Behaviour::VisitFields(v);
    Visit(v, "renderMode", _renderMode);
    Visit(v, "sortingOrder", _sortingOrder);
    Visit(v, "overrideSorting", _overrideSorting);
}
