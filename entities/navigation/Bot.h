#pragma once
#include "entities/navigation/NavigationAgentBase.h"

namespace Vantu::Entities {

/// A navigation agent that reports its arrivals in the debug log.
class Bot : public NavigationAgentBase {
protected:
    void Start() override;

private:
    void ReportArrival();
};

}  // namespace Vantu::Entities
