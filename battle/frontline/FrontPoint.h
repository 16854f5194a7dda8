#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>

#include <vector>

class Transform;

namespace Vantu::Frontline {

class FrontLine;
class FrontUnit;
class FrontPoint;

/// Tuning of a front point.
struct FrontPointSettings {
    float Radius = 0.25f;
    float StabilisateSpeed = 0.5f;
    float TargetDot = 0.55f;
};

/// A point of a front outline that scenes may carry: it remembers where it
/// started; the steps that would move it along its neighbours and away from
/// units are kept for scene tools, and the battle drives none of them.
///
/// Serialized fields: "LeftPoint", "RightPoint" (neighbouring FrontPoints).
class FrontPoint : public Behaviour {
public:
    /// What a point knows of its neighbours and the units near it.
    class FrontPointData {
    public:
        float Angle() const { return _angle; }
        const Vector3& RightNormal() const { return _rightNormal; }
        const Vector3& LeftNormal() const { return _leftNormal; }
        const Vector3& CenterPoint() const { return _centerPoint; }
        const std::vector<Ref<FrontUnit>>& UnitsInRadius() const { return _unitsInRadius; }
        bool HasEnemies() const { return _hasEnemies; }

        /// The centre between the neighbours, then the angle and the normals.
        void UpdateData(FrontPoint* point, FrontLine* frontLine);
        /// Does nothing: no list of units near the point is kept.
        void UpdateUnitsInRadius(FrontLine* frontLine);

    private:
        friend class FrontPoint;
        void UpdateAngle();
        void UpdateNormals();

        float _angle = 0.0f;
        Vector3 _rightNormal;
        Vector3 _leftNormal;
        Vector3 _centerPoint;
        std::vector<Ref<FrontUnit>> _unitsInRadius;
        bool _hasEnemies = false;
        FrontPoint* _owner = nullptr;
    };

    FrontPointData Data;
    Vector3 LastPointPosition;
    Vector3 LastPointVelocity;
    Ref<FrontPoint> LeftPoint;
    Ref<FrontPoint> RightPoint;

    const FrontPointSettings& Settings() const { return _settings; }
    Vector3 Position() const;
    Transform* GetTransform() const;
    void Setup(FrontLine* frontLine, const FrontPointSettings& settings);
    /// Towards the centre between the neighbours when the outline is too sharp.
    void MoveToMiddle(float deltaTime);
    /// Away from the units near the point.
    void MoveByUnits();

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "FrontPoint"; }

protected:
    void Start() override;

private:
    FrontPointSettings _settings;
    Ref<FrontLine> _frontLine;
    float _stabilisateSpeedMultiplier = 0.0f;
};

}  // namespace Vantu::Frontline
