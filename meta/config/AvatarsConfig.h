#pragma once
// Avatars and player names: the fixed opponents' avatars, the player's own
// avatars (the first is the default), the pool of random opponents, and the
// limits of the player name field. Read by the avatars manager.

#include <string>
#include <vector>

#include "core/config/Config.h"
#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldVisitor.h>
#include "meta/progress/AvatarInfo.h"
#include "meta/progress/AvatarsData.h"

class AvatarsConfig : public Vantu::Configs::Config {
public:
    Vantu::EnemyAvatarInfo BotAvatar;
    /// Its name is a format: {0} is the player's level.
    Vantu::EnemyAvatarInfo StoryAvatar;
    /// The opponent shown while the pool has no avatars.
    Vantu::EnemyAvatarInfo EnemyDefaultAvatar;
    std::vector<Vantu::PlayerAvatarInfo> UserAvatars;
    /// The avatars and countries random opponents are drawn from.
    AssetRef<Vantu::AvatarsData> AvatarsData;
    /// The start of the default player name.
    std::string UserDefaultPrefix = "Player";
    int MinUserNameLenght = 2;
    int MaxUserNameLenght = 13;
    /// The castle from which the avatars offer shows.
    int ShowAvatarsOfferAtCastle = 1;

    VANTU_FIELDS(Vantu::Configs::Config, BotAvatar, StoryAvatar, EnemyDefaultAvatar, UserAvatars, AvatarsData,
                 UserDefaultPrefix, MinUserNameLenght, MaxUserNameLenght, ShowAvatarsOfferAtCastle)
};
