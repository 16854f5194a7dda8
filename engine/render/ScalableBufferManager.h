#pragma once

/// Dynamic resolution: the scale of the render buffers relative to the
/// screen. Headless it is only recorded; the window renders at this scale.
class ScalableBufferManager {
public:
    static void ResizeBuffers(float widthScaleFactor, float heightScaleFactor);
    static float widthScaleFactor();
    static float heightScaleFactor();
};
