#pragma once
#include <typeindex>

class Component;

namespace Vantu {

/// Anything tweens can run on. Every implementer is a component; it answers
/// the first component of a kind on its own scene object, of which the first
/// behaviour becomes the host of its tweens.
class ITweenable {
public:
    virtual ~ITweenable() = default;
    virtual Component* GetComponent(std::type_index type) = 0;
};

}  // namespace Vantu
