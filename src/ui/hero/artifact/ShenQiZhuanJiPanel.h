#pragma once
// The artifact story screen (91): the artifact's long text.

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

struct StaticShenQiVo;

class ShenQiZhuanJiPanel : public BasePanel {
 public:
  const StaticShenQiVo* staticShenQiVo = nullptr;
  Engine::Ref<Ui::Label> txtDesc;

  static Prefab::Node Describe();

  void Create(const StaticShenQiVo* staticShenQiVo);
  void ShowView();
};

}  // namespace Veyrun
