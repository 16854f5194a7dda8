/*
 * Keeps one front line pointer in a named static slot; clearing compares first, so a replaced
 * object cannot erase its successor.
 */
#include "core/app/FrontLine.h"

#include <engine/core/StaticSlot.h>

namespace Vantu {

namespace {
StaticSlot<IFrontLine*> g_instance("FrontLine", nullptr);
}  // namespace

IFrontLine* FrontLine::Instance() { return *g_instance; }

void FrontLine::SetInstance(IFrontLine* frontLine) {
    g_instance = frontLine;
}

void FrontLine::ClearInstance(IFrontLine* frontLine) {
    if (*g_instance == frontLine) g_instance = nullptr;
}

}  // namespace Vantu
