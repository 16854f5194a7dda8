#pragma once
// The argument types the event hubs name, declared where they will live so
// that the hubs need none of their headers. Enumerations come from their
// small types headers; records and objects travel as pointers.

#include "core/types/EntityTypes.h"
#include "core/types/MetaTypes.h"

namespace Vantu::Entities {
class MortalEntity;
class Character;
class Tower;
class NeutralEntity;
}  // namespace Vantu::Entities

namespace Vantu::UI {
class ScreenUI;
class PopupUI;
class UnitCard;
}  // namespace Vantu::UI

namespace Vantu {
class RewardCallback;
class WaveDrawCallback;
namespace Configs { struct CastleLootRewardInfo; }  // the looting config's record
using Configs::CastleLootRewardInfo;
struct PlayerAvatarInfo;
class InventoryCard;
class BasePowerup;
class PowerupCard;
class TutorialBase;
}  // namespace Vantu

namespace Vantu::Managers {
/// One chest in a slot; `ChestsManager` aliases it as its nested `ChestData`.
class ChestData;
}  // namespace Vantu::Managers

/// One league of the leaderboard; `LeaderboardConfig` aliases it as its nested `League`.
class LeaderboardLeague;
