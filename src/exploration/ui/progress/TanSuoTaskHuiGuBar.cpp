/*
 * Draws one review entry as a list row that folds and unfolds, and replays its tasks' dialogs.
 * Create takes the row data and ShowView writes the texts and the lock. A click on open or close
 * only reports the row's index through callBack; the row changes when OnUnFoldStart is called,
 * which plays three tweens for the text's position, its alpha and the background's height.
 * ResetUnfolding sets the folded or unfolded state at once, without animation.
 */
#include "exploration/ui/progress/TanSuoTaskHuiGuBar.h"

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "exploration/ui/dialog/TanSuoDialogPanel.h"
#include "exploration/ui/dialog/TanSuoFullStoryPanel.h"
#include "exploration/ui/progress/TanSuoHuiGuTweens.h"
#include "exploration/ui/progress/TanSuoProgressTool.h"
#include "exploration/ui/progress/TanSuoTaskHuiGuComponent.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using R = TanSuoTaskHuiGuBar;
using Engine::Debug;

// Shared by all three tweens so that they end together. Start relies on this: the end of the
// position tween is the moment the text is switched off, and a longer fade would be cut short.
constexpr float kTweenTime = 0.3f;
// The text slides 80 down when the row unfolds. The folded position is also where Describe places
// objDesc, so the first forward play starts without a jump.
constexpr Engine::Vector3 kDescFolded{0, -40, 0};
constexpr Engine::Vector3 kDescUnfolded{0, -120, 0};

}  // namespace

Prefab::Node TanSuoTaskHuiGuBar::Describe() {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuBar::Describe);
  using namespace Prefab;
  auto button = [](const char* name, float x, Engine::Ref<Engine::GameObject> R::*field) {
    return std::move(Node(name).At(x, 30).Add(Sprite().Size(80, 50)).Add(Button()).Bind(field));
  };
  auto look = [](const char* name, float x, Engine::Ref<Engine::GameObject> R::*field) {
    return std::move(Node(name).At(x, 30).Add(Sprite().Size(40, 40)).Bind(field));
  };
  // The root widget has the folded height, and the height tween sits on the bg child, not on the
  // root. The open and close buttons share one position.
  return Node("TanSuoTaskHuiGuBar")
      .Add(Widget().Size(600, TanSuoTaskHuiGuComponent::kFoldedHeight), &EndlessScrollBar::widget)
      .Add(Script<R>())
      .Children({
          Node("bg")
              .Add(Sprite().Size(600, TanSuoTaskHuiGuComponent::kFoldedHeight), &R::widgetTween2)
              .Add(Script<TanSuoTweenHeight>([](TanSuoTweenHeight& tween) {
                     tween.from = TanSuoTaskHuiGuComponent::kFoldedHeight;
                     tween.to = TanSuoTaskHuiGuComponent::kUnfoldedHeight;
                     tween.duration = kTweenTime;
                     // Disabled like the other two tweens, so that nothing moves until
                     // OnUnFoldStart plays them.
                     tween.SetEnabled(false);
                   }),
                   &R::th),
          Node("txtTaskName").At(-120, 30).Add(Label().Size(300, 40), &R::txtTaskName),
          button("btnOpen", 160, &R::btnOpen),
          button("btnClose", 160, &R::btnClose),
          button("btnHuiGu", 250, &R::btnHuiGu),
          look("objOpen", 100, &R::objOpen),
          look("objClose", 100, &R::objClose),
          look("objLock", -270, &R::objLock),
          look("objUnLock", -270, &R::objUnLock),
          Node("objDesc")
              .At(kDescFolded)
              .Add(TweenPosition(kDescFolded, kDescUnfolded).Duration(kTweenTime).Paused(), &R::tp)
              .Add(Widget().Size(560, 160).Alpha(0), &R::widgetTween)
              .Add(Script<TanSuoTweenAlpha>([](TanSuoTweenAlpha& tween) {
                     // Matches the authored state of objDesc, which starts with alpha 0 and
                     // inactive.
                     tween.from = 0;
                     tween.to = 1;
                     tween.duration = kTweenTime;
                     tween.SetEnabled(false);
                   }),
                   &R::ta)
              .Inactive()
              .Children({Node("txtDesc").Add(Label().Size(540, 150), &R::txtDesc)}),
      });
}

