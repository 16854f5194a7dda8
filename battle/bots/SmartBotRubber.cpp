/*
 * Reports the switch as on for the remote value 1 alone; a value that is not read stays 0, meaning
 * off.
 */
#include "battle/bots/SmartBotRubber.h"

#include "core/config/remote/WithRemoteVariables.h"

namespace Vantu::SmartBot {

bool SmartBotRubber::Enabled() const {
    int selection = 0;
    Remote::WithRemoteVariables([&](Remote::RemoteVariables& variables) {
        selection = variables.GetIntValue(Remote::RemoteVariables::RemoteIntValue::SmartSelection, 0);
    });
    return selection == 1;
}

}  // namespace Vantu::SmartBot
