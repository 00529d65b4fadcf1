#pragma once
// What the contest hub asks of the peak bracket screen (275): show this season's bracket, or the
// last season's with `ifLog`. The bracket screen derives it; until it does, the screen opened at
// that id is configured with nothing.

#include "framework/ui/BasePanel.h"

namespace Veyrun {

class WeiMianZhanDianFengPanelBase : public BasePanel {
 public:
  virtual void Create(bool ifLog) = 0;
};

}  // namespace Veyrun
