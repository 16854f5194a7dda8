#pragma once
#include "entities/mortal/Interactable.h"

namespace Vantu::Entities {

/// A zone no character survives: whoever touches it, of any side, dies at once.
class DieZone : public Interactable {
public:
    void OnInteractionWithCharacter(Character* character) override;
};

}  // namespace Vantu::Entities
