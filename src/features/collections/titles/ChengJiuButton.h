#pragma once
// A button that other screens carry to open one achievement group, with the group's red dot
// (shown while a record of the group is claimable). The records are taken when the button
// starts; their values stay live and every 1085 redraws the dot.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class ChengJiuVo;

class ChengJiuButton : public Engine::Behaviour {
 public:
  int32_t groupId = 0;                       // authored
  Engine::Ref<Engine::GameObject> redpoint;  // authored: the child "redpoint"
  std::vector<std::shared_ptr<ChengJiuVo>> voList;

  void Start() override;
  void OnDestroy() override;
  void UpdateRedpoint(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
