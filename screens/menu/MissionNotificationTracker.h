#pragma once
#include "ui/framework/tabs/NotificationTracker.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class Text;

namespace Vantu::UI {

/// The season badge: a counter of the missions ready to be claimed.
class MissionNotificationTracker : public NotificationTracker {
public:
    void UpdateState() override;
    /// Among the first three missions of the active chapter not yet
    /// rewarded, the ones passed.
    static int GetCompletedMissionsCount();

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "MissionNotificationTracker"; }

private:
    Ref<::Text> _countText;
};

}  // namespace Vantu::UI
