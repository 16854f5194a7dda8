#pragma once

class Camera;

/// Stacks `overlay` on `base`: it draws after the base camera and keeps the
/// base's picture, clearing only depth (an overlay already drawn later
/// keeps its place).
void AppendOverlayCamera(Camera& base, Camera& overlay);
