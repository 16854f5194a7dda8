// The grid itself: building it over the battlefield, placing towers and
// start areas on it, and the look-ups every other folder asks of it.
#include "battle/frontline/FrontLine.h"

#include "battle/config/FrontLineConfig.h"
#include "battle/frontline/FrontLinePolygon.h"
#include "battle/frontline/FrontUnit.h"
#include "core/config/Configs.h"
#include "core/util/Debug.h"

#include <engine/core/GameObject.h>
#include <engine/math/Mathf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Vantu::Frontline {

namespace {

/// Beyond this many points a rectangle is taken for a data fault, not a battlefield.
constexpr double MAX_GRID_POINTS = 16.0 * 1024.0 * 1024.0;
/// How far around the finger the drawable position is looked for, in points.
constexpr int DRAW_SEARCH_RADIUS = 2;

/// The answer for a position outside the grid: nobody's, open ground.
const FrontLineGridPoint& NeutralPoint() {
    static const FrontLineGridPoint neutral;
    return neutral;
}

/// The outline of a polygon in world space, with its bounds in x and z for a quick rejection.
struct WorldOutline {
    std::vector<Vector3> points;
    Rect bounds;

    // Transforms the polygon once up front, so a pass over the whole grid does not repeat the
    // transform for each point. The Rect's y axis holds world z here, which is why Contains
    // compares point.z with yMin and yMax.
    explicit WorldOutline(const FrontLinePolygon& polygon) {
        points.reserve(static_cast<size_t>(polygon.Count()));
        for (int i = 0; i < polygon.Count(); ++i) points.push_back(polygon.GetPointWorldSpace(i));
        bounds = FrontLine::GetRect(points);
    }
    bool Contains(const Vector3& point) const {
        if (point.x < bounds.xMin() || point.x > bounds.xMax() || point.z < bounds.yMin() || point.z > bounds.yMax()) {
            return false;
        }
        return PointIsInsidePolygon(point, points);
    }
};

// Number of grid points along one side, at least 2. A length of 10 with spacing 0.5 gives 20
// points; a length of 0.3 gives ceil(0.6) = 1, raised to 2. BuildGrid relies on this minimum when
// it divides by the count less one.
int AxisPoints(float length, float spacing) {
    // A side shorter than two spacings still gets its two edges.
    return std::max(2, Mathf::CeilToInt(length / spacing));
}

}  // namespace

// The two control points may be any opposite corners: the minimum and the absolute difference give
// the same rectangle in either order. Its x and width run along world x, its y and height along
// world z.
void FrontLine::UpdateRect() {
    const float xMin = std::min(FirstControlPoint.x, SecondControlPoint.x);
    const float zMin = std::min(FirstControlPoint.z, SecondControlPoint.z);
    _rect = Rect(xMin, zMin, std::fabs(FirstControlPoint.x - SecondControlPoint.x),
                 std::fabs(FirstControlPoint.z - SecondControlPoint.z));
}

bool FrontLine::HasValidRect() const {
    // The finite check is not covered by the size check below it: an infinite width is greater
    // than 0, and a NaN origin would not show in the width or height test at all.
    const bool finite = std::isfinite(_rect.x) && std::isfinite(_rect.y) && std::isfinite(_rect.width) &&
                        std::isfinite(_rect.height);
    return finite && _rect.width > 0.0f && _rect.height > 0.0f && _pointsPerUnit > 0;
}

void FrontLine::BuildGrid() {
    UpdateRect();
    _width = 0;
    _height = 0;
    // Size and cells are emptied before the rectangle is judged, so a rejected one leaves no stale
    // grid: GetGridPoint then answers with the neutral point and TryGetGridPositionByPoint returns
    // false.
    _frontLineGrid.clear();
    const float spacing = HasValidRect() ? 1.0f / static_cast<float>(_pointsPerUnit) : 0.0f;
    // Counted in double before anything is converted to int, so an enormous rectangle is measured
    // instead of overflowing. For example, 1000 x 1000 at 10 points per unit comes to about 100
    // million points, above the limit, and is refused.
    const double points = HasValidRect() ? static_cast<double>(std::ceil(_rect.width / spacing)) *
                                               static_cast<double>(std::ceil(_rect.height / spacing))
                                         : 0.0;
    if (!HasValidRect() || points > MAX_GRID_POINTS) {
        Debug::LogError("FrontLine on \"" + gameObject()->name() + "\": the battlefield rectangle " +
                        std::to_string(_rect.width) + " x " + std::to_string(_rect.height) + " at " +
                        std::to_string(_pointsPerUnit) + " points per unit gives no grid");
        return;
    }
    _width = AxisPoints(_rect.width, spacing);
    _height = AxisPoints(_rect.height, spacing);
    _frontLineGrid.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), FrontLineGridPoint{});
    // The first and last points of each axis lie exactly on the rectangle's edges, so the real
    // step is slightly wider than the spacing: width 10 at 2 points per unit gives 20 points, 10 /
    // 19 or about 0.526 apart. TryGetGridPositionByPoint inverts this same mapping, so the two
    // must change together.
    for (int y = 0; y < _height; ++y) {
        const float z = _rect.y + static_cast<float>(y) * _rect.height / static_cast<float>(_height - 1);
        for (int x = 0; x < _width; ++x) {
            GridPoint(x, y).Position =
                Vector3(_rect.x + static_cast<float>(x) * _rect.width / static_cast<float>(_width - 1), 0.0f, z);
        }
    }
    // Has to follow the loop above, because obstacles are matched against each point's Position.
    MarkObstacles();
}

