#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/math/Vector2.h>

#include <cstdint>
#include <memory>
#include <vector>

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// The root of a drawn UI tree, or a nested part of one with its own sorting.
///
/// A root canvas in a screen-space mode covers the screen: its scale factor
/// is screen height / REFERENCE_HEIGHT, its RectTransform sits at the screen
/// centre with that scale and a rect of screen size / scale factor. World
/// coordinates under a screen-space canvas are therefore screen pixels,
/// origin bottom-left (headless there is no camera in between). A canvas
/// stays in step with `Screen`: on enable, and once a frame before the input
/// phase's event system runs. A world-space canvas keeps its own transform.
///
/// A nested canvas (one with a canvas above it) takes the root's scale
/// factor; without overrideSorting it also takes its parent's sorting order.
///
/// Draw order: `graphics()` lists the graphics that belong to this canvas
/// (their nearest canvas is this one) in hierarchy order, depth first,
/// parent before children, siblings in order, so later entries are drawn on
/// top. The raycaster iterates it in reverse for the top hit; a nested
/// canvas answers its own list. The list is kept between calls and built
/// again only after the hierarchy changed (Transform::structureVersion) or
/// a graphic or canvas was enabled, disabled or destroyed
/// (DrawOrderChanged), as pointers ask for it on every touch.
class Canvas : public Behaviour {
public:
    Canvas() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    /// Screen height / REFERENCE_HEIGHT for a root (nested: the root's);
    /// a world-space root answers 1.
    float scaleFactor() const;
    /// Own sorting order for a root or an override; else the parent canvas's.
    int sortingOrder() const;
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    bool isRootCanvas() const;
    /// The topmost enabled canvas above (this one for a root).
    Canvas* rootCanvas() const;
    /// The nearest enabled canvas strictly above this one (null for a root).
    Canvas* parentCanvas() const;
    /// Kept for the windowed renderer; headless it is unused.
    Ref<Behaviour> worldCamera;

    /// Graphics whose canvas is this one, in draw order (see above).
    std::vector<Graphic*> graphics() const;
    /// The same list without a copy. The caller's handle stays valid when a
    /// hook changes the hierarchy meanwhile (the canvas then starts a new list).
    std::shared_ptr<const std::vector<Graphic*>> drawOrder() const;
    /// Every canvas's draw order may have changed in a way the hierarchy's
    /// version does not see: a graphic or a canvas enabled, disabled or
    /// destroyed. Graphic and Canvas call it from their hooks.
    static void DrawOrderChanged() { ++_drawOrderVersion; }
    /// Every enabled canvas that is active in hierarchy, in creation order.
    static std::vector<Canvas*> activeCanvases();

    /// Brings root canvases in line with the screen size now (the frame
    /// does it before input; tests changing Screen may call it at once).
    static void SyncWithScreen();

    /// The canvas a component's object belongs to (nearest enabled one up
    /// the hierarchy, its own object included); null outside a canvas.
    static Canvas* Of(const Component* component);

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Canvas"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void DestroyNow() override;

private:
    void ApplyScreen();

    // Never reset: a list built before a world reset must not match again.
    static inline std::uint64_t _drawOrderVersion = 0;
    mutable std::shared_ptr<std::vector<Graphic*>> _drawOrder;
    mutable std::uint64_t _drawOrderBuiltAt = 0;  // structure version at the build
    mutable std::uint64_t _drawOrderBuiltFor = 0;  // draw order version at the build

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
};
