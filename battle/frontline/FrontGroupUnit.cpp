/*
 * Merges several front units into one area with a centre, a radius and a weight that falls off
 * towards the edge. For each rebuild the order is Clear, Add for the members, then Update, and
 * only then TryGetWeight, which reads the geometry Update stored. Update also decides whether the
 * area is a plain circle or a polygon shortened by rays against the front line's obstacles.
 */
#include "battle/frontline/FrontGroupUnit.h"

#include "battle/frontline/FrontLine.h"

#include <engine/math/Mathf.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantu::Frontline {

namespace {

// The ray directions of the shape, from +x counter-clockwise in x-z.
struct Direction {
    float cos;
    float sin;
};

// Steps of 45 degrees: entry 0 points along +x, entry 2 along +z and entry 4 along -x.
std::array<Direction, FrontGroupUnit::PolygonPointsCount> MakeDirections() {
    std::array<Direction, FrontGroupUnit::PolygonPointsCount> directions{};
    for (int i = 0; i < FrontGroupUnit::PolygonPointsCount; ++i) {
        const float angle = static_cast<float>(i) * FrontGroupUnit::PolygonAngle;
        directions[static_cast<size_t>(i)] = {std::cos(angle), std::sin(angle)};
    }
    return directions;
}

const std::array<Direction, FrontGroupUnit::PolygonPointsCount>& Directions() {
    // Computed once on first use, so the sines and cosines are not worked out again for each
    // rebuild.
    static const auto directions = MakeDirections();
    return directions;
}

}  // namespace

// Four members give 1.0, and a single one gives 0.25.
float FrontGroupUnit::WeightMultiplier() const { return static_cast<float>(_units.size()) * 0.25f; }

bool FrontGroupUnit::IsAdvancedWeight() const {
    if (_units.size() <= 1) return false;
    IFrontLine* frontLine = Vantu::FrontLine::Instance();
    return frontLine != nullptr && !frontLine->ObstaclePolygons().empty();
}

void FrontGroupUnit::Update() {
    // An empty group keeps its old centre and radius; going on would divide by zero below.
    if (_units.empty()) return;
    Vector3 sum;
    float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
    float minZ = minX, maxZ = maxX;
    for (const IFrontUnit* unit : _units) {
        const Vector3 position = unit->UnitPosition();
        const float radius = unit->UnitRadius();
        sum += position;
        minX = std::min(minX, position.x - radius);
        maxX = std::max(maxX, position.x + radius);
        minZ = std::min(minZ, position.z - radius);
        maxZ = std::max(maxZ, position.z + radius);
    }
    _unitPosition = sum / static_cast<float>(_units.size());
    // Half the longer side of the box around the members, their radii included. Two units of
    // radius 1 at x = 0 and x = 4 span -1 to 5, which gives a radius of 3 around the centre x = 2.
    _unitRadius = 0.5f * std::max(maxX - minX, maxZ - minZ);
    // Fixed until the next update: the weight asks it for every point of the cluster's window.
    _advancedWeight = IsAdvancedWeight();
    if (_advancedWeight) RebuildShape();
}

void FrontGroupUnit::RebuildShape() {
    // Dereferenced without a check: Update calls this only after IsAdvancedWeight has found a
    // front line.
    IFrontLine& frontLine = *Vantu::FrontLine::Instance();
    const Vector3 centre = _unitPosition;
    const float radius = _unitRadius;
    // Grows with the group's size: a radius of 3 gives 4.
    const int passes = Mathf::RoundToInt(radius) + 1;
    int centreX = 0, centreY = 0;
    // If the centre itself is off the grid no ray is cast, and all eight points keep the full
    // radius.
    const bool centreOnGrid = frontLine.TryGetGridPositionByPoint(centre, centreX, centreY);
    for (int i = 0; i < PolygonPointsCount; ++i) {
        const Direction direction = Directions()[static_cast<size_t>(i)];
        float reach = radius;
        int endX = 0, endY = 0;
        const Vector3 end(centre.x + direction.cos * radius, centre.y, centre.z + direction.sin * radius);
        // A ray that leaves the battlefield keeps the full radius.
        if (centreOnGrid && frontLine.TryGetGridPositionByPoint(end, endX, endY)) {
            int hitX = -1, hitY = -1;
            if (frontLine.Raycast(centreX, centreY, endX, endY, passes, hitX, hitY)) {
                // Shortens the ray to the distance of the hit grid point; the corner below is
                // still placed along the ray's own direction, not on that grid point.
                reach = Vector3::Distance(centre, frontLine.GetGridPoint(hitX, hitY).Position);
            }
        }
        _polygon[static_cast<size_t>(i)] =
            Vector3(centre.x + direction.cos * reach, centre.y, centre.z + direction.sin * reach);
    }
}

bool FrontGroupUnit::TryGetWeight(const Vector3& point, float& weight) const {
    weight = 0.0f;
    const float sqrRadius = FrontLine::Sqr(_unitRadius);
    // A group without extent covers no point, and the division by the squared radius below needs a
    // value above zero.
    if (sqrRadius <= 0.0f) return false;
    const float sqrDistance = (point - _unitPosition).sqrMagnitude();
    // Uses the flag stored by Update, so the test matches the polygon built at that time.
    const bool inside = _advancedWeight ? FrontLine::PointIsInsidePolygon(point, std::span<const Vector3>(_polygon))
                                           : sqrDistance <= sqrRadius;
    if (!inside) return false;
    // Falls with the squared distance: 1 at the centre, 0.75 at half the radius and 0 at the full
    // radius. The radius is the unshortened one even when obstacles cut the polygon.
    weight = 1.0f - sqrDistance / sqrRadius;
    return true;
}

}  // namespace Vantu::Frontline
