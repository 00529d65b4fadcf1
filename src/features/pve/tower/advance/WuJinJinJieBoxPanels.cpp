/*
 * Shows the advance trial's daily rewards in two small panels, one after a won level and one
 * behind the box button. Both fill their cells from the model and the level table through
 * ShowEveryday(), and the box prefers the model's own reward while one can be claimed. In a
 * continuous run the result panel also counts down: Start() decides whether to begin, Update()
 * ticks while counting_ is set, and the end closes this panel and the victory panel. Closing the
 * victory panel is what lets the trial screen carry on.
 */
#include "features/pve/tower/advance/WuJinJinJieBoxPanels.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/TimeLine.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/packets/AdventurePackets.h"
#include "features/pve/tower/TowerParts.h"
#include "features/pve/tower/TowerScreenParts.h"
#include "features/pve/tower/advance/JinJieParts.h"
#include "features/pve/tower/advance/WuJinJinJiePanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/exploration/WuJinModel2.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/TowerTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using R = WuJinJinJieResultPanel;
using B = WuJinJinJieBoxPanel;
using TowerParts::SetText;

Prefab::Node CloseNode() { return TowerScreenParts::CloseNode(300, 400); }

// The widget and the cell vector are passed as member pointers, so the same builder serves both
// panels. Every cell is bound to one vector member, in the order of creation.
template <class T>
Prefab::Node DropList(const char* name, float x, float y, int count, Engine::Ref<Ui::Widget> T::*widget,
                      std::vector<Engine::Ref<DropItem>> T::*cells) {
  using namespace Prefab;
  std::vector<Node> items;
  for (int i = 0; i < count; ++i)
    items.push_back(std::move(DropItem::Describe("item" + std::to_string(i)).Add(Script<DropItem>(), cells)));
  return std::move(Node(name).At(x, y).Add(Widget().Size(600, 100), widget).Children(std::move(items)));
}

// The daily reward of a level as centred cells; a missing row shows the list empty (logged).
void ShowEveryday(const char* screen, int32_t level, const Engine::Ref<Ui::Widget>& widget,
                  const std::vector<Engine::Ref<DropItem>>& cells) {
  // A missing row still goes through the list call with an empty vector, so the cells are
  // refreshed rather than left with earlier content.
  const StaticWuJinVo2* row = JinJieParts::LevelRow(level);
  if (!row)
    Engine::Debug::LogWarning(std::string(screen) + ": level " + std::to_string(level) +
                              " has no row in Config/PaTa2; its daily reward is shown empty");
  const std::vector<DropVo> none;
  const std::vector<Ui::Widget*> shown =
      DropVo::InitDropItemList(row ? row->everydayDrops : none, TowerParts::Cells(cells));
  UITool::SetWidgetCenter(widget.Get(), shown, true, 0);
}

}  // namespace

// ---- The result panel.

Prefab::Node WuJinJinJieResultPanel::Describe() {
  VEYRUN_HOTFIX(&WuJinJinJieResultPanel::Describe);
  using namespace Prefab;
  return std::move(Node("WuJinJinJieResultPanel")
                       .Add(Panel(0))
                       .Add(Script<R>([](R& panel) {
                         panel.panelIdString = "WuJinJinJieResultPanel";
                         panel.intPanelId = PANEL_ID::WuJinJinJieResultPanel;
                       }))
                       .Children({
                           CloseNode(),
                           DropList<R>("dropLast", 0, 200, kItems, &R::widgetLast, &R::dropLast),
                           DropList<R>("dropNow", 0, 50, kItems, &R::widgetNow, &R::dropNow),
                           Node("groupWuJinLianXu")
                               .At(0, -100)
                               .Bind(&R::groupWuJinLianXu)
                               .Children({Node("txtWuJinLianXu").Add(Label().Size(300, 30), &R::txtWuJinLianXu)}),
                       }));
}

void WuJinJinJieResultPanel::Start() {
  VEYRUN_HOTFIX(&WuJinJinJieResultPanel::Start, this);
  BasePanel::Start();
  ShowView();
  // The countdown group is hidden before the continuous run is checked, so it stays out of sight
  // when no countdown starts.
  ShowObject(groupWuJinLianXu, false);
  UIManager* ui = UIManager::Instance();
  // The trial screen holds the last fight's time and power, which CheckRecord() compares with the
  // level's records. It is looked up by id and may be closed, hence the null checks.
  wujinJinJiePanel = ui ? ui->GetPanelComponentById<WuJinJinJiePanel>(PANEL_ID::WuJinJinJiePanel) : nullptr;
  // Without the advance trial screen there is no record to show: the panel only counts down.
  showRecord = wujinJinJiePanel.Get() ? wujinJinJiePanel.Get()->CheckRecord() : false;
  const WuJinModel2* model = JinJieParts::Model();
  // Showing the record result must be settled before this block, because the countdown start is
  // handed this whole panel and can depend on showRecord.
  if (model && model->lianXu) {
    StartCheckWuJinLianXu();
    // In a continuous run the close buttons disappear, leaving the panel to be closed by the
    // countdown rather than by a tap.
    for (const auto& button : btnCloseBgs) ShowObject(button, false);
  }
}

void WuJinJinJieResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WuJinJinJieResultPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // Stopping the tick and dropping the time events keyed to this object keeps a delayed callback
  // from reaching a destroyed panel.
  counting_ = false;
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void WuJinJinJieResultPanel::RemovePanel() {
  VEYRUN_HOTFIX(&WuJinJinJieResultPanel::RemovePanel, this);
  // The same cleanup as in OnDestroy() runs before the base removes the panel, so neither the tick
  // nor a pending event acts on a panel that is already leaving.
  counting_ = false;
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  BasePanel::RemovePanel();
}

void WuJinJinJieResultPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WuJinJinJieResultPanel::ShowView, this, unused);
  const WuJinModel2* model = JinJieParts::Model();
  const int32_t level = model ? model->nowLevel : 0;
  // The floor before the lowest wraps to one no table holds, as the game's integers do.
  ShowEveryday("WuJinJinJieResultPanel", IntMath::WrappingSub(level, 1), widgetLast, dropLast);
  // With nowLevel at 8, the upper list shows level 7's daily reward and this one shows level 8's.
  // Without a model, levels -1 and 0 are looked up.
  ShowEveryday("WuJinJinJieResultPanel", level, widgetNow, dropNow);
}

void WuJinJinJieResultPanel::StartCheckWuJinLianXu() {
  VEYRUN_HOTFIX(&WuJinJinJieResultPanel::StartCheckWuJinLianXu, this);
  // A false answer leaves counting_ unset, so Update() stays idle and this panel does not close
  // itself from the tick.
  if (TowerScreenParts::StartCountDown(*this, &R::wujinJinJiePanel, "WuJinJinJieResultPanel.PlayRecord"))
    counting_ = true;
}

void WuJinJinJieResultPanel::Update() {
  VEYRUN_HOTFIX(&WuJinJinJieResultPanel::Update, this);
  if (counting_) OnCheckWuJinLianXu();
}

void WuJinJinJieResultPanel::OnCheckWuJinLianXu() {
  VEYRUN_HOTFIX(&WuJinJinJieResultPanel::OnCheckWuJinLianXu, this);
  // Each tick that has not reached the end returns here; only the finishing one goes on to close
  // the panels.
  if (!TowerParts::TickCountDown(txtWuJinLianXu, lianXuStartDuration, lianXuStartTime)) return;
  // Cleared before the panels are closed, so no further tick can repeat the closing.
  counting_ = false;
  TowerParts::CloseIds({PANEL_ID::WuJinJinJieResultPanel, PANEL_ID::BattleWinPanel});
}

// ---- The daily box.

Prefab::Node WuJinJinJieBoxPanel::Describe() {
  VEYRUN_HOTFIX(&WuJinJinJieBoxPanel::Describe);
  using namespace Prefab;
  // Builds one claim button from its name, x position and bound field. Both buttons are placed at
  // x 0 and so overlap, which is why ShowView() must show just one of them.
  const auto button = [](const char* name, float x, Engine::Ref<Engine::GameObject> B::*field) {
    return std::move(
        Node(name).At(x, -150).Add(Sprite().Size(160, 60)).Add(BoxCollider({160, 60, 0})).Add(Button()).Bind(field));
  };
  return std::move(Node("WuJinJinJieBoxPanel")
                       .Add(Panel(0))
                       .Add(Script<B>([](B& panel) {
                         panel.panelIdString = "WuJinJinJieBoxPanel";
                         panel.intPanelId = PANEL_ID::WuJinJinJieBoxPanel;
                       }))
                       .Children({
                           CloseNode(),
                           Node("txtDesc").At(0, 150).Add(Label().Size(300, 40), &B::txtDesc),
                           DropList<B>("widget", 0, 0, kItems, &B::widget, &B::dropItems),
                           button("btnLingQu", 0, &B::btnLingQu),
                           button("btnYiLingQu", 0, &B::btnYiLingQu),
                       }));
}

void WuJinJinJieBoxPanel::Start() {
  VEYRUN_HOTFIX(&WuJinJinJieBoxPanel::Start, this);
  BasePanel::Start();
  TowerScreenParts::BindClicks(*this, {btnLingQu.Get(), btnYiLingQu.Get()});
  ShowView();
}

void WuJinJinJieBoxPanel::ShowView() {
  VEYRUN_HOTFIX(&WuJinJinJieBoxPanel::ShowView, this);
  const WuJinModel2* model = JinJieParts::Model();
  // A non-empty reward string in the model is the sole sign that something can be claimed. A
  // missing model counts as nothing to claim and previews level 0.
  const bool claimable = model && !model->reward.empty();
  if (claimable) {
    const std::vector<Ui::Widget*> shown =
        DropVo::InitDropItemList(DropVo::GetList(model->reward), TowerParts::Cells(dropItems));
    UITool::SetWidgetCenter(widget.Get(), shown, true, 0);
    SetText(txtDesc, kToday);
  } else {
    SetText(txtDesc, kTomorrow);
    ShowEveryday("WuJinJinJieBoxPanel", model ? model->nowLevel : 0, widget, dropItems);
  }
  // Opposite conditions keep exactly one of the two overlapping buttons visible.
  ShowObject(btnLingQu, claimable);
  ShowObject(btnYiLingQu, !claimable);
}

void WuJinJinJieBoxPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuJinJinJieBoxPanel::BtnClick, this, clicked);
  if (!clicked) return;
  if (clicked == btnLingQu.Get()) {
    WuJinPacket2 packet;
    // The claim names neither level nor reward. The model's reward string is left untouched here,
    // so the box does not mark itself as claimed on sending.
    packet.operate = WuJinPacket2::OPERATE_GET_REWARD;
    if (GameMain* main = GameMain::instance.Get())
      main->Send(packet);
    else
      Engine::Debug::LogError("WuJinJinJieBoxPanel: no entry object; the claim is not sent");
    // The panel closes whether or not the packet went out; the failed case leaves just the log
    // line.
    ClosePanel(this);
  } else if (clicked == btnYiLingQu.Get()) {
    TowerParts::Tip(kClaimed);
  }
}

}  // namespace Veyrun
