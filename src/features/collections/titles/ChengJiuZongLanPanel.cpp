/*
 * Lists the achievement categories with their progress and opens a category's records on a tap.
 * Start registers for RESPONSE_CHENGJIU and draws at once; the first ShowView builds the entries
 * in groupList and later runs reuse them. Each run refreshes the tips, sorts by them and refills
 * the list, and each row then asks its entry for the closest record as it draws. The tips must be
 * refreshed before sorting and drawing, because both read the stored flag. ChengJiuState supplies
 * the claim test and the bar fill, so this screen and the group's own list agree.
 */
#include "features/collections/titles/ChengJiuZongLanPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "features/collections/titles/ChengJiuPanel.h"
#include "features/collections/titles/TitleLists.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/collections/ChengJiuModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {

// Stores the result instead of computing it on demand, so the sort and the row's red dot work from
// one value. Null records are passed over, and an entry without records gets false.
void ChengJiuZongLanVo::UpdateTip() {
  VEYRUN_HOTFIX(&ChengJiuZongLanVo::UpdateTip, this);
  tip = std::any_of(chengJiuVos.begin(), chengJiuVos.end(),
                    [](const std::shared_ptr<ChengJiuVo>& vo) { return vo && ChengJiuState::Claimable(*vo); });
}

std::shared_ptr<ChengJiuVo> ChengJiuZongLanVo::Closest() const {
  VEYRUN_HOTFIX(&ChengJiuZongLanVo::Closest, this);
  std::shared_ptr<ChengJiuVo> best;
  // Meaningful only once best is set. The test for an empty best below is what lets the first
  // candidate in: with 3 left to go it would not be less than this 0.
  int64_t bestLeft = 0;
  for (const auto& vo : chengJiuVos) {
    if (!vo || vo->hadGetReward) continue;
    const StaticChengJiuVo* row = vo->staticChengJiuVo();
    // Skipping records without a table row is a promise to the caller: ChengJiuZongLanBar::Create
    // reads the row of the returned record without a null check.
    if (!row) continue;
    // Widened to 64 bits so the subtraction cannot overflow. A record past its target goes
    // negative and wins: 7 of 5 gives -2 and beats 4 of 5 with 1 left, so a claimable record is
    // preferred to one in progress.
    const int64_t left = static_cast<int64_t>(row->targetNum) - vo->num;
    if (!best || left < bestLeft) {
      best = vo;
      bestLeft = left;
    }
  }
  return best;
}

// ---------------------------------------------------------------------------------------------
// ChengJiuZongLanBar

Prefab::Node ChengJiuZongLanBar::Describe() {
  VEYRUN_HOTFIX(&ChengJiuZongLanBar::Describe);
  using namespace Prefab;
  using B = ChengJiuZongLanBar;
  return Node("ChengJiuZongLanBar")
      .Add(Widget().Size(660, 140), &EndlessScrollBar::widget)
      .Add(BoxCollider({660, 140, 0}))
      .Add(Script<B>())
      .Children({
          Node("imgIcon").At(-260, 0).Add(Sprite().Size(100, 100).Depth(2), &B::imgIcon),
          Node("txtName").At(-60, 40).Add(Label().Size(300, 30).Depth(2), &B::txtName),
          Node("objProgress")
              .Bind(&B::objProgress)
              .Children({
                  Node("txtDesc").At(-60, 0).Add(Label().Size(300, 26).Depth(2), &B::txtDesc),
                  Node("imgProgress").At(60, -40).Add(Sprite().Size(300, 20).Depth(2).Fill(0), &B::imgProgress),
              }),
          Node("txtProgress").At(60, -40).Add(Label().Size(300, 24).Depth(3), &B::txtProgress),
          Node("objFinish").At(240, 0).Add(Sprite().Size(100, 60).Depth(2)).Bind(&B::objFinish),
          Node("redpoint").At(300, 50).Add(Sprite().Size(24, 24).Depth(4)).Bind(&B::redpoint),
      });
}

void ChengJiuZongLanBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ChengJiuZongLanBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* entry = data.As<std::shared_ptr<ChengJiuZongLanVo>>();
  // An entry without its table row is refused too, since the category is dereferenced right below.
  // The checks come before the row's entry is replaced, so a refused payload leaves the old entry
  // in place for BtnClick.
  if (!entry || !*entry || !(*entry)->staticChengJiuZongLanVo) {
    Engine::Debug::LogError("ChengJiuZongLanBar: row data that is no overview entry; the row is left as it was");
    return;
  }
  vo = *entry;
  const StaticChengJiuZongLanVo& category = *vo->staticChengJiuZongLanVo;
  if (Ui::Label* name = txtName.Get()) name->text = category.name;
  if (Ui::Sprite* icon = imgIcon.Get()) icon->spriteName = category.icon;
  // Shows the tip as ShowView last computed it; it is not worked out again here.
  ShowObject(redpoint, vo->tip);
  const std::shared_ptr<ChengJiuVo> closest = vo->Closest();
  // Exactly one of the two objects is shown. Both are set on each call, so a row that gets another
  // entry does not keep the former look.
  ShowObject(objProgress, closest != nullptr);
  ShowObject(objFinish, closest == nullptr);
  if (!closest) {
    // The progress label is a sibling of objProgress, not its child, so hiding objProgress leaves
    // it visible. Without this clearing, a finished category could still show an old text such as
    // "3/5".
    if (Ui::Label* progress = txtProgress.Get()) progress->text.clear();
    return;
  }
  const StaticChengJiuVo* row = closest->staticChengJiuVo();
  if (Ui::Label* desc = txtDesc.Get()) desc->text = row->desc;
  if (Ui::Sprite* fill = imgProgress.Get()) fill->fillAmount = ChengJiuState::Fill(closest->num, row->targetNum);
  if (Ui::Label* progress = txtProgress.Get())
    progress->text = std::to_string(closest->num) + "/" + std::to_string(row->targetNum);
}

void ChengJiuZongLanBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChengJiuZongLanBar::BtnClick, this, clicked);
  // A tap on a row that has not yet taken a valid entry opens nothing.
  if (!vo || !vo->staticChengJiuZongLanVo) return;
  TitleLists::OpenChengJiu(vo->staticChengJiuZongLanVo->groupId);
}

// ---------------------------------------------------------------------------------------------
// ChengJiuZongLanPanel

Prefab::Node ChengJiuZongLanPanel::Describe() {
  VEYRUN_HOTFIX(&ChengJiuZongLanPanel::Describe);
  using namespace Prefab;
  using P = ChengJiuZongLanPanel;
  return Node("ChengJiuZongLanPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ChengJiuZongLanPanel";
        panel.intPanelId = PANEL_ID::ChengJiuZongLanPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose").At(300, 560).Add(Sprite().Size(60, 60)).Add(Prefab::Button()).Bind(&BasePanel::btnCloseBgs),
          EndlessListNode("scrollView", 680, 1080),
      });
}

// A strict ordering for std::stable_sort. With a tip on groups 2 and 3 but not on 1, the order is
// 2, 3, 1. It dereferences each entry's table row, so entries must have one before they are
// sorted.
bool ChengJiuZongLanPanel::SortGroup(const std::shared_ptr<ChengJiuZongLanVo>& a,
                                     const std::shared_ptr<ChengJiuZongLanVo>& b) {
  VEYRUN_HOTFIX(&ChengJiuZongLanPanel::SortGroup, a, b);
  if (a->tip != b->tip) return a->tip;
  return a->staticChengJiuZongLanVo->groupId < b->staticChengJiuZongLanVo->groupId;
}

void ChengJiuZongLanPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ChengJiuZongLanPanel::ShowView, this, unused);
  if (!made_) {
    // Set before the table is looked up, so a missing table is logged once and the list stays
    // empty for the life of this panel, even when further events arrive.
    made_ = true;
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!tables || !tables->staticChengJiuZongLanPool)
      Engine::Debug::LogError("ChengJiuZongLanPanel: no Config/ChengJiuZongLan table; no categories");
    else
      for (const StaticChengJiuZongLanVo& category : tables->staticChengJiuZongLanPool->datapool) {
        auto entry = std::make_shared<ChengJiuZongLanVo>();
        // The entry keeps shared pointers to the records, so later redraws see new progress
        // without asking for the group again.
        entry->chengJiuVos = TitleLists::Group(category.groupId, "ChengJiuZongLanPanel");
        // Held through the pool, so a table reload leaves the entry its row.
        entry->staticChengJiuZongLanVo = tables->staticChengJiuZongLanPool->Hold(&category);
        groupList.push_back(std::move(entry));
      }
  }
  // Runs over the whole list before the sort starts: the comparator reads tip, and its values must
  // not change while sorting.
  for (const auto& entry : groupList) entry->UpdateTip();
  std::stable_sort(groupList.begin(), groupList.end(), &ChengJiuZongLanPanel::SortGroup);
  std::vector<Payload> rows;
  // Copies the shared pointer, so groupList and the row refer to the same entry. The type has to
  // match the one ChengJiuZongLanBar::Create asks for.
  for (const auto& entry : groupList) rows.push_back(Payload::Of(entry));
  TitleLists::Refill(scrollView.Get(), ChengJiuZongLanBar::kPrefabPath, std::move(rows));
}

void ChengJiuZongLanPanel::Start() {
  VEYRUN_HOTFIX(&ChengJiuZongLanPanel::Start, this);
  BasePanel::Start();
  if (!listening_) {
    listening_ = true;
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHENGJIU,
                                        CallBackFunctionWithObject::Make(this, &ChengJiuZongLanPanel::ShowView));
  }
  // Draws without waiting for an event, since the categories come from the table and no outside
  // call has to name a group first.
  ShowView();
}

void ChengJiuZongLanPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ChengJiuZongLanPanel::OnDestroy, this);
  // Removes the listener only if Start added it, and does so before the base class tears down, so
  // no later event reaches a destroyed panel.
  if (listening_) {
    listening_ = false;
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHENGJIU,
                                           CallBackFunctionWithObject::Make(this, &ChengJiuZongLanPanel::ShowView));
  }
  BasePanel::OnDestroy();
}

}  // namespace Veyrun
