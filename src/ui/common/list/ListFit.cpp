/*
 * Both overloads hand a clip panel and a transform to Fit, which measures the gap between the
 * anchors, sizes the clip and moves the transform. The list overload then has the list re-measure
 * itself, but only when a fit took place.
 */
#include "ui/common/list/ListFit.h"

#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::ListFit {
namespace {

// Clips `clip` (when there is one) to the height between the anchors and centres `at` above the
// bottom one.
std::optional<float> Fit(Ui::Panel* clip, Engine::Transform* at, const Engine::Transform* top,
                         const Engine::Transform* bottom, float notch) {
  if (!at || !top || !bottom) return std::nullopt;
  const auto heightOf = [](const Engine::Transform* anchor) {
    const Engine::Transform* parent = anchor->parent();
    return (parent ? parent->localPosition().y : 0.0f) + anchor->localPosition().y;
  };
  // With a top anchor at 300 and a bottom one at -200, both under parents at 100, and a notch of
  // 50, this is 400 - 50 - (-100) = 450; the centre below then lands at -200 + 225 = 25.
  const float height = heightOf(top) - notch - heightOf(bottom);
  if (clip) clip->SetBaseClipRegion({0, 0, clip->baseClipRegion().width, height});
  const Engine::Vector3 was = at->localPosition();
  at->SetLocalPosition({was.x, bottom->localPosition().y + height / 2, was.z});
  return height;
}

}  // namespace

std::optional<float> BetweenAnchors(EndlessScrollView* list, const Engine::Transform* top,
                                    const Engine::Transform* bottom, float notch) {
  if (!list) return std::nullopt;
  const std::optional<float> height = Fit(list->panel.Get(), list->transform(), top, bottom, notch);
  if (height) list->Resize();
  return height;
}

std::optional<float> BetweenAnchors(Ui::Panel* panel, const Engine::Transform* top, const Engine::Transform* bottom) {
  if (!panel) return std::nullopt;
  return Fit(panel, panel->transform(), top, bottom, 0);
}

}  // namespace Veyrun::ListFit
