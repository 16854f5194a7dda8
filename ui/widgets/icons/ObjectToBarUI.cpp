#include "ui/widgets/icons/ObjectToBarUI.h"

#include "core/services/tweens/TweenExtensions.h"
#include "core/util/ArrayExtension.h"
#include "core/util/RectExtensions.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Mathf.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Random.h>
#include <engine/platform/Screen.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Sprite.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vantu::UI {

void ObjectToBarUI::VisitFields(FieldVisitor& vantuVisitor) {
    Element::VisitFields(vantuVisitor);
    ::Visit(vantuVisitor, "_graphic", _graphic);
    ::Visit(vantuVisitor, "_sprites", _sprites);
    ::Visit(vantuVisitor, "_moveCurve", _moveCurve);
    ::Visit(vantuVisitor, "_scaleCurve", _scaleCurve);
    ::Visit(vantuVisitor, "_time", _time);
    ::Visit(vantuVisitor, "_maxScale", _maxScale);
    ::Visit(vantuVisitor, "_rotateOverTimeAngles", _rotateOverTimeAngles);
    ::Visit(vantuVisitor, "_targetRect", _targetRect);
    if (vantuVisitor.reading()) {
        _time = std::max(_time, 0.0f);
        _maxScale = std::max(_maxScale, 1.0f);
    }
}

void ObjectToBarUI::Awake() {
    Element::Awake();
    // Flights go on while the game is paused or slowed down.
    TweenExtensions::GetData(this).UpdateType = UpdateType::Unscaled;
}

::RectTransform* ObjectToBarUI::Rect() const { return dynamic_cast<::RectTransform*>(transform()); }

void ObjectToBarUI::SetTargetRect(::RectTransform* rectTransform) { _targetRect = rectTransform; }

void ObjectToBarUI::Init(const Vector2& startPosition, const Color& color, const Vector3& endPosition,
                         std::function<void()> onCheck, float timeOffset) {
    // A copy is only handed out once back in its pool, but a caller may
    // launch again one it still holds: the earlier flight counts as landed,
    // as it does when the copy is given back early.
    std::function<void()> interrupted = _inFlight ? std::move(_onCheck) : nullptr;
    StopFlight();
    if (interrupted) interrupted();
    _targetRect = nullptr;

    ::Canvas* canvas = RectExtensions::UICanvas(this);
    RectExtensions::SetAnchoredScreenPosition3D(transform(), Vector3(startPosition.x, startPosition.y, 0.0f), canvas);
    transform()->SetLocalRotation(Quaternion::identity());

    if (Image* image = _graphic.Get()) {
        image->SetColor(color);
        // Without art of its own the icon keeps the image's sprite.
        if (!_sprites.empty()) image->SetSprite(ArrayExtension::Random(_sprites).Get());
        image->SetEnabled(true);
    }

    _onCheck = std::move(onCheck);
    _inFlight = true;
    Move(endPosition, _time + timeOffset, canvas);
}

void ObjectToBarUI::Move(const Vector3& endPosition, float time, ::Canvas* canvas) {
    const Vector3 start = RectExtensions::GetAnchoredScreenPosition3D(transform(), canvas);

    const float spin = Random::Range(_rotateOverTimeAngles.x, _rotateOverTimeAngles.y);
    const float totalSpin = Random::value() > 0.5f ? spin : -spin;

    // The time is given for half the screen's height; a screen too small
    // for that leaves only the shortest flight.
    const int halfHeight = Screen::height() / 2;
    const float distance = std::hypot(endPosition.x - start.x, endPosition.y - start.y);
    const float byDistance = halfHeight > 0 ? distance / static_cast<float>(halfHeight) * time : 0.0f;
    const float duration = std::max(byDistance, _time);

    const Ref<::Canvas> canvasRef(canvas);
    auto previous = std::make_shared<float>(0.0f);
    _moveTween = TweenExtensions::TweenTo01(this, duration, [this, start, endPosition, totalSpin, previous,
                                                             canvasRef](float v) {
        ::Canvas* liveCanvas = canvasRef.Get();
        ::RectTransform* target = _targetRect.Get();
        const Vector3 to = target != nullptr ? RectExtensions::GetAnchoredScreenPosition3D(target, liveCanvas) : endPosition;
        const float c = Mathf::Clamp01(_moveCurve.Evaluate(v));
        RectExtensions::SetAnchoredScreenPosition3D(transform(), start + (to - start) * c, liveCanvas);
        transform()->SetLocalScale(Vector3::one() * (_scaleCurve.Evaluate(v) * _maxScale));
        transform()->SetLocalRotation(transform()->localRotation() *
                                      Quaternion::Euler(0.0f, 0.0f, totalSpin * (v - *previous)));
        *previous = v;
    });
    _moveTween->SetEase(Ease::Linear)->OnComplete([this] { Land(); });
}

void ObjectToBarUI::Land() {
    if (!_inFlight) return;
    _inFlight = false;
    _moveTween.reset();
    std::function<void()> onCheck = std::move(_onCheck);
    _onCheck = nullptr;
    BackToPool();
    if (onCheck) onCheck();
}

void ObjectToBarUI::StopFlight() {
    if (_moveTween) {
        _moveTween->Stop();
        _moveTween.reset();
    }
    _inFlight = false;
    _onCheck = nullptr;
}

void ObjectToBarUI::BackToPool() {
    if (Image* image = _graphic.Get()) image->SetEnabled(false);
    ReturnToPool();
}

void ObjectToBarUI::OnReturnedToPool() {
    // Given back before landing (its counter's pool was cleared, perhaps by
    // another counter of the same currency): the flight still counts as
    // landed, once, so the flow waiting for it can finish.
    const bool interrupted = _inFlight;
    std::function<void()> onCheck = interrupted ? std::move(_onCheck) : nullptr;
    StopFlight();
    Element::OnReturnedToPool();
    if (interrupted && onCheck) onCheck();
}

}  // namespace Vantu::UI
