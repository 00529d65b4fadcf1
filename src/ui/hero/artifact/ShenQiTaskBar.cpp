/*
 * Draws one row of the artifact quest list in one of two modes, chosen by the payload type that
 * Create receives. A shared task leads to Show, which draws live progress, and an integer id leads
 * to ShowStatic, which draws the same task at zero. Both go through Lookup for the static row and
 * leave the row's display untouched when there is none. Clicks on the go button are passed to the
 * base class.
 */
#include "ui/hero/artifact/ShenQiTaskBar.h"

#include <string>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "models/TaskVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using B = ShenQiTaskBar;

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

void ShowLabel(const Engine::Ref<Ui::Label>& label, bool shown) {
  if (Ui::Label* l = label.Get()) l->gameObject()->SetActive(shown);
}

}  // namespace

Prefab::Node ShenQiTaskBar::Describe() {
  VEYRUN_HOTFIX(&ShenQiTaskBar::Describe);
  using namespace Prefab;
  // imgFinish and btnGo share one spot and start inactive. Show turns on at most one of them and
  // ShowStatic neither, so they do not cover each other.
  return Node("ShenQiTaskBar")
      .Add(Prefab::Widget().Size(600, 80), &EndlessScrollBar::widget)
      .Add(BoxCollider({600, 80, 0}))
      .Add(Script<B>())
      .Children({
          Node("txtDesc").At(-100, 15).Add(Prefab::Label("任务").Size(360, 30), &B::txtDesc),
          Node("txtProgress").At(-100, -20).Add(Prefab::Label().Size(120, 24), &B::txtProgress),
          Node("imgProgress").At(-100, -20).Add(Sprite().Size(300, 16), &B::imgProgress),
          Node("imgFinish").At(220, 0).Add(Sprite().Size(80, 40)).Bind(&B::imgFinish).Inactive(),
          Node("btnGo").At(220, 0).Add(Sprite().Size(100, 50)).Add(BoxCollider({100, 50, 0})).Bind(&B::btnGo).Inactive(),
      });
}

float ShenQiTaskBar::Fill(int32_t num, int32_t target) {
  VEYRUN_HOTFIX(&ShenQiTaskBar::Fill, num, target);
  // Handled apart to avoid dividing by zero: 0 of 0 gives 1, -1 of 0 gives 0. Other ratios are not
  // clamped, so 3 of 4 gives 0.75 and 6 of 4 gives 1.5.
  if (target == 0) return num >= 0 ? 1.0f : 0.0f;
  return static_cast<float>(num) / static_cast<float>(target);
}

void ShenQiTaskBar::Start() {
  VEYRUN_HOTFIX(&ShenQiTaskBar::Start, this);
  EndlessScrollBar::Start();
  Engine::Ref<B> self(this);
  BindClick(btnGo.Get(), [self](Engine::GameObject* clicked) {
    if (B* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void ShenQiTaskBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ShenQiTaskBar::Create, this, data);
  EndlessScrollBar::Create(data);
  if (const auto* task = data.As<std::shared_ptr<TaskVo>>()) {
    // Sharing ownership keeps the task alive for as long as the row refers to it.
    taskVo = *task;
    Show();
  } else if (data.IsInt()) {
    // Drops the task of an earlier Create, so that a later Show returns early instead of drawing
    // old progress over the static text.
    taskVo.reset();
    ShowStatic(static_cast<int32_t>(data.AsInt()));
  } else {
    Engine::Debug::LogError("ShenQiTaskBar: row data that is neither a task nor a task id; the row stays as laid out");
  }
}

void ShenQiTaskBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ShenQiTaskBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
}

const StaticShenQiTaskVo* ShenQiTaskBar::Lookup(int32_t taskId) {
  VEYRUN_HOTFIX(&ShenQiTaskBar::Lookup, this, taskId);
  const StaticDataPool* tables = StaticDataPool::instance;
  // Assigned even when the lookup fails, so staticVo matches the last id asked for and does not
  // keep the row of an earlier task.
  staticVo = tables && tables->staticShenQiTaskPool ? tables->staticShenQiTaskPool->GetStaticDataVo(taskId) : nullptr;
  if (!staticVo)
    Engine::Debug::LogError("ShenQiTaskBar: no artifact task row " + std::to_string(taskId) +
                            "; the row keeps its layout texts");
  return staticVo;
}

void ShenQiTaskBar::Show() {
  VEYRUN_HOTFIX(&ShenQiTaskBar::Show, this);
  if (!taskVo) return;
  const StaticShenQiTaskVo* row = Lookup(taskVo->id);
  if (!row) return;
  if (row->target == 0)
    Engine::Debug::LogError("ShenQiTaskBar: artifact task " + std::to_string(row->id) +
                            " has a target of 0; its fill shows full");
  SetText(txtDesc, row->desc);
  SetText(txtProgress, std::to_string(taskVo->num) + "/" + std::to_string(row->target));
  if (Ui::Sprite* fill = imgProgress.Get()) fill->fillAmount = Fill(taskVo->num, row->target);
  ShowLabel(txtProgress, row->id != kNoNumbersTask);
  // Reaching the target is enough: 5 of 5 is done. A target of 0 is done from 0 on, which agrees
  // with the full bar from Fill.
  const bool done = taskVo->num >= row->target;
  ShowObject(imgFinish, done);
  // The go button needs both an unfinished task and a type other than kNoGoType.
  ShowObject(btnGo, !done && row->type != kNoGoType);
}

void ShenQiTaskBar::ShowStatic(int32_t taskId) {
  VEYRUN_HOTFIX(&ShenQiTaskBar::ShowStatic, this, taskId);
  const StaticShenQiTaskVo* row = Lookup(taskId);
  if (!row) return;
  SetText(txtDesc, row->desc);
  SetText(txtProgress, "0/" + std::to_string(row->target));
  // Set directly because Fill would return 1 for a target of 0, and a quest that has not started
  // must read as empty.
  if (Ui::Sprite* fill = imgProgress.Get()) fill->fillAmount = 0;
  ShowLabel(txtProgress, row->id != kNoNumbersTask);
  // Both are switched off explicitly, since an earlier Show on the same row may have left one of
  // them on.
  ShowObject(btnGo, false);
  ShowObject(imgFinish, false);
}

}  // namespace Veyrun
