#pragma once
// What the task screens of the limited-time events share (the limited forging and the limited
// recruitment): when a task is done, the order of the list, the task row's layout and look, the
// refill of the list, the points bar and the claim marks of a points box. The tower's task list
// and the recruitment dungeon's stage rows take the row buttons, the refill and the marks too.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/economy/RecruitTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun::LimitedTaskParts {

// A hero-obtaining task counts once; it needs no target count.
bool OneTime(const StaticLimitedEventTaskRow& row);
// A one-time task is done once it counts one; any other at its target count.
bool Done(int32_t complateTimes, const StaticLimitedEventTaskRow& row);

// Unclaimed and done first, then unclaimed, then claimed, each by row id; a task without its row
// goes last. `rowOf` gives a task's row or null.
template <class Task, class RowOf>
void SortTasks(std::vector<Task>& tasks, RowOf rowOf) {
  auto group = [&](const Task& task) {
    const StaticLimitedEventTaskRow* row = task ? rowOf(*task) : nullptr;
    if (!row) return 3;
    if (task->hadGetReward) return 2;
    return Done(task->complateTimes, *row) ? 0 : 1;
  };
  auto id = [&](const Task& task) {
    const StaticLimitedEventTaskRow* row = task ? rowOf(*task) : nullptr;
    return row ? row->id : (task ? task->taskId : 0);
  };
  std::stable_sort(tasks.begin(), tasks.end(), [&](const Task& a, const Task& b) {
    const int ga = group(a), gb = group(b);
    if (ga != gb) return ga < gb;
    return id(a) < id(b);
  });
}

// Refills `list` with the tasks `listed` accepts, at the top when `toTop`, else back at the offset
// the list had.
template <class Task, class Listed>
void Refill(EndlessScrollView* list, const char* path, const std::vector<Task>& tasks, bool toTop, Listed listed) {
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (const Task& task : tasks)
    if (task && listed(*task)) list->AddChild(path, Payload::Of(task));
  if (toTop)
    list->MoveToIndex(0);
  else
    list->MoveToOffset(offset);
}

// The row's `buttons` answer to its BtnClick while it lives.
template <class B>
void WireButtons(B* bar, std::initializer_list<Engine::GameObject*> buttons) {
  Engine::Ref<B> self(bar);
  for (Engine::GameObject* button : buttons)
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (B* b = self.Get()) b->BtnClick(clicked);
    });
}

// The row's go and claim buttons answer to its BtnClick while it lives.
template <class B>
void WireBar(B* bar) {
  WireButtons(bar, {bar->btnGo.Get(), bar->btnLingQu.Get()});
}

// The first of `rewards` on `cell`; the cell is hidden without one.
void ShowReward(const Engine::Ref<DropItem>& cell, const std::vector<DropVo>* rewards);
// The first reward of the row on `cell`; the cell is hidden without one.
void ShowReward(const Engine::Ref<DropItem>& cell, const StaticLimitedEventTaskRow* row);

// A button at the right end of a row, where the row's go, claim and claimed marks take turns.
template <class B>
Prefab::Node RowButton(const char* name, Engine::Ref<Engine::GameObject> B::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(250, 0)
                       .Add(Sprite().Size(140, 60).Depth(3))
                       .Add(BoxCollider({140, 60, 0}))
                       .Add(Button())
                       .Bind(field));
}

// The close button of a task screen.
inline Prefab::Node CloseNode() {
  using namespace Prefab;
  return std::move(Node("BtnClose")
                       .At(560, 320)
                       .Add(Widget().Size(80, 80))
                       .Add(BoxCollider({80, 80, 0}))
                       .Add(Button())
                       .Bind(&BasePanel::btnCloseBgs));
}

// The points bar of a task screen and its text.
template <class P>
std::vector<Prefab::Node> PointsNodes() {
  using namespace Prefab;
  std::vector<Node> nodes;
  nodes.push_back(Node("imgProgress").At(0, 230).Add(Sprite().Size(640, 20).Depth(2).Fill(0), &P::imgProgress));
  nodes.push_back(
      Node("txtProgress").At(-380, 230).Add(Label().Size(100, 30).FontSize(22).Depth(3), &P::txtProgress));
  return nodes;
}

// A points box X of the screen P on `node`, 120 wide and `height` high, in the screen's `box`
// list: its reward found at `itemPath`, `children`, then the three claim marks (not yet,
// claimable, claimed) at `markY`.
template <class P, class X>
Prefab::Node BoxNode(Prefab::Node node, int height, const char* itemPath, std::vector<Prefab::Node> children,
                     float markY) {
  using namespace Prefab;
  children.push_back(Node("objWeiLingQu").At(0, markY).Add(Sprite().Size(60, 20).Depth(5)).Bind(&X::objWeiLingQu));
  children.push_back(
      Node("objKeLingQu").At(0, markY).Add(Sprite().Size(60, 20).Depth(5)).Inactive().Bind(&X::objKeLingQu));
  children.push_back(
      Node("objYiLingQu").At(0, markY).Add(Sprite().Size(60, 20).Depth(5)).Inactive().Bind(&X::objYiLingQu));
  return std::move(node.Add(Widget().Size(120, height))
                       .Add(BoxCollider({120, static_cast<float>(height), 0}))
                       .Add(Button())
                       .Add(Script<X>(), &P::box)
                       .BindAt(itemPath, &X::dropItem)
                       .Children(std::move(children)));
}

