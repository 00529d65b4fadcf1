#pragma once
// The full-screen story panel (25): an NPC's story, or the story of the task it gives. The screen
// comes with its own issue; until then this is the least its openers call.

#include <memory>

#include "framework/ui/BasePanel.h"

namespace Veyrun {

class TanSuoTaskVo;
struct StaticTanSuoNPCVo;
struct StaticTanSuoTaskVo;

class TanSuoFullStoryPanel : public BasePanel {
 public:
  // The NPC's own story when no task row is given; `tanSuoTaskVo` is null for a task not held.
  virtual void Create(std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo,
                      std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo = nullptr,
                      std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo = nullptr);
};

}  // namespace Veyrun
