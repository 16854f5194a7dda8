#pragma once
#include "core/config/Config.h"
#include <engine/math/AnimationCurve.h>
#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldVisitor.h>

class Material;

/// How the front line between the armies moves and how the battle camera
/// follows it. Read by the front line and the battle camera.
class FrontLineConfig : public Vantu::Configs::Config {
public:
    AnimationCurve TowersAreaCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    /// At least 1.
    float UnitsWeightSpeed = 1.0f;
    /// At least 1.
    float AreaWeightSpeed = 1.0f;
    /// At least 0.1.
    float ColdSpeed = 0.1f;
    /// At least 0.1.
    float CameraFollowSmoothSpeed = 1.0f;
    /// At least 0.
    float CameraDeadZoneTop = 5.0f;
    /// At least 0.
    float CameraDeadZoneBottom = 5.0f;
    AssetRef<Material> BonusLineMaterial;

    VANTU_FIELDS(Vantu::Configs::Config, TowersAreaCurve, UnitsWeightSpeed, AreaWeightSpeed, ColdSpeed,
                 CameraFollowSmoothSpeed, CameraDeadZoneTop, CameraDeadZoneBottom, BonusLineMaterial)
};
