#pragma once
// What the two screens that change a recruitment target hero share: the filter row of four race
// buttons, the candidate list, the filter's first state, and filling the list five heroes a row.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Panel.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {

struct StaticHeroVo;

namespace HeroChangeParts {

// The four race buttons, indexes 0 to 3.
std::vector<Prefab::Node> RaceButtons();

// The clipped, scrolled candidate list bound to `field`.
template <class P>
Prefab::Node ListNode(Engine::Ref<EndlessScrollView> P::*field) {
  using namespace Prefab;
  return std::move(Node("scrollView")
                       .At(0, -60)
                       .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                         panel.SetAuthoredDepth(1);
                         panel.clipping = Ui::Panel::Clipping::SoftClip;
                         panel.SetBaseClipRegion({0, 0, 680, 860});
                       }))
                       .Add(ScrollView())
                       .Add(Script<EndlessScrollView>(), field)
                       .Children({Node("Content").At(0, 430).Bind(&EndlessScrollView::dragObject)}));
}

// Everything ticked and no button marked; `show` fills the list when there is no box to do it.
template <class P>
void StartFilter(P& panel, void (P::*show)()) {
  if (SelfCheckBox* box = panel.checkAll.Get()) {
    box->SetSelected(true);
    panel.OnCheck(box);
  } else {
    (panel.*show)();
  }
  if (SelectGroup* races = panel.selectGroupZhongZu.Get()) races->SetIndex(-1);
  if (SelectGroup* classes = panel.selectGroupZhiYe.Get()) classes->SetIndex(-1);
}

// Whether the hero passes the race and class filters, -1 accepting all.
bool Passes(const StaticHeroVo& hero, int32_t race, int32_t duty);

// Refills `view` with `heroes` in rows of their five cells, each row a copy of `blank`, back at
// the offset the list had.
template <class Row>
void Refill(EndlessScrollView* view, const char* path, const std::vector<const StaticHeroVo*>& heroes,
            const Row& blank) {
  if (!view) return;
  const Ui::Panel* clip = view->panel.Get();
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  view->Remove();
  const size_t perRow = blank.heros.size();
  for (size_t start = 0; start < heroes.size(); start += perRow) {
    Row row = blank;
    for (size_t k = 0; k < perRow && start + k < heroes.size(); ++k) row.heros[k] = heroes[start + k];
    view->AddChild(path, Payload::Of(std::move(row)));
  }
  view->MoveToOffset(offset);
}

}  // namespace HeroChangeParts
}  // namespace Veyrun
