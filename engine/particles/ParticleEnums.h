#pragma once
#include <engine/serialization/FieldVisitor.h>

#include <utility>

/// Where particles live once emitted: moving with their system's object
/// (Local) or left where they were born (World).
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };

/// What Stop does to particles already emitted.
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

/// What happens to the object once its system has stopped and its last particle died.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2 };

/// The volume particles are born in; Hemisphere and Cone open towards the object's +z.
enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 1, Cone = 2, Box = 3, Circle = 4 };

/// How a particle is drawn.
enum class ParticleSystemRenderMode { Billboard = 0 };

template <> struct EnumNames<ParticleSystemSimulationSpace> {
    static constexpr std::pair<ParticleSystemSimulationSpace, const char*> entries[] = {
        {ParticleSystemSimulationSpace::Local, "Local"},
        {ParticleSystemSimulationSpace::World, "World"},
    };
};

template <> struct EnumNames<ParticleSystemStopBehavior> {
    static constexpr std::pair<ParticleSystemStopBehavior, const char*> entries[] = {
        {ParticleSystemStopBehavior::StopEmittingAndClear, "StopEmittingAndClear"},
        {ParticleSystemStopBehavior::StopEmitting, "StopEmitting"},
    };
};

template <> struct EnumNames<ParticleSystemStopAction> {
    static constexpr std::pair<ParticleSystemStopAction, const char*> entries[] = {
        {ParticleSystemStopAction::None, "None"},
        {ParticleSystemStopAction::Disable, "Disable"},
        {ParticleSystemStopAction::Destroy, "Destroy"},
    };
};

template <> struct EnumNames<ParticleSystemShapeType> {
    static constexpr std::pair<ParticleSystemShapeType, const char*> entries[] = {
        {ParticleSystemShapeType::Sphere, "Sphere"},       {ParticleSystemShapeType::Hemisphere, "Hemisphere"},
        {ParticleSystemShapeType::Cone, "Cone"},           {ParticleSystemShapeType::Box, "Box"},
        {ParticleSystemShapeType::Circle, "Circle"},
    };
};

template <> struct EnumNames<ParticleSystemRenderMode> {
    static constexpr std::pair<ParticleSystemRenderMode, const char*> entries[] = {
        {ParticleSystemRenderMode::Billboard, "Billboard"},
    };
};
