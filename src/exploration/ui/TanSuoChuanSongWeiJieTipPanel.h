#pragma once
// The portal's "not yet" tip (421): the conditions a portal task still asks for. The screen comes
// with its own issue; until then this is the least its openers call.

#include <memory>
#include <vector>

#include "framework/ui/BasePanel.h"

namespace Veyrun {

struct StaticTanSuoTaskCondition;
struct StaticTanSuoTaskVo;

class TanSuoChuanSongWeiJieTipPanel : public BasePanel {
 public:
  // The task row and the conditions to show, in the row's order.
  virtual void Create(std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo,
                      std::vector<StaticTanSuoTaskCondition> conditions);
};

}  // namespace Veyrun
