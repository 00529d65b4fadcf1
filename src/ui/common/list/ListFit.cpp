#include "ui/common/list/ListFit.h"

#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::ListFit {

std::optional<float> BetweenAnchors(EndlessScrollView* list, const Engine::Transform* top,
                                    const Engine::Transform* bottom) {
  if (!list || !top || !bottom) return std::nullopt;
  const auto heightOf = [](const Engine::Transform* anchor) {
    const Engine::Transform* parent = anchor->parent();
    return (parent ? parent->localPosition().y : 0.0f) + anchor->localPosition().y;
  };
  const float height = heightOf(top) - heightOf(bottom);
  if (Ui::Panel* clip = list->panel.Get()) clip->SetBaseClipRegion({0, 0, clip->baseClipRegion().width, height});
  Engine::Transform* at = list->transform();
  const Engine::Vector3 was = at->localPosition();
  at->SetLocalPosition({was.x, bottom->localPosition().y + height / 2, was.z});
  list->Resize();
  return height;
}

}  // namespace Veyrun::ListFit
