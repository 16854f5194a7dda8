/*
 * Holds the GLSL sources of the world and UI programs and turns them into linked programs. Build
 * sends each vertex and fragment pair through Link, which runs Compile once per stage, and then
 * looks up the uniform locations the draw code sets by number. The first failure ends the chain
 * and leaves the driver's message in `reason`. The GL calls act on the current context, so Release
 * has to run while the context that built the programs is still current.
 */
#include <engine/gl/GlPrograms.h>

#if VANTU_HAS_GL
#include <epoxy/gl.h>

#include <limits>
#include <vector>

namespace {

// Each draw is instanced: the model-view-projection, the normal matrix and
// the colour come per instance, so objects that share a mesh and a look go
// to the device in one call (a software renderer pays mostly per call).
constexpr const char* WORLD_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 i_mvp;
layout(location = 8) in mat3 i_normalMatrix;
layout(location = 11) in vec4 i_color;
layout(location = 12) in vec4 i_cut;
uniform vec4 u_uvRect;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out float v_height;
flat out float v_cutHeight;
void main() {
    gl_Position = i_mvp * vec4(a_position, 1.0);
    // Linear in the mesh point, so interpolating it gives each fragment's height.
    v_height = dot(i_cut.xyz, a_position);
    v_cutHeight = i_cut.w;
    v_normal = i_normalMatrix * a_normal;
    v_uv = u_uvRect.xy + a_uv * u_uvRect.zw;
    v_color = a_color * i_color;
}
)";

// One light from above and a little behind the usual battle camera, and an
// ambient term, so that a face turned to the light shows its colour as
// authored and the sides read darker.
constexpr const char* WORLD_FRAGMENT = R"(#version 330 core
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in float v_height;
flat in float v_cutHeight;
uniform int u_lit;
uniform sampler2D u_texture;
out vec4 o_color;
const vec3 LIGHT_TOWARDS = vec3(0.32, 0.87, -0.37);
const float AMBIENT = 0.55;
const float DIFFUSE = 0.45;
void main() {
    if (v_height > v_cutHeight) discard;
    vec4 c = v_color * texture(u_texture, v_uv);
    if (u_lit != 0) {
        float len = length(v_normal);
        // A mesh without normals is lit as if it faced the light.
        float facing = len > 0.001 ? max(dot(v_normal / len, LIGHT_TOWARDS), 0.0) : 1.0;
        c.rgb *= AMBIENT + DIFFUSE * facing;
    }
    o_color = c;
}
)";

// Positions arrive in world space, so a single u_mvp serves a whole batch. Locations 0, 1 and 2
// take position, colour and UV, the order in which GlUiPass::AddVertex writes its floats.
constexpr const char* UI_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_mvp;
out vec4 v_color;
out vec2 v_uv;
void main() {
    gl_Position = u_mvp * vec4(a_position, 1.0);
    v_color = a_color;
    v_uv = a_uv;
}
)";

// The alpha clip tests the texel before the vertex colour is applied, so a mask shape faded to
// nothing still marks its pixels. The grey weights add up to 1, which keeps white white: pure red
// at u_grayscale 0.5 has a grey of 0.299 and comes out near (0.65, 0.15, 0.15).
constexpr const char* UI_FRAGMENT = R"(#version 330 core
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_texture;
uniform int u_coverage;
uniform float u_grayscale;
uniform int u_clipAlpha;
out vec4 o_color;
void main() {
    vec4 t = texture(u_texture, v_uv);
    if (u_coverage != 0) t = vec4(1.0, 1.0, 1.0, t.r);
    if (u_clipAlpha != 0 && t.a < 0.01) discard;
    vec4 c = v_color * t;
    if (u_grayscale > 0.0) {
        float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
        c.rgb = mix(c.rgb, vec3(grey), clamp(u_grayscale, 0.0, 1.0));
    }
    o_color = c;
}
)";

// GL counts the terminating zero in the log length. An object without a log may report 0, so the
// buffer holds at least one zero byte and the result is then an empty string.
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (program) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

// Returns 0 on failure, a name GL never gives to a shader, and deletes the failed object first.
// `reason` is written on failure only.
GLuint Compile(GLenum kind, const char* source, const char* name, std::string& reason) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        reason = std::string("the ") + name + " shader does not compile: " + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// On success the caller owns the program; on failure the result is 0 and nothing made here is left
// behind.
GLuint Link(const char* vertex, const char* fragment, const char* name, std::string& reason) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name, reason);
    if (vs == 0) return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name, reason);
    if (fs == 0) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it: it goes when the program does, so Release needs
    // to delete the programs alone. Doing it before the status check covers both outcomes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        reason = std::string("the ") + name + " program does not link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace

// If the UI program fails, the world program stays built, and the owner frees it through Release.
// Locations are read after linking because the linker assigns them; a name it does not find gives
// -1, which glUniform calls ignore.
bool GlPrograms::Build(std::string& reason) {
    world.id = Link(WORLD_VERTEX, WORLD_FRAGMENT, "world", reason);
    if (world.id == 0) return false;
    world.lit = glGetUniformLocation(world.id, "u_lit");
    world.texture = glGetUniformLocation(world.id, "u_texture");
    world.uvRect = glGetUniformLocation(world.id, "u_uvRect");
    ui.id = Link(UI_VERTEX, UI_FRAGMENT, "UI", reason);
    if (ui.id == 0) return false;
    ui.mvp = glGetUniformLocation(ui.id, "u_mvp");
    ui.texture = glGetUniformLocation(ui.id, "u_texture");
    ui.coverage = glGetUniformLocation(ui.id, "u_coverage");
    ui.grayscale = glGetUniformLocation(ui.id, "u_grayscale");
    ui.clipAlpha = glGetUniformLocation(ui.id, "u_clipAlpha");
    // Every texture is bound to unit 0.
    glUseProgram(world.id);
    // glUniform writes to the program in use and the value stays with that program, so setting the
    // sampler once here is enough.
    glUniform1i(world.texture, 0);
    glUseProgram(ui.id);
    glUniform1i(ui.texture, 0);
    glUseProgram(0);
    return true;
}

// Resetting the structs puts the ids back to 0 and the locations to -1, so a second call deletes
// nothing.
void GlPrograms::Release() {
    if (world.id != 0) glDeleteProgram(world.id);
    if (ui.id != 0) glDeleteProgram(ui.id);
    world = {};
    ui = {};
}

void GlPrograms::World::SetWorldSpaceInstance(const float* viewProjection, float r, float g, float b, float a) const {
    // A mat4 attribute takes four consecutive locations, one per column: column 2 goes to location
    // 6 and starts at float 8.
    for (GLuint column = 0; column < 4; ++column) glVertexAttrib4fv(INSTANCE_MVP + column, viewProjection + 4 * column);
    for (GLuint column = 0; column < 3; ++column) {
        glVertexAttrib3f(INSTANCE_NORMAL + column, column == 0 ? 1.0f : 0.0f, column == 1 ? 1.0f : 0.0f,
                         column == 2 ? 1.0f : 0.0f);
    }
    glVertexAttrib4f(INSTANCE_COLOR, r, g, b, a);
    // A zero row gives each point the height 0, which never exceeds the largest float, so the
    // fragment shader discards nothing.
    glVertexAttrib4f(INSTANCE_CUT, 0.0f, 0.0f, 0.0f, std::numeric_limits<float>::max());
    glUniform1i(lit, 0);
    glUniform4f(uvRect, 0.0f, 0.0f, 1.0f, 1.0f);
}

#endif
