/*
 * Adds the button type to the serialized fields inherited from PanelButton.
 */
#include "ui/framework/tabs/LeaderboardPanelButton.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(LeaderboardPanelButton, PanelButton, _buttonType)

}  // namespace Vantu::UI
