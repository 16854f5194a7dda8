#pragma once
// Small builders for the canvas tests: a root canvas on the default
// 1080 x 1920 screen and elements placed by anchors.
#include <gtest/gtest.h>

#include <engine/core/GameObject.h>
#include <engine/math/Rect.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/RectTransform.h>

#include <string>

namespace UIVisuals {

inline RectTransform* RectOf(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

inline Canvas* MakeRootCanvas(const std::string& name = "Canvas") {
    return GameObject::Create<RectTransform>(name)->AddComponent<Canvas>();
}

/// A child with its anchors, pivot, anchored position and size delta.
inline RectTransform* MakeRect(Transform* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                               Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta) {
    RectTransform* rt = RectOf(GameObject::Create<RectTransform>(name, parent));
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(anchoredPosition);
    rt->SetSizeDelta(sizeDelta);
    return rt;
}

/// A child placed by its rectangle from the parent's lower-left corner.
inline RectTransform* MakeBox(Transform* parent, const std::string& name, Rect box) {
    return MakeRect(parent, name, {0, 0}, {0, 0}, {0, 0}, box.position(), box.size());
}

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace UIVisuals
