/*
 * Runs a teleport point of the map: whether it is open, how it opens and the jump it offers. The
 * truth is the current map's openChuanSongId list, while lookOpen_ only tracks which of the two
 * state objects is shown and may run ahead of the list. A point opens either when a node change
 * finds the avatar near enough, or by a tap that plays a timeline first; both ways end in
 * SendOpen, which reports the id and adds it to the list. A tap on an open point asks before the
 * scene moves the avatar. Separately, a frame hook can start a guide that blocks other input until
 * EndForceGuide.
 */
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "core/services/IUIManager.h"
#include "exploration/ui/markers/TanSuoGuideCell.h"
#include "exploration/ui/markers/TanSuoGuideComponent.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/events/NPCEvent3DAnim.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/PathRules.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Tween.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/pools/WritableRow.h"

namespace Veyrun {

namespace {

using C = TanSuo3DChuanSongCell;

// The pointer is borrowed from the model set and may be null, so callers test it at each use.
TanSuoModel* Model() {
  ModelSet* models = ModelSet::Current();
  return models ? models->tanSuoModel.get() : nullptr;
}

// Adding and removing both build the listener here, from the same cell and method, so that the
// removal names what was added.
CallBackFunctionWithObject NodeListener(C* cell) {
  return CallBackFunctionWithObject::Make(cell, &C::OnTanSuoUpdateNowNode);
}

// Shared by OnDestroy and CheckForceGuide, so both removals name the same hook.
FrameAction GuideHook(C* cell) { return FrameAction::Make(cell, &C::CheckForceGuide); }

void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, 1);
}

void Tip(const char* text) { UIManagerSeam::Get().CreateTipsPanel(text); }

// The cell holds its row as const, so a change has to go through the table pool. The result can be
// null, and OnOpenAnimLoaded tests it before writing.
StaticTanSuoChuanSongVo* WritableRow(const StaticTanSuoChuanSongVo* row) {
  StaticDataPool* tables = StaticDataPool::instance;
  return Tables::WritableRow(tables ? tables->staticTanSuoChuanSongPool.get() : nullptr, row);
}

}  // namespace

// ---- Creation and destruction.

void TanSuo3DChuanSongCell::Awake() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::Awake, this);
  TanSuo3DBaseCell::Awake();
}

void TanSuo3DChuanSongCell::Start() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::Start, this);
  TanSuo3DBaseCell::Start();
}

void TanSuo3DChuanSongCell::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::OnDestroy, this);
  TanSuo3DBaseCell::OnDestroy();
  // Both registrations point at this cell and must not outlive it. CheckForceGuide may have taken
  // the frame hook off already, so this can be a second removal.
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(this, GuideHook(this));
  StopListening();
}

void TanSuo3DChuanSongCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::BtnClick, this, btn);
  TanSuo3DBaseCell::BtnClick(btn);
}

void TanSuo3DChuanSongCell::Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath_,
                                   std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_,
                                   std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo_,
                                   TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::Create, this, aStarPath_, staticTanSuoMapVo_, staticTanSuoItemVo_, tansuoMap_);
  TanSuo3DBaseCell::Create(std::move(aStarPath_), std::move(staticTanSuoMapVo_), std::move(staticTanSuoItemVo_),
                           tansuoMap_);
  // This reads the member that the base call has just filled, not the parameter with the trailing
  // underscore, which was moved from above. It therefore has to stay after the base call.
  if (const StaticTanSuoItemVo* row = staticTanSuoItemVo.get()) lastNode = AStarSpace::Node(row->x, row->y);
}

void TanSuo3DChuanSongCell::AddMapData() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::AddMapData, this);
  TanSuo3DBaseCell::AddMapData();
}

void TanSuo3DChuanSongCell::RemoveMapData() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::RemoveMapData, this);
  TanSuo3DBaseCell::RemoveMapData();
}

bool TanSuo3DChuanSongCell::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::CheckInScreen, this);
  return TanSuo3DBaseCell::CheckInScreen();
}

