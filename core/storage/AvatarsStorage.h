/*
 * Defines the avatar save record and its JSON form. FromJson fills `data` and ToJson writes it,
 * both working from the VANTU_RECORD field lists. Data() returns the cached record by reference,
 * so callers change it in place and then save it through Storages.
 */
#pragma once
#include <string>
#include <vector>

#include "core/storage/Storage.h"

namespace Vantu {

/// The player's chosen avatar and name, and which avatars and previews have been shown.
class AvatarsStorage : public Storage {
public:
    struct AvatarSave {
        /// The avatar's id.
        std::string AvatarName;
        bool Showed = false;
        bool PreviewShowed = false;

        AvatarSave() = default;
        explicit AvatarSave(std::string avatarId) : AvatarName(std::move(avatarId)) {}

        // A field left out of this list is not stored.
        VANTU_RECORD(AvatarName, Showed, PreviewShowed)
    };

    struct AvatarsStorageData {
        std::string UserAvatarName;
        std::string UserName;
        bool AvatarOfferShowed = false;
        std::vector<AvatarSave> AvatarSaves;

        // Compares ids only; Showed and PreviewShowed play no part.
        bool ContainsAvatarSave(const std::string& avatarId) const;

        VANTU_RECORD(UserAvatarName, UserName, AvatarOfferShowed, AvatarSaves)
    };

    AvatarsStorageData data;

    static AvatarsStorageData& Data();

    bool FromJson(const std::string& json, std::vector<std::string>* errors = nullptr) override {
        return ReadStorageData(json, data, errors);
    }
    std::string ToJson() override { return WriteStorageData(data); }
};

}  // namespace Vantu
