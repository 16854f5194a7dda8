#pragma once
#include "entities/combat/projectiles/Projectile.h"

#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

/// A cannonball that bursts where it lands: after its own hit (the full
/// blow) and its impact, the command's damage factor drops to the cluster
/// factor and three cluster parts fly from the impact, with the same
/// shooter and command, to random ground points within the cluster radius.
/// Keeps its own look.
class CannonballCluster : public Projectile {
public:
    static constexpr int CLUSTER_PARTS_COUNT = 3;

    int GetPoolStartElementsCount() const override { return 3; }
    void HitTarget() override;

    VANTU_DECLARE_FIELDS()

protected:
    void ApplySkin() override {}

private:
    float _clusterRadius = 2.0f;
    float _clusterDamageFactor = 0.3f;
};

}  // namespace Vantu::Entities
