#pragma once
#include <engine/boot/Startup.h>

namespace Vantu::App {

/// The game's three ordered lists of entry points, the one place they are written.
EntryPointLists GameEntryPoints();

/// Registers every serializable class of the game, folder by folder.
void RegisterGameTypes();

}  // namespace Vantu::App
