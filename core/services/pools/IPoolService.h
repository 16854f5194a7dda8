#pragma once

namespace Vantu {

/// The object pools: typed pools of templates that come and go in play.
/// Only the start-up's part is declared yet; taking and returning copies
/// arrives with the pools themselves.
class IPoolService {
public:
    virtual ~IPoolService() = default;
    /// Fills every pool that is not filled yet; with `loadAsync` the templates
    /// are preloaded over several frames and `PoolsLoadProgress` rises to 1.
    virtual void UpdatePools(bool loadAsync) = 0;
    virtual float PoolsLoadProgress() const = 0;
};

}  // namespace Vantu
