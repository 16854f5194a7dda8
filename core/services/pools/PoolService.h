#pragma once
#include "core/services/pools/IPoolService.h"

#include <engine/core/Behaviour.h>

namespace Vantu {

/// The pool service as start-up sees it. The pools themselves (templates
/// from "Poolable/", taking and returning copies) are not built yet, so
/// there is nothing to preload and the progress is full one frame after
/// `UpdatePools` is asked for.
class PoolService : public Behaviour, public IPoolService {
public:
    static IPoolService* Instance();

    void UpdatePools(bool loadAsync) override;
    float PoolsLoadProgress() const override { return _progress; }

protected:
    void Awake() override;

private:
    Routine Preload();

    float _progress = 0.0f;
};

}  // namespace Vantu
