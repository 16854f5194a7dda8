/*
 * Simulates a lagging point grid and passes it to the image for drawing. Enabling sizes the arrays
 * and snaps the points to their targets; after that `LateUpdate` either snaps again or moves the
 * targets, eases the points and hands them over. Targets and points share one index order and one
 * length, and both are in world space.
 */
#include "ui/framework/layout/FlexImageHelperUI.h"

#include "ui/framework/layout/FlexImageUI.h"

#include "core/util/Debug.h"

#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::UI {
namespace {

// Squared distance under which the parent counts as not having moved.
constexpr float PARENT_REST = 1e-10f;
constexpr int ENABLE_WAIT_FRAMES = 2;

}  // namespace

VANTU_DEFINE_FIELDS(FlexImageHelperUI, Behaviour, _quality, _minMaxSpeed)

std::vector<int> FlexImageHelperUI::GridTriangles(int quality) {
    std::vector<int> triangles;
    if (quality < 2) return triangles;
    const int n = quality;
    const int cells = (n - 1) * (n - 1);
    triangles.reserve(static_cast<std::size_t>(cells) * 6);
    for (int c = 0; c < cells; ++c) {
        // The cell number becomes the index of the cell's lower-left point. With quality 3, cell 2
        // is row 1, column 0, so v is 3 and the triangles are 3, 4, 6 and 6, 4, 7.
        const int v = (c / (n - 1)) * n + c % (n - 1);
        for (int index : {v, v + 1, v + n, v + n, v + 1, v + n + 1}) triangles.push_back(index);
    }
    return triangles;
}

std::vector<Vector2> FlexImageHelperUI::GridUv(int quality) {
    std::vector<Vector2> uv;
    if (quality < 2) return uv;
    const float last = static_cast<float>(quality - 1);
    for (int i = 0; i < quality; ++i) {
        for (int j = 0; j < quality; ++j) uv.emplace_back(static_cast<float>(j) / last, static_cast<float>(i) / last);
    }
    return uv;
}

int FlexImageHelperUI::Quality() const {
    // A grid needs two points a side: fewer would divide by zero.
    return _quality < 2 ? 2 : _quality;
}

void FlexImageHelperUI::OnEnable() {
    if (_quality < 2) Debug::LogWarning("FlexImageHelperUI quality below 2 on " + name() + ": using 2");
    // The first two `LateUpdate` calls snap and count this down; easing can start on the third.
    _waitFrames = ENABLE_WAIT_FRAMES;
    _flexImage = GetComponent<FlexImageUI>();
    const int n = Quality();
    const auto count = static_cast<std::size_t>(n * n);
    // The arrays get their length here only, while `UpdateTargets` indexes them by the current
    // `Quality()`, so the quality has to stay the same until the next enable.
    _currentPoints.assign(count, Vector3::zero());
    _targetPoints.assign(count, Vector3::zero());
    _uv = GridUv(n);
    _triangles = GridTriangles(n);
    UpdateTargets();
    ResetPoints();
}

Vector3 FlexImageHelperUI::ParentPosition() const {
    const Transform* parent = transform()->parent();
    return parent != nullptr ? parent->position() : Vector3::zero();
}

void FlexImageHelperUI::UpdateTargets() {
    const int n = Quality();
    const float last = static_cast<float>(n - 1);
    const Vector3 position = transform()->position();
    const Vector3 drift = position - _oldParentPosition;
    Vector2 half;
    if (const auto* rect = dynamic_cast<const RectTransform*>(transform())) half = rect->rect().size() * 0.5f;
    // This is the length of the scale vector, not one axis: for a scale of (1, 1, 1) it is about
    // 1.73, so a target that moves 10 to the right pushes its point about 5.8 to the left.
    const float scale = transform()->lossyScale().magnitude();
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const float u = Mathf::Clamp01(static_cast<float>(j) / last);
            const float v = Mathf::Clamp01(static_cast<float>(i) / last);
            const Vector3 target = position + drift + Vector3(-half.x + 2.0f * half.x * u, -half.y + 2.0f * half.y * v, 0.0f);
            const auto k = static_cast<std::size_t>(j + i * n);
            // The grid's own move pushes the points back (in the object's
            // scale), which is what makes the mesh trail behind the image; a
            // zero scale leaves them where they are.
            if (scale > 0.0f) _currentPoints[k] += (_targetPoints[k] - target) * (1.0f / scale);
            _targetPoints[k] = target;
        }
    }
}

void FlexImageHelperUI::ResetPoints() {
    if (_targetPoints.empty()) return;
    // Has to come before `UpdateTargets`, which reads it.
    _oldParentPosition = ParentPosition();
    UpdateTargets();
    // Overwrites the push-back that `UpdateTargets` has just added, so no lag survives a snap.
    _currentPoints = _targetPoints;
    HandToImage();
}

void FlexImageHelperUI::LateUpdate() {
    // Empty only before the first enable, since the grid has at least four points.
    if (_targetPoints.empty()) return;
    // The limit equals a distance of 0.00001. The old position is renewed only by a snap, so slow
    // creep adds up until it crosses the limit.
    const bool parentAtRest = (ParentPosition() - _oldParentPosition).sqrMagnitude() < PARENT_REST;
    if (parentAtRest && _waitFrames <= 0) {
        UpdateTargets();
        EasePoints();
        HandToImage();
    } else {
        ResetPoints();
        --_waitFrames;
    }
}

void FlexImageHelperUI::EasePoints() {
    const Vector3 position = transform()->position();
    const float count = static_cast<float>(_currentPoints.size());
    Vector3 sum = Vector3::zero();
    for (const Vector3& point : _currentPoints) sum += point;
    const float dt = Time::deltaTime();
    for (std::size_t k = 0; k < _currentPoints.size(); ++k) {
        // The mean includes the points already moved in this pass.
        const Vector3 mean = sum * (1.0f / count);
        Vector3& point = _currentPoints[k];
        const Vector3 toMean = (mean - point).normalized();
        const Vector3 fromObject = (mean - position).normalized();
        const float alignment = Vector3::Dot(toMean, fromObject);
        // Alignment runs from -1 to 1 and is mapped to 0 to 1. With speeds (2, 6), an alignment of
        // -1 gives 2, 0 gives 4 and 1 gives 6.
        const float speed = Mathf::LerpUnclamped(_minMaxSpeed.x, _minMaxSpeed.y, (alignment + 1.0f) * 0.5f);
        const Vector3 moved = Vector3::Lerp(point, _targetPoints[k], dt * speed);
        // Keeps the sum equal to that of the current points without adding them all up again for
        // the next one.
        sum += moved - point;
        point = moved;
    }
}

void FlexImageHelperUI::HandToImage() {
    // `SetData` takes its arguments by value, so the image gets copies and this grid stays intact
    // for the next frame.
    if (FlexImageUI* image = _flexImage.Get()) image->SetData(_currentPoints, _triangles, _uv);
}

}  // namespace Vantu::UI
