// The exploration scene's teleport jumps, the walk-or-teleport comparison of auto-tracking, and
// hiding the world under full-screen dialogs.
//
// Beyond the plain rules: a comparison search the path tool refuses (every worker busy) or that
// comes back interrupted ends the comparison as a walk, so auto-tracking never stays blocked. A
// start effect that arrives after its teleport was cancelled (or after the jump) is destroyed at
// once, as the cancel wanted. A teleport asked for while another waits replaces it. Results of an
// earlier comparison that arrive late are dropped: each run has its own number.
#include <string>
#include <utility>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/GameMain.h"
#include "core/packets/AdventurePackets.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/pathfinding/AsyncPathInfo.h"
#include "framework/pathfinding/PathTool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

namespace {

constexpr const char* kRefusedTip = "当前不可传送";
constexpr const char* kStartEffect = "Effects/3DEft/TanSuoScene/Fx_chuansong_start";
constexpr const char* kStartSound = "TanSuo_SoundEffects/43-csdmdd-qd";
constexpr const char* kEndSound = "TanSuo_SoundEffects/43-csdmdd-dd";
constexpr float kSecondCallDelay = 1;
// Walking must be this much longer than the route from the teleport before the avatar jumps.
constexpr float kTeleportPenalty = 500;

// The argument list of Wrap, as DoWrap gets it.
struct WrapCall {
  int32_t id = 0;
  int32_t x = 0;
  int32_t y = 0;
  // Either callback may be empty, and DoWrap tests each before use. The first runs within the jump
  // itself, the second kSecondCallDelay later through a time event of its own.
  std::function<void()> first;
  std::function<void()> second;
};

// The panels ClosePanel closes, in order.
constexpr int32_t kExplorationPanels[] = {
    PANEL_ID::TanSuoDialogPanel,    PANEL_ID::TanSuoNPCEventPanel, PANEL_ID::TanSuoEnemyEventPanel,
    PANEL_ID::TanSuoSmallMapPanel2, PANEL_ID::TanSuoMapListPanel,  PANEL_ID::TanSuoHuiGuMapListPanel,
    PANEL_ID::TanSuoTaskListPanel,
};

void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, 1);
}

// The animator of the avatar's model: its hero animator's, else the first below it.
Engine::Animator* AnimatorOf(TanSuo3DMainCharactorCell* avatar) {
  if (!avatar) return nullptr;
  if (const HeroAnimator* hero = avatar->heroAnimator.Get())
    if (Engine::Animator* animator = hero->animator.Get()) return animator;
  return avatar->gameObject()->GetComponentInChildren<Engine::Animator>(true);
}

void Trigger(TanSuo3DMainCharactorCell* avatar, const char* name) {
  if (Engine::Animator* animator = AnimatorOf(avatar)) animator->SetTrigger(name);
}

// The length of a route walked from `from`, each node at its cell centre.
float RouteLength(AStarSpace::Node from, const AStarSpace::NodeList& path, const StaticTanSuoMapDataVo& grid) {
  // Sums the straight distances between neighbouring cell centres, beginning at the start node's
  // centre. Centres at (0, 0, 0), (3, 0, 4) and (3, 0, 10) give 5 + 6 = 11. An empty path gives 0.
  float length = 0;
  Engine::Vector3 last = from.GetCellPosition(grid.cellWidth, grid.cellHeight, true, TanSuo3DScene::kDepthScale);
  for (const AStarSpace::Node& node : path) {
    const Engine::Vector3 at = node.GetCellPosition(grid.cellWidth, grid.cellHeight, true, TanSuo3DScene::kDepthScale);
    length += (at - last).magnitude();
    last = at;
  }
  return length;
}

}  // namespace

// ---- Teleports.

