#pragma once

/// Adds the rig's pass to the cameras phase once (target groups first, then
/// every brain), before the other systems of that phase; a brain or a group
/// asks for it when enabled.
void EnsureCameraRigSystem();
