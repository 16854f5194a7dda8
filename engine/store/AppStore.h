#pragma once

class IAppStore;

/// Holds the store the platform chose: the local one unless a test or the app
/// installs another. Never owns what it is given.
class AppStore {
public:
    /// The installed store; the local implementation when none was installed.
    static IAppStore& Instance();
    static void SetInstance(IAppStore* store);
};
