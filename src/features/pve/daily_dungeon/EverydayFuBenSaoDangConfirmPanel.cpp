/*
 * Lets the player choose how many sweeps to spend and previews the combined reward. Create finds
 * the cleared level's row and the sweeps left, then sets the slider to full. The slider and the
 * plus and minus buttons both end in nowUseNum and ShowPreview, while the sweep button sends the
 * requests and closes the dialog. An empty staticEverydayFuBenVo marks a dialog with nothing to
 * sweep, and the input handlers return early on it.
 */
#include "features/pve/daily_dungeon/EverydayFuBenSaoDangConfirmPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/HotFix.h"
#include "core/packets/AdventurePackets.h"
#include "features/pve/daily_dungeon/FuBenSteps.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/exploration/EverydayFuBenModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/DailyTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/SelfSlideBar.h"

namespace Veyrun {
namespace {

using P = EverydayFuBenSaoDangConfirmPanel;
using namespace FuBenSteps;

Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(80, 60).Depth(3)).Add(BoxCollider({80, 60, 0})).Add(Button()).Bind(field));
}

}  // namespace

Prefab::Node EverydayFuBenSaoDangConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&EverydayFuBenSaoDangConfirmPanel::Describe);
  using namespace Prefab;
  Node items = Node("itemWidget").At(0, 80).Add(Widget().Size(600, 120), &P::itemWidget);
  std::vector<Node> cells;
  for (int i = 0; i < kPreviewCells; ++i) {
    const std::string name = "DropItem" + std::to_string(i);
    cells.push_back(DropItem::Describe(name));
    items.BindAt(name, &P::dropItems);
  }
  items.Children(std::move(cells));
  // The paths given to BindAt must match the names of the child nodes, so renaming "track" or
  // "btn" means changing both places.
  return Node("EverydayFuBenSaoDangConfirmPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "EverydayFuBenSaoDangConfirmPanel";
        panel.intPanelId = PANEL_ID::EverydayFuBenSaoDangConfirmPanel;
      }))
      .Children({
          Node("BtnClose")
              .At(300, 300)
              .Add(Widget().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("txtName").At(0, 250).Add(Label().Size(300, 40).FontSize(28).Depth(3), &P::txtName),
          Node("txtLevel").At(0, 200).Add(Label().Size(200, 30).FontSize(22).Depth(3), &P::txtLevel),
          std::move(items),
          Node("slideBar")
              .At(0, -60)
              .Add(Widget().Size(400, 20))
              .Add(Script<SelfSlideBar>(), &P::slideBar)
              .BindAt("track", &SelfSlideBar::uiWidget)
              .BindAt("track/btn", &SelfSlideBar::btn)
              .Children(
                  {Node("track")
                       .At(-200, 0)
                       .Add(Widget().Size(400, 20))
                       .Children({Node("btn").Add(Sprite().Size(40, 40).Depth(4)).Add(BoxCollider({40, 40, 0}))})}),
          ButtonNode("btnMinus", -260, -60, &P::btnMinus),
          ButtonNode("btnAdd", 260, -60, &P::btnAdd),
          Node("txtUseNum").At(0, -120).Add(Label().Size(100, 30).FontSize(24).Depth(3), &P::txtUseNum),
          ButtonNode("btnSaoDang", 0, -220, &P::btnSaoDang),
      });
}

// With value 0.5, a max of 5 gives 2.5 and so 2, while a max of 7 gives 3.5 and so 4. A step of 2
// turns 5 into 4. A step of zero or less skips the flooring and with it a division by zero. The
// result can be 0 near the slider's left end.
int32_t EverydayFuBenSaoDangConfirmPanel::UseNumOf(float value, int32_t max, int32_t step) {
  VEYRUN_HOTFIX(&EverydayFuBenSaoDangConfirmPanel::UseNumOf, value, max, step);
  // nearbyint rounds halves to the even integer in the default rounding mode.
  const auto rounded = static_cast<int32_t>(std::nearbyint(static_cast<double>(value) * max));
  return step > 0 ? rounded / step * step : rounded;
}

void EverydayFuBenSaoDangConfirmPanel::Start() {
  VEYRUN_HOTFIX(&EverydayFuBenSaoDangConfirmPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnAdd.Get(), btnMinus.Get(), btnSaoDang.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* p = self.Get()) p->BtnClick(clicked);
    });
  if (SelfSlideBar* bar = slideBar.Get()) {
    bar->OnChanging = [self](SelfSlideBar* moved) {
      if (P* p = self.Get()) p->OnChanging(moved);
    };
    // Copies the callback, so it has to follow the assignment above. Moving and letting go then
    // take the same path.
    bar->OnChanged = bar->OnChanging;
  }
}

