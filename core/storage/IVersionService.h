#pragma once

namespace Vantu {

/// Brings a save of an older layout up to the current one.
class IVersionService {
public:
    virtual ~IVersionService() = default;
    /// Runs the version check and, when the save is older, its migration.
    virtual void CheckUpdates() = 0;
};

}  // namespace Vantu
