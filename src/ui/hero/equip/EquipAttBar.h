#pragma once
// One attribute line of an equipment item: the attribute's name and value when unlocked, or the
// grade and step that unlock it.

#include <vector>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticEquipVo;

class EquipAttBar : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/HeroPanel/EquipPanel/EquipAttBar";

  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Widget> fitWidget;
  std::vector<Engine::Ref<Ui::Widget>> fitList;
  Engine::Ref<Ui::Label> txtAtt, txtValue, txtOpen;

  static Prefab::Node Describe();
  // The value text: shortest decimal form, "%" for percentage kinds.
  static std::string ValueText(const AttributeVo& att);

  void Create(const AttributeVo& att, const StaticEquipVo* openWeiJie, bool open);
};

}  // namespace Veyrun
