#include "entities/framework/MortalEntityPart.h"

#include "entities/mortal/MortalEntity.h"

namespace Vantu::Entities {

void MortalEntityPart::Init(MortalEntity* mortalEntity) { _mortalEntity = mortalEntity; }

}  // namespace Vantu::Entities
