/*
 * Hands the frame rate field to the application in Awake and nowhere else.
 */
#include "core/util/TargetFramerate.h"

#include <engine/platform/Application.h>
#include <engine/serialization/FieldVisitor.h>

VANTU_DEFINE_FIELDS(TargetFramerate, Behaviour, _frameRate)

void TargetFramerate::Awake() { Application::SetTargetFrameRate(_frameRate); }
