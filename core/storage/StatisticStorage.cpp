/*
 * Gives a new statistics record its random identity.
 */
#include "core/storage/StatisticStorage.h"

#include <engine/math/Random.h>

namespace Vantu {

StatisticStorage::GameStatisticData::GameStatisticData() {
    // A file that lacks RandomID keeps this draw.
    if (RandomID < 0) RandomID = Random::Range(0, RANDOM_ID_BOUND);
}

}  // namespace Vantu
