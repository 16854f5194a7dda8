/*
 * Reaches the cached avatar record and searches its entries by exact id.
 */
#include "core/storage/AvatarsStorage.h"

#include "core/storage/Storages.h"

namespace Vantu {

AvatarsStorage::AvatarsStorageData& AvatarsStorage::Data() { return Storages::Get<AvatarsStorage>().data; }

// An entry counts even while both its flags are false.
bool AvatarsStorage::AvatarsStorageData::ContainsAvatarSave(const std::string& avatarId) const {
    for (const AvatarSave& save : AvatarSaves) {
        if (save.AvatarName == avatarId) return true;
    }
    return false;
}

}  // namespace Vantu