// A task row of the list: reward, texts, go and claim buttons, the claimed mark and the tip dot.
template <class B>
Prefab::Node BarNode(const char* name) {
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Widget().Size(700, 130), &EndlessScrollBar::widget)
                       .Add(Script<B>())
                       .BindAt("dropItem", &B::dropItem)
                       .Children({
                           Node("bg").Add(Sprite().Size(700, 120).Depth(2)),
                           DropItem::Describe("dropItem").At(-280, 0),
                           Node("txtDesc").At(-60, 30).Add(Label().Size(340, 30).FontSize(22).Depth(3), &B::txtDesc),
                           Node("txtJiFen").At(-60, 0).Add(Label().Size(200, 30).FontSize(20).Depth(3), &B::txtJiFen),
                           Node("txtTime").At(-60, -30).Add(Label().Size(200, 30).FontSize(20).Depth(3), &B::txtTime),
                           RowButton<B>("btnGo", &B::btnGo),
                           RowButton<B>("btnLingQu", &B::btnLingQu),
                           Node("objYiLingQu").At(250, 0).Add(Sprite().Size(120, 60).Depth(3)).Bind(&B::objYiLingQu),
                           Node("objTip").At(310, 30).Add(Sprite().Size(24, 24).Depth(4)).Bind(&B::objTip),
                       }));
}

// The parts of a task row that show its state.
struct BarParts {
  const Engine::Ref<Ui::Label>& txtDesc;
  const Engine::Ref<Ui::Label>& txtJiFen;
  const Engine::Ref<Ui::Label>& txtTime;
  const Engine::Ref<Engine::GameObject>& btnGo;
  const Engine::Ref<Engine::GameObject>& btnLingQu;
  const Engine::Ref<Engine::GameObject>& objYiLingQu;
  const Engine::Ref<Engine::GameObject>& objTip;
  const Engine::Ref<DropItem>& dropItem;
};

template <class B>
BarParts PartsOf(const B& bar) {
  return {bar.txtDesc, bar.txtJiFen, bar.txtTime, bar.btnGo, bar.btnLingQu, bar.objYiLingQu, bar.objTip, bar.dropItem};
}

// The row's texts, reward and buttons for a task counted `complateTimes` and maybe `claimed`; a
// one-time task reads `notDone` or `done`. Without a row it is blank (the caller logs why).
void ShowBar(const BarParts& bar, const StaticLimitedEventTaskRow* row, int32_t complateTimes, bool claimed,
             const char* notDone, const char* done);

// A tap on `go` jumps to where the task is done and clears the tip dot; false for any other.
bool Go(Engine::GameObject* tapped, const Engine::Ref<Engine::GameObject>& go,
        const Engine::Ref<Engine::GameObject>& tip, const StaticLimitedEventTaskRow& row);

// Takes the row's task from `data` into `task` and shows it with its row (`rowOf`); data that is
// no task, or a task without its row in `table`, is logged as `who` and blanks the row.
template <class B, class Vo, class RowOf>
void CreateBar(B& bar, const Payload& data, std::shared_ptr<Vo>& task, RowOf rowOf, const char* who,
               const char* table) {
  const auto* held = data.As<std::shared_ptr<Vo>>();
  task = held ? *held : nullptr;
  const StaticLimitedEventTaskRow* row = task ? rowOf(*task) : nullptr;
  if (!row)
    Engine::Debug::LogError(task ? std::string(who) + ": task " + std::to_string(task->taskId) + " has no row in " +
                                       table + "; the row is blank"
                                 : std::string(who) + ": row data that is no task; the row is blank");
  ShowBar(PartsOf(bar), row, row ? task->complateTimes : 0, row && task->hadGetReward, B::kNotDone, B::kDone);
}

// A tap on the row's go button jumps, one on its claim button calls `claim`; nothing without the
// task's row.
template <class B, class Claim>
void ClickBar(B& bar, Engine::GameObject* clicked, const StaticLimitedEventTaskRow* row, Claim claim) {
  if (!clicked || !row) return;
  if (Go(clicked, bar.btnGo, bar.objTip, *row)) return;
  if (clicked == bar.btnLingQu.Get()) claim();
}

// The points bar: `fullPoints` fill it.
void ShowPoints(const Engine::Ref<Ui::Sprite>& bar, const Engine::Ref<Ui::Label>& text, int32_t points,
                int32_t fullPoints);

// A claim's three looks (a points box's marks, a task row's buttons): claimed, else claimable
// once `reached`, else not yet.
void ShowMarks(const Engine::Ref<Engine::GameObject>& weiLingQu, const Engine::Ref<Engine::GameObject>& keLingQu,
               const Engine::Ref<Engine::GameObject>& yiLingQu, bool claimed, bool reached);

}  // namespace Veyrun::LimitedTaskParts
