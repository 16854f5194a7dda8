#pragma once
#include <engine/core/GameObject.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/RectTransform.h>

#include <gtest/gtest.h>

#include "tests/support/WorldTest.h"
#include "ui/particles/ParticleSystemUI.h"

#include <string>

namespace ParticleTests {

using Vantu::VFX::ParticleSystemUI;

/// A canvas to put particle systems on. Systems are seeded, so every run
/// draws the same numbers.
class ParticleFixture : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas = GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
    }

    ParticleSystemUI* MakeSystem(const std::string& name = "Particles", Vector2 size = {100.0f, 100.0f}) {
        GameObject* go = GameObject::Create<RectTransform>(name, canvas->transform());
        static_cast<RectTransform*>(go->transform())->SetSizeDelta(size);
        auto* system = go->AddComponent<ParticleSystemUI>();
        system->Main.AutoRandomSeed = false;
        system->Main.RandomSeed = 7;
        return system;
    }

    /// A system that emits only what a test asks for: no rate, no shape
    /// offsets, long-lived particles and room for many.
    ParticleSystemUI* MakeQuietSystem(const std::string& name = "Particles") {
        ParticleSystemUI* system = MakeSystem(name);
        system->Emission.Rate = 0.0f;
        system->Shape.Enabled = false;
        system->Main.StartLifetime = 100.0f;
        system->Main.MaxParticles = 1000;
        return system;
    }

    static int Count(const ParticleSystemUI* system) { return static_cast<int>(system->Particles().size()); }

    Canvas* canvas = nullptr;
};

}  // namespace ParticleTests
