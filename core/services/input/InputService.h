#pragma once
#include "core/services/input/IInputService.h"

#include <engine/core/Behaviour.h>
#include <engine/math/Vector3.h>

namespace Vantu {

/// The services scene's input component. Each frame it reads the first
/// touch of the platform's list: a touch that begins off the UI is followed
/// until every finger is lifted (sliding over buttons later does not stop
/// it); one that begins on the UI is ignored for as long. It runs in Update,
/// after the frame's UI event processing, so "over UI" answers for this
/// frame's touches.
///
/// `SetEnabled` here is the service's switch, not the component's: it hides
/// Behaviour::SetEnabled on this class (reach that through a Behaviour*).
class InputService : public Behaviour, public IInputService {
public:
    /// The service once created; null before.
    static IInputService* Instance();

    bool AddOnPressed(Handler<Vector2> handler) override { return _onPressed.Add(std::move(handler)); }
    bool RemoveOnPressed(const Handler<Vector2>& handler) override { return _onPressed.Remove(handler); }
    bool AddOnHold(Handler<Vector2> handler) override { return _onHold.Add(std::move(handler)); }
    bool RemoveOnHold(const Handler<Vector2>& handler) override { return _onHold.Remove(handler); }
    bool AddOnReleased(Handler<Vector2> handler) override { return _onReleased.Add(std::move(handler)); }
    bool RemoveOnReleased(const Handler<Vector2>& handler) override { return _onReleased.Remove(handler); }

    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override { _enabled = enabled; }
    bool IsPressed() const override { return _pressed; }
    Vector2 Point() const override { return Vector2(_point.x, _point.y); }

    const char* TypeName() const override { return "InputService"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// Whether a followed touch is down this frame; decides whether a new
    /// touch may be followed.
    bool DetectClick();
    void RaiseEvents(bool click);

    Delegate<Vector2> _onPressed;
    Delegate<Vector2> _onHold;
    Delegate<Vector2> _onReleased;
    bool _enabled = false;
    Vector3 _point;
    bool _pressed = false;
    bool _allowTouch = false;
};

}  // namespace Vantu
