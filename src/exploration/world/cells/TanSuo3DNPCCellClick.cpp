// What a tap on an NPC does once the avatar has reached it: the NPC's map event first, when it has
// one, then the action of its task or of its row (finish or start a task, task lines, a dialog,
// story, card or enemy card, an instant kill, or a portal to another map).
//
// Beyond the plain rules: the NPC takes taps again once its event's action has run, unless task
// lines or an instant kill then hold it (otherwise an event that ends in a panel would leave it
// deaf until the map reloads); the other NPCs' bubbles are stopped before the task lines are set,
// so that the NPC's own stop does not drop them; an event that cannot play (no row, no timeline,
// no controller) is logged and its action runs at once, and the scene takes taps again; a portal
// whose `defaultTalk` names no map row shows no confirm, logged with the NPC id.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "base/TextScan.h"
#include "base/TimeLine.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/AdventurePackets.h"
#include "core/services/IUIManager.h"
#include "exploration/ui/cards/TanSuoChuanSongWeiJieTipPanel.h"
#include "exploration/ui/dialog/TanSuoDialogPanel.h"
#include "exploration/ui/fight/TanSuoEnemyEventPanel.h"
#include "exploration/ui/dialog/TanSuoFullStoryPanel.h"
#include "exploration/ui/dialog/TanSuoNPCEventPanel.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/events/NPCEvent3DAnim.h"
#include "framework/assets/PackageDownloader.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "models/exploration/WuJinModel.h"
#include "models/hero/HeroModel.h"
#include "models/role/RoleVo.h"
#include "platform/assets/PathRules.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/pools/WritableRow.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using N = TanSuo3DNPCCell;

constexpr const char* kTimelinePrefix = "PlayableAssets/TanSuo2/";
constexpr const char* kMiaoShaEffect = "Effects/3DEft/TanSuoScene/Fx_miaosha";
constexpr const char* kMiaoShaTip = "已斩杀战力低于你的敌人";
constexpr const char* kPortalQuestion = "您已足够强大，是否开启传送门？";
constexpr const char* kPortalTitle = "开启传送门";
constexpr const char* kPortalOK = "开启";
constexpr const char* kPortalCancel = "取消";
// The task that needs the extra asset download.
constexpr int32_t kManHuangTask = 11000013;
constexpr int32_t kPortalTalk = 3;
constexpr int32_t kConditionRoleLevel = 3;
constexpr int32_t kConditionTowerFloor = 4;
constexpr int32_t kFinishActivateAll = 7;
constexpr int32_t kNpcTaskType = 1;
constexpr int32_t kNoMiaoSha = -1;

enum TalkType : int32_t { kCard = 0, kStory = 1, kBubbles = 2 };

TanSuoModel* Model() {
  ModelSet* models = ModelSet::Current();
  return models ? models->tanSuoModel.get() : nullptr;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> out;
  for (std::string_view part : TextScan::Split(text, '#')) out.emplace_back(part);
  return out;
}

void SelfTalkCutDown() { EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoSelfTalkCutDown, Payload()); }

// Opens a panel as the exploration opens its panels; `configure` gets the panel's object.
void OpenPanel(int32_t panelId, PanelFinish configure, int32_t npcId) {
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Debug::LogError("TanSuo3DNPCCell: no panel manager; NPC " + std::to_string(npcId) + " does not open panel " +
                    std::to_string(panelId));
    return;
  }
  ui->CreateAsync(panelId, std::move(configure), false, kLayerOfId);
}

template <class Panel, class... Args>
PanelFinish Configure(Args... args) {
  return [args...](Engine::GameObject* go) {
    if (Panel* panel = go ? go->GetComponent<Panel>() : nullptr) panel->Create(args...);
  };
}

// A level condition of a portal task holds: role level (3) or the endless tower's cleared floor (4).
bool LevelConditionHolds(const StaticTanSuoTaskCondition& condition) {
  const ModelSet* models = ModelSet::Current();
  if (condition.type == kConditionRoleLevel) return models && models->roleVo && models->roleVo->level >= condition.num;
  return models && models->wujinModel && models->wujinModel->nowLevel - 1 >= condition.num;
}

}  // namespace

void TanSuo3DNPCCell::ShowClickEvent() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ShowClickEvent, this);
  const StaticTanSuoNPCVo* row = staticTanSuoNPCVo.get();
  if (!clickable || !row) return;
  if (row->eventId < 1 || row->defaultTalkType == kPortalTalk) {
    ClickEvent();
    return;
  }
  clickable = false;
  if (TanSuo3DScene* scene = tansuoMap.Get()) scene->SetClickable(false);
  Engine::Ref<N> self(this);
  PlayEventAnim([self] {
    if (N* cell = self.Get()) cell->OnClickAnimEnd();
  });
}

