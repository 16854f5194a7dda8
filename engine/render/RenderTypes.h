#pragma once

/// Registers the render module for scenes and resources: the Camera,
/// Renderer, MeshRenderer, MeshFilter and TrailRenderer components and the
/// Material and RenderTexture assets. Idempotent.
void RegisterEngineRenderTypes();
