#pragma once
// The MuShen altar's level-up popup: the old and the new level with their attributes.

#include <memory>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

struct StaticMuShenVo;

class MuShenResultPanel : public BasePanel {
 public:
  std::shared_ptr<const StaticMuShenVo> lastJiTanVo, nowJiTanVo;
  Engine::Ref<Ui::Label> txtLevel1, txtLevel2;
  Engine::Ref<Ui::Label> txtGongJi1, txtWuFang1, txtFaFang1, txtShengMing1;
  Engine::Ref<Ui::Label> txtGongJi2, txtWuFang2, txtFaFang2, txtShengMing2;

  static Prefab::Node Describe();
  void Create(std::shared_ptr<const StaticMuShenVo> lastJiTanVo, std::shared_ptr<const StaticMuShenVo> nowJiTanVo);
};

}  // namespace Veyrun
