#pragma once
// The strategy guide (8): the hero's header and small portrait over a guide list. The hero page
// opens it with an owned hero, the codex with a template row; both show the same. The list has no
// source of entries, so it is built empty. It does not run the common start step, so it is never
// marked as started.

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/hero/rank/IHeroRankPageTargets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class HeroStaticInfoComponent;
class HeroVo;
struct StaticHeroVo;

class HeroGongLvePanel : public BasePanel, public IHeroGongLveTarget {
 public:
  const StaticHeroVo* staticHeroVo = nullptr;  // the table or the hero record keeps it
  Engine::Ref<HeroVo> heroVo;                  // only when opened with an owned hero
  Engine::Ref<EndlessScrollView> myScroller;
  Engine::Ref<HeroStaticInfoComponent> heroStaticInfoComponent;
  Engine::Ref<Ui::Texture> texHead;
  Engine::Ref<Ui::Label> txtRoleReview;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo) override;
  void Create(const StaticHeroVo* staticHeroVo);
  void ShowView();
};

}  // namespace Veyrun
