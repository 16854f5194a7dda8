#pragma once
#include "core/entity/Entity.h"

#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldVisitor.h>

#include <map>
#include <string>
#include <vector>

class GameObject;

namespace Vantu {

/// One object a container rebuilds: which template (by key and resource
/// path) and where it stands.
class SceneObjectData {
public:
    SceneObjectData() = default;
    SceneObjectData(int index, std::string prefabPath) : Index(index), PrefabPath(std::move(prefabPath)) {}

    int Index = 0;
    std::string PrefabPath;
    Vector3 Position = Vector3::zero();
    Quaternion Rotation = Quaternion::identity();
    Vector3 Scale = Vector3::one();

    VANTU_RECORD(Index, PrefabPath, Position, Rotation, Scale)
};

/// Authoring-side bookkeeping of a container; unused while the game runs.
class SceneObjectSettings {
public:
    SceneObjectSettings() = default;
    explicit SceneObjectSettings(std::string guid) : GUID(std::move(guid)) {}

    std::string GUID;

    VANTU_RECORD(GUID)
};

/// Rebuilds its list of objects as its object wakes: each item's template
/// is copied under the container at the item's world position and rotation
/// and its local scale. Items sharing a key share the template the first of
/// them names.
///
/// Serialized fields: "Settings", "Items".
class SceneObjectsContainer : public Entity {
public:
    static constexpr const char* RESOURCES_PATH = "Assets/Prefabs/Resources/";

    std::vector<SceneObjectSettings> Settings;
    std::vector<SceneObjectData> Items;

    VANTU_FIELDS(Entity, Settings, Items)
    const char* TypeName() const override { return "SceneObjectsContainer"; }

protected:
    void Awake() override;

private:
    std::map<int, GameObject*> _references;
};

}  // namespace Vantu
