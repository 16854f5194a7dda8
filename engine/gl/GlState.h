#pragma once

/// The few GL states the renderer switches, remembered so that a draw that
/// needs what is already set costs no call. `Invalidate` forgets them (at
/// the start of a frame: the window or a test may have changed them).
class GlState {
public:
    void Invalidate();
    /// Forgets the bound texture and vertex array: the caches bind their own
    /// while they upload, so a pass calls this after uploads and before it binds.
    void ForgetBindings() {
        _texture = UNKNOWN;
        _vao = UNKNOWN;
    }
    void UseProgram(unsigned program);
    void BindTexture(unsigned texture);
    void BindVertexArray(unsigned vao);
    /// Alpha blending (colour over what is there, alpha accumulating).
    void SetBlend(bool on);
    void SetDepth(bool test, bool write);
    /// Culls the faces turned away from the viewer.
    void SetCull(bool on);

private:
    static constexpr int UNKNOWN = -1;
    long long _program = UNKNOWN;
    long long _texture = UNKNOWN;
    long long _vao = UNKNOWN;
    int _blend = UNKNOWN;
    int _depthTest = UNKNOWN;
    int _depthWrite = UNKNOWN;
    int _cull = UNKNOWN;
};
