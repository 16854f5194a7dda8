#pragma once

namespace Vantu {

/// Marks a static event hub: every public static event field of a class that
/// derives from it gets its event object from the events registry before the
/// first scene loads. It has no operations.
class IEventsContainer {
protected:
    IEventsContainer() = default;
};

}  // namespace Vantu
