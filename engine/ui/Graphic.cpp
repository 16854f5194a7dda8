/*
 * Keeps a drawable's colour, material and mesh, and decides whether a pointer hits it. The setters
 * skip an unchanged value and otherwise mark what is stale: the mesh is refilled when mesh() is
 * next called, while a layout change is reported at once through a hook. Renderer alpha and canvas
 * groups are applied in effectiveColor(), outside the mesh, so a fade rebuilds nothing. Enabling,
 * disabling and destroying also tell the canvases that their draw order changed.
 */
#include <engine/ui/Graphic.h>

#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/math/Mathf.h>
#include <engine/render/Material.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/CanvasGroup.h>

#include <algorithm>
#include <memory>

void Graphic::SetColor(const Color& color) {
    if (_color == color) return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::string path) {
    if (_material == path) return;
    _material = std::move(path);
    SetMaterialDirty();
}

namespace {

// One material for every graphic without its own, made on first use.
std::unique_ptr<Material>& DefaultUIMaterialSlot() {
    static StaticSlot<std::unique_ptr<Material>> slot("Graphic.defaultMaterial");
    return *slot;
}

Material* DefaultUIMaterial() {
    std::unique_ptr<Material>& slot = DefaultUIMaterialSlot();
    // The slot owns the material, so callers only borrow it, and a change made through one graphic
    // shows on every other that uses the default.
    if (slot == nullptr) {
        slot = std::make_unique<Material>();
        slot->SetName("Default UI Material");
        slot->SetShader("UI/Default");
    }
    return slot.get();
}

}  // namespace

void Graphic::SetMaterialObject(Material* material) {
    if (_materialObject.Get() == material) return;
    _materialObject = material;
    SetMaterialDirty();
}

Material* Graphic::materialForRendering() const {
    if (Material* own = _materialObject.Get()) return own;
    // A path that does not load falls back to the default (Load logs it), so
    // the graphic is still drawn.
    if (!_material.empty()) {
        if (Material* asset = Resources::Load<Material>(_material)) return asset;
    }
    return DefaultUIMaterial();
}

RectTransform* Graphic::rectTransform() const {
    // The flag is separate from the pointer because null is a valid answer: a plain Transform is
    // remembered too. Nothing is remembered until the component has an object.
    if (!_rectTransformKnown && gameObject() != nullptr) {
        _rectTransform = dynamic_cast<RectTransform*>(transform());
        _rectTransformKnown = true;
    }
    return _rectTransform;
}

Canvas* Graphic::canvas() const { return Canvas::Of(this); }

int Graphic::depth() const {
    if (!isActiveAndEnabled()) return -1;
    Canvas* owner = canvas();
    if (owner == nullptr) return -1;
    // Holding the shared pointer keeps this list alive through the search, which is linear in the
    // number of graphics.
    std::shared_ptr<const std::vector<Graphic*>> order = owner->drawOrder();
    auto at = std::find(order->begin(), order->end(), this);
    return at == order->end() ? -1 : static_cast<int>(at - order->begin());
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    if (!isActiveAndEnabled() || !_raycastTarget) return false;
    RectTransform* rt = rectTransform();
    if (rt == nullptr || !rt->ContainsWorldPoint(screenPoint)) return false;

    // Filters on this object and above may refuse the point. A canvas with
    // its own sorting is a separate layer: what lies above it does not clip it.
    bool groupsDone = false;
    for (const Transform* t = transform(); t != nullptr; t = t->parent()) {
        bool lastLevel = false;
        for (Component* component : t->gameObject()->GetComponents<Component>()) {
            if (auto* nested = dynamic_cast<Canvas*>(component); nested != nullptr && nested->enabled() &&
                                                                   nested->overrideSorting()) {
                // Only noted here, as the other components on this object still have their say
                // before the climb ends.
                lastLevel = true;
            }
            if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
                // Once a group has ignored its parents, later groups are passed over, but other
                // filters higher up can still refuse.
                if (!group->enabled() || groupsDone) continue;
                if (!group->blocksRaycasts()) return false;
                if (group->ignoreParentGroups()) groupsDone = true;
                continue;
            }
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component);
            if (filter == nullptr) continue;
            // A disabled filter has no veto; a filter that is not a Behaviour cannot be disabled
            // and is asked regardless.
            if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour != nullptr && !behaviour->enabled()) {
                continue;
            }
            if (!filter->IsRaycastLocationValid(screenPoint)) return false;
        }
        if (lastLevel) break;
    }
    return true;
}

void Graphic::SetVerticesDirty() { _verticesDirty = true; }

void Graphic::SetLayoutDirty() {
    RectTransform* rt = rectTransform();
    // The hook may be unset, and an inactive object reports nothing; OnEnable makes up for that by
    // marking everything.
    if (rt != nullptr && RectTransform::onLayoutDirty && gameObject()->activeInHierarchy()) {
        RectTransform::onLayoutDirty(rt);
    }
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

const VertexHelper& Graphic::mesh() {
    if (_verticesDirty) Rebuild();
    return _mesh;
}

void Graphic::Rebuild() {
    // Cleared first because OnPopulateMesh adds to what is there. The flag drops last, so a mark
    // made while populating does not cause another rebuild.
    _mesh.Clear();
    OnPopulateMesh(_mesh);
    _verticesDirty = false;
}

Rect Graphic::GetPixelAdjustedRect() const {
    RectTransform* rt = rectTransform();
    return rt != nullptr ? rt->rect() : Rect{};
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetPixelAdjustedRect();
    vh.AddRectQuad(r.min(), r.max(), {0.0f, 0.0f}, {1.0f, 1.0f}, _color);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Two fades would both write _rendererAlpha. The new one starts from the value reached: a fade
    // from 1 to 0 over 2 seconds, replaced after 0.5, continues from 0.75.
    if (_fade.IsRunning()) StopRoutine(_fade);
    if (duration <= 0.0f || !isActiveAndEnabled()) {
        _rendererAlpha = alpha;
        return;
    }
    _fade = StartRoutine(FadeRoutine(_rendererAlpha, alpha, duration, ignoreTimeScale));
}

Routine Graphic::FadeRoutine(float from, float to, float duration, bool ignoreTimeScale) {
    float elapsed = 0.0f;
    // CrossFadeAlpha lets only a positive duration through, so the division below is defined.
    while (elapsed < duration) {
        co_await NextFrame{};
        elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        _rendererAlpha = Mathf::Lerp(from, to, elapsed / duration);
    }
    // The last frame usually overshoots the duration; this lands exactly on the target, with no
    // wait in between.
    _rendererAlpha = to;
}

Color Graphic::effectiveColor() const {
    Color c = _color;
    // Only alpha is scaled: colour alpha 0.8, renderer alpha 0.5 and groups at 0.5 give 0.2.
    c.a *= _rendererAlpha * CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

void Graphic::OnEnable() {
    Canvas::DrawOrderChanged();
    SetAllDirty();
}

void Graphic::OnDisable() {
    Canvas::DrawOrderChanged();
    // A fade cannot run on an inactive host; the alpha stays where it got to.
    SetLayoutDirty();
}

void Graphic::DestroyNow() {
    Behaviour::DestroyNow();
    // OnDisable told the canvases already, but until now this graphic was
    // still on its object's list, so a hook in between may have listed it.
    Canvas::DrawOrderChanged();
}

void Graphic::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "color", _color);
    Visit(v, "raycastTarget", _raycastTarget);
    Visit(v, "material", _material);
    // Reading bypasses SetColor, so the mesh has to be marked here.
    if (v.reading()) _verticesDirty = true;
}
