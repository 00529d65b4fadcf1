#pragma once
// A row of the strategy guide's list: a reason text and an icon. The guide has no source of
// entries yet, so a row shows nothing.

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroGongLveCell : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/HeroPanel/HeroGongLveCell";

  Engine::Ref<Ui::Label> txtReason;
  Engine::Ref<Ui::Texture> texIcon;

  static Prefab::Node Describe();

  void Create(const Payload& data) override;
  void ShowView();
};

}  // namespace Veyrun
