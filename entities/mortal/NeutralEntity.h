#pragma once
#include "entities/mortal/MortalEntity.h"

namespace Vantu::Entities {

/// The base of the neutral objects either side can destroy to capture
/// something. It has no attack of its own.
class NeutralEntity : public MortalEntity {
public:
    float GetHitDelay() override { return -1.0f; }
    int GetPoolStartElementsCount() const override { return 5; }

protected:
    // Neutral kinds have no entry of their own in the type table.
    void AwaketSetup() override {}
};

}  // namespace Vantu::Entities
