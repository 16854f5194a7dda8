#pragma once

/// Registers the animation module for scenes: the Animator, Animation and
/// PlayableDirector components. Idempotent.
void RegisterEngineAnimationTypes();
