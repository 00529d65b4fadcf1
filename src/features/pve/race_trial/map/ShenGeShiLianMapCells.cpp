/*
 * Runs the cells of the race-trial maps, where a click ends in a tip, a screen or a claim packet.
 * Enemy and box cells receive a table row and a progress record through Init, and both pass a
 * fight through OpenChallengeOrTip, which applies the pass limit. Enter cells and the big box read
 * the shared trial model instead, and the enter cells read it again when the trial response event
 * arrives. The big box must choose its row in ShowView before InitBoxOpenAnim runs, since the
 * opening and the claim both work from that row.
 */
#include "features/pve/race_trial/map/ShenGeShiLianMapCells.h"

#include <algorithm>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "core/services/GuideCommonManagerBase.h"
#include "exploration/world/cells/WalkerSteps.h"
#include "features/pve/daily_dungeon/map/TrialMapSteps.h"
#include "features/pve/race_trial/map/RaceTrialMapScreens.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DScene.h"
#include "scenes/walkable/NormalBoxOpen3DAnim.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {
namespace {

using Engine::Debug;

// Start and OnDestroy both walk this table, so an entry added here is subscribed and unsubscribed
// alike.
constexpr EventSubscription<ShenGeShiLianEnterCell> kEnterListeners[] = {
    {Opcodes::RESPONSE_ShenGeShiLian, &ShenGeShiLianEnterCell::ShowView},
};

// The meaning of id depends on operate: with 2 it is the id of a box row, with 3 the clearNum of
// the big box. Without the entry object the request is logged and dropped, not queued.
void SendTrial(int32_t operate, int32_t id) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("race trial map: no entry object; operate " + std::to_string(operate) + " is not sent");
    return;
  }
  ShenGeShiLianPacket packet;
  packet.operate = operate;
  packet.id = id;
  main->Send(packet);
}

// Puts the script T on a fresh node and lets WithCellParts add the rest, so the Describe methods
// differ only in script and name.
template <class T>
Prefab::Node CellNode(const char* name) {
  Prefab::Node node(name);
  return TrialMapSteps::WithCellParts(node.Add(Prefab::Script<T>()));
}

}  // namespace

namespace RaceTrialCells {

void OpenChallengeOrTip(const std::shared_ptr<ShenGeShiLianVo>& record) {
  VEYRUN_HOTFIX(&OpenChallengeOrTip, record);
  const ShenGeShiLianModel* model = ModelOf(&ModelSet::shenGeShiLianModel);
  // Without a model the limit falls back to 50, the number the tip names. The limit itself is
  // already too many: with 50, a record at time 49 opens the screen and one at 50 gets the tip. A
  // null record gets the tip too.
  const int32_t limit = model ? model->maxChallengeTime : 50;
  if (!record || record->time >= limit) {
    TrialMapSteps::Tip(kLimitTip);
    return;
  }
  // The callback holds its own share of the record, so the record stays alive until the screen
  // takes it, even if the cell is gone by then.
  TrialMapSteps::OpenScreen(PANEL_ID::ShenGeShiLianChallengePanel, [record](BasePanel* panel) {
    if (auto* screen = dynamic_cast<IShenGeShiLianChallengePanel*>(panel))
      screen->Create(record);
    else
      Debug::LogError("race trial map: the challenge screen takes no record");
  });
}

}  // namespace RaceTrialCells

// ---- Enter cell.

void ShenGeShiLianEnterCell::Start() {
  VEYRUN_HOTFIX(&ShenGeShiLianEnterCell::Start, this);
  Normal3DBaseCell::Start();
  SubscribeAll(this, kEnterListeners, true);
  listening_ = true;
}

void ShenGeShiLianEnterCell::OnDestroy() {
  VEYRUN_HOTFIX(&ShenGeShiLianEnterCell::OnDestroy, this);
  Normal3DBaseCell::OnDestroy();
  // Only a cell whose Start ran has subscribed, so the flag keeps a cell destroyed earlier from
  // unsubscribing what it never added.
  if (listening_) SubscribeAll(this, kEnterListeners, false);
  listening_ = false;
}

