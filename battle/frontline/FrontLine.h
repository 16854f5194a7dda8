#pragma once
#include "core/app/FrontLine.h"
#include "core/app/IFrontLine.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/Rect.h>

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

class Camera;
class FrontLineConfig;
class Transform;

namespace Vantu::Entities {
class MortalEntity;
}  // namespace Vantu::Entities

namespace Vantu::Frontline {

class FrontGroupUnit;
class FrontLineDrawArea;
class FrontLinePolygon;
class FrontUnit;
class IFrontUnit;

/// The territory of a battle: a regular grid of points over the
/// battlefield's rectangle, each with an owner, a strength and a warmth.
/// Towers and start areas give each side its first territory; every frame
/// clusters of units push their side's strength around them, territory cut
/// off from its side's towers falls back to neutral, and strong, recently
/// active territory spreads over weaker neighbours. The player draws only
/// inside the player's territory, the bots test their points against it,
/// entities test line of sight against its obstacle points, it is drawn on
/// the ground and the game camera follows the front.
///
/// One per battle scene, reached through `FrontLine::Instance()`. Main
/// thread only.
///
/// Serialized fields: "FirstControlPoint", "SecondControlPoint" (opposite
/// corners of the battlefield), "_pointsPerUnit" (1), "_overrideDeadZone",
/// "_сameraDeadZoneTop", "_сameraDeadZoneBottom" (with a Cyrillic с, as the
/// scenes name them), "_defaultFrontTowers" (bonus levels), "_cameraTargetPosition".
class FrontLine : public Behaviour, public IFrontLine {
public:
    using PolygonData = FrontLinePolygonData;

    /// Counts the four corners of a cell per owner for the area spreading.
    class ArmyTypeCounter {
    public:
        static void Clear();
        /// Counts the corners that are Active and not tower points.
        static void Update(const FrontLineGridPoint& topLeft, const FrontLineGridPoint& topRight,
                           const FrontLineGridPoint& bottomRight, const FrontLineGridPoint& bottomLeft);
        /// The leading side (highest count; ties broken by the summed weight) and its sums.
        static void GetMax(ArmyType& type, int& count, float& weightSum, float& warmSum);

    private:
        static void Count(const FrontLineGridPoint& point);
        static std::array<int, 3>& TypesCount();
        static std::array<float, 3>& TypesWeight();
        static std::array<float, 3>& TypesWarm();
    };

    Vector3 FirstControlPoint;
    Vector3 SecondControlPoint;

    static IFrontLine* Instance() { return Vantu::FrontLine::Instance(); }

    FrontLine();
    ~FrontLine() override;

    // IFrontLine
    bool TryGetUnitDrawPosition(const Vector3& point, ArmyType side, Vector3& result) override;
    void RegisterObstaclePolygon(FrontLinePolygon* polygon, FrontLineGridPoint::BlockActions blockAction) override;
    void RegisterAreaInitPolygon(ArmyType side, FrontLinePolygon* polygon) override;
    bool TryGetGridPositionByPoint(const Vector3& worldPoint, int& x, int& y) override;
    bool Raycast(int startX, int startY, int endX, int endY, int maxDistance) override;
    bool Raycast(int startX, int startY, int endX, int endY, int maxDistance, int& outX, int& outY) override;
    const FrontLineGridPoint& GetGridPoint(int x, int y) override;
    Transform* GameCameraTarget() override;
    const std::vector<PolygonData>& ObstaclePolygons() override { return _obstaclePolygons; }
    bool IsInit() override { return _inited; }
    float GetFrontMaxZ() override;
    float PlayerMaxZPosition() override { return _playerMaxZ; }
    float CurrentCameraZPosition() override { return _currentCameraZPosition; }
    void DeInit() override { _inited = false; }

    /// The grid's length, 0 before it exists.
    int GridPointsCount() const { return static_cast<int>(_frontLineGrid.size()); }
    int Width() const { return _width; }
    int Height() const { return _height; }
    /// x range (x, width) and z range (y, height) of the battlefield.
    const Rect& GetRect() const { return _rect; }
    FrontLineGridPoint& GridPoint(int x, int y) { return _frontLineGrid[static_cast<size_t>(x + y * _width)]; }
    std::vector<FrontLineDrawArea*> DrawAreas() const;
    const std::vector<Ref<FrontUnit>>& FrontUnits() const { return _frontUnits; }
    const std::vector<Ref<FrontUnit>>& FrontTowers() const { return _frontTowers; }
    /// The clusters handed out this frame (the first `CurrentGroupsCount()` of the reused list).
    const std::vector<std::unique_ptr<FrontGroupUnit>>& Groups() const { return _groups; }
    int CurrentGroupsCount() const { return _currentGroupIndex; }