void FrontLine::MarkObstacles() {
    // Obstacles in registration order on a grid built all Active: the first obstacle to claim a point keeps it.
    for (const PolygonData& obstacle : _obstaclePolygons) {
        const FrontLinePolygon* polygon = obstacle.Polygon.Get();
        if (polygon == nullptr) continue;
        const WorldOutline outline(*polygon);
        for (FrontLineGridPoint& point : _frontLineGrid) {
            if (!point.Active || !outline.Contains(point.Position)) continue;
            point.Active = false;
            point.BlockAction = obstacle.BlockActions;
        }
    }
}

// Falls back to a default-built config when none is loaded, so callers can use the reference
// without a null check.
const FrontLineConfig& FrontLine::Config() {
    static const FrontLineConfig defaults;
    const FrontLineConfig* config = Configs::Get<FrontLineConfig>();
    return config != nullptr ? *config : defaults;
}

// Gives each open point that the tower weighs to the tower's side, whoever held it before, so
// where two towers overlap the later call wins. The tower's raw weight goes through the config
// curve before it is stored. With towerMarking set, spreading and PlaceArea leave the point alone
// afterwards; Warm is not touched here.
void FrontLine::PlaceTower(FrontUnit& tower, bool towerMarking) {
    const AnimationCurve& curve = Config().TowersAreaCurve;
    const ArmyType side = tower.ArmyType();
    for (FrontLineGridPoint& point : _frontLineGrid) {
        float weight = 0.0f;
        if (!point.Active || !tower.TryGetWeight(point.Position, weight)) continue;
        point.IsTowerPoint = towerMarking;
        point.Weight = curve.Evaluate(weight);
        point.Type = side;
    }
}

// Points already marked for a tower are skipped, so towers have to be placed first for their
// weights to survive an overlapping start area. All other open points inside become fully held.
void FrontLine::PlaceArea(ArmyType side, const FrontLinePolygon& polygon) {
    const WorldOutline outline(polygon);
    for (FrontLineGridPoint& point : _frontLineGrid) {
        if (!point.Active || point.IsTowerPoint || !outline.Contains(point.Position)) continue;
        point.Weight = 1.0f;
        point.Type = side;
    }
}

// Lifts the mark but keeps owner and weight, so the ground stays with the side and takes part in
// spreading again. Points that have another owner are left as they are.
void FrontLine::ClearTowerMarking(FrontUnit& tower) {
    const ArmyType side = tower.ArmyType();
    for (FrontLineGridPoint& point : _frontLineGrid) {
        float weight = 0.0f;
        if (!point.Active || point.Type != side || !tower.TryGetWeight(point.Position, weight)) continue;
        point.IsTowerPoint = false;
    }
}

// Stores the polygon without changing the grid; it takes effect the next time MarkObstacles runs.
void FrontLine::RegisterObstaclePolygon(FrontLinePolygon* polygon, FrontLineGridPoint::BlockActions blockAction) {
    _obstaclePolygons.push_back(PolygonData{Ref<FrontLinePolygon>(polygon), blockAction});
}

void FrontLine::RegisterAreaInitPolygon(ArmyType side, FrontLinePolygon* polygon) {
    _areaInitPolygons[side].push_back(Ref<FrontLinePolygon>(polygon));
}

bool FrontLine::TryGetGridPositionByPoint(const Vector3& worldPoint, int& x, int& y) {
    x = 0;
    y = 0;
    // NaN needs its own test: every comparison with NaN is false, so such a point would pass the
    // bounds check below and reach the rounding.
    if (_frontLineGrid.empty() || IsNaN(worldPoint)) return false;
    if (worldPoint.x < _rect.xMin() || worldPoint.x > _rect.xMax() || worldPoint.z < _rect.yMin() ||
        worldPoint.z > _rect.yMax()) {
        return false;
    }
    const float tx = (worldPoint.x - _rect.x) / _rect.width;
    const float tz = (worldPoint.z - _rect.y) / _rect.height;
    // The clamp only absorbs the rounding of a point on the far edge.
    x = std::clamp(Mathf::RoundToInt(tx * static_cast<float>(_width - 1)), 0, _width - 1);
    y = std::clamp(Mathf::RoundToInt(tz * static_cast<float>(_height - 1)), 0, _height - 1);
    return true;
}