void TanSuo3DChuanSongCell::Show(bool forceShow_) {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::Show, this, forceShow_);
  // The model path is empty, so the base loads nothing; the template's own model is taken once
  // the base decided to show.
  TanSuo3DBaseCell::Show(forceShow_);
  // A set charactorObj means the model was taken on an earlier show, so repeated calls do not load
  // it again.
  if (!showed || charactorObj) return;
  Engine::Transform* parent = charactorTrans.Get();
  // The template's first child serves as the model. Without one charactorObj is left alone, and a
  // later Show tries again.
  if (!parent || parent->childCount() == 0) return;
  // The model info gives the screen extents only.
  const int32_t radius = actionRadius;
  // OnModelLoaded can change actionRadius, hence the copy taken before the call and put back after
  // it.
  OnModelLoaded(parent->GetChild(0)->gameObject());
  actionRadius = radius;
}

void TanSuo3DChuanSongCell::Hide() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::Hide, this);
  TanSuo3DBaseCell::Hide();
}

AStarSpace::Node TanSuo3DChuanSongCell::GetNowNode() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::GetNowNode, this);
  return TanSuo3DBaseCell::GetNowNode();
}

void TanSuo3DChuanSongCell::Init(std::shared_ptr<const StaticTanSuoChuanSongVo> staticTanSuoChuanSongVo_) {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::Init, this, staticTanSuoChuanSongVo_);
  // The row must be in place before OnResponseWorld, because IsOpen answers false without one and
  // the point would be drawn closed.
  staticTanSuoChuanSongVo = std::move(staticTanSuoChuanSongVo_);
  OnResponseWorld();
  // Listening starts with the row rather than at creation: without a row a node change has
  // nothing to test, and the scene gives the row in the frame it creates the cell.
  if (!lookOpen_ && staticTanSuoChuanSongVo && !listening_) {
    // listening_ keeps a repeated Init from adding the listener a second time.
    EventCenter::instance().AddListener(GameEventTypeDefine::TanSuoUpdateNowNode, NodeListener(this));
    listening_ = true;
  }
  // Covers a second Init that finds the point open while the listener of the first is still
  // registered.
  if (lookOpen_) StopListening();
}

bool TanSuo3DChuanSongCell::IsChuanSongCell() const {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::IsChuanSongCell, this);
  return true;
}

// ---- The open state and its look.

bool TanSuo3DChuanSongCell::IsOpen() const {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::IsOpen, this);
  const TanSuoModel* model = Model();
  const StaticTanSuoChuanSongVo* row = staticTanSuoChuanSongVo.get();
  // Without a model, a current map or a row the point counts as closed.
  if (!model || !model->nowMap || !row) return false;
  const std::vector<int32_t>& open = model->nowMap->openChuanSongId;
  return std::find(open.begin(), open.end(), row->id) != open.end();
}

void TanSuo3DChuanSongCell::OnResponseWorld(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::OnResponseWorld, this, obj);
  // The payload is not read; the look is worked out afresh from the list, so Init can call this
  // without one.
  SetLook(IsOpen());
}

void TanSuo3DChuanSongCell::SetLook(bool open) {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::SetLook, this, open);
  // Changes the look only and leaves the open list alone. The flag is set even when neither state
  // object exists, since the listening logic depends on it.
  lookOpen_ = open;
  if (Engine::GameObject* active = objActive.Get()) active->SetActive(open);
  if (Engine::GameObject* inactive = objInactive.Get()) inactive->SetActive(!open);
}

void TanSuo3DChuanSongCell::StopListening() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::StopListening, this);
  // The flag makes repeated calls harmless: OnDestroy, Init and the node handler may each call
  // this without knowing whether the listener is still there.
  if (!listening_) return;
  listening_ = false;
  EventCenter::instance().RemoveListener(GameEventTypeDefine::TanSuoUpdateNowNode, NodeListener(this));
}

void TanSuo3DChuanSongCell::SendOpen() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::SendOpen, this);
  const StaticTanSuoChuanSongVo* row = staticTanSuoChuanSongVo.get();
  if (!row) return;
  TanSuoPacket pkt;
  pkt.operate = TanSuoPacket::OpenChuanSong;
  pkt.id = row->id;
  // Not kept while offline: the next map record from the server settles the open list.
  pkt.offlineSave = false;
  // Without a game main only the report is lost; the id is still added to the local list below.
  if (GameMain* main = GameMain::instance.Get())
    main->Send(pkt);
  else
    Engine::Debug::LogError("TanSuo3DChuanSongCell: no game main; the opening of teleport " + std::to_string(row->id) +
                            " is not reported");
  // The id is added at once instead of waiting for an answer, so IsOpen is true for whatever the
  // caller does next. The IsOpen test keeps the id from being entered twice.
  if (TanSuoModel* model = Model(); model && model->nowMap && !IsOpen())
    model->nowMap->openChuanSongId.push_back(row->id);
}

