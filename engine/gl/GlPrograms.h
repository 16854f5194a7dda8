#pragma once
#include <string>

/// The renderer's shader programs, compiled once per context, and where
/// their uniforms are. Needs a current GL 3.3 core context.
///
/// - world: meshes, sprites, trails and particles; colour × vertex colour × texture,
///   optionally lit by one directional light over an ambient term.
/// - ui: canvas quads already carried to world space on the CPU (so many
///   graphics share one draw); vertex colour × texture, a glyph atlas read
///   as coverage, a grey-scale blend, and an alpha clip for mask shapes.
struct GlPrograms {
    struct World {
        unsigned id = 0;
        /// Per instance: the model-view-projection (4 columns from here), the
        /// normal matrix (3 columns from here), the colour and the cut: the
        /// model matrix's up row (x, y, z), which turns a mesh point into its
        /// height above the object's position, and the height above which
        /// nothing is drawn (w; the largest float draws the whole mesh).
        static constexpr unsigned INSTANCE_MVP = 4;
        static constexpr unsigned INSTANCE_NORMAL = 8;
        static constexpr unsigned INSTANCE_COLOR = 11;
        static constexpr unsigned INSTANCE_CUT = 12;
        /// Floats per instance: 16 + 9 + 4 + 4.
        static constexpr int INSTANCE_FLOATS = 33;
        int lit = -1;
        int texture = -1;
        /// Where the mesh's 0..1 UVs land on the texture (x, y, width, height).
        int uvRect = -1;

        /// For vertices already in world space, drawn without instance
        /// arrays (trails, particles): the current attribute values stand in
        /// for the one instance, with `viewProjection` (16 floats, column
        /// major), no normal turn and `tint`, unlit, uncut and with whole UVs. The
        /// program must be in use.
        void SetWorldSpaceInstance(const float* viewProjection, float r, float g, float b, float a) const;
    } world;
    struct Ui {
        unsigned id = 0;
        int mvp = -1;
        int texture = -1;
        int coverage = -1;
        int grayscale = -1;
        int clipAlpha = -1;
    } ui;

    /// False, with the compiler's or linker's message, when a program fails.
    bool Build(std::string& reason);
    void Release();
};
