#pragma once

/// The tutorials as the rest of the game reaches them (`Services::Tutorial()`).
// STAND-IN: tutorial service
class ITutorialService {
public:
    virtual ~ITutorialService() = default;
};