// ---- Opening by nearness.

void TanSuo3DChuanSongCell::OnTanSuoUpdateNowNode(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::OnTanSuoUpdateNowNode, this, obj);
  // After either way of opening the listener is still registered; the next node change lands here
  // and removes it.
  if (lookOpen_) {
    StopListening();
    return;
  }
  const StaticTanSuoChuanSongVo* row = staticTanSuoChuanSongVo.get();
  TanSuo3DScene* scene = tansuoMap.Get();
  TanSuo3DMainCharactorCell* avatar = scene ? scene->mainCharactor.Get() : nullptr;
  if (!row || !avatar) return;
  // Both positions are local, so the distance is meaningful only while the avatar and this cell
  // share a parent. The fly effect below is placed under that parent with the same coordinates.
  const Engine::Vector3 from = avatar->transform()->localPosition();
  const Engine::Vector3 at = transform()->localPosition();
  // Whole units of the float difference, cut toward zero. In doubles the squares of map distances
  // are exact, a far avatar cannot overflow, and a position that is not a number is never near.
  const double dx = std::trunc(from.x - at.x);
  const double dz = std::trunc(from.z - at.z);
  // openDistance is compared with the squared distance, and height is ignored. Differences of 3.9
  // and -4.2 are cut to 3 and -4, giving 9 + 16 = 25: an openDistance of 25 opens the point, 24
  // does not. The negated <= also returns when the sum is not a number, which a plain > would let
  // through.
  if (!(dx * dx + dz * dz <= row->openDistance)) return;
  TanSuo3DFogController* fogController = scene->fog.Get();
  // The listener stays registered when the fog refuses, so the next node change tries again.
  if (!fogController || !fogController->GetNodeCanOpen(nowNode)) return;
  LoadEffect(kOpenEffect, transform(), Engine::Vector3::zero());
  PlaySound(kOpenSound);
  SendOpen();
  Tip(kNearOpenTip);
  const Engine::Vector3 target = at;
  // The effect starts at the avatar and flies to the point. The callback copies both positions, so
  // it needs neither the cell nor the avatar by the time it runs.
  LoadEffect(kFlyEffect, transform()->parent(), from, [from, target](Engine::GameObject* light) {
    Ui::TweenPosition* tween = light->GetComponentInChildren<Ui::TweenPosition>(true);
    if (!tween) return;
    // Both ends are set before the reset and the play, so that these work with this flight's
    // positions and not with those stored in the prefab.
    tween->from = from;
    tween->to = target;
    tween->ResetToBeginning();
    tween->PlayForward();
  });
  // From here the handler takes its early exit, so the point cannot open by nearness twice.
  SetLook(true);
}

// ---- A tap on the point.

bool TanSuo3DChuanSongCell::CheckChuanSong() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::CheckChuanSong, this);
  TanSuo3DScene* scene = tansuoMap.Get();
  const TanSuo3DMainCharactorCell* avatar = scene ? scene->mainCharactor.Get() : nullptr;
  const StaticTanSuoChuanSongVo* row = staticTanSuoChuanSongVo.get();
  // True means no question was put up: the point is closed, the avatar is busy with an event, or
  // the scene or row is missing. A missing avatar alone does not prevent the question. False is
  // returned only once the panel has been requested.
  if (!scene || !row || (avatar && avatar->playingEvent) || !IsOpen()) return true;
  scene->ClearClickCell();
  ConfirmRequest request;
  request.desc = kWrapQuestion;
  request.strTitle = "提示";
  request.strOK = "确认";
  request.strCancel = "取消";
  request.exceptGuide = true;
  request.OK = CallBackFunctionWithObject::Named(this, "TanSuo3DChuanSongCell.WrapOK", [this](const Payload&) {
    // Row and scene are read again here, because the answer comes later and either may have
    // changed or gone while the question was open.
    const StaticTanSuoChuanSongVo* wrapRow = staticTanSuoChuanSongVo.get();
    TanSuo3DScene* wrapScene = tansuoMap.Get();
    if (!wrapRow || !wrapScene) return;
    // The avatar's walk is stopped before the jump, so the old path is not carried on from the new
    // place.
    if (TanSuo3DMainCharactorCell* walker = wrapScene->mainCharactor.Get()) walker->StopNow();
    // The arrival callback may run after this cell is destroyed; it goes through the reference and
    // then does nothing.
    Engine::Ref<C> self(this);
    Wrap(wrapRow->id, wrapRow->wrapPos.x, wrapRow->wrapPos.y, [self] {
      if (C* cell = self.Get()) cell->ShowChuanSongEffect();
    });
  });
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
  return false;
}

