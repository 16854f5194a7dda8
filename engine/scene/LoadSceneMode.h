#pragma once

/// How a scene load treats the scenes already loaded: Single unloads them
/// first (objects marked don't-destroy-on-load stay), Additive keeps them.
enum class LoadSceneMode { Single, Additive };