void EverydayFuBenSaoDangConfirmPanel::Create(std::shared_ptr<EverydayFuBenVo> vo) {
  VEYRUN_HOTFIX(&EverydayFuBenSaoDangConfirmPanel::Create, this, vo);
  everydayFuBenVo = vo;
  // Cleared before any early return, so a failed second Create cannot leave the previous level
  // ready to be swept.
  staticEverydayFuBenVo.reset();
  if (!vo) return;
  const StaticDataPool* tables = TablePools();
  const auto* rows = tables && tables->staticEverydayFuBenPool
                         ? tables->staticEverydayFuBenPool->GetStaticDataVoByType(vo->type)
                         : nullptr;
  if (rows)
    for (const StaticEverydayFuBenVo& row : *rows)
      if (row.level + 1 == vo->nowProgress) staticEverydayFuBenVo = tables->staticEverydayFuBenPool->Hold(&row);
  if (!staticEverydayFuBenVo) {
    Engine::Debug::Log("EverydayFuBenSaoDangConfirmPanel: type " + std::to_string(vo->type) +
                       " has no cleared level; the dialog stays empty");
    return;
  }
  const StaticEverydayFuBenVo& row = *staticEverydayFuBenVo;
  // A limit of 3 with 1 sweep used leaves 2, and all of them are preselected. This precedes the
  // slider call so that a change reported by it is computed from the new maximum.
  maxNum = nowUseNum = row.maxSaoDangTime - vo->saoDangTime;
  if (SelfSlideBar* bar = slideBar.Get()) bar->SetNowValue(1);
  SetText(txtName, row.levelName + "副本");
  SetText(txtLevel, "第" + std::to_string(row.level) + "关");
  ShowPreview();
}

void EverydayFuBenSaoDangConfirmPanel::OnChanging(SelfSlideBar* bar) {
  VEYRUN_HOTFIX(&EverydayFuBenSaoDangConfirmPanel::OnChanging, this, bar);
  if (!bar || !staticEverydayFuBenVo) return;
  nowUseNum = UseNumOf(bar->NowValue(), maxNum, singleAddNum);
  ShowPreview();
}

void EverydayFuBenSaoDangConfirmPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&EverydayFuBenSaoDangConfirmPanel::BtnClick, this, button);
  if (!button || !staticEverydayFuBenVo) return;
  if (button == btnSaoDang.Get()) {
    // Stops a count of 0 from the slider, and also the case with no sweeps left, where minus
    // raises the count to 1 while maxNum is 0.
    if (nowUseNum < 1 || nowUseNum > maxNum) return;
    // Each request stands for a single sweep, so a count of 3 sends three packets with the same
    // level id.
    for (int32_t i = 0; i < nowUseNum; ++i) {
      EverydayFuBenPacket pkt;
      pkt.operate = EverydayFuBenPacket::SaoDang;
      pkt.id = staticEverydayFuBenVo->id;
      Send(pkt);
    }
    ClosePanel(this);
    return;
  }
  // Plus stops at maxNum and minus at 1, so unlike the slider, minus never yields 0.
  if (button == btnAdd.Get())
    nowUseNum = std::min(nowUseNum + 1, maxNum);
  else if (button == btnMinus.Get())
    nowUseNum = std::max(nowUseNum - 1, 1);
  else
    return;
  // Brings the slider in line with the buttons: 2 of 5 becomes 0.4, which UseNumOf turns back into
  // 2 at a step of 1. The test on maxNum avoids dividing by zero.
  if (SelfSlideBar* bar = slideBar.Get())
    bar->SetNowValue(maxNum > 0 ? static_cast<float>(nowUseNum) / static_cast<float>(maxNum)
                                : static_cast<float>(nowUseNum));
  ShowPreview();
}

void EverydayFuBenSaoDangConfirmPanel::ShowPreview() {
  VEYRUN_HOTFIX(&EverydayFuBenSaoDangConfirmPanel::ShowPreview, this);
  SetText(txtUseNum, std::to_string(nowUseNum));
  if (!staticEverydayFuBenVo) return;
  // Works on a copy because the row belongs to the shared table. Scaling it in place would
  // compound with every slider move. A reward of 20 at three sweeps shows 60.
  std::vector<DropVo> preview = staticEverydayFuBenVo->saodangreward;
  for (DropVo& d : preview) d.itemNum *= nowUseNum;
  std::vector<IDropItem*> cells;
  for (const auto& ref : dropItems)
    if (DropItem* cell = ref.Get()) cells.push_back(cell);
  const std::vector<Ui::Widget*> shown = DropVo::InitDropItemList(preview, cells);
  // Centres the filled cells at a spacing of 120: one sits at 0, two at -60 and 60, three at -120,
  // 0 and 120.
  const float first = -(static_cast<float>(shown.size()) - 1) * 60.0f;
  for (size_t i = 0; i < shown.size(); ++i)
    shown[i]->transform()->SetLocalPosition({first + static_cast<float>(i) * 120.0f, 0, 0});
}

}  // namespace Veyrun
