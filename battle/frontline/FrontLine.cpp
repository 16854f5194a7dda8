#include "battle/frontline/FrontLine.h"

#include "battle/frontline/FrontGroupUnit.h"
#include "battle/frontline/FrontLineDrawArea.h"
#include "battle/frontline/FrontLinePolygon.h"
#include "battle/frontline/FrontUnit.h"

#include <engine/core/Transform.h>
#include <engine/render/Camera.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Frontline {

// STAND-IN: front line grid (contract stub; the grid's own work replaces it).

FrontLine::FrontLine() = default;
FrontLine::~FrontLine() = default;

void FrontLine::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "FirstControlPoint", FirstControlPoint);
    Visit(v, "SecondControlPoint", SecondControlPoint);
    Visit(v, "_pointsPerUnit", _pointsPerUnit);
    Visit(v, "_overrideDeadZone", _overrideDeadZone);
    // The scenes spell these with a Cyrillic "с" after the underscore.
    Visit(v, "_\u0441ameraDeadZoneTop", _cameraDeadZoneTop);
    Visit(v, "_\u0441ameraDeadZoneBottom", _cameraDeadZoneBottom);
    Visit(v, "_defaultFrontTowers", _defaultFrontTowers);
    Visit(v, "_cameraTargetPosition", _cameraTargetPosition);
}

bool FrontLine::TryGetUnitDrawPosition(const Vector3& point, ArmyType, Vector3& result) {
    result = point;
    return false;
}
void FrontLine::RegisterObstaclePolygon(FrontLinePolygon* polygon, FrontLineGridPoint::BlockActions blockAction) {
    _obstaclePolygons.push_back(PolygonData{Ref<FrontLinePolygon>(polygon), blockAction});
}
void FrontLine::RegisterAreaInitPolygon(ArmyType side, FrontLinePolygon* polygon) {
    _areaInitPolygons[side].push_back(Ref<FrontLinePolygon>(polygon));
}
bool FrontLine::TryGetGridPositionByPoint(const Vector3&, int& x, int& y) {
    x = 0;
    y = 0;
    return false;
}
bool FrontLine::Raycast(int startX, int startY, int endX, int endY, int maxDistance) {
    int x = -1, y = -1;
    return Raycast(startX, startY, endX, endY, maxDistance, x, y);
}
bool FrontLine::Raycast(int, int, int, int, int, int& outX, int& outY) {
    outX = -1;
    outY = -1;
    return false;
}
const FrontLineGridPoint& FrontLine::GetGridPoint(int x, int y) { return GridPoint(x, y); }
Transform* FrontLine::GameCameraTarget() { return _cameraTargetPosition.Get(); }
float FrontLine::GetFrontMaxZ() { return _defaultCameraZPosition; }

std::vector<FrontLineDrawArea*> FrontLine::DrawAreas() const {
    std::vector<FrontLineDrawArea*> areas;
    for (const auto& area : _drawAreas) areas.push_back(area.get());
    return areas;
}

void FrontLine::UpdateCameraTarget(float) {}
bool FrontLine::PointIsInsidePolygon(const Vector3& point, std::span<const Vector3> polygon) {
    return Frontline::PointIsInsidePolygon(point, polygon);
}
bool FrontLine::PointIsInsidePolygon(const Vector3& point, const FrontLinePolygon& polygon) {
    return polygon.PointIsInsidePolygon(point);
}

void FrontLine::Awake() { Vantu::FrontLine::SetInstance(this); }
void FrontLine::Start() {}
void FrontLine::Update() {}
void FrontLine::LateUpdate() {}
void FrontLine::OnDestroy() { Vantu::FrontLine::ClearInstance(this); }

}  // namespace Vantu::Frontline
