#include "core/app/FrontLine.h"

#include <engine/core/StaticState.h>

namespace Vantu {

namespace {
IFrontLine* g_instance = nullptr;
}  // namespace

IFrontLine* FrontLine::Instance() { return g_instance; }

void FrontLine::SetInstance(IFrontLine* frontLine) {
    g_instance = frontLine;
    StaticState::Register("FrontLine", [] { g_instance = nullptr; });
}

void FrontLine::ClearInstance(IFrontLine* frontLine) {
    if (g_instance == frontLine) g_instance = nullptr;
}

}  // namespace Vantu
