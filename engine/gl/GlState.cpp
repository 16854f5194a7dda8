/*
 * Puts a memory in front of the GL calls for program, texture, vertex array, blending, depth and
 * culling, and skips a call when the request matches the remembered value. The fields start at -1,
 * which equals no GL name and no bool, so the first request after Invalidate reaches the device.
 * Code that changes one of these states directly must restore it or have it forgotten.
 */
#include <engine/gl/GlState.h>

#if VANTU_HAS_GL
#include <epoxy/gl.h>

void GlState::Invalidate() { *this = GlState(); }

void GlState::UseProgram(unsigned program) {
    if (_program == program) return;
    _program = program;
    glUseProgram(program);
}

void GlState::BindTexture(unsigned texture) {
    if (_texture == texture) return;
    _texture = texture;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void GlState::BindVertexArray(unsigned vao) {
    if (_vao == vao) return;
    _vao = vao;
    glBindVertexArray(vao);
}

void GlState::SetBlend(bool on) {
    if (_blend == static_cast<int>(on)) return;
    _blend = on;
    if (on) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage builds up: 0.5 drawn over 0.5 gives 0.5 + 0.5
        // × 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

void GlState::SetDepth(bool test, bool write) {
    if (_depthTest != static_cast<int>(test)) {
        _depthTest = test;
        if (test) {
            glEnable(GL_DEPTH_TEST);
            // LEQUAL lets a later draw at exactly the same depth show over the earlier one.
            glDepthFunc(GL_LEQUAL);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
    }
    if (_depthWrite != static_cast<int>(write)) {
        _depthWrite = write;
        glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
}

void GlState::SetCull(bool on) {
    if (_cull == static_cast<int>(on)) return;
    _cull = on;
    if (on) {
        glEnable(GL_CULL_FACE);
        // Faces are wound clockwise as their viewer sees them.
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
}

#endif
