#pragma once

namespace Vantu {

/// Marker for the one bootstrap object; `Services::Boot()` is null when the
/// app was not started through the bootstrap scene.
class IBootstrap {
public:
    virtual ~IBootstrap() = default;
};

}  // namespace Vantu