void TanSuo3DNPCCell::OnClickAnimEnd() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnClickAnimEnd, this);
  ChooseCell(false);
  // The event controller gives the scene its input back too; an early end must not leave it locked.
  if (TanSuo3DScene* scene = tansuoMap.Get()) scene->SetClickable(true);
  // Task lines and an instant kill take it again inside ClickEvent.
  clickable = true;
  ClickEvent();
}

void TanSuo3DNPCCell::ClickEvent() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ClickEvent, this);
  if (!staticTanSuoNPCVo) return;
  if (staticTanSuoTaskVo)
    ClickTask();
  else
    ClickDefaultTalk();
}

void TanSuo3DNPCCell::ClickTask() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ClickTask, this);
  const std::shared_ptr<const StaticTanSuoTaskVo> bound = staticTanSuoTaskVo;
  const std::shared_ptr<const StaticTanSuoNPCVo> npc = staticTanSuoNPCVo;
  // An NPC that presents another task's info shows that row, which the player does not hold.
  const std::shared_ptr<const StaticTanSuoTaskVo> clicked = infoTanSuoTaskVo ? infoTanSuoTaskVo : bound;
  const std::shared_ptr<TanSuoTaskVo> record = infoTanSuoTaskVo ? nullptr : tanSuoTaskVo;
  switch (clicked->finishType) {
    case 3:
    case kFinishActivateAll: {
      if (clicked->id == kManHuangTask && !PackageDownloader::Instance()->CheckManHuangGuide()) return;
      if (npc->defaultTalkType == kPortalTalk) {
        ClickPortal();
        return;
      }
      TanSuoModel* model = Model();
      if (record) {
        if (record->finish) FinishTask();
        return;
      }
      if (npc->taskId.empty() || !model) return;
      model->StartNPCTask(*npc);
      if (bound->finishType == kFinishActivateAll)
        for (int32_t id : npc->taskId) model->FinishTask(id, -1, nullptr, nullptr, -1);
      return;
    }
    case 8:
      if (!PackageDownloader::Instance()->CheckManHuangGuide()) return;
      OpenPanel(PANEL_ID::TanSuoChuanSongWeiJieTipPanel,
                Configure<TanSuoChuanSongWeiJieTipPanel>(bound, bound->condition), npc->id);
      FinishTask();
      return;
    case 0:
    case 1:
    case 6:
      ClickTalk(clicked, record);
      return;
    default:
      // 2, 4 and 5 finish by animation, distance or contact.
      return;
  }
}

void TanSuo3DNPCCell::ClickTalk(std::shared_ptr<const StaticTanSuoTaskVo> clicked,
                                std::shared_ptr<TanSuoTaskVo> record) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ClickTalk, this, clicked, record);
  const std::shared_ptr<const StaticTanSuoNPCVo> npc = staticTanSuoNPCVo;
  switch (clicked->talksType) {
    case kBubbles: {
      if (!defaultTalks.empty()) return;
      SelfTalkCutDown();
      // Before the lines are set and taps held: this NPC stops a bubble it shows as well, which
      // would drop them.
      EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoTaskBubbleStart, Payload());
      clickable = false;
      defaultTalks = SplitLines(clicked->talks);
      defaultTalkAudios = SplitLines(clicked->talks2);
      PlayTaskBubble();
      ChooseCell(false);
      return;
    }
    case kStory:
      SelfTalkCutDown();
      OpenPanel(PANEL_ID::TanSuoFullStoryPanel, Configure<TanSuoFullStoryPanel>(npc, record, clicked), npc->id);
      return;
    case kCard: {
      SelfTalkCutDown();
      if (clicked->type == kNpcTaskType) {
        OpenPanel(PANEL_ID::TanSuoNPCEventPanel, Configure<TanSuoNPCEventPanel>(npc, record, clicked), npc->id);
        return;
      }
      const ModelSet* models = ModelSet::Current();
      const HeroModel* heroes = models ? models->heroModel.get() : nullptr;
      if (clicked->miaoshaZhanLi != kNoMiaoSha && heroes && heroes->totalZhanLi >= clicked->miaoshaZhanLi) {
        StartMiaoSha();
        return;
      }
      OpenPanel(PANEL_ID::TanSuoEnemyEventPanel, Configure<TanSuoEnemyEventPanel>(clicked, npc), npc->id);
      return;
    }
    default:
      return;
  }
}

