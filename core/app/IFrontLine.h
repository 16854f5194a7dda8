#pragma once
#include "core/types/FrontLineGridPoint.h"

class Transform;

namespace Vantu {

/// The front line's territory grid, as the battle entities ask it.
class IFrontLine {
public:
    virtual ~IFrontLine() = default;

    /// The grid cell of a world point; false outside the grid.
    virtual bool TryGetGridPositionByPoint(const Vector3& worldPoint, int& x, int& y) = 0;
    /// Walks from the start cell towards the end cell, one cell along x then
    /// one along y per round, for at most `maxDistance` rounds: true with the
    /// first point met that is not Active; false with -1, -1 at the end cell,
    /// off the grid or out of rounds.
    virtual bool Raycast(int startX, int startY, int endX, int endY, int maxDistance, int& outX, int& outY) = 0;
    /// The point at (x, y), without a bounds check.
    virtual const FrontLineGridPoint& GetGridPoint(int x, int y) = 0;
    /// What the game-over camera looks at on a surrender; null until the
    /// front line keeps a camera target.
    virtual Transform* GameCameraTarget() { return nullptr; }
};

}  // namespace Vantu
