#pragma once

namespace Vantu::Frontline {

/// The rates of the territory step, read from the front line's config at
/// every step (a remote version may replace it during a run), each held to
/// its minimum; the defaults when the config is absent.
struct TerritorySpeeds {
    static constexpr float MIN_UNITS_WEIGHT_SPEED = 1.0f;
    static constexpr float MIN_AREA_WEIGHT_SPEED = 1.0f;
    static constexpr float MIN_COLD_SPEED = 0.1f;

    /// Weight per second a cluster adds to (or takes from) a point at full influence.
    float UnitsWeightSpeed = 1.0f;
    /// Weight per second the area spreading moves.
    float AreaWeightSpeed = 1.0f;
    /// Warmth lost per second.
    float ColdSpeed = 0.1f;

    static TerritorySpeeds Read();
};

}  // namespace Vantu::Frontline
