#pragma once
// The equipment panel (5) of one hero: an item per part, centred, and below them the summed
// unlocked attributes of the parts in rows of two. Every hero list (1025) redraws it before the
// items' reply checks run.

#include <array>
#include <optional>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class EndlessScrollView;
class EquipInfoItem;
class HeroVo;
struct StaticHeroVo;

class EquipPanel : public BasePanel {
 public:
  std::vector<Engine::Ref<EquipInfoItem>> equipInfoItemLst;  // parts 1, 2, 3
  Engine::Ref<Ui::Widget> fitWidget;
  Engine::Ref<EndlessScrollView> scrollView;
  HeroVo* heroVo = nullptr;
  const StaticHeroVo* staticHeroVo = nullptr;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo);
  void ShowView(const Payload& unused);
  // The unlocked attributes of the shown parts, merged by kind in first-seen order.
  std::vector<AttributeVo> SumAtts() const;

 private:
  bool subscribed_ = false;
};

}  // namespace Veyrun