void TanSuo3DNPCCell::ClickDefaultTalk() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ClickDefaultTalk, this);
  const std::shared_ptr<const StaticTanSuoNPCVo> npc = staticTanSuoNPCVo;
  if (npc->defaultTalk.empty()) return;
  switch (npc->defaultTalkType) {
    case kCard:
      OpenPanel(PANEL_ID::TanSuoDialogPanel, Configure<TanSuoDialogPanel>(npc->defaultTalk, std::function<void()>()),
                npc->id);
      SelfTalkCutDown();
      return;
    case kStory:
      OpenPanel(PANEL_ID::TanSuoFullStoryPanel,
                Configure<TanSuoFullStoryPanel>(npc, std::shared_ptr<TanSuoTaskVo>(),
                                                std::shared_ptr<const StaticTanSuoTaskVo>()),
                npc->id);
      SelfTalkCutDown();
      return;
    case kBubbles:
      if (!defaultTalks.empty()) return;
      defaultTalks = SplitLines(npc->defaultTalk);
      defaultTalkAudios = SplitLines(npc->defaultTalk2);
      PlayDefaultTalk();
      return;
    case kPortalTalk:
      OpenPanel(PANEL_ID::TanSuoMapListPanel, nullptr, npc->id);
      return;
    default:
      return;
  }
}

// ---- The portal.

void TanSuo3DNPCCell::ClickPortal() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ClickPortal, this);
  const StaticTanSuoNPCVo& npc = *staticTanSuoNPCVo;
  const std::shared_ptr<const StaticTanSuoTaskVo> bound = staticTanSuoTaskVo;
  int32_t mapId = 0;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoMapPool* maps = tables ? tables->staticTanSuoMapPool.get() : nullptr;
  if (!NumberParse::Int32(npc.defaultTalk, mapId) || !maps || !maps->GetStaticDataVo(mapId)) {
    Debug::LogError("TanSuo3DNPCCell: portal NPC " + std::to_string(npc.id) + " names map \"" + npc.defaultTalk +
                    "\", which has no map row; the portal does not open");
    return;
  }
  std::vector<StaticTanSuoTaskCondition> levels;
  bool hold = true;
  for (const StaticTanSuoTaskCondition& condition : bound->condition) {
    if (condition.type != kConditionRoleLevel && condition.type != kConditionTowerFloor) continue;
    levels.push_back(condition);
    hold = hold && LevelConditionHolds(condition);
  }
  if (!hold) {
    OpenPanel(PANEL_ID::TanSuoChuanSongWeiJieTipPanel, Configure<TanSuoChuanSongWeiJieTipPanel>(bound, levels),
              npc.id);
    return;
  }
  ConfirmRequest request;
  request.desc = kPortalQuestion;
  request.strTitle = kPortalTitle;
  request.strOK = kPortalOK;
  request.strCancel = kPortalCancel;
  request.exceptGuide = true;
  request.OK = CallBackFunctionWithObject::Named(this, "TanSuo3DNPCCell.PortalOK",
                                                 [this, mapId](const Payload&) { OpenPortal(mapId); });
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

void TanSuo3DNPCCell::OpenPortal(int32_t mapId) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OpenPortal, this, mapId);
  if (Engine::GameObject* lock = objChuanSongLock.Get()) lock->SetActive(false);
  if (TanSuo3DScene* scene = tansuoMap.Get()) scene->SetClickable(false);
  Engine::Ref<N> self(this);
  PlayEventAnim([self, mapId] {
    if (N* cell = self.Get()) cell->OnPortalAnimEnd(mapId);
  });
}

void TanSuo3DNPCCell::OnPortalAnimEnd(int32_t mapId) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnPortalAnimEnd, this, mapId);
  // The map change below takes the scene's cells, this one included.
  const Engine::Ref<TanSuo3DScene> scene = tansuoMap;
  FinishTask();
  EventCenter::instance().CallEvent(GameEventTypeDefine::StartChangeMap, Payload(mapId));
  TanSuoPacket pkt;
  pkt.operate = TanSuoPacket::ChangeMap;
  pkt.id = mapId;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  if (TanSuoModel* model = Model()) {
    model->chuansong = true;
    model->showChuanSongEft = true;
  }
  if (AudioManager* audio = AudioManager::instance.Get()) audio->SetChangeWithMap(true);
  if (TanSuo3DScene* open = scene.Get()) open->SetClickable(true);
}

