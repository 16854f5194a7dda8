#pragma once

namespace Vantu {

/// The castle saves' bookkeeping that storage itself needs: which castle is
/// the current one, and starting the next. A new castle starts its location
/// over, so the level, statistic and bot records are reset with it. The
/// castles manager answers through these; storage code asks them directly.
class CastleSaves {
public:
    /// The index of the current castle; creates the first save when none exists.
    static int CurrentIndex();
    static void CreateNext();
    static void Create(int dataIndex);
};

}  // namespace Vantu
