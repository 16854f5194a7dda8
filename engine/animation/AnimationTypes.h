#pragma once

/// Registers the animation module for scenes: the Animator, Animation and
/// PlayableDirector components and the controller assets. Idempotent.
void RegisterEngineAnimationTypes();
