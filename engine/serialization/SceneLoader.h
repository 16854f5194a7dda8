#pragma once
#include <string>

#include <engine/scene/Scene.h>

/// Reads scene files (<data root>/<path>.json, the path as the build list
/// gives it: "scenes/Bootstrap"):
///   {"name": "Bootstrap", "objects": [OBJECT, ...]}
/// in the OBJECT format of ObjectBuilder. A reference's first path segment
/// names a root object of the file. Any fault (unknown component or field,
/// an unresolved or mistyped reference, a missing required one) fails the
/// whole file: the error names the file and the object, and nothing of the
/// scene is kept.
class SceneLoader {
public:
    /// Builds the file's objects into `scene`; the caller has opened the build
    /// and wakes the roots afterwards (the scene manager does both).
    static bool Load(const std::string& dataRoot, const std::string& path, Scene scene, std::string& error);
};

/// Plugs the JSON scene files of `dataRoot` into the scene manager.
void InstallJsonSceneLoader(const std::string& dataRoot);
