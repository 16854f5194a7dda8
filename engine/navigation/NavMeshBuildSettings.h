#pragma once
#include <string>

/// One agent kind as the navigation module bakes for it: the kinds of
/// data/project.json ("navigationAgents"), id 0 first. A query or surface
/// names its kind by `agentTypeID`.
struct NavMeshBuildSettings {
    int agentTypeID = -1;
    std::string name;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    /// Degrees.
    float agentSlope = 45.0f;
};
