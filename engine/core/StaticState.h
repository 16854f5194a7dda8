#pragma once
#include <functional>

/// The one registry of resets for mutable statics of engine and game.
/// Every manager, hub, service `Instance` and cache registers how to put its
/// statics back to their initial values; tearing down a world runs the resets
/// in reverse order of registration, so no test sees an earlier test's state.
/// A static value is held in a `StaticSlot` (StaticSlot.h), which registers
/// itself here once.
class StaticState {
public:
    /// Registers a reset that is not a slot's (the logger's and the debug
    /// hooks', registered before everything else so that they run last).
    /// Registering the same name again replaces the earlier reset in place (it
    /// keeps its position).
    static void Register(const char* name, std::function<void()> reset);
    /// Appends a reset without looking for its name: for a registration made
    /// exactly once, as `StaticSlot` does at its first use.
    static void Add(const char* name, std::function<void()> reset);
    /// Runs every reset, newest first. Resets registered while this runs are kept
    /// for the next call.
    static void ResetAll();
    static bool IsRegistered(const char* name);
    static int count();
};
