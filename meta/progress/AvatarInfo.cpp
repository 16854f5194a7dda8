/*
 * Reads both answers from storage on each call, so a changed name or subscription shows without
 * touching the avatar records.
 */
#include "meta/progress/AvatarInfo.h"

#include "core/storage/AvatarsStorage.h"
#include "core/storage/ShopStorage.h"

namespace Vantu {

std::string PlayerAvatarInfo::GetName() const { return AvatarsStorage::Data().UserName; }

bool PlayerAvatarInfo::IsVIP() const { return ShopStorage::Data().IsVIPActive; }

}  // namespace Vantu
