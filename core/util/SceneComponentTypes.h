#pragma once

/// Registers the small scene components (particle handler, render box,
/// frame rate, animator offset, timeline speed, animator callback, parent
/// changer, animation playback, look-up-table renderer), the look-up-table
/// assets and the animation-event method `Callback` with the engine's
/// registries. Safe to call more than once.
void RegisterSceneComponentTypes();
