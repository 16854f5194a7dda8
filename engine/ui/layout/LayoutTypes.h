#pragma once

/// Registers the layout components for scenes and templates. Idempotent.
void RegisterUILayoutTypes();
