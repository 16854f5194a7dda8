#pragma once

/// The names of the physics layers as the scenes and data/project.json
/// spell them. Code turns them into numbers through LayerMask::NameToLayer
/// or LayerMask::GetMask; spelling a layer anywhere else risks a silent -1.
/// "Ingore Raycast" keeps the spelling the scenes use.
struct GameObjectLayers {
    static constexpr const char* Default = "Default";
    static constexpr const char* TransparentFX = "TransparentFX";
    static constexpr const char* IngoreRaycast = "Ingore Raycast";
    static constexpr const char* Water = "Water";
    static constexpr const char* UI = "UI";
    static constexpr const char* PostProcessing = "Post Processing";
    static constexpr const char* Ground = "Ground";
    static constexpr const char* MortalEntity = "MortalEntity";
    static constexpr const char* Tower = "Tower";
    static constexpr const char* GroundUnit = "GroundUnit";
    static constexpr const char* AirUnit = "AirUnit";
    static constexpr const char* RagdollBone = "RagdollBone";
    static constexpr const char* GroundUnitObstacle = "GroundUnitObstacle";
    static constexpr const char* AirUnitObstacle = "AirUnitObstacle";

    GameObjectLayers() = delete;
};
