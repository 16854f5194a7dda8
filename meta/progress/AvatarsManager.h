#pragma once
// The avatars manager is declared in core (the battle flow asks it for the
// opponents); the player's avatar records come with it here.
#include "core/managers/AvatarsManager.h"
#include "meta/progress/AvatarInfo.h"