void ShenGeShiLianEnterCell::Create(std::shared_ptr<AStarSpace::AStarPath> path, Normal3DScene* scene) {
  VEYRUN_HOTFIX(&ShenGeShiLianEnterCell::Create, this, path, scene);
  Normal3DBaseCell::Create(std::move(path), scene);
  // The first view comes from what the model holds now; later ones come through the listener.
  ShowView();
}

void ShenGeShiLianEnterCell::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&ShenGeShiLianEnterCell::ShowView, this, obj);
  const ShenGeShiLianModel* model = ModelOf(&ModelSet::shenGeShiLianModel);
  // With no model the trial counts as closed and its group is hidden.
  const bool open = model && model->GetShenGeShiLianVo(type)->open;
  if (Engine::GameObject* group = groupActive.Get()) group->SetActive(open);
}

void ShenGeShiLianEnterCell::ShowClickEvent() {
  VEYRUN_HOTFIX(&ShenGeShiLianEnterCell::ShowClickEvent, this);
  Normal3DBaseCell::ShowClickEvent();
  // The type is copied so that the callback does not have to reach back into the cell.
  const int32_t t = type;
  TrialMapSteps::OpenScreen(PANEL_ID::ShenGeShiLianEnterPanel, [t](BasePanel* panel) {
    if (auto* screen = dynamic_cast<IShenGeShiLianEnterPanel*>(panel))
      screen->Create(t);
    else
      Debug::LogError("race trial map: the enter dialog takes no trial type");
  });
}

// ---- Enemy cell.

Prefab::Node ShenGeShiLianEnemyCell::Describe() {
  return CellNode<ShenGeShiLianEnemyCell>("ShenGeShiLianEnemyCell");
}

// Both fields are set before ShowView because it draws from the row. The record plays no part in
// drawing and is used only on a click.
void ShenGeShiLianEnemyCell::Init(std::shared_ptr<const StaticShenGeShiLianVo> row,
                                  std::shared_ptr<ShenGeShiLianVo> record) {
  VEYRUN_HOTFIX(&ShenGeShiLianEnemyCell::Init, this, row, record);
  staticShenGeShiLianVo = std::move(row);
  shenGeShiLianVo = std::move(record);
  ShowView();
}

void ShenGeShiLianEnemyCell::ShowView() {
  VEYRUN_HOTFIX(&ShenGeShiLianEnemyCell::ShowView, this);
  const StaticShenGeShiLianVo* row = staticShenGeShiLianVo.get();
  if (!row) return;
  TrialMapSteps::ShowEnemy(*this, {row->x, row->y, row->realX, row->realY, row->resourcePath}, assetHandles,
                           "ShenGeShiLianEnemyCell");
}

void ShenGeShiLianEnemyCell::ShowClickEvent() {
  VEYRUN_HOTFIX(&ShenGeShiLianEnemyCell::ShowClickEvent, this);
  Normal3DBaseCell::ShowClickEvent();
  RaceTrialCells::OpenChallengeOrTip(shenGeShiLianVo);
}

// ---- Box cell.

Prefab::Node ShenGeShiLianResourceCell::Describe() {
  return CellNode<ShenGeShiLianResourceCell>("ShenGeShiLianSmallBoxCell");
}

void ShenGeShiLianResourceCell::Init(std::shared_ptr<const StaticShenGeShiLianResourceVo> row,
                                     std::shared_ptr<ShenGeShiLianVo> record) {
  VEYRUN_HOTFIX(&ShenGeShiLianResourceCell::Init, this, row, record);
  staticShenGeShiLianResourceVo = std::move(row);
  shenGeShiLianVo = std::move(record);
  const StaticShenGeShiLianResourceVo* r = staticShenGeShiLianResourceVo.get();
  // Without a row there is nothing to build the box data from, so the base Init is not run.
  if (!r) return;
  NormalMapCellResourceData d =
      TrialMapSteps::BoxData({r->x, r->y}, {r->realX, r->realY}, r->icon, r->resourceType, r->reward);
  Normal3DResourceCell::Init(d);
}

// Reaching the box's level is enough: a row with progress 12 is unlocked at record progress 12 and
// still locked at 11. A missing row or record counts as locked.
bool ShenGeShiLianResourceCell::Unlocked() const {
  return shenGeShiLianVo && staticShenGeShiLianResourceVo &&
         shenGeShiLianVo->progress >= staticShenGeShiLianResourceVo->progress;
}

