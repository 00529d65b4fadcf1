/*
 * Shows one exhibit set under two tabs and reports growth of its summed attributes. Start needs
 * the set to be assigned already; it connects the tab group and opens tab 2, and OnSelect sends
 * later choices to one of two methods. ShowAttChuShi fills the attribute bars and tier rows, while
 * ShowAttManXing draws nothing itself: it compares the current sums with lastAtt and may open the
 * gain popup. The flag showAtts is static, so one request is shared by all instances and is used
 * up by the first that shows a gain.
 */
#include "features/collections/exhibits/ChenLiePinViewComponent.h"

#include <utility>

#include "base/HotFix.h"
#include "features/collections/exhibits/ChenLiePinStarAttBar2.h"
#include "features/collections/exhibits/ExhibitParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "models/collections/ChenLiePinModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "ui/common/widgets/CommonShuXingCell.h"
#include "ui/hero/IHeroPage.h"

namespace Veyrun {
namespace {

using C = ChenLiePinViewComponent;

Prefab::Node Tab(int32_t index, const char* text) {
  using namespace Prefab;
  // The tabs are centred on the group: index 1 lands at x -100 and index 2 at 100, which leaves a
  // gap of 20 between buttons 180 wide.
  return std::move(Node("tab" + std::to_string(index))
                       .At(-100 + 200 * static_cast<float>(index - 1), 0)
                       .Add(Sprite().Size(180, 60))
                       .Add(BoxCollider({180, 60, 0}))
                       .Add(Button())
                       .Add(Script<SelectBtn>([index](SelectBtn& b) { b.index = index; }), &SelectGroup::selects)
                       .Children({Node("Label").Add(Label(text).Size(160, 40))}));
}

}  // namespace

bool ChenLiePinViewComponent::showAtts = false;

Prefab::Node ChenLiePinViewComponent::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ChenLiePinViewComponent::Describe, name);
  using namespace Prefab;
  // The order of these nodes is the display order: ShowAttChuShi gives the first two attributes to
  // the first bar, the next two to the second, and so on.
  std::vector<Node> bars;
  for (int i = 0; i < kAttBars; ++i)
    bars.push_back(std::move(Node("att" + std::to_string(i))
                                 .BindAt("HeroCommonAttsBar", &C::attBars)
                                 .Children({CommonShuXingBar::Describe()})));
  return std::move(Node(name)
                       .Add(Widget().Size(640, 700))
                       .Add(Script<C>())
                       .Children({
                           Node("selectGroup")
                               .At(0, 320)
                               .Add(Script<SelectGroup>(), &C::selectGroup)
                               .Children({Tab(1, "初始"), Tab(2, "满星")}),
                           Node("containerBottom")
                               .At(0, 260)
                               .Add(Widget().Size(600, 500).Pivot(Ui::Pivot::Top), &C::containerBottom)
                               .Children({
                                   Node("attBars").Children(std::move(bars)),
                                   Node("starBars")
                                       .Children({ChenLiePinStarAttBar2::Describe("starBar").Repeat(kTierRows).Add(
                                           Script<ChenLiePinStarAttBar2>(), &C::starBars)}),
                               }),
                       }));
}

void ChenLiePinViewComponent::Start() {
  VEYRUN_HOTFIX(&ChenLiePinViewComponent::Start, this);
  // A request raised before this component started is dropped, so old growth cannot open a popup
  // here.
  showAtts = false;
  showViewType = 2;
  if (!chenLiePinTaoZhuangData) {
    Engine::Debug::LogError(
        "ChenLiePinViewComponent: started without a set; a host assigns one first. Nothing is "
        "shown");
    // Bars and rows are hidden one by one because the prefab comes with them in place. The tab
    // group gets no callback on this path, so assigning a set later does not bring the view to
    // life by itself.
    for (const auto& bar : attBars)
      if (CommonShuXingBar* b = bar.Get()) b->gameObject()->SetActive(false);
    for (const auto& row : starBars)
      if (ChenLiePinStarAttBar2* r = row.Get()) r->gameObject()->SetActive(false);
    return;
  }
  // The tab group keeps the callback, so it holds a Ref and not a bare this; a tap after the view
  // is gone then does nothing.
  Engine::Ref<C> self(this);
  if (SelectGroup* tabs = selectGroup.Get()) {
    tabs->callBack = [self](int32_t index) {
      if (C* view = self.Get()) view->OnSelect(index);
    };
    tabs->SetIndex(showViewType);
  }
  // Called directly, so the first view does not depend on SetIndex invoking the callback. Should
  // it do so, the second pass does no harm, since showAtts was cleared above and no popup can
  // open.
  OnSelect(showViewType);
}

