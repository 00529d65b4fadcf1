#pragma once
// The race trial's daily reward (420): for each race type the reward of its highest cleared
// stage with the exhibit bonus, the breakthrough total without it, claimed once a day after a
// confirm. And one big box's content with the stages still missing (409).

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class DropItem;
struct StaticShenGeShiLianBoxVo;

class ShenGeShiLianDailyBoxPanel : public BasePanel {
 public:
  static constexpr int kTypes = 4;
  static constexpr const char* kNothing = "当前没有可以领取的奖励";
  static constexpr const char* kAsk = "每日奖励每天只能领取一次，是否确定领取";

  Engine::Ref<Engine::GameObject> btnLingQu, btnYiLingQu;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<DropItem> dropTuPo;

  static Prefab::Node Describe();
  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});
  DropVo GetDrop(int32_t type) const;
  void Claim(const Payload& unused = {});

 private:
  bool listening_ = false;
};

class ShenGeShiLianBoxPanel : public BasePanel {
 public:
  static constexpr int kCells = 4;

  Engine::Ref<Ui::Label> txtTotalLevel, txtLevel;
  std::vector<Engine::Ref<DropItem>> dropItems;
  const StaticShenGeShiLianBoxVo* staticShenGeShiLianBoxVo = nullptr;

  static Prefab::Node Describe();
  void Create(const StaticShenGeShiLianBoxVo* row);
  void ShowView();
};

}  // namespace Veyrun
