#pragma once
// The next-level preview of a skill (71): the row's name and the text of its next level. It does
// not run the common start step, so it is never marked as started.

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

struct StaticSkillVo;

class HeroSkillPreviewPanel : public BasePanel {
 public:
  Engine::Ref<Ui::Label> txtName, txtDesc;
  const StaticSkillVo* staticSkillVo = nullptr;

  static Prefab::Node Describe();

  void Start() override;
  void Create(const StaticSkillVo* staticSkillVo);
};

}  // namespace Veyrun
