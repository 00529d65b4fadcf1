/*
 * Finds the task that follows a finished final task and shows that task's second text. Create
 * resolves the row and either goes on to ShowView or logs the reason and closes the panel.
 * ShowView reads only the stored row, so Create has to come first.
 */
#include "exploration/ui/dialog/TanSuoFinishPanel.h"

#include <string>

#include "base/HotFix.h"
#include "exploration/ui/dialog/TanSuoPanelTimer.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"

namespace Veyrun {
namespace {

using P = TanSuoFinishPanel;

// The table writes a line break as a backslash and the letter n.
std::string WithLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // The four characters a, backslash, n, b become three: a, line break, b. The bounds check lets a
  // backslash at the very end stand as it is, and a backslash before any other letter is kept too.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

// With task 10 and next tasks 11 and 12, the row of 11 is shown and 12 is ignored.
void TanSuoFinishPanel::Create(int32_t id) {
  VEYRUN_HOTFIX(&TanSuoFinishPanel::Create, this, id);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoTaskPool* pool = tables ? tables->staticTanSuoTaskPool.get() : nullptr;
  const StaticTanSuoTaskVo* finalRow = pool ? pool->GetStaticDataVo(id) : nullptr;
  // Doubles as the failure flag: it stays empty only when the next row was found.
  std::string missing;
  // A row can only come from a pool, so the later branches use `pool` without a check of their
  // own. Hold gives the panel shared ownership of the row it keeps.
  if (!finalRow)
    missing = "task " + std::to_string(id) + " has no row";
  else if (finalRow->nextTaskId.empty())
    missing = "task " + std::to_string(id) + " has no next task";
  else if (const StaticTanSuoTaskVo* next = pool->GetStaticDataVo(finalRow->nextTaskId.front()))
    staticTanSuoTaskVo = pool->Hold(next);
  else
    missing = "the next task " + std::to_string(finalRow->nextTaskId.front()) + " of task " + std::to_string(id) +
              " has no row";
  // Returns before ShowView, which would otherwise log a second error for the row that was never
  // set.
  if (!missing.empty()) {
    Engine::Debug::LogError("TanSuoFinishPanel: " + missing + "; the panel closes");
    TanSuoPanelTimer::Close(PANEL_ID::TanSuoFinishPanel);
    return;
  }
  ShowView();
}

void TanSuoFinishPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoFinishPanel::ShowView, this);
  std::string text;
  // The text is the second entry of `desc`, so a row with a single entry has no finish text. That
  // case is logged and the panel stays open with an empty label.
  if (staticTanSuoTaskVo && staticTanSuoTaskVo->desc.size() > 1)
    text = WithLineBreaks(staticTanSuoTaskVo->desc[1]);
  else
    Engine::Debug::LogError("TanSuoFinishPanel: task " +
                            (staticTanSuoTaskVo ? std::to_string(staticTanSuoTaskVo->id) : std::string("(none)")) +
                            " has no finish text");
  // Written on failure as well, so that no earlier or prefab text remains visible.
  if (Ui::Label* label = txtDesc.Get()) label->text = text;
}

Prefab::Node TanSuoFinishPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoFinishPanel::Describe);
  using namespace Prefab;
  // The close button is bound to the base class's own field; this class adds no click handling.
  return Node("TanSuoFinishPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoFinishPanel";
        panel.intPanelId = PANEL_ID::TanSuoFinishPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("txtDesc").At(0, 60).Add(Label().Size(560, 400), &P::txtDesc),
          Node("btnClose").At(0, -400).Add(Sprite().Size(200, 70)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
      });
}

}  // namespace Veyrun
