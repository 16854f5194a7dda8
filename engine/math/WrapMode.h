#pragma once

/// How a curve or clip continues past its end. Once, Clamp, ClampForever and
/// Default all hold the end value; Loop starts over; PingPong runs back.
enum class WrapMode {
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};
