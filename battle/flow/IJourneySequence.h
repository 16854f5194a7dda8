#pragma once
#include "core/app/CurrentInstance.h"

namespace Vantu {

/// The journey mission's sequence: a tower battle whose opponent stands in
/// stages of spawn buildings along the field. It adds no questions of its
/// own; its presence says the loaded battle is a journey.
class IJourneySequence {
public:
    virtual ~IJourneySequence() = default;
};

/// Where the journey sequence is reached; null outside a journey battle.
class JourneySequenceInstance : public CurrentInstance<IJourneySequence> {};

}  // namespace Vantu
