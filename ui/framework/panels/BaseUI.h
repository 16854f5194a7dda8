#pragma once
#include <engine/core/Behaviour.h>

namespace Vantu::UI {

/// Base of every panel of the UI: showing, hiding and the show/hide motions
/// come with the panel framework. Empty for now.
class BaseUI : public Behaviour {};

}  // namespace Vantu::UI