    /// One step of the territory (clusters, connectivity, unit influence,
    /// spreading, the hand-off to the draw areas) over `deltaTime`.
    void TerritoryLogic(float deltaTime);
    /// The camera target's step over `deltaTime`.
    void UpdateCameraTarget(float deltaTime);

    /// For tests: what the init routine does once its frame has passed,
    /// with these towers and a draw area without materials for each side
    /// given (the grid built, the towers and start areas placed, inited).
    void SetupForTests(const std::vector<FrontUnit*>& towers = {}, const std::vector<ArmyType>& drawAreaSides = {});

    // Helpers of the grid and the clusters.
    static bool PointIsInsidePolygon(const Vector3& point, std::span<const Vector3> polygon);
    static bool PointIsInsidePolygon(const Vector3& point, const FrontLinePolygon& polygon);
    /// The bounding rectangle in x and z of the points.
    static Rect GetRect(std::span<const Vector3> points);
    static bool IsNaN(const Vector3& vector);
    static int Sign(int value);
    /// Distance in x and z at most the sum of the radii.
    static bool CircleOverlap(const Vector3& a, float radiusA, const Vector3& b, float radiusB) {
        const float dx = a.x - b.x;
        const float dz = a.z - b.z;
        return dx * dx + dz * dz <= Sqr(radiusA + radiusB);
    }
    static float Sqr(float value) { return value * value; }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "FrontLine"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Registrations and initialisation (the grid's own file).
    void OnMortalEntityArmyRegistered(Entities::MortalEntity* entity);
    void OnMortalEntityDied(Entities::MortalEntity* entity);
    void OnServicesInit();
    void OnVictory();
    void OnDefeat();
    Routine InitRoutine();
    /// The FrontUnits of the battle sequence's towers, the player's first.
    void CollectSequenceTowers(std::vector<Ref<FrontUnit>>& towers) const;
    void Setup(const std::vector<Ref<FrontUnit>>& frontTowers);
    void BuildGrid();
    void UpdateRect();
    /// A finite rectangle of some size on both axes and a positive point density.
    bool HasValidRect() const;
    void MarkObstacles();
    /// The config asset, or its defaults when there is none.
    static const FrontLineConfig& Config();
    void PlaceTower(FrontUnit& tower, bool towerMarking);
    void PlaceArea(ArmyType side, const FrontLinePolygon& polygon);
    void ClearTowerMarking(FrontUnit& tower);
    float BottomDeadZone() const;
    float TopDeadZone() const;

    // The territory step (the simulation's own file).
    void ClearGroups();
    void BuildClusters();
    /// Every front unit whose circle touches `unit`'s, itself included, into `_tempUnitsBuffer`.
    void SearchTouchingUnits(const IFrontUnit& unit);
    void ResetUnconnectedTerritory();
    void FloodFill(int x, int y, ArmyType side);
    bool TouchesConnectedTerritory(const IFrontUnit& unit);
    void ApplyUnitsInfluence(float deltaTime);
    void SpreadAreas(float deltaTime);
    void UpdateCorner(FrontLineGridPoint& point, ArmyType side, float weight, float speed, float warm,
                      float deltaTime);
    void HandCellsToDrawAreas();
    /// Warmth 1 on every Active point of the winner.
    void WarmArea(ArmyType side);

    float _currentCameraZPosition = 0.0f;
    float _defaultCameraZPosition = 0.0f;
    float _playerMaxZ = 0.0f;
    bool _cameraInited = false;
    Ref<Camera> _mainCamera;
    int _pointsPerUnit = 1;
    bool _overrideDeadZone = false;
    float _cameraDeadZoneTop = 0.0f;
    float _cameraDeadZoneBottom = 0.0f;
    std::vector<Ref<FrontUnit>> _defaultFrontTowers;
    Ref<Transform> _cameraTargetPosition;
    int _width = 0;
    int _height = 0;
    Rect _rect;
    std::vector<FrontLineGridPoint> _frontLineGrid;
    std::vector<Ref<FrontUnit>> _frontTowers;
    std::vector<std::unique_ptr<FrontLineDrawArea>> _drawAreas;
    std::vector<Ref<FrontUnit>> _frontUnits;
    bool _inited = false;
    std::vector<PolygonData> _obstaclePolygons;
    std::map<ArmyType, std::vector<Ref<FrontLinePolygon>>> _areaInitPolygons;
    std::vector<std::unique_ptr<FrontGroupUnit>> _groups;
    int _currentGroupIndex = 0;
    std::vector<IFrontUnit*> _tempUnitsBuffer;
    // The front units alive this frame, resolved once per step (the clusters point into it).
    std::vector<IFrontUnit*> _liveUnits;
    // Reused by the flood fill, which walks iteratively so a large grid cannot exhaust the stack.
    std::vector<int> _fillStack;
};

}  // namespace Vantu::Frontline
