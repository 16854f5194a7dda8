#pragma once
// The avatars shown for the player and for opponents: a picture and a VIP
// badge, plus a name and flag for opponents and an unlock rule for the
// player's own avatars. Pictures are sprite names. The avatars manager
// supplies the player's name and VIP state.

#include <cstddef>
#include <string>
#include <utility>

#include "meta/config/MetaConfig.h"
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

struct AvatarInfo {
    std::string AvatarSprite;
    bool _isVIP = false;

    virtual ~AvatarInfo() = default;
    void SetVIP(bool vip) { _isVIP = vip; }

    VANTU_RECORD(AvatarSprite, _isVIP)
};

/// An opponent's avatar.
struct EnemyAvatarInfo : AvatarInfo {
    std::string FlagSprite;
    std::string Name;
    /// Written by the game service.
    int RatingScore = 0;

    EnemyAvatarInfo() = default;
    EnemyAvatarInfo(std::string avatarSprite, std::string flagSprite, std::string name, bool isVIP)
        : FlagSprite(std::move(flagSprite)), Name(std::move(name)) {
        AvatarSprite = std::move(avatarSprite);
        _isVIP = isVIP;
    }

    bool IsVIP() const { return _isVIP; }
    const std::string& GetName() const { return Name; }
    const std::string& GetFlagSprite() const { return FlagSprite; }

    void VisitFields(FieldVisitor& vantuVisitor) {
        AvatarInfo::VisitFields(vantuVisitor);
        ::Visit(vantuVisitor, "FlagSprite", FlagSprite);
        ::Visit(vantuVisitor, "Name", Name);
        ::Visit(vantuVisitor, "RatingScore", RatingScore);
    }
};

/// One avatar the player can choose.
struct PlayerAvatarInfo : AvatarInfo {
    std::string BigAvatarSprite;
    MetaConfig::UnlockVariant UnlockVariant;

    /// The id saves store: the asset name of BigAvatarSprite (its path's last part).
    std::string GetAvatarID() const {
        const std::size_t slash = BigAvatarSprite.find_last_of('/');
        return slash == std::string::npos ? BigAvatarSprite : BigAvatarSprite.substr(slash + 1);
    }

    void VisitFields(FieldVisitor& vantuVisitor) {
        AvatarInfo::VisitFields(vantuVisitor);
        ::Visit(vantuVisitor, "BigAvatarSprite", BigAvatarSprite);
        ::Visit(vantuVisitor, "UnlockVariant", UnlockVariant);
    }
};

}  // namespace Vantu
