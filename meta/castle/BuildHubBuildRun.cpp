// The build run of a castle hub: the shown progress rising to the target.

#include "meta/castle/BuildHub.h"

#include <engine/loop/Time.h>

#include <algorithm>

namespace Vantu::BuildingMeta {
namespace {

// A quarter of the castle a second.
constexpr float BUILD_SPEED = 0.25f;
// Even the smallest build shows for a few frames.
constexpr int MIN_FRAMES = 3;

}  // namespace

// STAND-IN: part building animation
Routine BuildHub::StartBuild(float current, float next) {
    _previousProgress = current;
    _nextProgress = next;
    const float maxStep = std::max(next - current, 0.0f) / static_cast<float>(MIN_FRAMES);
    float shown = current;
    while (shown < next) {
        co_await NextFrame{};
        shown = std::min(shown + std::min(BUILD_SPEED * Time::deltaTime(), maxStep), next);
        UpdateProgressionInMenu(shown, true);
    }
    UpdateProgressionInMenu(next, true);
}

}  // namespace Vantu::BuildingMeta
