#pragma once
#include <string>

#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldVisitor.h>

class GameObject;
class Sprite;

namespace Vantu {

/// How a powerup presents itself: its localised name, its icons and the
/// template shown while it is chosen, the icons and the template held as
/// asset paths.
struct PowerupData {
    /// Localisation key of the name.
    std::string NameId;
    AssetRef<Sprite> MainIcon;
    AssetRef<Sprite> TypeIcon;
    AssetRef<GameObject> Presentation;

    VANTU_RECORD(NameId, MainIcon, TypeIcon, Presentation)
};

}  // namespace Vantu
