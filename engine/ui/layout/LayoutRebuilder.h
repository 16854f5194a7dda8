#pragma once
#include <engine/core/Object.h>

class LayoutGroup;
class RectTransform;

/// Keeps the layout of the UI up to date.
///
/// Anything that changes a layout input (a layout group's or element's
/// settings, a text's content, a group's children, a fitted rectangle's
/// size) marks its rectangle for rebuild. The mark climbs to the topmost
/// enabled layout group above it, so one pass lays out the whole nested
/// block. Marked roots are kept by instance id and rebuilt once per frame in
/// the frame's Layout phase, shallowest first (then by id), so every run
/// lays out in the same order. The phase also notices layout groups whose
/// set of active children changed since the last frame.
///
/// A pass over a rectangle runs four walks: the horizontal inputs bottom-up,
/// the horizontal controllers top-down (self controllers such as
/// ContentSizeFitter before groups on the same object), then the vertical
/// inputs and controllers the same way. A walk enters a child only when the
/// parent carries active layout components; a nested block under a plain
/// object is its own root.
///
/// Rectangles changed by a pass mark nothing for that same pass; marks that
/// lead to another root are rebuilt after it.
class LayoutRebuilder {
public:
    /// Marks the layout that `rect` belongs to. A rectangle with no layout
    /// controller on it or around it is ignored; so is null.
    static void MarkLayoutForRebuild(RectTransform* rect);
    /// Runs the whole pass over `rect` and what it controls, now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);

    /// Rebuilds every marked layout now (what the Layout phase runs).
    static void RebuildDirtyLayouts();
    /// Roots waiting for the next Layout phase (tests and diagnostics).
    static int pendingCount();
    static bool IsPending(const RectTransform* rect);

    /// Puts the Layout-phase system in the world and the layout hooks on
    /// RectTransform. Idempotent; every layout component calls it when
    /// enabled, as a world reset drops systems.
    static void EnsureInstalled();

    /// Layout groups announce themselves while enabled so the phase can
    /// watch their children.
    static void RegisterGroup(LayoutGroup* group);
    static void UnregisterGroup(LayoutGroup* group);
};
