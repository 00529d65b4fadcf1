/*
 * Shows one milestone box with its reward and lets the player claim it once enough points are
 * collected. Create stores the row, the map state and the point total, then ShowView turns them
 * into one of three looks. BtnClick works the state out again from the same Needed and Claimed
 * checks instead of reading the looks, so the two methods must keep testing in the same order:
 * points first, then claimed.
 */
#include "exploration/ui/progress/TanSuoProgressBox.h"

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "exploration/ui/progress/TanSuoProgressPanel.h"
#include "exploration/ui/progress/TanSuoProgressTool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun {
namespace {

using X = TanSuoProgressBox;
using Engine::Debug;

}  // namespace

Prefab::Node TanSuoProgressBox::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&TanSuoProgressBox::Describe, name);
  using namespace Prefab;
  // All three looks are placed at the same spot, (0, -60), under the reward; ShowView leaves
  // exactly one of them visible.
  auto look = [](const char* look, Engine::Ref<Engine::GameObject> X::*field) {
    return std::move(Node(look).At(0, -60).Add(Sprite().Size(100, 30)).Bind(field));
  };
  Node item = DropItem::Describe("dropItem");
  return std::move(Node(name)
                       .Add(Widget().Size(100, 140))
                       .Add(BoxCollider({100, 140, 0}))
                       .Add(Script<X>())
                       .BindAt("dropItem", &X::dropItem)
                       .Children({
                           std::move(item),
                           look("btnLingQu", &X::btnLingQu),
                           look("btnYiLingQu", &X::btnYiLingQu),
                           look("btnRenWuZhong", &X::btnRenWuZhong),
                       }));
}

void TanSuoProgressBox::Start() {
  VEYRUN_HOTFIX(&TanSuoProgressBox::Start, this);
  // The click handler holds a tracked reference, so a click that arrives after the box is
  // destroyed is ignored.
  Engine::Ref<X> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (X* box = self.Get()) box->BtnClick(clicked);
  });
}

void TanSuoProgressBox::Create(const TanSuoProgressVo& vo, std::shared_ptr<TanSuoMapVo> map, int32_t claimedPoints) {
  VEYRUN_HOTFIX(&TanSuoProgressBox::Create, this, vo, map, claimedPoints);
  tanSuoProgressVo = vo;
  tanSuoMapVo = std::move(map);
  totalJiFen = claimedPoints;
  ShowView();
}

int32_t TanSuoProgressBox::Needed() const {
  const StaticTanSuoProgressVo* row = tanSuoProgressVo.staticTanSuoProgressVo.get();
  // The threshold is the first entry of param. An empty param gives 0, which any total of zero or
  // more reaches.
  if (row && !row->param.empty()) return row->param.front();
  Debug::LogError("TanSuoProgressBox: box " + std::to_string(row ? row->id : 0) +
                  " names no points; it counts as reached");
  return 0;
}

bool TanSuoProgressBox::Claimed() const {
  const int32_t id = TanSuoProgressTool::IdOf(tanSuoProgressVo);
  // Without map state the box counts as unclaimed.
  return tanSuoMapVo && std::find(tanSuoMapVo->lingquBoxProgressList.begin(), tanSuoMapVo->lingquBoxProgressList.end(),
                                  id) != tanSuoMapVo->lingquBoxProgressList.end();
}

void TanSuoProgressBox::ShowView() {
  VEYRUN_HOTFIX(&TanSuoProgressBox::ShowView, this);
  const StaticTanSuoProgressVo* row = tanSuoProgressVo.staticTanSuoProgressVo.get();
  if (!row) {
    // This check has to stay ahead of Needed, which would take a missing row for a threshold of 0
    // and so for a box already reached.
    Debug::LogError("TanSuoProgressBox: a milestone box without its row; hidden");
    gameObject()->SetActive(false);
    return;
  }
  // The box has a single slot, so only the first reward is shown; an empty list passes null.
  if (DropItem* item = dropItem.Get()) item->Create(row->reward.empty() ? nullptr : &row->reward.front());
  // The threshold itself counts: with 100 needed, a total of 100 can be claimed and 99 is still in
  // progress.
  const bool reached = totalJiFen >= Needed();
  // Tied to reached so that the looks exclude each other; a claimed id with too few points still
  // shows as in progress.
  const bool claimed = reached && Claimed();
  ShowObject(btnRenWuZhong, !reached);
  ShowObject(btnYiLingQu, claimed);
  ShowObject(btnLingQu, reached && !claimed);
  AITool::SetImgGrey(gameObject(), claimed);
}

void TanSuoProgressBox::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&TanSuoProgressBox::BtnClick, this, clicked);
  const StaticTanSuoProgressVo* row = tanSuoProgressVo.staticTanSuoProgressVo.get();
  if (!row) return;
  UIManager* ui = UIManager::Instance();
  if (totalJiFen < Needed()) {
    if (!ui || row->reward.empty()) return;
    // Copied by value because the panel opens asynchronously and the callback must not depend on
    // the box or its row still being there.
    const DropVo first = row->reward.front();
    ui->CreateAsync(PANEL_ID::ItemInfoPanel, [first](Engine::GameObject* go) {
      if (auto* target = go ? go->GetComponentInChildren<IItemInfoTarget>(true) : nullptr) target->Create(first);
    });
  } else if (Claimed()) {
    if (ui) ui->CreateTipsPanel(kClaimed);
  } else {
    // Only the request goes out here; the box is not redrawn and keeps its claimable look until
    // Create or ShowView runs again.
    TanSuoProgressTool::Send(row->id);
    TanSuoProgressPanel::checkFinish = false;
  }
}

}  // namespace Veyrun
