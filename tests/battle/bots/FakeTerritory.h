#pragma once
// A front line of one-unit cells over x and z in [-20, 20]: the enemy holds
// z > 0, the player the rest.
#include "core/app/IFrontLine.h"

#include <cmath>

class FakeTerritory : public Vantu::IFrontLine {
public:
    static constexpr int HALF = 20;

    bool TryGetGridPositionByPoint(const Vector3& p, int& x, int& y) override {
        x = 0;
        y = 0;
        if (!(std::abs(p.x) <= HALF) || !(std::abs(p.z) <= HALF)) return false;
        x = static_cast<int>(std::lround(p.x)) + HALF;
        y = static_cast<int>(std::lround(p.z * 2.0f)) + 2 * HALF;  // half-unit rows
        return true;
    }
    bool Raycast(int, int, int, int, int, int& outX, int& outY) override {
        outX = -1;
        outY = -1;
        return false;
    }
    const Vantu::FrontLineGridPoint& GetGridPoint(int, int y) override {
        _point.Type = y > 2 * HALF ? Vantu::ArmyType::Enemy : Vantu::ArmyType::Player;
        return _point;
    }

private:
    Vantu::FrontLineGridPoint _point;
};
