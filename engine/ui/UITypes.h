#pragma once

/// Registers every component and asset of the UI canvas (this folder,
/// layout/ and widgets/) and the loader that reads bare .png files as
/// sprites. Idempotent.
void RegisterEngineUITypes();
