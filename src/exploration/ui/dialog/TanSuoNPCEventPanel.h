#pragma once
// The NPC event panel (1019): the card of an NPC and the task it gives. The screen comes with its
// own issue; until then this is the least its openers call.

#include <memory>

#include "framework/ui/BasePanel.h"

namespace Veyrun {

class TanSuoTaskVo;
struct StaticTanSuoNPCVo;
struct StaticTanSuoTaskVo;

class TanSuoNPCEventPanel : public BasePanel {
 public:
  // The NPC with the task it presents; `tanSuoTaskVo` is null for a task not held.
  virtual void Create(std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo,
                      std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo,
                      std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo);
};

}  // namespace Veyrun