void TanSuo3DChuanSongCell::Wrap(int32_t id, int32_t x, int32_t y, std::function<void()> onArrive) {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::Wrap, this, id, x, y, onArrive);
  // Without a scene onArrive is dropped uncalled, so no arrival sound or effect follows.
  if (TanSuo3DScene* scene = tansuoMap.Get())
    scene->Wrap(id, x, y, std::move(onArrive), nullptr);
  else
    Engine::Debug::LogError("TanSuo3DChuanSongCell: no scene; teleport " + std::to_string(id) + " is not made");
}

void TanSuo3DChuanSongCell::ShowChuanSongEffect() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::ShowChuanSongEffect, this);
  PlaySound(kArriveSound);
  // The effect hangs on this point, at its origin, and not on the avatar.
  LoadEffect(kArriveEffect, transform(), Engine::Vector3::zero());
}

// ---- The tapped opening.

void TanSuo3DChuanSongCell::ShowClickEvent() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::ShowClickEvent, this);
  TanSuo3DScene* scene = tansuoMap.Get();
  if (!scene) return;
  // Taps are locked while the opening loads and plays. The failures found below before loading
  // call OnOpenAnimLoaded with nulls, which unlocks again; a timeline that plays unlocks in
  // OnOpenAnimEnd. A new early return after this line has to do the same.
  scene->SetClickable(false);
  PlaySound(kOpenSound);
  // Used only in the log text; 0 stands for a missing row.
  const int32_t id = staticTanSuoChuanSongVo ? staticTanSuoChuanSongVo->id : 0;
  StaticDataPool* tables = StaticDataPool::instance;
  StaticTanSuoMapEventPool* events = tables ? tables->staticTanSuoMapEventPool.get() : nullptr;
  const StaticTanSuoMapEventVo* eventRow = events ? events->GetStaticDataVo(kOpenEventId) : nullptr;
  // The order of the tests matters: the row is checked for null before its path is read. The path
  // comes from table data and has to pass the location check before it becomes part of an asset
  // key.
  if (!eventRow || eventRow->animPath.empty() || !Assets::IsSafeLocation(eventRow->animPath)) {
    Engine::Debug::LogError("TanSuo3DChuanSongCell: map event " + std::to_string(kOpenEventId) +
                            (eventRow ? " names no usable timeline (\"" + eventRow->animPath + "\")" : " has no row") +
                            "; teleport " + std::to_string(id) + " plays no opening");
    OnOpenAnimLoaded(nullptr, nullptr);
    return;
  }
  const std::string key = kTimelinePrefix + eventRow->animPath;
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) {
    Engine::Debug::LogError("TanSuo3DChuanSongCell: no asset loader; " + key + " is not loaded");
    OnOpenAnimLoaded(nullptr, nullptr);
    return;
  }
  // Loading finishes later, so the event row is held by shared ownership until the callback has
  // handed it on.
  std::shared_ptr<const StaticTanSuoMapEventVo> held = events->Hold(eventRow);
  Engine::Ref<C> self(this);
  // The timeline goes under the scene's animTrans, or under the scene itself if there is none. It
  // is kept as a reference because that parent may be destroyed during the load.
  Engine::Ref<Engine::Transform> under(scene->animTrans ? scene->animTrans.Get() : scene->transform());
  assets->LoadAsync(key, Assets::AssetKind::Prefab,
                    YooAssetManager::OnAssetHandle(
                        [self, under, key, held](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
                          C* cell = self.Get();
                          const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
                          Engine::GameObject* timeline = nullptr;
                          // The handle ends up in one of two places: with cell, parent and prefab
                          // all present the cell keeps it in assetHandles, otherwise it is
                          // released here. Dropping it without either would leave the asset
                          // loaded.
                          if (cell && under && prefab) {
                            cell->assetHandles.push_back(std::move(handle));
                            timeline = prefab->Instantiate(under.Get());
                          } else if (handle) {
                            handle->Release();
                          }
                          // This comes after the handle has been dealt with, so a cell destroyed
                          // during the load does not keep the asset held.
                          if (!cell) return;
                          if (!timeline)
                            Engine::Debug::LogError("TanSuo3DChuanSongCell: " + key + " could not be loaded");
                          // Called even with a null timeline, because that path gives the scene
                          // its taps back.
                          cell->OnOpenAnimLoaded(timeline, held);
                        }));
}

