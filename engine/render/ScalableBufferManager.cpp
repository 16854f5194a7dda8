#include <engine/render/ScalableBufferManager.h>

#include <engine/core/StaticSlot.h>
#include <engine/math/Mathf.h>

namespace {
StaticSlot<float> g_width("ScalableBufferManager.width", 1.0f);
StaticSlot<float> g_height("ScalableBufferManager.height", 1.0f);
}  // namespace

void ScalableBufferManager::ResizeBuffers(float widthScaleFactor, float heightScaleFactor) {
    // Scales outside (0, 1] make no sense for a render buffer; keep them in range.
    g_width = Mathf::Clamp(widthScaleFactor, 0.01f, 1.0f);
    g_height = Mathf::Clamp(heightScaleFactor, 0.01f, 1.0f);
}

float ScalableBufferManager::widthScaleFactor() { return *g_width; }
float ScalableBufferManager::heightScaleFactor() { return *g_height; }
