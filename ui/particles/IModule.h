#pragma once

namespace Vantu::VFX {

class ParticleSystemUI;
struct ParticleUI;

/// A per-particle stage of a ParticleSystemUI's step: the system applies the
/// enabled ones to every particle, in their slot order.
class IModule {
public:
    virtual ~IModule() = default;
    virtual bool IsEnabled() const = 0;
    /// Changes the particle in place.
    virtual void Apply(ParticleSystemUI& context, ParticleUI& particle) = 0;

protected:
    IModule() = default;
    IModule(const IModule&) = default;
    IModule& operator=(const IModule&) = default;
};

}  // namespace Vantu::VFX
