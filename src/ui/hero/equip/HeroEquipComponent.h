#pragma once
// Page 1 of the hero detail screen: the hero's three equipment parts as cells centred in one
// row. A hero list (1025) redraws the page while it is shown; currency and bag changes (1001,
// 1003) redraw only the red dots.

#include <vector>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/hero/IHeroPage.h"

namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class HeroEquipBodyCell;
class HeroVo;
struct StaticHeroVo;

class HeroEquipComponent : public Engine::Behaviour, public IHeroPage {
 public:
  Engine::Ref<Ui::Widget> equipWidget;
  std::vector<Engine::Ref<HeroEquipBodyCell>> equipBodyCells;  // parts 1, 2, 3
  HeroVo* heroVo = nullptr;
  const StaticHeroVo* staticHeroVo = nullptr;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo) override;
  void ShowStatic();
  void ShowView(const Payload& unused);
  void UpdateRedpoint(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);

 private:
  bool subscribed_ = false;
};

}  // namespace Veyrun
