#pragma once
#include <string>

namespace Vantu {

class VEventBase;

/// The events registry as the rest of the game sees it (`Services::Events()`).
class IEventsService {
public:
    virtual ~IEventsService() = default;
    /// The registered event of that name, or null when there is none.
    virtual VEventBase* GetEventByName(const std::string& name) = 0;
};

}  // namespace Vantu
