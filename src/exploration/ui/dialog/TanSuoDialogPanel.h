#pragma once
// The exploration dialog panel (1020): plays a dialog script and calls back when it closes, also
// when the player skips it. The screen comes with its own issue; until then this is the least its
// openers call.

#include <functional>
#include <string>

#include "framework/ui/BasePanel.h"

namespace Veyrun {

class TanSuoDialogPanel : public BasePanel {
 public:
  // Plays `talks`; `cb` (may be empty) runs when the panel closes.
  virtual void Create(std::string talks, std::function<void()> cb);
};

}  // namespace Veyrun
