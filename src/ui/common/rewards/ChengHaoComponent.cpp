/*
 * Builds the badge template and configures a badge made from it. Create works in a fixed order:
 * the container takes the picture's size, the offset is computed from that size and the pivot, and
 * the level and depths follow. The widgets are reached through fields that Describe binds, and
 * Create passes over those that are absent.
 */
#include "ui/common/rewards/ChengHaoComponent.h"

#include <string>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/collections/TitleTables.h"

namespace Veyrun {

Prefab::Node ChengHaoComponent::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ChengHaoComponent::Describe, name);
  using namespace Prefab;
  using C = ChengHaoComponent;
  return Node(name)
      .Add(Script<C>())
      .Add(Widget().Size(160, 48), &C::widget, &C::widgets)
      .Children({
          Node("texture").Add(Texture(kTextureFolder + name).Size(160, 48).Depth(1), &C::textureContainer,
                              &C::texture, &C::widgets),
          Node("txtLevel").At(70, 0).Bind(&C::objLevel).Add(Label().FontSize(18).Depth(2), &C::txtLevel, &C::widgets),
      });
}

// For a 160 by 48 picture, TopLeft gives (80, -24): the picture's centre goes right and down,
// which leaves its top left corner on the origin.
Engine::Vector2 ChengHaoComponent::PictureOffset(Ui::Pivot pivot, float width, float height) {
  VEYRUN_HOTFIX(&ChengHaoComponent::PictureOffset, pivot, width, height);
  const float halfWidth = width * 0.5f;
  const float halfHeight = height * 0.5f;
  Engine::Vector2 offset{0, 0};
  switch (pivot) {
    case Ui::Pivot::TopLeft: offset = {halfWidth, -halfHeight}; break;
    case Ui::Pivot::Top: offset = {0, -halfHeight}; break;
    case Ui::Pivot::TopRight: offset = {-halfWidth, -halfHeight}; break;
    case Ui::Pivot::Left: offset = {halfWidth, 0}; break;
    case Ui::Pivot::Right: offset = {-halfWidth, 0}; break;
    case Ui::Pivot::BottomLeft: offset = {halfWidth, halfHeight}; break;
    case Ui::Pivot::Bottom: offset = {0, halfHeight}; break;
    case Ui::Pivot::BottomRight: offset = {-halfWidth, halfHeight}; break;
    default: break;  // the centre, and a pivot the toolkit does not name, move nothing
  }
  return offset;
}

void ChengHaoComponent::Create(const StaticChengHaoVo* title, Ui::Pivot pivot, int32_t level, int32_t depth) {
  VEYRUN_HOTFIX(&ChengHaoComponent::Create, this, title, pivot, level, depth);
  if (!title) {
    Engine::Debug::LogError("ChengHaoComponent: no title row; the badge stays empty");
    return;
  }
  Ui::Widget* box = widget.Get();
  Ui::Widget* picture = textureContainer.Get();
  if (box && picture) {
    // Must come before the offset below, which reads the container's size.
    box->width = picture->width;
    box->height = picture->height;
  }
  if (box) box->pivot = pivot;
  if (picture && box) {
    const Engine::Vector2 at =
        PictureOffset(pivot, static_cast<float>(box->width), static_cast<float>(box->height));
    picture->transform()->SetLocalPosition({at.x, at.y, 0});
  }
  if (Ui::Label* label = txtLevel.Get()) label->text = std::to_string(level);
  // The marker needs both a level and a title that has several: level 3 of a title whose levelMax
  // is 1 stays hidden, as does level 0.
  if (Engine::GameObject* marker = objLevel.Get()) marker->SetActive(level != 0 && title->levelMax > 1);
  // Adding keeps the authored order: with a depth of 10 the picture goes from 1 to 11 and the
  // level text from 2 to 12.
  for (const Engine::Ref<Ui::Widget>& w : widgets)
    if (Ui::Widget* each = w.Get()) each->depth += depth;
}

Ui::Widget* ChengHaoComponent::container() {
  VEYRUN_HOTFIX(&ChengHaoComponent::container, this);
  return widget.Get();
}

}  // namespace Veyrun