// A click on a locked box leads to the fight that guards it, or to the limit tip, and returns
// false. Only an unlocked box returns true.
bool ShenGeShiLianResourceCell::CheckClick() {
  VEYRUN_HOTFIX(&ShenGeShiLianResourceCell::CheckClick, this);
  if (Unlocked()) return true;
  RaceTrialCells::OpenChallengeOrTip(shenGeShiLianVo);
  return false;
}

void ShenGeShiLianResourceCell::SendPacket() {
  using Sig = void (ShenGeShiLianResourceCell::*)();
  // The header also brings in the base SendPacket overloads, so the cast is needed to name the one
  // without arguments.
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&ShenGeShiLianResourceCell::SendPacket), "ShenGeShiLianResourceCell.SendPacket", this);
  if (!staticShenGeShiLianResourceVo) return;
  SendTrial(2, staticShenGeShiLianResourceVo->id);
}

void ShenGeShiLianResourceCell::AutoCollect() {
  VEYRUN_HOTFIX(&ShenGeShiLianResourceCell::AutoCollect, this);
  // A locked box is passed over silently here: unlike a click, automatic collecting opens no
  // screen and shows no tip.
  if (Unlocked()) Normal3DResourceCell::AutoCollect();
}

void ShenGeShiLianResourceCell::ShowView() {
  VEYRUN_HOTFIX(&ShenGeShiLianResourceCell::ShowView, this);
  Normal3DResourceCell::ShowView();
  ChangeTaskState(7, 0, -1);
}

// ---- Blocker.

void ShenGeShiLianBlocker::ShowClickEvent() {
  VEYRUN_HOTFIX(&ShenGeShiLianBlocker::ShowClickEvent, this);
  NormalMapBlockers::ShowClickEvent();
  TrialMapSteps::Tip(kTip);
}

// ---- Big box.

void ShenGeShiLianBigBoxCell::Create(std::shared_ptr<AStarSpace::AStarPath> path, Normal3DScene* scene) {
  VEYRUN_HOTFIX(&ShenGeShiLianBigBoxCell::Create, this, path, scene);
  Normal3DBaseCell::Create(std::move(path), scene);
  // ShowView comes first because it picks the row, and InitBoxOpenAnim returns at once without
  // one.
  ShowView();
  InitBoxOpenAnim();
}

void ShenGeShiLianBigBoxCell::ShowView() {
  VEYRUN_HOTFIX(&ShenGeShiLianBigBoxCell::ShowView, this);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticShenGeShiLianBoxPool* pool = tables ? tables->staticShenGeShiLianBoxPool.get() : nullptr;
  const ShenGeShiLianModel* model = ModelOf(&ModelSet::shenGeShiLianModel);
  // With no model nothing counts as claimed, so the first row of the table is shown.
  const auto claimed = [model](int32_t clearNum) {
    return model && std::find(model->boxId.begin(), model->boxId.end(), clearNum) != model->boxId.end();
  };
  // Cleared first, so that a later call that finds no table cannot go on with the row of an
  // earlier one.
  staticShenGeShiLianBoxVo.reset();
  if (pool && !pool->datapool.empty()) {
    // The first unclaimed row wins, and the last row stands in when all are claimed. With clearNum
    // 10, 20, 30 and 10 claimed, the row for 20 is shown; with all three claimed the row for 30 is
    // kept, and the last line of this method hides the cell.
    const StaticShenGeShiLianBoxVo* shown = &pool->datapool.back();
    for (const StaticShenGeShiLianBoxVo& row : pool->datapool)
      if (!claimed(row.clearNum)) {
        shown = &row;
        break;
      }
    staticShenGeShiLianBoxVo = pool->Hold(shown);
  }
  if (!staticShenGeShiLianBoxVo) {
    Debug::LogError("ShenGeShiLianBigBoxCell: no big box row; the big box stays hidden");
    gameObject()->SetActive(false);
    return;
  }
  // The model is the first child of the anchor. charactorObj is set before the steps below because
  // the material changer is handed that object.
  if (Engine::Transform* anchor = charactorTrans.Get(); anchor && anchor->childCount() > 0) {
    charactorObj = anchor->GetChild(0)->gameObject();
    GetCollider();
    if (MatPropChanger* changer = matPropChanger.Get()) changer->SetObject(charactorObj.Get());
    InitIconPosition();
  }
  gameObject()->SetActive(!claimed(staticShenGeShiLianBoxVo->clearNum));
}