void TanSuo3DChuanSongCell::OnOpenAnimLoaded(Engine::GameObject* timeline,
                                             std::shared_ptr<const StaticTanSuoMapEventVo> eventVo) {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::OnOpenAnimLoaded, this, timeline, eventVo);
  TanSuo3DScene* scene = tansuoMap.Get();
  NPCEvent3DAnim* anim = timeline ? timeline->GetComponent<NPCEvent3DAnim>() : nullptr;
  // Reached with nulls when the table row or the load failed. A timeline that did load but cannot
  // be driven is destroyed, as nothing would end it.
  if (!anim || !eventVo) {
    if (timeline) {
      Engine::Debug::LogError("TanSuo3DChuanSongCell: the opening timeline has no event controller");
      Engine::Object::Destroy(timeline);
    }
    // Nothing will end the opening: the scene takes taps again.
    if (scene) scene->SetClickable(true);
    return;
  }
  timeline->transform()->SetLocalPosition(Engine::Vector3::zero());
  timeline->transform()->SetLocalScale(Engine::Vector3::one());
  // Position and rotation are set in world space, since the timeline hangs under a different
  // parent from this cell.
  timeline->transform()->SetPosition(transform()->position());
  // The turning part of the cell gives the rotation if there is one, so the timeline faces the way
  // the model does; otherwise the cell's own rotation is used.
  const Engine::Transform* turning = rotationTransform.Get();
  timeline->transform()->SetRotation(turning ? turning->rotation() : transform()->rotation());
  // The event's first track name is written to the teleport row before anim->Create receives this
  // cell, so it is in place when the controller is set up. An event without tracks leaves the row
  // unchanged.
  if (!eventVo->trackNames.empty())
    if (StaticTanSuoChuanSongVo* row = WritableRow(staticTanSuoChuanSongVo.get()))
      row->trackName = eventVo->trackNames.front();
  Engine::Ref<C> self(this);
  // The controller gets its data and end callback before PlayAnim, so the callback is known
  // however soon the timeline ends. It goes through a reference, as the cell may be destroyed
  // during play.
  anim->Create(this, eventVo, scene, [self] {
    if (C* cell = self.Get()) cell->OnOpenAnimEnd();
  });
  anim->PlayAnim();
  // The point looks open as soon as the timeline starts, while the list gets its id only in
  // OnOpenAnimEnd. In between, lookOpen_ stops the node handler from opening the same point by
  // nearness.
  SetLook(true);
}

void TanSuo3DChuanSongCell::OnOpenAnimEnd() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::OnOpenAnimEnd, this);
  TanSuo3DScene* scene = tansuoMap.Get();
  const StaticTanSuoChuanSongVo* row = staticTanSuoChuanSongVo.get();
  TanSuo3DFogController* fogController = scene ? scene->fog.Get() : nullptr;
  // The IsOpen test keeps a point that was opened in the meantime from being reported and
  // announced again.
  const bool opens = row && !IsOpen() && fogController && fogController->GetNodeOpen(nowNode);
  if (opens) {
    // SendOpen comes first because it enters the id in the list; the task check and the two events
    // after it then find the point already open.
    SendOpen();
    Tip(kActivatedTip);
    if (TanSuoModel* model = Model()) model->CheckTaskFinish();
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_MAINTASK);
    EventCenter::instance().CallEvent(
        GameEventTypeDefine::TanSuoCollectFly,
        Payload::Of(std::vector<Payload>{Payload(kCollectFlyChuanSong), Payload(row->id),
                                         Payload::Of(Engine::Vector3::zero()), Payload(true)}));
  }
  // The event controller restores it as well; an early stop must not leave the scene locked.
  if (scene) scene->SetClickable(true);
}

