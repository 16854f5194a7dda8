#pragma once

namespace Vantu::App {

/// Makes the game's debug mode the game config's `IsDebug`, read afresh on
/// every log call (a remote version's config counts once it is in force).
/// With `forced` (the --debug option) the loaded plain config is switched to
/// debug, so every reader of the flag sees it, and the mode stays on even
/// when a remote version brings a config without it.
void UseGameConfigDebugMode(bool forced);

}  // namespace Vantu::App
