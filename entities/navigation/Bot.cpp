/*
 * Writes the agent's name and its target position, to two decimals, to the debug log whenever
 * OnGotPosition is raised.
 */
#include "entities/navigation/Bot.h"

#include "core/util/Debug.h"

#include <engine/text/Format.h>

namespace Vantu::Entities {

void Bot::Start() { OnGotPosition += HANDLER(this, Bot::ReportArrival); }

void Bot::ReportArrival() {
    const Vector3& p = targetPosition();
    Debug::Log(Format("{0} got Position {1}", name(), Format("({0:0.00}, {1:0.00}, {2:0.00})", p.x, p.y, p.z)));
}

}  // namespace Vantu::Entities
