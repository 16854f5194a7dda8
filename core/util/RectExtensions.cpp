/*
 * Converts positions between world space, canvas space and screen pixels, and tests which
 * rectangle corners lie on the screen. The overloads without a canvas find one through UICanvas
 * and pass it to those that take one. Reading subtracts the canvas position and divides by its
 * scale; writing multiplies and adds, so the two undo each other while the scale is not zero.
 */
#include "core/util/RectExtensions.h"

#include "core/app/Services.h"
#include "core/services/ui/IUIController.h"

#include <engine/core/Component.h>
#include <engine/core/Transform.h>
#include <engine/platform/Screen.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/RectTransform.h>

::Canvas* RectExtensions::UICanvas(const Component* near) {
    // The controller's canvas wins even when `near` sits under a different one; the search from
    // `near` is only the fallback.
    if (Vantu::IUIController* ui = Vantu::Services::UI()) {
        if (::Canvas* canvas = ui->Canvas()) return canvas;
    }
    ::Canvas* own = near != nullptr ? ::Canvas::Of(near) : nullptr;
    return own != nullptr ? own->rootCanvas() : nullptr;
}

float RectExtensions::CanvasScaleFactor(const Component* near) {
    ::Canvas* canvas = UICanvas(near);
    return canvas != nullptr ? canvas->scaleFactor() : 1.0f;
}

Vector3 RectExtensions::GetAnchoredScreenPosition3D(const Transform* rect) {
    return rect != nullptr ? GetAnchoredScreenPosition3D(rect, UICanvas(rect)) : Vector3::zero();
}

Vector3 RectExtensions::GetAnchoredScreenPosition3D(const Transform* rect, const ::Canvas* canvas) {
    if (rect == nullptr) return Vector3::zero();
    if (canvas == nullptr) return rect->position();
    const Transform* root = canvas->transform();
    const float scale = root->localScale().x;
    // With the canvas at x 960 and scale 0.5, a rectangle at world x 1060 has offset 100 and
    // canvas x 200. The setter reverses it: 200 * 0.5 + 960 = 1060.
    const Vector3 offset = rect->position() - root->position();
    // A canvas scaled to nothing has no canvas space; its offset is the best answer.
    return scale != 0.0f ? offset / scale : offset;
}

void RectExtensions::SetAnchoredScreenPosition3D(Transform* rect, const Vector3& positionOnScreen) {
    if (rect != nullptr) SetAnchoredScreenPosition3D(rect, positionOnScreen, UICanvas(rect));
}

void RectExtensions::SetAnchoredScreenPosition3D(Transform* rect, const Vector3& positionOnScreen,
                                                 const ::Canvas* canvas) {
    if (rect == nullptr) return;
    if (canvas == nullptr) {
        rect->SetPosition(positionOnScreen);
        return;
    }
    const Transform* root = canvas->transform();
    // The x scale serves all three axes, as in the getter; using another one here would break the
    // round trip.
    rect->SetPosition(positionOnScreen * root->localScale().x + root->position());
}

Vector3 RectExtensions::GetScreenPositionFromPixels3D(const Vector3& positionInPixels, const Component* near) {
    float scale = CanvasScaleFactor(near);
    // A zero scale would divide by zero below, so pixels then count one to one.
    if (scale == 0.0f) scale = 1.0f;
    const float height = static_cast<float>(Screen::height());
    const float width = static_cast<float>(Screen::width());
    // Half the canvas width when its height is 1920. On a 540 x 960 screen this is 1920 / 960 *
    // 540 * 0.5 = 540; with scale factor 0.5, pixel (270, 480) becomes (540 - 540, 960 - 960), the
    // origin.
    const float halfWidth = height > 0.0f ? 1920.0f / height * width * 0.5f : 0.0f;
    return {positionInPixels.x / scale - halfWidth, positionInPixels.y / scale - 960.0f, positionInPixels.z / scale};
}

void RectExtensions::SetAnchoredScreenPositionFromPixels3D(Transform* rect, const Vector3& positionInPixels) {
    SetAnchoredScreenPosition3D(rect, GetScreenPositionFromPixels3D(positionInPixels, rect));
}

int RectExtensions::CountCornersVisibleFrom(const RectTransform* rect, const ::Camera* /*camera*/) {
    if (rect == nullptr) return 0;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    int visible = 0;
    for (const Vector3& corner : corners) {
        // The far edges are exclusive: at width 1080 a corner at x 1079.5 counts and one at 1080
        // does not.
        if (corner.x >= 0.0f && corner.x < width && corner.y >= 0.0f && corner.y < height) ++visible;
    }
    return visible;
}

bool RectExtensions::IsFullyVisibleFrom(const RectTransform* rect, const ::Camera* camera) {
    return CountCornersVisibleFrom(rect, camera) == 4;
}

bool RectExtensions::IsVisibleFrom(const RectTransform* rect, const ::Camera* camera) {
    return CountCornersVisibleFrom(rect, camera) > 0;
}