void ChenLiePinViewComponent::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&ChenLiePinViewComponent::OnSelect, this, index);
  showViewType = index;
  if (!chenLiePinTaoZhuangData) return;
  if (index == 1)
    ShowAttChuShi();
  else
    ShowAttManXing();
}

void ChenLiePinViewComponent::ShowAttChuShi() {
  VEYRUN_HOTFIX(&ChenLiePinViewComponent::ShowAttChuShi, this);
  if (!chenLiePinTaoZhuangData) return;
  const std::vector<AttributeVo> sum = ExhibitParts::SetAtts(*chenLiePinTaoZhuangData);
  UITool::Widgets stack;
  for (size_t j = 0; j < attBars.size(); ++j) {
    CommonShuXingBar* bar = attBars[j].Get();
    if (!bar) continue;
    // A bar takes two attributes. Five of them use bars 0 to 2, the last with an empty second
    // half, and the bars after that are hidden; six bars hold twelve at most.
    const bool used = 2 * j < sum.size();
    bar->gameObject()->SetActive(used);
    if (!used) continue;
    ShuXingPair pair{sum[2 * j], std::nullopt};
    if (2 * j + 1 < sum.size()) pair[1] = sum[2 * j + 1];
    bar->Create(Payload::Of(pair));
    if (bar->widget) stack.push_back(bar->widget.Get());
  }
  const auto* row = chenLiePinTaoZhuangData->staticTaozhuangVo.get();
  taozhuangAttList = ChenLiePinSetTiers(row ? row->taozhuangId : 0);
  for (size_t k = 0; k < starBars.size(); ++k) {
    ChenLiePinStarAttBar2* tier = starBars[k].Get();
    if (!tier) continue;
    const bool used = k < taozhuangAttList.size();
    tier->gameObject()->SetActive(used);
    if (!used) continue;
    tier->Create(chenLiePinTaoZhuangData, taozhuangAttList[k], false);
    if (tier->widget) stack.push_back(tier->widget.Get());
  }
  // Attribute bars and tier rows share one stack, and hidden ones were not added, so the first
  // tier row follows directly below the last bar in use.
  UITool::SetWidgetTop(containerBottom.Get(), stack, 0);
}

void ChenLiePinViewComponent::ShowAttManXing() {
  VEYRUN_HOTFIX(&ChenLiePinViewComponent::ShowAttManXing, this);
  if (!chenLiePinTaoZhuangData) return;
  std::vector<AttributeVo> now = ExhibitParts::SetAtts(*chenLiePinTaoZhuangData);
  // The first call has nothing to compare with and just records the sums. If a value is 100 then
  // and 130 on the next call, that next call sees a gain of 30.
  if (!lastAtt) {
    lastAtt = std::move(now);
    return;
  }
  const std::vector<AttributeVo> delta = HeroShuXingTool::CombineAtts(HeroShuXingTool::GetDeltaAtts(*lastAtt, now));
  // Updated before the checks below, so growth that nobody asked to show is absorbed here and is
  // not added to a later popup. The delta has to be computed first, because now is moved from.
  lastAtt = std::move(now);
  if (delta.empty() || !showAtts) return;
  // One request opens one popup. When there was no gain the return above leaves the flag set, and
  // the request waits for the next change.
  showAtts = false;
  // The popup may be ready only after this method has returned, so the callback carries its own
  // copy of the gain.
  ExhibitParts::Open(PANEL_ID::HeroShuXingUpPanel, [delta](Engine::GameObject& panel) {
    if (auto* popup = panel.GetComponentInChildren<IHeroShuXingUpTarget>(true)) popup->Create(delta, "全体");
  });
}

}  // namespace Veyrun
