#pragma once

namespace Vantu::Remote {

/// Registers the remote configuration's assets, records and the service
/// component (and the settings asset type its stats versions name). Idempotent.
void RegisterRemoteTypes();

}  // namespace Vantu::Remote
