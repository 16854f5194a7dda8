#pragma once
#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>

#include <vector>

namespace Vantu::Entities {

class MortalEntity;

/// A point around an entity that one or more attackers reserve to stand on.
class NearPoint {
public:
    static constexpr int RESERVED_CAPACITY = 20;

    NearPoint(MortalEntity* owner, Vector3 localPosition);

    /// Moves the point onto the owner's collider, at its offset from the owner.
    void UpdateGlobalPosition();
    /// Drops attackers that are gone, dead, or busy with other targets.
    void RemoveStaleReservations();
    bool IsReservedBy(const MortalEntity* entity) const;
    void Reserve(MortalEntity* entity);
    void RemoveReservation(const MortalEntity* entity);
    int ReservesCount() const { return static_cast<int>(_reservedByList.size()); }

    Vector3 Position;

private:
    bool HasMovedOn(const MortalEntity* entity) const;

    Vector3 _localPosition;
    std::vector<Ref<MortalEntity>> _reservedByList;
    MortalEntity* _owner;
};

/// The ring of surround points of an entity that many attack at once
/// (towers): attackers reserve the nearest point with the fewest
/// reservations, so they stand around the entity instead of on one spot.
class NearPointsHelper {
public:
    static constexpr int POINTS_CAPACITY = 10;

    /// Builds the ring: GetSurroundCastPointsCount() points at the larger of
    /// the collider's width and depth plus 0.5 from the owner.
    void Init(MortalEntity* owner);
    /// Each frame: points of a moving owner follow it; stale reservations go.
    void Update();
    /// The point reserved for `sender` (the closest collider point when the
    /// owner has no ring).
    Vector3 GetClosestPoint(MortalEntity* sender);
    const std::vector<NearPoint>& Points() const { return _nearPoints; }

private:
    std::vector<NearPoint> _nearPoints;
    MortalEntity* _owner = nullptr;
    int _localMaxReservesCount = 0;
    int _localReservesCount = 0;
    int _localPointIndex = 0;
    bool _isCharacter = false;
};

}  // namespace Vantu::Entities
