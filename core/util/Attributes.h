#pragma once

// Editor markers. They carry what the inspector needs to know about a field
// and change nothing at run time; code places them beside the field they
// mark (a constant named after it), so the mark travels with the source.

namespace Vantu::Attributes {

/// Marks a field the inspector keeps editable (`Active`) or locks while the
/// game plays: the navigation bake mask of the game config and the target
/// frame rate.
struct ActiveInPlayModeAttribute {
    bool Active = false;
    constexpr explicit ActiveInPlayModeAttribute(bool active) : Active(active) {}
};

}  // namespace Vantu::Attributes

/// Marks the mission-type field of the season's mission data, so the
/// inspector offers the mission types as a list.
struct MissionTypeAttribute {};
