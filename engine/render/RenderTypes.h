#pragma once

/// Registers the render module for scenes and resources: the Camera,
/// Renderer and MeshRenderer components and the Material and RenderTexture
/// assets. Idempotent.
void RegisterEngineRenderTypes();
