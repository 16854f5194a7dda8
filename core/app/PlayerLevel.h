#pragma once

namespace Vantu {

/// The player's story level: the game service's, or the save's when no game
/// service runs.
int PlayerLevel();

}  // namespace Vantu
