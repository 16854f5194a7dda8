#pragma once
#include "core/types/EntityTypes.h"
#include "core/types/FrontLineGridPoint.h"
#include "core/types/FrontLinePolygonData.h"

#include <engine/math/Vector3.h>

#include <vector>

class Transform;

namespace Vantu {

/// The front line's territory grid: which side holds which part of the
/// battlefield. Entities ask it for line of sight, the draw input for where
/// a finger may draw, the bots for their draw points, the cameras for the
/// front's depth. Members other than the grid look-ups have neutral bodies,
/// so a test's small fake need only answer what it is asked.
class IFrontLine {
public:
    virtual ~IFrontLine() = default;

    /// The nearest drawable position of `side` near `point`: false with the
    /// point itself when no held point of that side lies within two points.
    virtual bool TryGetUnitDrawPosition(const Vector3& point, ArmyType side, Vector3& result) {
        (void)side;
        result = point;
        return false;
    }
    /// Appends an obstacle, as its scene object starts; used when the grid is built.
    virtual void RegisterObstaclePolygon(Frontline::FrontLinePolygon* polygon,
                                         FrontLineGridPoint::BlockActions blockAction) {
        (void)polygon;
        (void)blockAction;
    }
    /// Appends a start area of `side`, as its scene object starts.
    virtual void RegisterAreaInitPolygon(ArmyType side, Frontline::FrontLinePolygon* polygon) {
        (void)side;
        (void)polygon;
    }
    /// The grid point nearest to a world point; false with (0, 0) outside
    /// the battlefield, for a coordinate that is not a number, or before the
    /// grid exists.
    virtual bool TryGetGridPositionByPoint(const Vector3& worldPoint, int& x, int& y) = 0;
    /// Walks from the start point towards the end point, one point along x
    /// then one along y per pass, for at most `maxDistance` passes: true at
    /// the first point met that is not Active.
    virtual bool Raycast(int startX, int startY, int endX, int endY, int maxDistance) {
        int x = -1, y = -1;
        return Raycast(startX, startY, endX, endY, maxDistance, x, y);
    }
    /// The same walk, giving the obstacle point met, or (-1, -1) when none is.
    virtual bool Raycast(int startX, int startY, int endX, int endY, int maxDistance, int& outX, int& outY) = 0;
    /// The point at (x, y), without a bounds check: pass positions the
    /// queries above gave, or clamp them.
    virtual const FrontLineGridPoint& GetGridPoint(int x, int y) = 0;
    /// What the game camera follows; null until the front line keeps a camera target.
    virtual Transform* GameCameraTarget() { return nullptr; }
    /// The registered obstacles in registration order.
    virtual const std::vector<FrontLinePolygonData>& ObstaclePolygons() {
        static const std::vector<FrontLinePolygonData> none;
        return none;
    }
    /// True once the grid exists and the per-frame steps run.
    virtual bool IsInit() { return false; }
    /// z of the player's furthest held row.
    virtual float GetFrontMaxZ() { return 0.0f; }
    /// The largest z of a player front unit at the last camera step.
    virtual float PlayerMaxZPosition() { return 0.0f; }
    /// The z the camera target is moving to.
    virtual float CurrentCameraZPosition() { return 0.0f; }
    /// Stops the per-frame logic, the camera tracking and the drawing; the grid keeps its state.
    virtual void DeInit() {}
};

}  // namespace Vantu
