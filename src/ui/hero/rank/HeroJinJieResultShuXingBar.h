#pragma once
// One attribute row of the growth result screens: icon, name, current value and the gain in
// the highlight colour, centred in its box.

#include <cstdint>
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
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CellAssets;

class HeroJinJieResultShuXingBar : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/HeroPanel/HeroJinJieResultPanel/HeroJinJieResultShuXingBar";

  Engine::Ref<Ui::Widget> container;
  int32_t fitSpace = 17;
  Engine::Ref<Ui::Widget> fitWidget;
  Engine::Ref<Ui::Sprite> imgIcon;
  Engine::Ref<Ui::Label> txtAtt;
  AttributeVo nowVo;
  AttributeVo deltaVo;

  static Prefab::Node Describe();
  static std::string GetAttIcon(int32_t type);
  // The codes whose rise a result screen shows; the toughness codes are left out.
  static bool ShownCode(int32_t code);
  // Replaces the rows under `container` with one row per shown code that rose from `before` to
  // `now` (its first entry's value and the rise), loaded through `loads`; once all are there
  // (they arrive in any order) they are stacked in list order, left edges in line, the block
  // centred on the widest. Nothing happens once `owner` is gone.
  static void ShowRises(const Engine::Ref<Engine::Behaviour>& owner, CellAssets& loads, Engine::Transform* container,
                        const std::vector<AttributeVo>& before, const std::vector<AttributeVo>& now);

  void Create(const AttributeVo& nowVo, const AttributeVo& deltaVo);
  void ShowView();
};

}  // namespace Veyrun
