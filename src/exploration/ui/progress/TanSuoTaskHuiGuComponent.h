#pragma once
// The review tab of the task list panel: the finished tasks' stories of one map at a time.

#include <cstdint>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun {

class TanSuoTaskHuiGuComponent : public Engine::Behaviour {
 public:
  // The tab's subtree, placed by the task list panel under its review group.
  static Prefab::Node Describe();
  // Shows the review of that map.
  void Create(int32_t mapId);
};

}  // namespace Veyrun
