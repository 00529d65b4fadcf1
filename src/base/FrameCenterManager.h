#pragma once
// Per-frame hooks, each bound to an owner object; a hook stops and is swept once its owner is
// gone. One dispatcher runs every rendered frame, one every fixed step, one after every frame.
// An operation can be hooked once per dispatcher, whatever the owner. Main thread only.

#include <vector>

#include "base/BoundCallback.h"
#include "platform/engine/objects/Object.h"

namespace Veyrun {

struct FrameCenterVo {
  FrameAction action;  // empty once removed, until swept
  Engine::Ref<Engine::Object> obj;
};

class FrameCenterManager {
 public:
  FrameCenterManager() = default;
  FrameCenterManager(const FrameCenterManager&) = delete;
  FrameCenterManager& operator=(const FrameCenterManager&) = delete;
  ~FrameCenterManager();

  static FrameCenterManager* instance;
  static FrameCenterManager* fixInstance;
  static FrameCenterManager* lateInstance;

  void AddListener(Engine::Object* obj, const FrameAction& action);
  void RemoveListener(Engine::Object* obj, const FrameAction& action);
  void Update();

  size_t Count() const noexcept { return list.size(); }

 private:
  std::vector<FrameCenterVo> list;
};

}  // namespace Veyrun
