#pragma once
#include "core/config/remote/IRemoteService.h"

#include <engine/core/Behaviour.h>

#include <memory>

namespace Vantu {

/// Remote configuration as start-up sees it: ready once the publisher SDK
/// reports itself initialised. Until the remote configuration is built, its
/// single values are the SDK record's initial values.
class RemoteService : public Behaviour, public IRemoteService {
public:
    RemoteService();
    ~RemoteService() override;

    static IRemoteService* Instance();

    bool Inited() const override;
    Remote::RemoteVariables* GetRemoteVariables() override;
    /// Replaces the reader of single values (the remote configuration's own
    /// reader, or a test's).
    void SetRemoteVariables(std::unique_ptr<Remote::RemoteVariables> variables);

protected:
    void Awake() override;

private:
    std::unique_ptr<Remote::RemoteVariables> _variables;
};

}  // namespace Vantu
