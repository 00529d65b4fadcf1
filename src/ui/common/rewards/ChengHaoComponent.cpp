#include "ui/common/rewards/ChengHaoComponent.h"

#include <string>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/collections/TitleTables.h"

namespace Veyrun {

Prefab::Node ChengHaoComponent::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ChengHaoComponent::Describe, name);
  using namespace Prefab;
  using C = ChengHaoComponent;
  return Node(name)
      .Add(Script<C>())
      .Add(Widget().Size(160, 48), &C::widget)
      .Children({
          Node("texture").Add(Texture().Size(160, 48).Depth(1), &C::texture),
          Node("txtLevel").At(70, 0).Add(Label().FontSize(18).Depth(2), &C::txtLevel),
      });
}

void ChengHaoComponent::Create(const StaticChengHaoVo* title, Ui::Pivot pivot, int32_t level, int32_t depth) {
  VEYRUN_HOTFIX(&ChengHaoComponent::Create, this, title, pivot, level, depth);
  if (!title) {
    Engine::Debug::LogError("ChengHaoComponent: no title row; the badge stays empty");
    return;
  }
  if (Ui::Texture* tex = texture.Get()) tex->mainTexture = kTextureFolder + title->icon;
  if (Ui::Label* label = txtLevel.Get()) {
    const bool showLevel = title->levelMax > 1 && level != 0;
    label->gameObject()->SetActive(showLevel);
    if (showLevel) label->text = std::to_string(level);
  }
  if (Ui::Widget* box = widget.Get()) box->pivot = pivot;
  for (Ui::Widget* w : gameObject()->GetComponentsInChildren<Ui::Widget>(true)) w->depth += depth;
}

Ui::Widget* ChengHaoComponent::container() {
  VEYRUN_HOTFIX(&ChengHaoComponent::container, this);
  return widget.Get();
}

}  // namespace Veyrun