void TanSuo3DScene::Wrap(int32_t id, int32_t x, int32_t y, std::function<void()> first, std::function<void()> second) {
  VEYRUN_HOTFIX(&TanSuo3DScene::Wrap, this, id, x, y, first, second);
  TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  if (!avatar) {
    Engine::Debug::LogError("TanSuo3DScene: no avatar; teleport " + std::to_string(id) + " is not made");
    return;
  }
  // This refusal comes before the pending teleport is dropped, so a request made during an event
  // leaves an earlier one waiting.
  if (avatar->playingEvent) {
    if (UIManager* ui = UIManager::Instance())
      ui->CreateTipsPanel(kRefusedTip);
    else
      Engine::Debug::LogError(std::string("TanSuo3DScene: no panel manager for the tip ") + kRefusedTip);
    return;
  }
  // A teleport still waiting gives way to this one.
  if (wraping) DropPendingWrap();
  // Fetched before the effect, the flag and the animation are started. Otherwise wraping would be
  // set with no DoWrap due to clear it, and StartAutoTracking would go on refusing.
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) {
    Engine::Debug::LogError("TanSuo3DScene: no time line; teleport " + std::to_string(id) + " is not made");
    return;
  }
  timeLine->AddTimeEvent(TimeLineCall::Make(this, &TanSuo3DScene::DoWrap), wrapDelayTime,
                         Payload::Of(WrapCall{id, x, y, std::move(first), std::move(second)}), gameObject());
  LoadStartEffect(avatar);
  wraping = true;
  Trigger(avatar, "chuansongStart");
  PlaySound(kStartSound);
}

void TanSuo3DScene::DoWrap(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::DoWrap, this, obj);
  // Cleared before the checks, so every early return below also leaves no teleport pending. A
  // start effect that finishes loading from here on sees the flag and is released.
  wraping = false;
  const auto* call = obj.As<WrapCall>();
  if (!call) {
    Engine::Debug::LogError("TanSuo3DScene: a teleport without its argument list; nothing jumps");
    return;
  }
  TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  if (!avatar) {
    Engine::Debug::LogError("TanSuo3DScene: the avatar went before teleport " + std::to_string(call->id));
    return;
  }
  TanSuoPacket pkt;
  pkt.operate = TanSuoPacket::ChuanSong;
  pkt.id = call->id;
  pkt.x = call->x;
  pkt.y = call->y;
  if (GameMain* main = GameMain::instance.Get())
    main->Send(pkt);
  else
    Engine::Debug::LogError("TanSuo3DScene: no game main; teleport " + std::to_string(call->id) + " is not reported");
  // The avatar is placed first because the followers are put at its node as read afterwards, and
  // because GetTrackingRoute starts its search from the avatar's new position. The jump does not
  // wait for an answer to the packet.
  avatar->ResetPosition(static_cast<float>(call->x), static_cast<float>(call->y));
  avatar->ResetFollowCharactorPos(avatar->GetNowNode());
  StartFocus(avatar);
  GetTrackingRoute();
  if (call->first) call->first();
  // The second callback travels as the payload of a separate event, so BreakWrap can still cancel
  // it after the jump has been made.
  if (call->second)
    if (TimeLine* timeLine = TimeLine::GetInstance())
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &TanSuo3DScene::ChanSongAnimationFinish), kSecondCallDelay,
                             Payload::Of(call->second), gameObject());
  // The callbacks may have taken the avatar away.
  Trigger(mainCharactor.Get(), "chuansongEnd");
  PlaySound(kEndSound);
}

void TanSuo3DScene::BreakWrap() {
  VEYRUN_HOTFIX(&TanSuo3DScene::BreakWrap, this);
  if (wraping) {
    DropPendingWrap();
    if (Engine::Animator* animator = AnimatorOf(mainCharactor.Get())) animator->Play("Idle01");
  }
  // Stands outside the test on wraping because that flag is already false once the jump is made,
  // while the second callback may still be waiting.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &TanSuo3DScene::ChanSongAnimationFinish));
}

void TanSuo3DScene::ChanSongAnimationFinish(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::ChanSongAnimationFinish, this, obj);
  if (const auto* call = obj.As<std::function<void()>>(); call && *call) (*call)();
}

void TanSuo3DScene::DropPendingWrap() {
  VEYRUN_HOTFIX(&TanSuo3DScene::DropPendingWrap, this);
  // Removes only the jump that has not happened yet. The delayed second callback of a teleport
  // already made is left alone, and so is the animator; BreakWrap deals with both.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &TanSuo3DScene::DoWrap));
  wraping = false;
  if (Engine::GameObject* eft = wrapEft.Get()) Engine::Object::Destroy(eft);
  wrapEft.Reset();
}