// ---- The instant kill.

void TanSuo3DNPCCell::StartMiaoSha() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::StartMiaoSha, this);
  clickable = false;
  LoadEffect(kMiaoShaEffect, transform()->parent(), transform()->localPosition());
  if (TimeLine* timeline = TimeLine::GetInstance()) {
    timeline->AddTimeEvent(TimeLineCall::Make(this, &N::OnMiaoShaDelay), miaoshaDelay, {}, gameObject());
    return;
  }
  Debug::LogError("TanSuo3DNPCCell: no timeline; the instant kill of NPC " + std::to_string(staticTanSuoNPCVo->id) +
                  " finishes at once");
  OnMiaoShaDelay({});
}

void TanSuo3DNPCCell::OnMiaoShaDelay(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnMiaoShaDelay, this, obj);
  FinishTask();
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kMiaoShaTip);
  blMiaoSha = true;
}

// ---- The NPC's map event.

void TanSuo3DNPCCell::PlayEventAnim(std::function<void()> onEnd) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::PlayEventAnim, this, onEnd);
  const int32_t npcId = staticTanSuoNPCVo ? staticTanSuoNPCVo->id : 0;
  const int32_t eventId = staticTanSuoNPCVo ? staticTanSuoNPCVo->eventId : 0;
  StaticDataPool* tables = StaticDataPool::instance;
  StaticTanSuoMapEventPool* events = tables ? tables->staticTanSuoMapEventPool.get() : nullptr;
  const StaticTanSuoMapEventVo* eventRow = events ? events->GetStaticDataVo(eventId) : nullptr;
  TanSuo3DScene* scene = tansuoMap.Get();
  if (!eventRow || eventRow->animPath.empty() || !Assets::IsSafeLocation(eventRow->animPath) || !scene) {
    Debug::LogError("TanSuo3DNPCCell: map event " + std::to_string(eventId) + " of NPC " + std::to_string(npcId) +
                    (eventRow ? " cannot be loaded (\"" + eventRow->animPath + "\")" : " has no row") +
                    "; its action runs at once");
    OnEventAnimLoaded(nullptr, nullptr, std::move(onEnd));
    return;
  }
  std::shared_ptr<const StaticTanSuoMapEventVo> held = events->Hold(eventRow);
  Engine::Ref<N> self(this);
  LoadCopy(kTimelinePrefix + eventRow->animPath, scene->animTrans ? scene->animTrans.Get() : scene->transform(),
           [self, held, onEnd = std::move(onEnd)](Engine::GameObject* timeline) {
             if (N* cell = self.Get()) cell->OnEventAnimLoaded(timeline, held, onEnd);
           });
}

void TanSuo3DNPCCell::OnEventAnimLoaded(Engine::GameObject* timeline,
                                        std::shared_ptr<const StaticTanSuoMapEventVo> eventVo,
                                        std::function<void()> onEnd) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnEventAnimLoaded, this, timeline, eventVo, onEnd);
  NPCEvent3DAnim* anim = timeline ? timeline->GetComponent<NPCEvent3DAnim>() : nullptr;
  if (!anim || !eventVo) {
    // Not loaded (logged where it failed), or loaded without its controller: nothing will end it.
    if (timeline) {
      Debug::LogError("TanSuo3DNPCCell: the event timeline of NPC " +
                      std::to_string(staticTanSuoNPCVo ? staticTanSuoNPCVo->id : 0) +
                      " has no event controller; the action runs at once");
      Engine::Object::Destroy(timeline);
    }
    if (onEnd) onEnd();
    return;
  }
  Engine::Transform* at = timeline->transform();
  at->SetLocalPosition(Engine::Vector3::zero());
  at->SetLocalScale(Engine::Vector3::one());
  at->SetPosition(transform()->position());
  const Engine::Transform* turning = rotationTransform.Get();
  at->SetRotation(turning ? turning->rotation() : transform()->rotation());
  if (!eventVo->trackNames.empty()) {
    StaticDataPool* tables = StaticDataPool::instance;
    if (StaticTanSuoNPCVo* row =
            Tables::WritableRow(tables ? tables->staticTanSuoNPCPool.get() : nullptr, staticTanSuoNPCVo.get()))
      row->trackName = eventVo->trackNames.front();
  }
  anim->Create(this, eventVo, tansuoMap.Get(), std::move(onEnd));
  anim->PlayAnim();
  ChooseCell(false);
}

}  // namespace Veyrun
