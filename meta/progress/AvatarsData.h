#pragma once
// The pool of random opponents' avatars: countries, each with its flags and
// its named avatars. A data asset the avatars config points to.

#include <string>
#include <vector>

#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

class AvatarsData : public ScriptableObject {
public:
    struct AvatarInfo {
        std::string Name;
        /// Sprite name.
        std::string Avatar;
        bool IsVIP = false;

        VANTU_RECORD(Name, Avatar, IsVIP)
    };

    struct CountryData {
        std::string PathToAvatars;
        /// Sprite names.
        std::vector<std::string> CountryFlags;
        std::vector<AvatarInfo> AvatarInfos;

        VANTU_RECORD(PathToAvatars, CountryFlags, AvatarInfos)
    };

    bool ReplaceEmptyByGameAvatars = false;
    float GameAvatarChance = 0.0f;
    std::vector<CountryData> Countries;

    VANTU_FIELDS(ScriptableObject, ReplaceEmptyByGameAvatars, GameAvatarChance, Countries)
};

}  // namespace Vantu