void ShenGeShiLianBigBoxCell::InitBoxOpenAnim() {
  VEYRUN_HOTFIX(&ShenGeShiLianBigBoxCell::InitBoxOpenAnim, this);
  // Silent, because ShowView has already logged the missing row.
  if (!staticShenGeShiLianBoxVo) return;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoMapEventPool* pool = tables ? tables->staticTanSuoMapEventPool.get() : nullptr;
  const StaticTanSuoMapEventVo* event = pool ? pool->GetStaticDataVo(kMapEvent) : nullptr;
  Normal3DScene* scene = tansuoMap.Get();
  if (!event || !scene || !scene->animTrans) {
    Debug::LogError("ShenGeShiLianBigBoxCell: no map event " + std::to_string(kMapEvent) +
                    " or animation layer; the big box has no opening");
    return;
  }
  // The load can finish after this method returns, so the callback keeps the event row alive
  // through held and looks the cell up again through self.
  const std::shared_ptr<const StaticTanSuoMapEventVo> held = pool->Hold(event);
  Engine::Ref<ShenGeShiLianBigBoxCell> self(this);
  WalkerSteps::LoadCopy(*this, assetHandles, "ShenGeShiLianBigBoxCell",
                        Normal3DResourceCell::kTimelinePrefix + event->animPath, scene->animTrans.Get(),
                        [self, held](Engine::GameObject* go) {
                          ShenGeShiLianBigBoxCell* cell = self.Get();
                          NormalBoxOpen3DAnim* anim = go ? go->GetComponent<NormalBoxOpen3DAnim>() : nullptr;
                          if (!cell || !anim) return;
                          cell->boxOpenAnim = anim;
                          go->transform()->SetPosition(cell->transform()->position());
                          cell->trackName = held->trackNames.empty() ? std::string() : held->trackNames.front();
                          // This callback, handed to the animation, takes the cell off the map. It
                          // looks up the cell and its map again, as either may be gone when it
                          // runs.
                          anim->Create(cell, held, cell->tansuoMap.Get(), [self] {
                            ShenGeShiLianBigBoxCell* c = self.Get();
                            if (c && c->tansuoMap) c->tansuoMap->RemoveCell(c);
                          });
                          anim->InitDrop(cell->staticShenGeShiLianBoxVo->drops);
                        });
}

void ShenGeShiLianBigBoxCell::ShowClickEvent() {
  VEYRUN_HOTFIX(&ShenGeShiLianBigBoxCell::ShowClickEvent, this);
  Normal3DBaseCell::ShowClickEvent();
  // During this guide step the click only points the player to the portal and the box panel stays
  // shut.
  if (GuideSeam::Get().NowGuideStep().guideOpenId == kGuide) {
    TrialMapSteps::Tip(kGuideTip);
    return;
  }
  TrialMapSteps::OpenScreen(PANEL_ID::ShenGeShiLianDailyBoxPanel);
}

void ShenGeShiLianBigBoxCell::SendPacket(const Payload& obj) {
  VEYRUN_HOTFIX(&ShenGeShiLianBigBoxCell::SendPacket, this, obj);
  if (Normal3DScene* scene = tansuoMap.Get()) scene->SetClickable(true);
  // Raised before the claim is sent, so that a Remove arriving afterwards already finds it set.
  ifOpening = true;
  if (staticShenGeShiLianBoxVo) SendTrial(3, staticShenGeShiLianBoxVo->clearNum);
}

void ShenGeShiLianBigBoxCell::Remove() {
  VEYRUN_HOTFIX(&ShenGeShiLianBigBoxCell::Remove, this);
  // Once a claim has raised ifOpening, the base removal is skipped and the box stays in place for
  // its opening.
  if (!ifOpening) Normal3DBaseCell::Remove();
}

AStarSpace::Node ShenGeShiLianBigBoxCell::GetTargetNode() {
  VEYRUN_HOTFIX(&ShenGeShiLianBigBoxCell::GetTargetNode, this);
  // The target lies one node lower on both axes than the box itself: a box at (8, 5) gives (7, 4).
  return AStarSpace::Node(nowNode.X - 1, nowNode.Y - 1);
}

}  // namespace Veyrun
