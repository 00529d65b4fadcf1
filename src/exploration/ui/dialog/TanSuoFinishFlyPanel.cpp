/*
 * Shows one condition's progress in one of two prebuilt groups and closes itself after a delay.
 * Create may be called again on an open notice: it replaces the stored row, condition and
 * progress, and ShowView then redraws and sets the timed close again. The timer ends in
 * DestroyPanel, while OnDestroy disarms it for a notice that goes away by another route.
 */
#include "exploration/ui/dialog/TanSuoFinishFlyPanel.h"

#include <string>

#include "base/HotFix.h"
#include "exploration/ui/dialog/TanSuoPanelTimer.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

using P = TanSuoFinishFlyPanel;

// Leaves out references whose widget is gone, so the centring gets no null pointers; the order of
// the list is kept.
UITool::Widgets Live(const std::vector<Engine::Ref<Ui::Widget>>& refs) {
  UITool::Widgets out;
  for (const auto& ref : refs)
    if (Ui::Widget* widget = ref.Get()) out.push_back(widget);
  return out;
}

// A label that is unbound or already destroyed is passed over without a log.
void Show(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

void SetActive(const Engine::Ref<Engine::GameObject>& group, bool active) {
  if (Engine::GameObject* go = group.Get()) go->SetActive(active);
}

}  // namespace

// The condition is copied and the row is held by shared ownership, so the caller need not keep
// either alive while the notice is open. `row` may be null; it serves only as a fallback for the
// name.
void TanSuoFinishFlyPanel::Create(std::shared_ptr<const StaticTanSuoTaskVo> row, const StaticTanSuoTaskCondition& shown,
                                  int32_t progress) {
  VEYRUN_HOTFIX(&TanSuoFinishFlyPanel::Create, this, row, shown, progress);
  staticTanSuoTaskVo = std::move(row);
  condition = shown;
  nowProgress = progress;
  ShowView();
}

void TanSuoFinishFlyPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoFinishFlyPanel::ShowView, this);
  // The condition's own text comes first, then the first text of its task. With neither, the
  // notice still appears, with an empty name and an error in the log.
  std::string name = condition.desc;
  if (name.empty()) {
    if (staticTanSuoTaskVo && !staticTanSuoTaskVo->desc.empty())
      name = staticTanSuoTaskVo->desc.front();
    else
      Engine::Debug::LogError("TanSuoFinishFlyPanel: condition " + std::to_string(condition.id) +
                              " and its task have no text; the notice has no name");
  }
  // With num 3, progress 2 is still running and reads "(2/3)", while 3 or more is done. A num of 0
  // counts as done from the start.
  const bool running = nowProgress < condition.num;
  // Both groups are set every time, because a later Create on the same open notice can move it
  // from running to done, or back.
  SetActive(groupSmall, running);
  SetActive(groupBig, !running);
  if (running) {
    Show(txtName1, name);
    Show(txtProgress1, "  (" + std::to_string(nowProgress) + "/" + std::to_string(condition.num) + ")");
    // Centring follows the two text changes, so that it works on the labels as they will be shown.
    UITool::SetWidgetCenter(widgetSmall.Get(), Live(widgetListSmall), true, 0);
  } else {
    Show(txtName2, name);
    Show(txtProgress2, kDone);
    UITool::SetWidgetCenter(widgetBig.Get(), Live(widgetListBig), true, 0);
  }
  // Runs on every refresh, not just the first, which is what counts the delay from the latest
  // update.
  TanSuoPanelTimer::CloseAfter(*this, TimeLineCall::Make(this, &P::DestroyPanel), deleteTime, "TanSuoFinishFlyPanel");
}

// The payload is there for the timer's call signature and is not read. The close goes by panel id,
// not by this instance.
void TanSuoFinishFlyPanel::DestroyPanel(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoFinishFlyPanel::DestroyPanel, this, obj);
  TanSuoPanelTimer::Close(PANEL_ID::TanSuoFinishFlyPanel);
}

void TanSuoFinishFlyPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoFinishFlyPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // The timed call is bound to this panel, so it must not stay armed once the panel is gone.
  TanSuoPanelTimer::Disarm(*this);
}

Prefab::Node TanSuoFinishFlyPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoFinishFlyPanel::Describe);
  using namespace Prefab;
  // The small group starts active and the big one inactive, until ShowView decides. Each label is
  // bound twice: to its own field for the text, and to its group's list for the centring.
  return Node("TanSuoFinishFlyPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoFinishFlyPanel";
        panel.intPanelId = PANEL_ID::TanSuoFinishFlyPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("groupSmall")
              .At(0, 360)
              .Bind(&P::groupSmall)
              .Children({
                  Node("widgetSmall")
                      .Add(Widget().Size(400, 40), &P::widgetSmall)
                      .Children({
                          Node("txtName1").Add(Label().Size(240, 30), &P::txtName1, &P::widgetListSmall),
                          Node("txtProgress1").Add(Label().Size(120, 30), &P::txtProgress1, &P::widgetListSmall),
                      }),
              }),
          Node("groupBig")
              .At(0, 360)
              .Inactive()
              .Bind(&P::groupBig)
              .Children({
                  Node("widgetBig")
                      .Add(Widget().Size(480, 60), &P::widgetBig)
                      .Children({
                          Node("txtName2").Add(Label().Size(280, 40), &P::txtName2, &P::widgetListBig),
                          Node("txtProgress2").Add(Label().Size(160, 40), &P::txtProgress2, &P::widgetListBig),
                      }),
              }),
      });
}

}  // namespace Veyrun
