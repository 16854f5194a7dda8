#pragma once
#include <engine/core/Delegate.h>
#include <engine/math/Vector2.h>

namespace Vantu {

/// Gameplay's view of the touch screen: one followed touch turned into
/// pressed, held and released callbacks, each with the screen point in
/// pixels. Touches that begin over the UI are never followed.
class IInputService {
public:
    virtual ~IInputService() = default;

    /// False (nothing added) for a handler already listening.
    virtual bool AddOnPressed(Handler<Vector2> handler) = 0;
    virtual bool RemoveOnPressed(const Handler<Vector2>& handler) = 0;
    virtual bool AddOnHold(Handler<Vector2> handler) = 0;
    virtual bool RemoveOnHold(const Handler<Vector2>& handler) = 0;
    virtual bool AddOnReleased(Handler<Vector2> handler) = 0;
    virtual bool RemoveOnReleased(const Handler<Vector2>& handler) = 0;

    /// Whether touches are turned into events at all. Switching it off drops
    /// a press without a release.
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    /// A followed touch is down.
    virtual bool IsPressed() const = 0;
    /// The followed touch's position this frame; (0, 0) without one.
    virtual Vector2 Point() const = 0;
};

}  // namespace Vantu