bool FrontLine::Raycast(int startX, int startY, int endX, int endY, int maxDistance) {
    int x = -1, y = -1;
    return Raycast(startX, startY, endX, endY, maxDistance, x, y);
}

// Walks towards the end one step in x, then one in y, testing after each, so an obstacle beside a
// diagonal move is still hit. From (0,0) to (3,1) it visits (1,0), (1,1), (2,1) and ends at (3,1).
// maxDistance counts these x-and-y passes. False means no obstacle was met, which includes running
// out of passes or leaving the grid; the out values are then -1.
bool FrontLine::Raycast(int startX, int startY, int endX, int endY, int maxDistance, int& outX, int& outY) {
    outX = -1;
    outY = -1;
    enum class Step { Go, End, Hit };
    const auto test = [&](int x, int y) {
        // Tested before Active, so an obstacle on the end point itself does not count as a hit.
        if (x == endX && y == endY) return Step::End;
        if (x < 0 || y < 0 || x >= _width || y >= _height) return Step::End;
        return GridPoint(x, y).Active ? Step::Go : Step::Hit;
    };
    int x = startX;
    int y = startY;
    for (int pass = 0; pass < maxDistance; ++pass) {
        Step step = test(x, y);
        if (step == Step::Go) {
            x += Sign(endX - x);
            step = test(x, y);
        }
        if (step == Step::Go) {
            y += Sign(endY - y);
            step = test(x, y);
        }
        if (step == Step::End) return false;
        if (step == Step::Hit) {
            outX = x;
            outY = y;
            return true;
        }
    }
    return false;
}

const FrontLineGridPoint& FrontLine::GetGridPoint(int x, int y) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return NeutralPoint();
    return GridPoint(x, y);
}

bool FrontLine::TryGetUnitDrawPosition(const Vector3& point, ArmyType side, Vector3& result) {
    // The input is handed back unchanged on every failing path, so result can be read even when
    // the call returns false.
    result = point;
    int cx = 0, cy = 0;
    if (!TryGetGridPositionByPoint(point, cx, cy)) return false;
    const FrontLineGridPoint* nearest = nullptr;
    float nearestSqr = std::numeric_limits<float>::max();
    // The window is at most 5 x 5 points and is cut at the grid's borders so that no index falls
    // outside.
    const int xLast = std::min(cx + DRAW_SEARCH_RADIUS, _width - 1);
    const int yLast = std::min(cy + DRAW_SEARCH_RADIUS, _height - 1);
    for (int x = std::max(cx - DRAW_SEARCH_RADIUS, 0); x <= xLast; ++x) {
        for (int y = std::max(cy - DRAW_SEARCH_RADIUS, 0); y <= yLast; ++y) {
            const FrontLineGridPoint& candidate = GridPoint(x, y);
            if (!candidate.Active || candidate.Type != side) continue;
            const float sqr = (candidate.Position - point).sqrMagnitude();
            if (sqr < nearestSqr) {
                nearestSqr = sqr;
                nearest = &candidate;
            }
        }
    }
    if (nearest == nullptr) return false;
    const Vector3 direction = (point - nearest->Position).normalized();
    // Moves from the nearest owned point towards the requested one by up to half a unit, scaled by
    // how firmly the point is held: a weight of 0.8 moves it 0.4.
    result = nearest->Position + direction * (0.5f * nearest->Weight);
    return true;
}

bool FrontLine::PointIsInsidePolygon(const Vector3& point, std::span<const Vector3> polygon) {
    // The namespace qualifier is required: inside the class the member name hides the free
    // function, and the unqualified call would resolve to this method again.
    return Frontline::PointIsInsidePolygon(point, polygon);
}

bool FrontLine::PointIsInsidePolygon(const Vector3& point, const FrontLinePolygon& polygon) {
    return polygon.PointIsInsidePolygon(point);
}

Rect FrontLine::GetRect(std::span<const Vector3> points) {
    // Guards the read of points[0] below; an outline without points gets a default Rect.
    if (points.empty()) return Rect();
    float xMin = points[0].x, xMax = points[0].x, zMin = points[0].z, zMax = points[0].z;
    for (const Vector3& p : points) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        zMin = std::min(zMin, p.z);
        zMax = std::max(zMax, p.z);
    }
    return Rect::MinMaxRect(xMin, zMin, xMax, zMax);
}

bool FrontLine::IsNaN(const Vector3& vector) {
    return std::isnan(vector.x) || std::isnan(vector.y) || std::isnan(vector.z);
}

// Gives -1, 0 or 1; the 0 is what keeps Raycast still on an axis that has already reached its end
// value.
int FrontLine::Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace Vantu::Frontline
