#pragma once

/// The tutorials as the rest of the game reaches them (`Services::Tutorial()`).
/// The tutorial service itself comes with the tutorials.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;
};
