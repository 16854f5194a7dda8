#pragma once
#include <cstddef>

/// Small helpers over GL buffers, shared by the mesh cache and the passes.
namespace GlBuffers {
/// Interleaved float attributes 0..count-1 of the given sizes, for the bound
/// vertex array and array buffer.
void DefineFloatAttributes(const int* sizes, int count);
/// A vertex array with its array buffer (and element buffer, when `ebo` is
/// not null) made and bound, and the attributes defined.
void MakeVertexArray(unsigned& vao, unsigned& vbo, unsigned* ebo, const int* sizes, int count);
/// Writes `bytes` into the buffer bound to `target`: grown when the data
/// outgrew `capacity`, else rewritten in place, so buffers settle at their
/// largest size and stop allocating.
void Store(unsigned target, std::size_t& capacity, const void* data, std::size_t bytes, bool dynamic);
}  // namespace GlBuffers
