#pragma once
// The exploration self-talk's pause: result screens of battles (an earlier layer than the
// exploration) set it when they wake; the self-talk box collects no new lines while it is set
// and clears it once a battle-win screen closes.

namespace Veyrun {

struct SelfTalkPause {
  static inline bool pause = false;
};

}  // namespace Veyrun
