#include "core/util/ParticleHandler.h"

#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>

#include <gtest/gtest.h>

namespace {

// A handler with its three particles as children, cast for 0.5 s then
// looping for 1 s; built inactive so each test decides when it first casts.
class ParticleHandlerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        _root = GameObject::Create("Effect");
        _root->SetActive(false);
        _cast = GameObject::Create("Cast", _root->transform());
        _loop = GameObject::Create("Loop", _root->transform());
        _end = GameObject::Create("End", _root->transform());
        _loop->SetActive(false);
        _handler = _root->AddComponent<ParticleHandler>();
        _handler->castParticle = _cast;
        _handler->castFXDuration = 0.5f;
        _handler->loopingParticle = _loop;
        _handler->loopDuration = 1.0f;
        _handler->endParticle = _end;
    }

    struct Phase {
        bool cast, loop, end;
    };
    void ExpectPhase(Phase expected) const {
        EXPECT_EQ(_cast->activeSelf(), expected.cast);
        EXPECT_EQ(_loop->activeSelf(), expected.loop);
        EXPECT_EQ(_end->activeSelf(), expected.end);
    }

    static constexpr Phase CASTING{true, false, false};
    static constexpr Phase LOOPING{true, true, false};
    static constexpr Phase ENDED{false, false, true};

    GameObject* _root = nullptr;
    GameObject* _cast = nullptr;
    GameObject* _loop = nullptr;
    GameObject* _end = nullptr;
    ParticleHandler* _handler = nullptr;
};

TEST_F(ParticleHandlerTest, EnablingRunsCastThenLoopThenEnd) {
    _root->SetActive(true);
    ExpectPhase(CASTING);
    World::StepSeconds(0.4f);
    ExpectPhase(CASTING);
    World::StepSeconds(0.2f);
    ExpectPhase(LOOPING);
    World::StepSeconds(0.8f);
    ExpectPhase(LOOPING);
    World::StepSeconds(0.3f);
    ExpectPhase(ENDED);
    World::StepSeconds(2.0f);
    ExpectPhase(ENDED);
}

TEST_F(ParticleHandlerTest, EnablingAgainMidSequenceStartsOverFromTheCast) {
    _root->SetActive(true);
    World::StepSeconds(1.0f);  // looping, half a second before the end
    _root->SetActive(false);
    _root->SetActive(true);
    EXPECT_TRUE(_cast->activeSelf());
    EXPECT_FALSE(_end->activeSelf());
    // The old sequence would have ended here; the new one still runs its full course.
    World::StepSeconds(0.7f);
    ExpectPhase(LOOPING);
    World::StepSeconds(1.0f);
    ExpectPhase(ENDED);
}

TEST_F(ParticleHandlerTest, CastRestartsARunningSequence) {
    _root->SetActive(true);
    World::StepSeconds(1.6f);
    ExpectPhase(ENDED);
    _handler->Cast();
    EXPECT_TRUE(_cast->activeSelf());
    EXPECT_FALSE(_end->activeSelf());
    World::StepSeconds(1.0f);
    _handler->Cast();  // a recast while looping: the old end must not fire
    World::StepSeconds(1.2f);
    ExpectPhase(LOOPING);
    World::StepSeconds(0.4f);
    ExpectPhase(ENDED);
}

TEST_F(ParticleHandlerTest, MissingParticlesAreSkipped) {
    _handler->castParticle = nullptr;
    _handler->loopingParticle = nullptr;
    _root->SetActive(true);
    World::StepSeconds(1.6f);
    EXPECT_TRUE(_end->activeSelf());
}

}  // namespace
