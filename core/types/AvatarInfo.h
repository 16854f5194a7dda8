#pragma once
// The avatars shown for the player and for opponents: a picture and a VIP
// badge, plus a name and flag for opponents. Pictures are sprite names. The
// opponent's record lives here because the battle flow keeps the opponent of
// the current match; the player's avatars (with their unlock rule) are meta's.

#include <string>
#include <utility>

#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

struct AvatarInfo {
    std::string AvatarSprite;
    bool _isVIP = false;

    virtual ~AvatarInfo() = default;
    virtual bool IsVIP() const { return _isVIP; }
    virtual std::string GetName() const = 0;
    /// Empty when the avatar shows no flag.
    virtual std::string GetFlagSprite() const = 0;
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

    std::string GetName() const override { return Name; }
    std::string GetFlagSprite() const override { return FlagSprite; }

    void VisitFields(FieldVisitor& vantuVisitor) {
        AvatarInfo::VisitFields(vantuVisitor);
        ::Visit(vantuVisitor, "FlagSprite", FlagSprite);
        ::Visit(vantuVisitor, "Name", Name);
        ::Visit(vantuVisitor, "RatingScore", RatingScore);
    }
};

}  // namespace Vantu
