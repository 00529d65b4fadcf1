/*
 * Builds the limited-time activity panel, decides what a tap on one of its three entries does, and
 * stacks the entries that are showing. Start and OnDestroy run the base panel's step first and
 * then StartEntries or StopEntries. A tap goes through BtnClick, which checks the event's model,
 * then its time window, then its unlock floor, before OpenEvent asks the UI manager for the
 * screen. lastActiveCount carries the number of entries from one ResetLiBaoPos call to the next.
 */
#include "ui/main/activity/XianShiActivePanel.h"

#include <string>
#include <vector>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "models/events/XianShiDaZaoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

using P = XianShiActivePanel;
using Rules = XianShiActiveRules;

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

// The event screen `panelId`, then `create` on its target once it is there.
template <class Target, class Create>
void OpenEvent(int32_t panelId, Create create) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The callback may run after this function has returned, so panelId and create are captured by
  // value.
  ui->CreateAsync(panelId, [panelId, create](Engine::GameObject* screen) {
    // A screen that did not open and a screen without a Target both give null here; the log text
    // tells the two apart by `screen`.
    Target* target = screen ? screen->GetComponentInChildren<Target>(true) : nullptr;
    if (!target) {
      Engine::Debug::LogError("XianShiActivePanel: screen " + std::to_string(panelId) +
                              (screen ? " has no event target; it opened without its event" : " did not open"));
      return;
    }
    create(*target);
  });
}

}  // namespace

Prefab::Node XianShiActivePanel::Describe() {
  VEYRUN_HOTFIX(&XianShiActivePanel::Describe);
  using namespace Prefab;
  // The container's top edge is its pivot: the stack grows downwards from it.
  return Node("XianShiActivePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "XianShiActivePanel";
        panel.intPanelId = PANEL_ID::XianShiActivePanel;
      }))
      .Children({
          Node("btnCloseBg").Add(Sprite().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(460, 560).Depth(1)),
          Node("title").At(0, 250).Add(Label("限时活动").Size(300, 40).Depth(2)),
          Node("widgetActive")
              .At(0, 220)
              .Add(Widget().Size(400, 420).Pivot(Ui::Pivot::Top), &P::widgetActive)
              .Children({XianDingZhaoMu2Node(), XianDingZhaoMuNode(), XianShiDaZaoNode()}),
      });
}

void XianShiActivePanel::Start() {
  VEYRUN_HOTFIX(&XianShiActivePanel::Start, this);
  BasePanel::Start();
  StartEntries();
}

void XianShiActivePanel::OnDestroy() {
  VEYRUN_HOTFIX(&XianShiActivePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  StopEntries();
}

void XianShiActivePanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&XianShiActivePanel::BtnClick, this, btn);
  // Without this check a null btn would equal the first button reference that is itself empty, and
  // the tap would be taken for that entry.
  if (!btn) return;
  const int64_t now = Rules::Now();
  if (btn == btnXianDingZhaoMu.Get()) {
    const XianDingZhaoMuModel* recruit = Rules::Recruit1();
    if (!recruit) return;
    // Both ends of the window are closed to taps: with a start of 1000 and an end of 2000, taps at
    // 1000 and 2000 are refused and 1001 to 1999 pass.
    if (now <= recruit->startTime || now >= recruit->endTime)
      Tip("限时招募" + AITool::GetCountDownString5(recruit->startTime) + "后开启");
    else if (!Rules::Reached(recruit->xd1OpenLevel))
      Tip(Rules::LockTip(recruit->xd1OpenLevel));
    else
      OpenEvent<IXianDingZhaoMuTarget>(PANEL_ID::XianDingZhaoMuPanel, [](IXianDingZhaoMuTarget& t) { t.Create(1); });
  } else if (btn == btnXianDingZhaoMu2.Get()) {
    const XianDingZhaoMuModel* recruit = Rules::Recruit2();
    // Outside its window this entry answers nothing.
    if (!recruit || now <= recruit->startTime || now >= recruit->endTime) return;
    // The floor is tested only inside the window, so the lock tip is not shown for an event that
    // is not running.
    if (!Rules::Reached(recruit->xd2OpenLevel))
      Tip(Rules::LockTip(recruit->xd2OpenLevel));
    else
      OpenEvent<IXianDingZhaoMuTarget>(PANEL_ID::XianDingZhaoMuPanel, [](IXianDingZhaoMuTarget& t) { t.Create(2); });
  } else if (btn == btnXianShiDaZao.Get()) {
    const XianShiDaZaoModel* forging = Rules::Forging();
    if (!forging) return;
    // The forging window is judged by Rules::Inside and not by the comparisons used for
    // recruitment, so a change to the boundaries has to be made in both places.
    if (!Rules::Inside(now, forging->startTime, forging->endTime))
      Tip("限时打造" + AITool::GetCountDownString5(forging->startTime) + "后开启");
    else if (!Rules::Reached(forging->openLevel))
      Tip(Rules::LockTip(forging->openLevel));
    else
      OpenEvent<IXianShiDaZaoTarget>(PANEL_ID::XianShiDaZaoPanel, [](IXianShiDaZaoTarget& t) { t.Create(); });
  }
}

void XianShiActivePanel::ResetLiBaoPos() {
  VEYRUN_HOTFIX(&XianShiActivePanel::ResetLiBaoPos, this);
  std::vector<Ui::Widget*> widgets;
  // Each pair joins the object whose active flag is read to the widget that gets moved. The
  // sequence of the pairs is the sequence of the stack, top first.
  const std::pair<const Engine::Ref<Engine::GameObject>*, const Engine::Ref<Ui::Widget>*> order[] = {
      {&btnXianDingZhaoMu2, &widgetXianDingZhaoMu2},
      {&btnXianDingZhaoMu, &widgetXianDingZhaoMu},
      {&btnXianShiDaZao, &widgetXianShiDaZao},
  };
  for (const auto& [entry, widget] : order) {
    const Engine::GameObject* go = entry->Get();
    // An entry that is active but has no widget is not counted either, so count is the number of
    // widgets that can really be placed.
    if (go && go->activeSelf() && widget->Get()) widgets.push_back(widget->Get());
  }
  const int32_t count = static_cast<int32_t>(widgets.size());
  // Only a change of the number re-stacks (one shown as another goes keeps the old places).
  if (count == lastActiveCount) return;
  // Stored so that the next call with the same number returns early: going from 3 visible entries
  // to 2 stacks once, and further calls with 2 leave the widgets alone.
  lastActiveCount = count;
  UITool::SetWidgetTop(widgetActive.Get(), widgets, 0);
}

}  // namespace Veyrun
