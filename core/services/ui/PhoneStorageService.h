#pragma once
#include "core/services/ui/IPhoneStorage.h"

#include <engine/core/Behaviour.h>

namespace Vantu {

/// Answers whether the phone's storage is full: never, whatever the device
/// says (the save storage checks free space on its own).
class PhoneStorageService : public Behaviour, public IPhoneStorage {
public:
    static IPhoneStorage* Instance();

    bool IsDiskFull() const override { return false; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GameStarted(bool initial);
};

}  // namespace Vantu
