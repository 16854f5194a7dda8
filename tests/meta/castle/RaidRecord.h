#pragma once
// One saved raid as a test writes it.

#include "core/storage/InvasionsStorage.h"

namespace Vantu::Testing {

inline Managers::InvasionData RaidRecord(int seed, Managers::InvadeResult result, int steal,
                                         Managers::InvasionState state = Managers::InvasionState::Ready) {
    Managers::InvasionData raid;
    raid.InvaderAvatarSeed = seed;
    raid.InvadeResult = result;
    raid.StealAmount = steal;
    raid.InvasionState = state;
    return raid;
}

}  // namespace Vantu::Testing