void TanSuo3DScene::LoadStartEffect(TanSuo3DMainCharactorCell* avatar) {
  VEYRUN_HOTFIX(&TanSuo3DScene::LoadStartEffect, this, avatar);
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) {
    Engine::Debug::LogError(std::string("TanSuo3DScene: no asset loader; ") + kStartEffect + " is not loaded");
    return;
  }
  // The flag wraping cannot tell one teleport from the next. If load 4 is cancelled and teleport 5
  // begins, wraping is true again when load 4 arrives, and only the differing number makes it give
  // way.
  const uint64_t run = ++wrapRun_;
  Engine::Ref<TanSuo3DScene> self(this);
  Engine::Ref<Engine::Transform> under(avatar->transform()->parent());
  // Read when the load starts, so the effect appears where the avatar stood at that time, however
  // long the loading takes.
  const Engine::Vector3 at = avatar->transform()->localPosition();
  assets->LoadAsync(
      kStartEffect, Assets::AssetKind::Prefab,
      YooAssetManager::OnAssetHandle(
          [self, under, at, run](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
            TanSuo3DScene* scene = self.Get();
            const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
            // Gone, failed, or no longer wanted (cancelled, jumped, replaced): nothing stays.
            if (!scene || !under || !prefab || !scene->wraping || scene->wrapRun_ != run) {
              if (!prefab)
                Engine::Debug::LogError(std::string("TanSuo3DScene: ") + kStartEffect + " could not be loaded");
              if (handle) handle->Release();
              return;
            }
            // The handle moves into the scene's list before the prefab is instantiated, so it is
            // still held by the scene if no object comes out of that. The rejected cases above
            // release it instead.
            scene->assetHandles.push_back(std::move(handle));
            Engine::GameObject* go = prefab->Instantiate(under.Get());
            if (!go) return;
            go->transform()->SetLocalPosition(at);
            go->transform()->SetLocalScale(Engine::Vector3::one());
            scene->wrapEft = go;
          }));
}

// ---- Walk or teleport.

void TanSuo3DScene::ComparePath(TanSuo3DChuanSongCell* t) {
  VEYRUN_HOTFIX(&TanSuo3DScene::ComparePath, this, t);
  compareingPath = true;
  nowCompareChuanSongCell = t;
  uint64_t run = 0;
  {
    // Path workers store their results under the same lock. Clearing both slots and raising the
    // number in one step means a late worker either stores before the clearing or finds its number
    // outdated.
    std::lock_guard lock(comparePathLock);
    comparePathInfo1.reset();
    comparePathInfo2.reset();
    run = ++compareRun_;
  }
  const TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  const TanSuo3DBaseCell* target = autoCell.Get();
  if (!t || !avatar || !target || !pathTool) {
    Engine::Debug::LogError(
        "TanSuo3DScene: a comparison without avatar, target, teleport or path tool; the avatar walks");
    ComparePathFinish(false);
    return;
  }
  auto grid = [](const TanSuo3DBaseCell& cell) {
    const Engine::Vector3 at = cell.transform()->localPosition();
    return Engine::Vector3(at.x, at.z / kDepthScale, 0);
  };
  const Engine::Vector3 end = grid(*target);
  // The second search is not requested if the first is refused. If only the second is refused, the
  // first is already running and will still report, which is why the number is raised again below.
  const bool taken =
      pathTool->GetPathListAsync(
          grid(*avatar), end, [this, run](const Payload& info) { StoreCompareResult(1, run, info); }, true) &&
      pathTool->GetPathListAsync(
          grid(*t), end, [this, run](const Payload& info) { StoreCompareResult(2, run, info); }, true);
  if (!taken) {
    // A result of this run still on its way is dropped: the next run has another number.
    {
      std::lock_guard lock(comparePathLock);
      ++compareRun_;
    }
    Engine::Debug::LogWarning("TanSuo3DScene: the path tool refused a comparison search; the avatar walks");
    ComparePathFinish(false);
    return;
  }
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    const FrameAction hook = FrameAction::Make(this, &TanSuo3DScene::CheckComparePathFinish);
    frames->RemoveListener(gameObject(), hook);
    frames->AddListener(gameObject(), hook);
  }
}

// Passing 0 skips the number check, so the result goes to whichever comparison is current.
void TanSuo3DScene::OnCompareFinish1(const Payload& obj) { StoreCompareResult(1, 0, obj); }

void TanSuo3DScene::OnCompareFinish2(const Payload& obj) { StoreCompareResult(2, 0, obj); }

// Runs on a path worker: no hot-fix slot. Run 0 stands for the comparison running now.
void TanSuo3DScene::StoreCompareResult(int which, uint64_t run, const Payload& obj) {
  const auto* info = obj.As<std::shared_ptr<AStarSpace::AsyncPathInfo>>();
  if (!info || !*info) return;
  std::lock_guard lock(comparePathLock);
  // Compared under the lock, since ComparePath may raise the number at the same time. The result
  // is stored only if its run is still the current one.
  if (run != 0 && run != compareRun_) return;
  (which == 1 ? comparePathInfo1 : comparePathInfo2) = *info;
}

