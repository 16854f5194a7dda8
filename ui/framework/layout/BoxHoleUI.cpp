/*
 * Draws a filled frame around a rectangular hole and keeps a rounded border on the hole's edge.
 * Enabling and `UpdateFrame` take the same path: create the missing children, push colour, blur
 * and radius to the border, then mark the mesh dirty. The hole is stored nowhere but in the target
 * rectangle, which `SetTargetPosition` writes and `OnPopulateMesh` reads back when the mesh is
 * rebuilt.
 */
#include "ui/framework/layout/BoxHoleUI.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Mask.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Shape.h>

#include <array>

namespace Vantu::UI {
namespace {

constexpr const char* TARGET_NAME = "target";
constexpr const char* ROUNDED_BOX_NAME = "RoundedBox";

// Corners 0-3 are the hole's, 4-7 the outer rectangle's (each bottom-left,
// top-left, top-right, bottom-right): the triangles fill the band between.
constexpr std::array<int, 24> FRAME_TRIANGLES{0, 7, 4, 0, 7, 3, 6, 3, 7, 6, 3, 2,
                                              5, 2, 6, 5, 2, 1, 5, 0, 1, 5, 0, 4};

}  // namespace

VANTU_DEFINE_FIELDS(BoxHoleUI, MaskableGraphic, _targetBox, _roundedBox, _blur, _radius)

RectTransform* BoxHoleUI::TargetBox() const { return _targetBox.Get(); }
RoundedRectangle* BoxHoleUI::RoundedBox() const { return _roundedBox.Get(); }

void BoxHoleUI::OnEnable() {
    MaskableGraphic::OnEnable();
    SetUpFrame();
}

void BoxHoleUI::UpdateFrame() { SetUpFrame(); }

void BoxHoleUI::SetUpFrame() {
    EnsureTargetBox();
    // The border is a child of the target, so the target has to exist before this call; without
    // one it returns with nothing made.
    EnsureRoundedBox();
    if (RoundedRectangle* box = _roundedBox.Get()) {
        box->SetColor(color());
        box->SetBlur(_blur);
        box->SetRadius(_radius);
        // With a radius of 20 the border is 10 thick and its rectangle reaches 10 past the hole on
        // every side.
        box->SetThickness(_radius * 0.5f);
        if (auto* rect = box->rectTransform()) {
            rect->SetOffsetMin(Vector2(-_radius / 2.0f, -_radius / 2.0f));
            rect->SetOffsetMax(Vector2(_radius / 2.0f, _radius / 2.0f));
        }
    }
    SetVerticesDirty();
}

void BoxHoleUI::EnsureTargetBox() {
    if (_targetBox != nullptr) return;
    GameObject* target = GameObject::Create<RectTransform>(TARGET_NAME, transform());
    target->AddComponent<Mask>()->SetShowMaskGraphic(false);
    auto* rect = static_cast<RectTransform*>(target->transform());
    rect->SetAnchorMin(Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(Vector2(0.0f, 0.0f));
    rect->SetLocalScale(Vector3(1.0f, 1.0f, 0.0f));
    rect->SetAnchoredPosition(GetPixelAdjustedRect().center());
    _targetBox = rect;
}

void BoxHoleUI::EnsureRoundedBox() {
    if (_roundedBox != nullptr) return;
    RectTransform* target = _targetBox.Get();
    if (target == nullptr) return;
    // The search takes in inactive children too, so a border that is merely switched off is reused
    // instead of getting a second one beside it.
    if (RoundedRectangle* found = target->gameObject()->GetComponentInChildren<RoundedRectangle>(true)) {
        _roundedBox = found;
        return;
    }
    GameObject* child = GameObject::Create<RectTransform>(ROUNDED_BOX_NAME, target);
    auto* rect = static_cast<RectTransform*>(child->transform());
    rect->SetAnchorMin(Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(Vector2(1.0f, 1.0f));
    rect->SetOffsetMin(Vector2::zero());
    rect->SetOffsetMax(Vector2::zero());
    rect->SetLocalScale(Vector3(1.0f, 1.0f, 0.0f));
    _roundedBox = child->AddComponent<RoundedRectangle>();
}

void BoxHoleUI::SetTargetPosition(Vector2 min, Vector2 max) {
    RectTransform* target = _targetBox.Get();
    if (target == nullptr) return;
    // For min (10, 20) and max (50, 80) the position is (30, 50) and the size (40, 60). The size
    // delta is the full size because both anchors sit on one point, and the position is the hole's
    // centre as long as the pivot is centred.
    target->SetAnchoredPosition((min + max) * 0.5f);
    target->SetSizeDelta(max - min);
    SetVerticesDirty();
}

void BoxHoleUI::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const RectTransform* target = _targetBox.Get();
    if (target == nullptr) return;
    const Vector2 c = target->anchoredPosition();
    const Vector2 h = target->rect().size() * 0.5f;
    const Rect outer = GetPixelAdjustedRect();
    // The order must match the corner numbers in `FRAME_TRIANGLES`. A centre of (30, 50) with half
    // size (20, 30) puts corner 0 at (10, 20).
    const std::array<Vector2, 8> corners{
        c + Vector2(-h.x, -h.y), c + Vector2(-h.x, h.y), c + Vector2(h.x, h.y), c + Vector2(h.x, -h.y),
        outer.min(), Vector2(outer.xMin(), outer.yMax()), outer.max(), Vector2(outer.xMax(), outer.yMin())};
    for (const Vector2& corner : corners) vh.AddVert(Vector3(corner.x, corner.y, 0.0f), color(), Vector2::zero());
    // Eight triangles, two for each side of the band: bottom, right, top, left.
    for (std::size_t i = 0; i < FRAME_TRIANGLES.size(); i += 3) {
        vh.AddTriangle(FRAME_TRIANGLES[i], FRAME_TRIANGLES[i + 1], FRAME_TRIANGLES[i + 2]);
    }
}

}  // namespace Vantu::UI
