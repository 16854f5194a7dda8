#pragma once

class IPublisherSdk;

/// Holds the SDK implementation the platform chose: the local one unless a
/// test or the app installs another. Never owns what it is given.
class PublisherSdk {
public:
    /// The installed SDK; the local implementation when none was installed.
    static IPublisherSdk& Instance();
    static void SetInstance(IPublisherSdk* sdk);
};
