#pragma once
#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>

#include <utility>
#include <vector>

namespace Vantu {

class UnitsDrawerPointBase;

/// One line of positions a drawer fills in order, with the point that wants
/// the units created there (a single spot holds its unit), if any.
struct DrawerPointsData {
    std::vector<Vector3> Positions;
    /// How many of the asked units found no position on this line.
    int FailedFindPoinsCount = 0;
    /// Weak: a line is drawn over several frames, and its point may go meanwhile.
    Ref<UnitsDrawerPointBase> PositionLink;

    DrawerPointsData() = default;
    explicit DrawerPointsData(const Vector3& position) : Positions{position} {}
    explicit DrawerPointsData(std::vector<Vector3> positions) : Positions(std::move(positions)) {}
};

}  // namespace Vantu
