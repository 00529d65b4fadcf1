#pragma once
// The hell boss defeat notice (panel 142): the boss of a hell map has fallen; the player closes it.

#include <memory>

#include "exploration/world/events/ITanSuoDiYuBossDefeatPanel.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

struct StaticTanSuoMapVo;

class TanSuoDiYuBossDefeatPanel : public BasePanel, public ITanSuoDiYuBossDefeatPanel {
 public:
  static constexpr const char* kDescHead = "你净化了";
  static constexpr const char* kDescTail = "所有的费伦邪力！这个世界会永远铭记你，Ashkarn！！";

  Engine::Ref<Ui::Label> txtDesc;  // template
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;

  void Create(std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo) override;
  void ShowView();

  static Prefab::Node Describe();
};

}  // namespace Veyrun