// ---- The forced guide.

void TanSuo3DChuanSongCell::CheckForceGuide() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::CheckForceGuide, this);
  const TanSuo3DScene* scene = tansuoMap.Get();
  const TanSuo3DMainCharactorCell* avatar = scene ? scene->mainCharactor.Get() : nullptr;
  // Without a scene or avatar the hook stays registered, and the next frame tries again.
  if (!avatar) return;
  const Engine::Vector3 d = avatar->transform()->localPosition() - transform()->localPosition();
  // This is the full distance with height and fractions, unlike the squared, cut one of the node
  // handler. The limit itself is outside: with forceGuideDistance 5, a distance of 5 waits and 4.9
  // starts the guide.
  if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) >= forceGuideDistance) return;
  StartForceGuide();
  // Removed once the guide has started; otherwise StartForceGuide would run again on each frame
  // the avatar stays near.
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(this, GuideHook(this));
}

void TanSuo3DChuanSongCell::StartForceGuide() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::StartForceGuide, this);
  // This flag is static and so affects clicks beyond this cell. It stays set until EndForceGuide
  // clears it, so the two calls belong together.
  Ui::EventListener::blockClick = true;
  UIManager* ui = UIManager::Instance();
  Engine::GameObject* mainScreen = ui ? ui->GetPanelById(PANEL_ID::TanSuoPanel2) : nullptr;
  TanSuoGuideComponent* guides = mainScreen ? mainScreen->GetComponentInChildren<TanSuoGuideComponent>(true) : nullptr;
  // An existing marker is kept, not doubled. Without the main screen there is no marker, but the
  // blocking and the focus below still take place.
  if (guides && !guideCell) {
    guideCell = guides->AddCell(kGuideText, tsTaskState.Get());
  }
  TanSuo3DScene* scene = tansuoMap.Get();
  if (scene) {
    // Before the block: a blocked scene ignores the touch's end.
    scene->OnTouchEnd(Engine::Input::mousePosition());
    scene->blockClick = true;
    // Names this cell as the one the scene expects while it is blocked; EndForceGuide resets it
    // together with the block.
    scene->blockExpectCell = this;
    if (TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get()) {
      // The avatar is halted along with the input, so it does not walk on while the scene focuses
      // on this point.
      avatar->StopNow();
      avatar->StopMove();
    }
    scene->StartFocus(this);
  }
  // Marks that there is something to undo; EndForceGuide does nothing without it.
  startGuide = true;
}

void TanSuo3DChuanSongCell::EndForceGuide() {
  VEYRUN_HOTFIX(&TanSuo3DChuanSongCell::EndForceGuide, this);
  // A call without a started guide must not clear the static click block, which may have been set
  // elsewhere.
  if (!startGuide) return;
  startGuide = false;
  Ui::EventListener::blockClick = false;
  if (TanSuoGuideCell* guide = guideCell.Get()) {
    UIManager* ui = UIManager::Instance();
    Engine::GameObject* mainScreen = ui ? ui->GetPanelById(PANEL_ID::TanSuoPanel2) : nullptr;
    TanSuoGuideComponent* guides =
        mainScreen ? mainScreen->GetComponentInChildren<TanSuoGuideComponent>(true) : nullptr;
    // The component that added the marker takes it away while the main screen is there. If the
    // screen is gone, the marker object is destroyed directly.
    if (guides)
      guides->RemoveCell(guide);
    else
      Engine::Object::Destroy(guide->gameObject());
  }
  // An emptied reference lets a later StartForceGuide add a new marker.
  guideCell.Reset();
  if (TanSuo3DScene* scene = tansuoMap.Get()) {
    scene->blockClick = false;
    scene->blockExpectCell.Reset();
  }
}

}  // namespace Veyrun
