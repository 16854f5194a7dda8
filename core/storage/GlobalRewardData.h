#pragma once
#include <engine/serialization/FieldVisitor.h>
#include "core/types/MetaTypes.h"

namespace Vantu::Managers {

/// A reward granted but not yet handed out, kept in the shop save's queue;
/// the rewards manager names it as its nested `GlobalRewardData`. Whether
/// the pack code was set is run state only: a reward read back from a file
/// has it cleared.
class GlobalRewardData {
public:
    Vantu::RewardType RewardType = Vantu::RewardType::None;
    CurrencyFlowReason FlowReason = CurrencyFlowReason::Other;
    CurrencyFlowPlace FlowPlace = CurrencyFlowPlace::Other;
    int Count = 0;
    int CardPackCode = 0;
    bool CanBeMultiplied = false;

    void SetCardPackCode(int code) {
        CardPackCode = code;
        _packCodeSetted = true;
    }
    bool PackCodeSetted() const { return _packCodeSetted; }

    VANTU_RECORD(RewardType, FlowReason, FlowPlace, Count, CardPackCode, CanBeMultiplied)

private:
    bool _packCodeSetted = false;
};

}  // namespace Vantu::Managers
