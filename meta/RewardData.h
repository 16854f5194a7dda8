#pragma once
// One reward, the plain record that configs hold and subsystems pass along.

#include <engine/serialization/FieldVisitor.h>
#include "core/types/MetaTypes.h"

namespace Vantu {

struct RewardData {
    Vantu::RewardType RewardType = Vantu::RewardType::None;
    int Count = 0;

    friend bool operator==(const RewardData&, const RewardData&) = default;

    VANTU_RECORD(RewardType, Count)
};

}  // namespace Vantu
