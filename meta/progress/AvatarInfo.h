#pragma once
// The player's own avatars: the shared avatar record (core/types) plus an
// unlock rule. Pictures are sprite names. Every one of them carries the
// player's saved name and the VIP subscription's state.

#include <cstddef>
#include <string>
#include <utility>

#include "core/types/AvatarInfo.h"
#include "meta/config/MetaConfig.h"
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// One avatar the player can choose.
struct PlayerAvatarInfo : AvatarInfo {
    std::string BigAvatarSprite;
    MetaConfig::UnlockVariant UnlockVariant;

    /// The id saves store: the asset name of BigAvatarSprite (its path's last part).
    std::string GetAvatarID() const {
        const std::size_t slash = BigAvatarSprite.find_last_of('/');
        return slash == std::string::npos ? BigAvatarSprite : BigAvatarSprite.substr(slash + 1);
    }

    /// The player's saved name.
    std::string GetName() const override;
    /// None: the player's avatar shows no flag.
    std::string GetFlagSprite() const override { return {}; }
    /// Whether the player's VIP subscription is active (not the record's flag).
    bool IsVIP() const override;

    void VisitFields(FieldVisitor& vantuVisitor) {
        AvatarInfo::VisitFields(vantuVisitor);
        ::Visit(vantuVisitor, "BigAvatarSprite", BigAvatarSprite);
        ::Visit(vantuVisitor, "UnlockVariant", UnlockVariant);
    }
};

}  // namespace Vantu