void TanSuoTaskHuiGuBar::Start() {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuBar::Start, this);
  EndlessScrollBar::Start();
  // The handlers below hold a Ref, so a click or a tween end that arrives after the row is gone
  // does nothing.
  Engine::Ref<R> self(this);
  for (Engine::GameObject* btn : {btnOpen.Get(), btnClose.Get(), btnHuiGu.Get()})
    BindClick(btn, [self](Engine::GameObject* clicked) {
      if (R* bar = self.Get()) bar->BtnClick(clicked);
    });
  // The callback runs at the end of both directions, so the direction is checked; after unfolding
  // the text must stay active.
  if (Ui::TweenPosition* move = tp.Get())
    move->onFinished.push_back([self] {
      R* bar = self.Get();
      Ui::TweenPosition* tween = bar ? bar->tp.Get() : nullptr;
      TanSuoTweenAlpha* fade = bar ? bar->ta.Get() : nullptr;
      // Folding: the text goes once it has slid back.
      if (tween && fade && !tween->forward()) fade->gameObject()->SetActive(false);
    });
}

void TanSuoTaskHuiGuBar::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuBar::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
}

void TanSuoTaskHuiGuBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuBar::Create, this, data);
  // The base takes the data before it is checked here, so it has run even when this method then
  // returns early.
  EndlessScrollBar::Create(data);
  const auto* row = data.As<TanSuoTaskHuiGuBarData>();
  if (!row || !row->staticTanSuoTaskHuiGuVo) {
    Debug::LogError("TanSuoTaskHuiGuBar: row data that is no review entry; the row is left as it was");
    return;
  }
  staticTanSuoTaskHuiGuVo = row->staticTanSuoTaskHuiGuVo;
  taskList = row->taskList;
  callBack = row->callBack;
  ShowView();
}

void TanSuoTaskHuiGuBar::ShowView() {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuBar::ShowView, this);
  if (!staticTanSuoTaskHuiGuVo) return;
  const StaticTanSuoTaskHuiGuVo& entry = *staticTanSuoTaskHuiGuVo;
  if (Ui::Label* l = txtDesc.Get()) l->text = entry.desc;
  if (Ui::Label* l = txtTaskName.Get()) l->text = entry.title;
  if (taskList.size() != entry.taskId.size())
    Debug::LogError("TanSuoTaskHuiGuBar: review " + std::to_string(entry.id) + " names " +
                    std::to_string(entry.taskId.size() - taskList.size()) + " task(s) without a row; it stays locked");
  // Unlocked by its story's last task only: an entry naming a task the table lacks stays locked.
  bool unlocked = false;
  // Compares the last row found with the last id named. For ids 11, 12 and 13 where 13 has no row,
  // the list ends with 12 and the entry stays locked. Without a model it stays locked too. Both
  // lists are checked for being empty before back() is used.
  if (!entry.taskId.empty() && !taskList.empty() && taskList.back() && taskList.back()->id == entry.taskId.back())
    if (const TanSuoModel* model = TanSuoProgressTool::Model())
      unlocked = std::find(model->finishedTaskIds.begin(), model->finishedTaskIds.end(), entry.taskId.back()) !=
                 model->finishedTaskIds.end();
  ShowObject(objUnLock, unlocked);
  ShowObject(objLock, !unlocked);
}

void TanSuoTaskHuiGuBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  if (!clicked) return;
  // Both buttons do the same: they pass on the index, and the owner decides whether the row opens
  // or closes. The looks are left alone here, since OnUnFoldStart sets them once the change
  // begins.
  if (clicked == btnOpen.Get() || clicked == btnClose.Get()) {
    if (callBack) callBack(index);
  } else if (clicked == btnHuiGu.Get()) {
    Review();
  }
}

