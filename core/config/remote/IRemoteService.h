#pragma once

namespace Vantu {

namespace Remote { class RemoteVariables; }

/// Remote configuration: ready once the config version is known; hands out
/// the version in force and the reader of single remote values.
class IRemoteService {
public:
    virtual ~IRemoteService() = default;
    /// False until the remote config version is known.
    virtual bool Inited() const = 0;
    /// The remote config version in force.
    virtual int RemoteConfigVersion() const = 0;
    /// The reader of single remote values (null before the service has started).
    virtual Remote::RemoteVariables* RemoteVariables() = 0;

    /// Same as RemoteVariables(), for callers that read better with a verb.
    Remote::RemoteVariables* GetRemoteVariables() { return RemoteVariables(); }
};

}  // namespace Vantu
