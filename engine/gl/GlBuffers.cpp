/*
 * Sets up vertex arrays with interleaved float attributes and fills the buffers bound to them.
 * MakeVertexArray leaves its objects bound, so a Store can follow directly.
 */
#include <engine/gl/GlBuffers.h>

#if VANTU_HAS_GL
#include <epoxy/gl.h>

#include <cstdint>

namespace GlBuffers {

void DefineFloatAttributes(const int* sizes, int count) {
    int floats = 0;
    for (int i = 0; i < count; ++i) floats += sizes[i];
    // Attributes sit back to back within a vertex: sizes 3, 3, 2, 4 give a stride of 48 bytes and
    // offsets 0, 12, 24 and 32.
    std::uintptr_t offset = 0;
    for (int i = 0; i < count; ++i) {
        glEnableVertexAttribArray(static_cast<GLuint>(i));
        glVertexAttribPointer(static_cast<GLuint>(i), sizes[i], GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(static_cast<std::size_t>(floats) * sizeof(float)),
                              reinterpret_cast<const void*>(offset));
        offset += static_cast<std::uintptr_t>(sizes[i]) * sizeof(float);
    }
}

void MakeVertexArray(unsigned& vao, unsigned& vbo, unsigned* ebo, const int* sizes, int count) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    // Bound before the buffers, because the vertex array records the element buffer binding and
    // the attribute pointers.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    if (ebo != nullptr) {
        glGenBuffers(1, ebo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, *ebo);
    }
    DefineFloatAttributes(sizes, count);
}

void Store(unsigned target, std::size_t& capacity, const void* data, std::size_t bytes, bool dynamic) {
    // With a capacity of 100, 120 bytes reallocate and 80 overwrite the front, leaving the old
    // tail. Zero bytes touch nothing.
    if (bytes > capacity) {
        glBufferData(target, static_cast<GLsizeiptr>(bytes), data, dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
        capacity = bytes;
    } else if (bytes > 0) {
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    }
}

}  // namespace GlBuffers

#endif
