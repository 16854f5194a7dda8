#pragma once
#include <engine/math/Vector3.h>

class Camera;
class Canvas;
class Component;
class RectTransform;
class Transform;

/// Positions of UI rectangles in canvas space: world space relative to the
/// UI canvas's position, divided by its local x scale. The canvas is the UI
/// controller's root canvas; without a controller (a bare test scene) it is
/// the root canvas above the rectangle, and outside any canvas canvas space
/// is world space.
class RectExtensions {
public:
    /// (0, 0, 0) for null.
    static Vector3 GetAnchoredScreenPosition3D(const Transform* rect);
    /// Nothing for null.
    static void SetAnchoredScreenPosition3D(Transform* rect, const Vector3& positionOnScreen);
    /// The canvas-space point of a screen pixel, for a canvas 1920 high whose
    /// origin is the screen's centre.
    static Vector3 GetScreenPositionFromPixels3D(const Vector3& positionInPixels, const Component* near = nullptr);
    static void SetAnchoredScreenPositionFromPixels3D(Transform* rect, const Vector3& positionInPixels);

    /// The same against a canvas found once (a flight reads positions every
    /// frame); a null canvas means world space.
    static Vector3 GetAnchoredScreenPosition3D(const Transform* rect, const ::Canvas* canvas);
    static void SetAnchoredScreenPosition3D(Transform* rect, const Vector3& positionOnScreen, const ::Canvas* canvas);

    /// How many of the rectangle's four world corners fall on the screen
    /// (0 <= x < width, 0 <= y < height); 0 for null. Under a screen-space
    /// canvas world positions are screen pixels, so the camera (the UI
    /// controller's, which headless is none) moves nothing: the corners are
    /// read as pixels as they are.
    static int CountCornersVisibleFrom(const RectTransform* rect, const ::Camera* camera);
    /// All four corners on the screen.
    static bool IsFullyVisibleFrom(const RectTransform* rect, const ::Camera* camera);
    /// At least one corner on the screen.
    static bool IsVisibleFrom(const RectTransform* rect, const ::Camera* camera);

    /// The canvas canvas space is measured against, for an object under it.
    static ::Canvas* UICanvas(const Component* near);
    /// That canvas's scale factor (1 without one).
    static float CanvasScaleFactor(const Component* near);
};
