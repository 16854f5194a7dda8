#pragma once

namespace Vantu::UI {

/// The one way the game offers the rating: the menu calls Show once the
/// player's level has reached the remote rate-us level.
class RateUsHelper {
public:
    /// Shows the rate-us popup, then the publisher's own rating prompt; true
    /// once both were asked for (the menu stores it as shown).
    static bool Show();
};

}  // namespace Vantu::UI
