#pragma once
// A journey camera as a scene holds it: a rig root with the start viewpoint
// at z -10, four route viewpoints 10 apart along z (each 10 up, the last
// turned 90 degrees about y) and the camera beside them at the origin, so
// that moving the camera leaves the viewpoints where they are.
#include "battle/flow/JourneyModeCamera.h"

#include "tests/support/TemplateText.h"

#include <engine/core/Transform.h>

#include <string>

namespace FlowTests {

inline Vantu::Flow::JourneyModeCamera* MakeJourneyCameraRig(float transitionTime) {
    std::string steps;
    std::string children = R"({"name": "Start", "position": [0, 10, -10], "components": [{"type": "JourneyCameraStep"}]})";
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Step" + std::to_string(i);
        steps += std::string(i > 0 ? ", " : "") + R"({"ref": ")" + name + R"(", "type": "JourneyCameraStep"})";
        children += R"(, {"name": ")" + name + R"(", "position": [0, 10, )" + std::to_string(i * 10) +
                    R"(], "rotation": [0, )" + (i == 3 ? "90" : "0") + R"(, 0], "components": [{"type": "JourneyCameraStep"}]})";
    }
    children += R"(, {"name": "Camera", "components": [{"type": "JourneyModeCamera", "_transitionTime": )" +
                std::to_string(transitionTime) +
                R"(, "_startCameraStep": {"ref": "Start", "type": "JourneyCameraStep"}, "_cameraSteps": [)" + steps +
                "]}]}";
    auto* rig = TestSupport::FromTemplateText<Transform>(R"({"name": "Rig", "children": [)" + children + "]}", "Rig");
    return rig != nullptr ? rig->Find("Camera")->GetComponent<Vantu::Flow::JourneyModeCamera>() : nullptr;
}

}  // namespace FlowTests
