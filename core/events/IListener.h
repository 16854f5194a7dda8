#pragma once

namespace Vantu {

/// A listener asset: the events service calls Subscribe once when it starts.
class IListener {
public:
    virtual ~IListener() = default;
    virtual void Subscribe() = 0;
};

}  // namespace Vantu