void TanSuo3DScene::CheckComparePathFinish() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CheckComparePathFinish, this);
  std::shared_ptr<AStarSpace::AsyncPathInfo> walk;
  std::shared_ptr<AStarSpace::AsyncPathInfo> jump;
  {
    std::lock_guard lock(comparePathLock);
    // Runs as a frame hook until both results are in, in whichever order they arrive. Until then
    // the slots are left untouched.
    if (!comparePathInfo1 || !comparePathInfo2) return;
    // Both results are moved out while the lock is held and measured after it is released, so the
    // workers do not wait for the length calculation.
    walk = std::move(comparePathInfo1);
    jump = std::move(comparePathInfo2);
    comparePathInfo1.reset();
    comparePathInfo2.reset();
  }
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &TanSuo3DScene::CheckComparePathFinish));
  TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  TanSuo3DChuanSongCell* t = nowCompareChuanSongCell.Get();
  if (walk->interrapt || jump->interrapt || !avatar || !t || !mapData) {
    ComparePathFinish(false);
    return;
  }
  const float walking = RouteLength(avatar->GetNowNode(), walk->path, *mapData);
  const float teleporting = RouteLength(t->GetNowNode(), jump->path, *mapData) + kTeleportPenalty;
  // The jump must win by more than the penalty. If walking is 1200 and the route from the teleport
  // 600, then 1200 > 1100 and the avatar jumps; with a teleport route of 700 both sides are 1200
  // and it walks.
  ComparePathFinish(walking > teleporting);
}

void TanSuo3DScene::ComparePathFinish(bool wrap) {
  VEYRUN_HOTFIX(&TanSuo3DScene::ComparePathFinish, this, wrap);
  // Every comparison ends here, refused and interrupted ones included, and StartAutoTracking comes
  // here directly when there is nothing to compare. The flag is cleared before the first return so
  // that auto-tracking can start again even if the goal is gone.
  compareingPath = false;
  // The hook is removed here as well, because a refused or incomplete comparison arrives without
  // CheckComparePathFinish having removed one left from an earlier run.
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &TanSuo3DScene::CheckComparePathFinish));
  TanSuo3DBaseCell* target = autoCell.Get();
  if (!target) return;
  TanSuo3DChuanSongCell* t = nowCompareChuanSongCell.Get();
  const StaticTanSuoChuanSongVo* row = t ? t->staticTanSuoChuanSongVo.get() : nullptr;
  if (wrap && t && !row) Engine::Debug::LogError("TanSuo3DScene: the teleport compared has no row; the avatar walks");
  Engine::Ref<TanSuo3DScene> self(this);
  Engine::Ref<TanSuo3DBaseCell> goal(target);
  // Used either at once or as the second callback of the teleport, after the jump. Scene and goal
  // can be gone by then, so both are held as references and tested when it runs.
  auto walkToGoal = [self, goal] {
    TanSuo3DScene* scene = self.Get();
    TanSuo3DBaseCell* cell = goal.Get();
    if (scene && cell) scene->OnTanSuoItemClick(cell, cell->transform()->localPosition(), false);
  };
  if (!wrap || !row) {
    walkToGoal();
    return;
  }
  // Stops the current walk first, so the avatar does not move on while the teleport waits for its
  // delay.
  if (TanSuo3DMainCharactorCell* avatar = mainCharactor.Get()) avatar->StopNow();
  Engine::Ref<TanSuo3DChuanSongCell> gate(t);
  Wrap(
      row->id, row->wrapPos.x, row->wrapPos.y,
      [gate] {
        if (TanSuo3DChuanSongCell* cell = gate.Get()) cell->ShowChuanSongEffect();
      },
      walkToGoal);
}

// ---- Visibility and panels.

void TanSuo3DScene::OnHideTanSuoModel(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnHideTanSuoModel, this, obj);
  if (!obj.IsBool()) {
    Engine::Debug::LogError("TanSuo3DScene: HideTanSuoModels without a bool; the world stays as it is");
    return;
  }
  // The payload gives the active state itself: true shows the world and false hides it. It acts on
  // the scene's own object, and so on everything below it.
  gameObject()->SetActive(obj.AsBool());
}

void TanSuo3DScene::ClosePanel() {
  VEYRUN_HOTFIX(&TanSuo3DScene::ClosePanel, this);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Destroy is called for each listed panel without asking whether it is open.
  for (int32_t id : kExplorationPanels) ui->Destroy(id);
}

}  // namespace Veyrun
