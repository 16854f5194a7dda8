#pragma once

namespace Vantu {

/// Whether the phone's storage is full.
class IPhoneStorage {
public:
    virtual ~IPhoneStorage() = default;
    virtual bool IsDiskFull() const = 0;
};

}  // namespace Vantu
