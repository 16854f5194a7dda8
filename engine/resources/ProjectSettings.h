#pragma once
#include <array>
#include <string>
#include <vector>

#include <engine/serialization/FieldVisitor.h>

/// One kind of navigation agent: the surfaces are baked once per kind.
struct NavigationAgentSettings {
    int id = 0;
    std::string name;
    float radius = 0.5f;
    float height = 2.0f;
    float stepHeight = 0.4f;
    float maxSlope = 45.0f;
    VANTU_RECORD(id, name, radius, height, stepHeight, maxSlope)
};

/// The project-wide settings of data/project.json: layer and tag names, the
/// layer collision matrix, the navigation agent kinds and the headless
/// screen size. Load hands the layer names to LayerMask and the size to
/// Screen, and keeps the rest for the physics and navigation modules. Static
/// state: a world reset forgets it.
///
/// "layerCollisionMatrix" is either 32 rows of 32 truth values (row a,
/// column b: whether layers a and b collide) or a list of layer pairs
/// ([a, b], by number or name) that do not collide. Empty or absent: every
/// pair collides.
class ProjectSettings {
public:
    /// Reads <dataRoot>/project.json. False, with `error` set and logged, when
    /// the file is missing or malformed; what could not be read stays at its default.
    static bool Load(const std::string& dataRoot, std::string* error = nullptr);

    static const std::array<std::string, 32>& layers();
    static const std::vector<std::string>& tags();
    /// Whether objects on the two layers (0..31) collide.
    static bool LayersCollide(int a, int b);
    static void SetLayersCollide(int a, int b, bool collide);
    /// In file order (id 0 first).
    static const std::vector<NavigationAgentSettings>& navigationAgents();
    /// Null when there is none with that id / name.
    static const NavigationAgentSettings* FindAgent(int id);
    static const NavigationAgentSettings* FindAgent(const std::string& name);
    static int screenWidth();
    static int screenHeight();
};
