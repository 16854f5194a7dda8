#pragma once

namespace Vantu::Entities {

/// What hosts a training dummy (the bomb obstacle): told when its dummy dies.
class IDummyHost {
public:
    virtual ~IDummyHost() = default;
    virtual void DummyDied() = 0;
};

}  // namespace Vantu::Entities
