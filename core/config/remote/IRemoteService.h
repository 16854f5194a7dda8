#pragma once

namespace Vantu {

namespace Remote { class RemoteVariables; }

/// Remote configuration: ready once the publisher SDK has delivered its game
/// configuration; hands out the single remote values.
class IRemoteService {
public:
    virtual ~IRemoteService() = default;
    virtual bool Inited() const = 0;
    virtual Remote::RemoteVariables* GetRemoteVariables() = 0;
};

}  // namespace Vantu
