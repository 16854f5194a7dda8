#pragma once
#include "core/entity/Element.h"

#include <engine/core/Ref.h>
#include <engine/math/AnimationCurve.h>
#include <engine/math/Color.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>
#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldMacros.h>

#include <functional>
#include <memory>
#include <vector>

class Canvas;
class Image;
class RectTransform;
class Sprite;

namespace Vantu {
class Tween;
}

namespace Vantu::UI {

/// A small pooled icon that flies from a start to an end along a curve,
/// growing and shrinking and spinning, for one animated change of a currency;
/// then it goes back to its pool and tells its counter that it has landed.
/// Positions are canvas positions. The flight runs on real time.
///
/// An icon given back to its pool while still in flight (a counter cleared
/// every icon of its kind, also those another counter has in the air) still
/// reports its landing once, so no flow waits for an icon that will never
/// arrive.
class ObjectToBarUI : public Element {
public:
    /// Starts a flight from `startPosition` (depth 0) to `endPosition` that
    /// takes the longer of `_time` and (distance / half the screen height) ×
    /// (`_time` + `timeOffset`); `onCheck` runs once when it has landed.
    void Init(const Vector2& startPosition, const Color& color, const Vector3& endPosition,
              std::function<void()> onCheck, float timeOffset);
    /// While set (and alive), the flight heads for this rectangle's current
    /// position; the end position given to Init only sizes the flight time.
    void SetTargetRect(::RectTransform* rectTransform);
    /// Hides the image and goes back to the pool, at once or after a wait
    /// (the currency decides).
    virtual void BackToPool();

    ::RectTransform* Rect() const;
    Image* Graphic() const { return _graphic.Get(); }

    int GetPoolStartElementsCount() const override { return 1; }
    void OnReturnedToPool() override;

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;

    Ref<Image> _graphic;
    std::vector<AssetRef<Sprite>> _sprites;
    AnimationCurve _moveCurve;
    AnimationCurve _scaleCurve;
    float _time = 1.0f;
    float _maxScale = 1.2f;
    Vector2 _rotateOverTimeAngles{20.0f, 90.0f};
    Ref<::RectTransform> _targetRect;

private:
    void Move(const Vector3& endPosition, float time, ::Canvas* canvas);
    /// The tween's end: back to the pool, then the landing callback.
    void Land();
    /// Ends the current flight, if any, without a landing.
    void StopFlight();

    std::function<void()> _onCheck;
    bool _inFlight = false;
    std::shared_ptr<Tween> _moveTween;
};

}  // namespace Vantu::UI
