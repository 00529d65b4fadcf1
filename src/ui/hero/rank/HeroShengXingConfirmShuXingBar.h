#pragma once
// One attribute row of the growth confirm screens: the hero's value now and after the upgrade.
// It keeps nothing beyond its inputs and listens to nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CellAssets;
class HeroVo;

class HeroShengXingConfirmShuXingBar : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/HeroPanel/HeroJinJieConfirmPanel/HeroShengXingConfirmShuXingBar";

  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Label> txtNow;
  Engine::Ref<Ui::Label> txtNext;
  const HeroVo* heroVo = nullptr;  // the caller's
  AttributeVo deltaAtt;
  std::string fuhao;

  static Prefab::Node Describe();

  // Replaces the rows under `container` with one row per gain, loaded through `loads`: `configure`
  // fills each as it arrives, and once all are there (they arrive in any order) `placed` gets
  // their widgets in list order. Nothing is loaded for no gains.
  static void ShowRows(CellAssets& loads, Engine::Transform* container, const std::vector<AttributeVo>& gains,
                       std::function<void(HeroShengXingConfirmShuXingBar&, const AttributeVo&)> configure,
                       std::function<void(const std::vector<Ui::Widget*>&)> placed);

  void Create(const HeroVo* heroVo, const AttributeVo& deltaAtt, const std::string& fuhao);
  void ShowView();
};

}  // namespace Veyrun
