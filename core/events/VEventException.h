#pragma once
#include <stdexcept>
#include <string>

namespace Vantu {

/// A programming fault in the use of an event object (a handler subscribed
/// twice). Nothing catches it: it stops whoever made the mistake.
class VEventException : public std::logic_error {
public:
    explicit VEventException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Vantu
