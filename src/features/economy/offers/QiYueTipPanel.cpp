/*
 * Builds a panel showing those of contracts 1 and 2 whose remaining time lies in a fixed window
 * when it opens, and makes its class known under its panel id. Start picks the cells and lays them
 * out once; from then on the cells, ordinary QiYueCell objects with their own listeners and
 * buttons, redraw themselves. The panel listens to the recharge answer just to swap its OK button
 * for the close button. QiYueStartTipScreens answers for this one panel and passes everything else
 * to the implementation before it.
 */
#include "features/economy/offers/QiYueTipPanel.h"

#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/economy/offers/QiYue.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

// The names given to BindAt must match those passed to QiYueCell::Describe, or the cell references
// stay unset and ShowView skips them. Both buttons lie on the same spot, so only one may be
// visible at a time.
Prefab::Node QiYueTipPanel::Describe() {
  VEYRUN_HOTFIX(&QiYueTipPanel::Describe);
  using namespace Prefab;
  using P = QiYueTipPanel;
  const auto button = [](const char* name, const char* text) {
    return std::move(Node(name)
                         .At(0, -30)
                         .Add(Sprite().Size(180, 60).Depth(4))
                         .Add(BoxCollider({180, 60, 0}))
                         .Add(Button())
                         .Children({Node("Label").Add(Label(text).FontSize(24).Depth(5))}));
  };
  return Node("QiYueTipPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "QiYueTipPanel";
        panel.intPanelId = PANEL_ID::QiYueTipPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("container")
              .Add(Widget().Size(660, 800), &P::container)
              .BindAt("yueKaCell", &P::yueKaCell)
              .BindAt("jiKaCell", &P::jiKaCell)
              .Children({
                  Node("widgetTitle")
                      .Add(Widget().Size(660, 100), &P::widgetTitle)
                      .Children({Node("Label").Add(Label("契约即将到期").FontSize(28).Depth(3))}),
                  QiYueCell::Describe("yueKaCell", 1),
                  QiYueCell::Describe("jiKaCell", 2),
                  Node("widgetBottom")
                      .Add(Widget().Size(660, 120), &P::widgetBottom)
                      .Children(
                          {button("btnOK", "确定").Bind(&P::btnOK), button("btnClose", "关闭").Bind(&P::btnClose)}),
              }),
      });
}

void QiYueTipPanel::Start() {
  VEYRUN_HOTFIX(&QiYueTipPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<QiYueTipPanel> self(this);
  // Both buttons run this same handler; they differ only in label and in when they are visible.
  const auto close = [self](Engine::GameObject* clicked) {
    if (QiYueTipPanel* panel = self.Get()) panel->ClickCloseBg(clicked);
  };
  BindClick(btnOK.Get(), close);
  BindClick(btnClose.Get(), close);
  // The flag pairs with OnDestroy, which removes the listener only if it was added here.
  if (!listening_) {
    listening_ = true;
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHONGZHI,
                                        CallBackFunctionWithObject::Make(this, &QiYueTipPanel::OnChongZhi));
  }
  ShowView();
  ShowObject(btnOK, true);
  ShowObject(btnClose, false);
}

void QiYueTipPanel::OnDestroy() {
  VEYRUN_HOTFIX(&QiYueTipPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // Listeners receive the panel as a BasePanel reference, so they can tell which panel closed.
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(this)));
  if (listening_) {
    listening_ = false;
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHONGZHI,
                                           CallBackFunctionWithObject::Make(this, &QiYueTipPanel::OnChongZhi));
  }
}

void QiYueTipPanel::ShowView() {
  VEYRUN_HOTFIX(&QiYueTipPanel::ShowView, this);
  UITool::Widgets widgets;
  if (Ui::Widget* title = widgetTitle.Get()) widgets.push_back(title);
  const int64_t now = QiYueCell::Now();
  for (QiYueCell* cell : {yueKaCell.Get(), jiKaCell.Get()}) {
    if (!cell) continue;
    const std::optional<QiYueState> state = QiYueCell::StateOf(cell->id);
    // The subtraction saturates, so an extreme end time cannot wrap round into the window. Without
    // a state the value is set one below the lower bound, which hides the cell.
    const int64_t left = state ? IntMath::SaturatingSub(state->endTime, now) : kShownFromMs - 1;
    // Both bounds are inclusive.
    const bool shown = left >= kShownFromMs && left <= kShownToMs;
    cell->gameObject()->SetActive(shown);
    // A hidden cell is kept out of the list, so the layout receives only the title, the shown
    // cells and the bottom, in that order.
    if (shown)
      if (Ui::Widget* w = cell->widget.Get()) widgets.push_back(w);
  }
  if (Ui::Widget* bottom = widgetBottom.Get()) widgets.push_back(bottom);
  UITool::SetWidgetCenter(container.Get(), widgets, false, 0);
}

// Runs on every recharge answer, whatever caused it. The layout is not computed again, so a cell
// renewed beyond the window stays on the panel until it closes.
void QiYueTipPanel::OnChongZhi(const Payload& unused) {
  VEYRUN_HOTFIX(&QiYueTipPanel::OnChongZhi, this, unused);
  ShowObject(btnOK, false);
  ShowObject(btnClose, true);
}

// ---------------------------------------------------------------------------------------------
// QiYueStartTipScreens

IStartTipScreens& QiYueStartTipScreens::Previous() {
  return previous_ ? *previous_ : static_cast<IStartTipScreens&>(StartTipScreensSeam::standIn());
}

void QiYueStartTipScreens::WuJinGuaJiInitForce(Engine::GameObject* panel) {
  VEYRUN_HOTFIX(&QiYueStartTipScreens::WuJinGuaJiInitForce, this, panel);
  Previous().WuJinGuaJiInitForce(panel);
}

// Only the type is returned, no panel is created. Ids other than this panel's go down the chain,
// so screens known to the previous implementation still resolve.
std::optional<std::type_index> QiYueStartTipScreens::ScreenClass(int32_t panelId) {
  VEYRUN_HOTFIX(&QiYueStartTipScreens::ScreenClass, this, panelId);
  if (panelId == PANEL_ID::QiYueTipPanel) return std::type_index(typeid(QiYueTipPanel));
  return Previous().ScreenClass(panelId);
}

bool QiYueStartTipScreens::TanSuoGroupUI(const BasePanel& tanSuoPanel) {
  VEYRUN_HOTFIX(&QiYueStartTipScreens::TanSuoGroupUI, this, tanSuoPanel);
  return Previous().TanSuoGroupUI(tanSuoPanel);
}

}  // namespace Veyrun