void TanSuoTaskHuiGuBar::Review() {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuBar::Review, this);
  // Tasks without talks are skipped and add no separator: talks of "a", "" and "b" give "a#b". The
  // first task that has talks also decides which panel opens.
  std::string joined;
  std::shared_ptr<const StaticTanSuoTaskVo> first;
  for (const auto& task : taskList) {
    if (!task || task->talks.empty()) continue;
    if (!first) first = task;
    if (!joined.empty()) joined += "#";
    joined += task->talks;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (joined.empty()) {
    ui->CreateTipsPanel(kNoDialog);
    return;
  }
  // A non-empty joined text means first is set. Type 0 plays the joined talks of all tasks, type 1
  // shows the talks of the first one alone, and other types open nothing.
  if (first->talksType == 0) {
    // The text is captured by value because the panel arrives later, when this row may already be
    // gone.
    ui->CreateAsync(PANEL_ID::TanSuoDialogPanel, [joined](Engine::GameObject* go) {
      if (auto* dialog = go ? go->GetComponent<TanSuoDialogPanel>() : nullptr) dialog->Create(joined, nullptr);
    });
  } else if (first->talksType == 1) {
    const std::string story = first->talks;
    ui->CreateAsync(PANEL_ID::TanSuoFullStoryPanel, [story](Engine::GameObject* go) {
      if (auto* panel = go ? go->GetComponent<TanSuoFullStoryPanel>() : nullptr) panel->CreateTalk(story);
    });
  }
}

void TanSuoTaskHuiGuBar::OnUnFoldStart(int origin_, int target_, bool open_) {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuBar::OnUnFoldStart, this, origin_, target_, open_);
  EndlessScrollBar::OnUnFoldStart(origin_, target_, open_);
  Ui::TweenPosition* move = tp.Get();
  TanSuoTweenAlpha* fade = ta.Get();
  TanSuoTweenHeight* grow = th.Get();
  if (open_) {
    // The object must be active before the fade plays, or the text would not be visible while it
    // slides. On folding it stays active until the callback set in Start switches it off.
    if (fade) fade->gameObject()->SetActive(true);
    for (Ui::Tweener* tween : {static_cast<Ui::Tweener*>(move), static_cast<Ui::Tweener*>(fade),
                               static_cast<Ui::Tweener*>(grow)})
      if (tween) tween->PlayForward();
    ShowObject(objOpen, false);
    ShowObject(objClose, true);
  } else {
    // Playing in reverse brings the text and background back along the same path. The casts give
    // the three different tween types one common pointer type, and a missing tween is skipped.
    for (Ui::Tweener* tween : {static_cast<Ui::Tweener*>(move), static_cast<Ui::Tweener*>(fade),
                               static_cast<Ui::Tweener*>(grow)})
      if (tween) tween->PlayReverse();
    ShowObject(objOpen, true);
    ShowObject(objClose, false);
  }
}

void TanSuoTaskHuiGuBar::JumpTweens(bool toEnd) {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuBar::JumpTweens, this, toEnd);
  if (Ui::TweenPosition* move = tp.Get()) {
    // Each tween is stopped before its value is written, as one still running would overwrite the
    // value on its next update.
    move->SetEnabled(false);
    move->transform()->SetLocalPosition(toEnd ? move->to : move->from);
  }
  if (TanSuoTweenAlpha* fade = ta.Get()) {
    fade->SetEnabled(false);
    if (Ui::Widget* w = widgetTween.Get()) w->color.a = toEnd ? fade->to : fade->from;
  }
  if (TanSuoTweenHeight* grow = th.Get()) {
    grow->SetEnabled(false);
    if (Ui::Widget* w = widgetTween2.Get()) w->height = toEnd ? grow->to : grow->from;
  }
}

// The fade's object is objDesc, so this switches the whole text block at once, without waiting for
// a tween to end.
void TanSuoTaskHuiGuBar::SetLooks(bool open) {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuBar::SetLooks, this, open);
  ShowObject(objOpen, !open);
  ShowObject(objClose, open);
  if (TanSuoTweenAlpha* fade = ta.Get()) fade->gameObject()->SetActive(open);
}

void TanSuoTaskHuiGuBar::ResetUnfolding() {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuBar::ResetUnfolding, this);
  EndlessScrollBar::ResetUnfolding();
  // An open record that carries initUnfold gets the unfolded end state. If the record is closed,
  // or only the row itself carries the flag, everything goes back to the folded start. With
  // neither flag the tween values are left untouched and only the folded looks are set.
  const bool recordTookPart = vo && vo->initUnfold;
  if (recordTookPart && vo->open) {
    JumpTweens(true);
    SetLooks(true);
  } else if (recordTookPart || initUnfold) {
    JumpTweens(false);
    SetLooks(false);
  } else {
    SetLooks(false);
  }
}

}  // namespace Veyrun
