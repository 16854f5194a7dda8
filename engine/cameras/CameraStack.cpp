/*
 * Orders two cameras by depth: over a base at 2, an overlay at 0 moves to 3, while one at 5 stays.
 */
#include <engine/cameras/CameraStack.h>

#include <engine/render/Camera.h>

#include <algorithm>

void AppendOverlayCamera(Camera& base, Camera& overlay) {
    if (&base == &overlay) return;
    overlay.SetClearFlags(CameraClearFlags::Depth);
    overlay.SetDepth(std::max(overlay.depth(), base.depth() + 1.0f));
}
