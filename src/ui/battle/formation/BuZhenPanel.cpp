/*
 * Runs the formation screen: it opens the 3D scene, loads a formation for editing and keeps scene,
 * lists, markers and counters in step with it. Edits go to the model's nowTempBuZhenVo, while
 * nowBuZhenVo holds the formation last fetched by index. Start opens the map, and its finish calls
 * Init unless a formation was already chosen. Init fills the views and registers WaitModels, which
 * sets loadFinish once the models are in; until then BtnClick ignores taps. Hero and skill taps
 * arrive as events and pass CheckChangePos before they change anything.
 */
#include "ui/battle/formation/BuZhenPanel.h"

#include <algorithm>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/FormationPackets.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/formation/BuZhenModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/economy/RecruitTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/formation/BuZhenGuideComponent.h"
#include "ui/battle/formation/BuZhenHeroInfo.h"
#include "ui/battle/formation/BuZhenHeroList.h"
#include "ui/battle/formation/BuZhenHeroSkillComponent.h"
#include "ui/battle/formation/BuZhenPanelSteps.h"
#include "ui/battle/formation/BuZhenSaveList.h"
#include "ui/battle/formation/BuZhenSkillList.h"
#include "ui/battle/formation/BuZhenXueZhanZhuZhanComponent.h"
#include "ui/battle/formation/ShenYuanBuZhenHPComponent.h"
#include "ui/battle/formation/BuZhenZhanLiComponent.h"
#include "ui/battle/formation/FormationPanels.h"
#include "ui/battle/formation/WuJinJinJieSkipCheckComponent.h"
#include "ui/battle/formation/scene/BuZhenScene.h"
#include "ui/battle/result/BattleResultPanels.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/toolkit/UiToolkit.h"

namespace Veyrun {

namespace {

using Engine::Debug;
using namespace BuZhenSteps;

constexpr int32_t kBuZhenSceneId = 3;
constexpr int32_t kTeam1 = WuJinJinJieSkipCheckComponent::kTeam1;
constexpr int32_t kTeam2 = WuJinJinJieSkipCheckComponent::kTeam2;
constexpr const char* kTipLocked = "当前阵容已锁定，产生巅峰三十二强后解锁。";
constexpr const char* kTipFixedHero = "当前伙伴不可下阵";
constexpr const char* kTipSkillsFull = "当前上阵技能已满。";
constexpr const char* kTipNoRename = "后台挑战阵容无法改名";

const StaticDataPool* TablesNow() { return StaticDataPool::instance; }

bool LockedByXueZhan(int32_t battleType) {
  // The lock belongs to this one battle type; in other modes, or without the arena model, nothing
  // counts as locked.
  if (battleType != BattleTypeDefine::XUEZHAN) return false;
  XueZhanModel* xueZhan = ModelOf(&ModelSet::xueZhanModel);
  return xueZhan && xueZhan->CheckLockBuZhen();
}

// The tapped hero; a hero of the panel's list or of the hero model is shared from there.
std::shared_ptr<HeroVo> HeroOf(const Payload& payload, const std::vector<std::shared_ptr<HeroVo>>* listed) {
  // A hero may arrive as a tracked reference or as a shared pointer; any other payload gives null,
  // which OnShowHeroInfo uses to tell enemy slots from heroes.
  if (const auto* ref = payload.As<Engine::Ref<HeroVo>>()) {
    if (HeroVo* hero = ref->Get()) {
      HeroModel* heroes = ModelOf(&ModelSet::heroModel);
      using List = const std::vector<std::shared_ptr<HeroVo>>*;
      // The match is by address, first in the panel's list and then in the hero model, so the
      // result shares ownership with the entry found there.
      for (List list : {listed, heroes ? static_cast<List>(&heroes->heros) : nullptr})
        if (list)
          for (const auto& known : *list)
            if (known.get() == hero) return known;
      // Not owned: a non-owning view for the look-ups below.
      return std::shared_ptr<HeroVo>(std::shared_ptr<HeroVo>(), hero);
    }
  }
  if (const auto* shared = payload.As<std::shared_ptr<HeroVo>>()) return *shared;
  return nullptr;
}

}  // namespace

bool BuZhenSteps::ForcedGuideRunning() {
  GuideCommonManagerBase& guide = GuideSeam::Get();
  // A missing step, table or row counts as no forced guide. WaitModels asks this before it starts
  // a battle by itself.
  if (!guide.HasCurrentStep()) return false;
  const StaticDataPool* tables = TablesNow();
  if (!tables || !tables->staticGuideOpenPool) return false;
  const StaticGuideOpenVo* row = tables->staticGuideOpenPool->GetStaticDataVo(guide.NowGuideStep().guideOpenId);
  return row && row->forceGuide;
}

// ---------------------------------------------------------------------------------------------
// Engine and panel steps

void BuZhenPanel::Awake() {
  VEYRUN_HOTFIX(&BuZhenPanel::Awake, this);
  BasePanel::Awake();
  // Parts that depend on the mode start hidden. The three start buttons stand at the same spot in
  // Describe, so showing more than one would stack them.
  for (auto* group : {&groupJinJieShiLian, &groupManHuang, &btnStart, &btnJinJieShiLianGoNext, &btnLianXuTiaoZhan,
                      &groupBuff, &groupZhuZhan, &groupWeiMianZhan})
    ShowObject(*group, false);
  ShowObject(groupSave, true);
  // This flag lives in the shared model and could still be set from an earlier visit. Left true,
  // it would block renaming and, in WUJIN mode, show the background-challenge title in place of
  // the formation's name.
  if (BuZhenModel* model = Formations()) model->nowBZForHouTai = false;
  if (Ui::Label* label = LabelStart.Get()) label->text = "开始挑战";
}

void BuZhenPanel::Start() {
  VEYRUN_HOTFIX(&BuZhenPanel::Start, this);
  BasePanel::Start();
  // InitMap sets this flag, so when a map was requested before Start ran, that request stands and
  // the exploration map is not loaded over it.
  if (!initMap) {
    std::string path = "Model/BattleMap/";
    const StaticDataPool* tables = TablesNow();
    TanSuoModel* tanSuo = ModelOf(&ModelSet::tanSuoModel);
    const StaticTanSuoMapVo* row = tables && tables->staticTanSuoMapPool && tanSuo
                                       ? tables->staticTanSuoMapPool->GetStaticDataVo(tanSuo->nowMapId)
                                       : nullptr;
    if (row) {
      path += row->buzhenScene;
    } else {
      Debug::LogError("BuZhenPanel: no exploration map row " + std::to_string(tanSuo ? tanSuo->nowMapId : 0) +
                      " for the formation map; \"Model/BattleMap/xuedi\" is used");
      path += "xuedi";
    }
    Engine::Ref<BuZhenPanel> self(this);
    InitMap(path, [self](Engine::GameObject*) {
      BuZhenPanel* panel = self.Get();
      // A nowIndex of -1 means that no formation has been chosen. If Init already ran while the
      // map was loading, its choice is kept instead of being replaced by the default.
      if (!panel || panel->nowIndex != -1) return;
      BuZhenModel* model = Formations();
      panel->Init(Payload(model ? model->defaultMainIndex : 1));
    });
  }
  ShowObject(btnSaveDown, true);
  ShowObject(btnSaveUp1, false);
  ShowObject(btnSaveUp2, false);

  Engine::Ref<BuZhenPanel> self(this);
  if (SelectGroup* tabs = selectGroupWeiMianZhan.Get())
    tabs->callBack = [self](int32_t index) {
      if (BuZhenPanel* panel = self.Get()) panel->OnSelectWeiMianZhanTeam(index);
    };
  if (SelectGroup* tabs = selectGroupJinJieShiLian.Get())
    tabs->callBack = [self](int32_t index) {
      if (BuZhenPanel* panel = self.Get()) panel->OnSelectJinJieShiLian(index);
    };

  Subscribe(true);
  // These buttons share one handler, which tells them apart by comparing objects, so a new button
  // needs both an entry here and a branch in BtnClick.
  for (Engine::GameObject* button :
       {btnStart.Get(), btnJinJieShiLianGoNext.Get(), btnLianXuTiaoZhan.Get(), btnSaveUp1.Get(), btnSaveUp2.Get(),
        btnSaveDown.Get(), btnEditSaveName.Get(), btnYiJianShangZhen.Get(), btnBuff1.Get(), btnBuff2.Get(),
        btnWeiMianZhanZhengTiHuan.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (BuZhenPanel* panel = self.Get()) panel->BtnClick(clicked);
    });

  EventCenter& bus = EventCenter::instance();
  bus.CallEvent(GameEventTypeDefine::GuideEvent);
  bus.CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  // BtnClick drops taps while this flag is false, so it is raised before the screen is used.
  if (BattleVideoModel* video = Video()) video->loaded = true;
  OnWuJinJinJieBattle1Reset({});
  // This is set last because WaitModels does nothing before it. An automatic start therefore
  // cannot run until callbacks, events and buttons are in place.
  doStart = true;
}

void BuZhenPanel::Subscribe(bool on) {
  VEYRUN_HOTFIX(&BuZhenPanel::Subscribe, this, on);
  using P = BuZhenPanel;
  // One table serves both directions, so OnDestroy removes exactly what Start added. A handler
  // that is added by hand elsewhere would not be covered. The arena response shares the handler of
  // the plain update event.
  static constexpr EventSubscription<P> kRows[] = {
      {GameEventTypeDefine::BuZhenHeroCellClick, &P::OnHeroCellClick},
      {GameEventTypeDefine::BuZhenSkillCellClick, &P::OnSkillCellClick},
      {GameEventTypeDefine::BuZhenUpdate, &P::OnBuZhenUpdate},
      {Opcodes::RESPONSE_XUEZHAN, &P::OnBuZhenUpdate},
      {Opcodes::RESPONSE_BUZHEN, &P::OnBuZhenResponse},
      {GameEventTypeDefine::BuZhenShowHeroInfo, &P::OnShowHeroInfo},
      {GameEventTypeDefine::BuZhenChangeEnd, &P::OnChangeEnd},
      {GameEventTypeDefine::BuZhenSaveChange, &P::Init},
      {Opcodes::RESPONSE_BATTLE_RESULT, &P::OnBattleResult},
      {Opcodes::RESPONSE_SUCCESS_PACKAGE, &P::OnServerNotice},
      {GameEventTypeDefine::NetConnectError, &P::OnNetDrop},
      {GameEventTypeDefine::WuJinJinJieBattle1Reset, &P::OnWuJinJinJieBattle1Reset},
  };
  SubscribeAll(this, kRows, on);
}

void BuZhenPanel::OnDestroy() {
  VEYRUN_HOTFIX(&BuZhenPanel::OnDestroy, this);
  // Events, timers and the frame listener are all taken off before the base class tears the panel
  // down, so none of them is left pointing at it. The frame listener is identified by the same
  // object and method that Init registered.
  Subscribe(false);
  // PnClose goes out from RemovePanel, once.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &BuZhenPanel::WaitModels));
  // The flag belongs to the shared video model and outlives this panel. Left false, it would also
  // keep SendOtherRemoval from sending.
  if (BattleVideoModel* video = Video()) video->loaded = true;
  UIManager* ui = UIManager::Instance();
  // While the battle panel is open the held models are left alone; otherwise nothing else here
  // would destroy them.
  if (!(ui && ui->HadOpenPanel(PANEL_ID::BattlePanel))) DestroyHeldModels();
  BasePanel::OnDestroy();
}

void BuZhenPanel::DestroyHeldModels() {
  VEYRUN_HOTFIX(&BuZhenPanel::DestroyHeldModels, this);
  if (!battleStartArrayList) return;
  // They no longer belong to the formation scene.
  for (auto* models : {&battleStartArrayList->myModels, &battleStartArrayList->enemyModels})
    for (auto& [cell, model] : *models)
      if (model) Engine::Object::Destroy(model);
  // The maps are emptied after the loop so that no pointer to a destroyed model stays in them, and
  // a second call finds nothing to destroy.
  battleStartArrayList->myModels.clear();
  battleStartArrayList->enemyModels.clear();
}

void BuZhenPanel::RemovePanel() {
  VEYRUN_HOTFIX(&BuZhenPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  // The 3D scene is a separate object with its own id, so removing the panel has to close it
  // explicitly, using the id with which InitMap opened it.
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(kBuZhenSceneId);
}

// ---------------------------------------------------------------------------------------------
// Map and formation switch

void BuZhenPanel::InitMap(const std::string& path, MapFinish onFinish) {
  VEYRUN_HOTFIX(&BuZhenPanel::InitMap, this, path, onFinish);
  // The flag is set before anything can fail, so Start does not request a second map after an
  // attempt that ended with an error.
  initMap = true;
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    Debug::LogError("BuZhenPanel: no 3D scene manager; the formation scene for \"" + path + "\" is not opened");
    return;
  }
  Engine::Ref<BuZhenPanel> self(this);
  // Opening takes two asynchronous steps, first the scene and then the map within it. The panel
  // may be destroyed during either, so both callbacks test the tracked reference, and onFinish
  // runs only while the panel exists.
  scenes->CreateAsync(kBuZhenSceneId, [self, path, onFinish = std::move(onFinish)](Engine::GameObject* go) {
    BuZhenPanel* panel = self.Get();
    BuZhenScene* scene = go ? go->GetComponent<BuZhenScene>() : nullptr;
    if (!panel) return;
    if (!scene) {
      Debug::LogError("BuZhenPanel: the formation scene did not open; map \"" + path + "\" not loaded");
      return;
    }
    panel->buZhenScene = Engine::Ref<BuZhenScene>(scene);
    // Moves made in the scene are written straight to the model by their cell coordinates. The
    // callback fetches the model at each move, so it does not depend on the panel.
    scene->changePosCallBack = [](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
      if (BuZhenModel* model = Formations()) model->ChangePos(x1, y1, x2, y2);
    };
    if (BuZhenGuideComponent* guide = panel->buZhenGuideComponent.Get()) guide->Init(scene);
    scene->InitMap(path, [self, onFinish](Engine::GameObject* map) {
      if (self.Get() && onFinish) onFinish(map);
    });
  });
}

void BuZhenPanel::Init(const Payload& payload) {
  VEYRUN_HOTFIX(&BuZhenPanel::Init, this, payload);
  BuZhenModel* model = Formations();
  // Init also handles the BuZhenSaveChange event, so the index comes from outside and its type has
  // to be checked.
  if (!model || !payload.IsInt()) {
    Debug::LogError("BuZhenPanel.Init: no formation model or no formation index; nothing switched");
    return;
  }
  const int32_t index = static_cast<int32_t>(payload.AsInt());
  // Choosing the current index again normally does nothing, so unsent changes on screen are not
  // reloaded. The background challenge in WUJIN mode is the exception and loads again, because its
  // title differs under the same index.
  const bool houTaiWuJin = model->nowBZForHouTai && battleType == BattleTypeDefine::WUJIN;
  if (index == nowIndex && !houTaiWuJin) return;
  nowIndex = index;
  // Both lists get the battle type before the refresh calls below, which draw rows that depend on
  // it.
  if (BuZhenHeroList* list = buZhenHeroList.Get()) list->battleType = battleType;
  if (BuZhenSkillList* skills = buZhenSkillList.Get()) skills->battleType = battleType;
  nowBuZhenVo = model->GetBuZhenVo(index);
  UITool::SetPlayerText(txtSaveName.Get(), houTaiWuJin ? "后台挑战" : nowBuZhenVo->name);
  // The working formation must be set up before the scene, the skills and the hero list are
  // refreshed, since those steps read nowTempBuZhenVo.
  model->InitTempBuZhen(index);
  InitModeExtras();
  if (BuZhenScene* scene = buZhenScene.Get()) scene->UpdateAllCell(model->nowTempBuZhenVo->poses);
  RefreshSkills();
  RefreshHeroList(true);
  // This has to follow RefreshHeroList, which sets the buzhenPt marker that TutorialFill tests.
  TutorialFill();
  // Switching formations locks the buttons again until WaitModels sees the new models loaded.
  loadFinish = false;
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->AddListener(gameObject(), FrameAction::Make(this, &BuZhenPanel::WaitModels));
}

void BuZhenPanel::WaitModels() {
  VEYRUN_HOTFIX(&BuZhenPanel::WaitModels, this);
  BuZhenScene* scene = buZhenScene.Get();
  // This runs as a frame listener and simply tries again on a later call until the scene exists,
  // Start has finished and the models are loaded.
  if (!scene || !doStart || !scene->AllModelsLoaded()) return;
  loadFinish = true;
  // The listener is removed before anything is started; otherwise later frames would start the
  // battle again.
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &BuZhenPanel::WaitModels));
  // An automatic challenge goes first and is held back by neither the guide nor the stored skip
  // choice.
  if (autoChallenge) {
    StartBattle();
    return;
  }
  // A forced guide needs the player to act on this screen, so the stored skip choice is not used
  // while one runs.
  if (ForcedGuideRunning()) return;
  if (Store::PlayerPrefs::GetInt(SkipKey(), 0) != 1) return;
  // No tap reaches the toolkit here, so the goal guide is told of the press as of a tap.
  Engine::GameObject* start = btnStart.Get();
  if (const auto& report = UiToolkit::checks().muBiaoGuide) report(start ? start->transform() : nullptr);
  // The press takes the same path as a real tap, including the checks of CheckStart. It gets
  // through because loadFinish was set above.
  BtnClick(start);
}

std::string BuZhenPanel::SkipKey() const {
  VEYRUN_HOTFIX(&BuZhenPanel::SkipKey, this);
  std::string login;
  std::string server = "0";
  if (DataPool* pool = DataPool::instance)
    if (const auto* config = dynamic_cast<const ConfigVo*>(pool->configVo.get())) {
      login = config->userName;
      server = std::to_string(config->serverId);
    }
  // User "abc" on server 3 with battle type 17 gives "abc_3_SkipBuZhenBattleType17", so the choice
  // is kept apart by account, server and mode. SHENGE_SHILIAN adds its sub-type. The choice is
  // stored under this text, so changing the format would lose earlier choices.
  std::string key = login + "_" + server + "_SkipBuZhenBattleType" + std::to_string(battleType);
  if (battleType == BattleTypeDefine::SHENGE_SHILIAN) key += "_" + std::to_string(skipSubType);
  return key;
}

// ---------------------------------------------------------------------------------------------
// Heroes, skills, one-key fill

int32_t BuZhenPanel::PlacementLimit() const {
  VEYRUN_HOTFIX(&BuZhenPanel::PlacementLimit, this);
  const BuZhenModel* model = Formations();
  int32_t limit = model ? model->shangzhenNum : 0;
  // Fixed allies use up places: with shangzhenNum 6 and two ally slots, the player may place four
  // heroes. Without the model the limit is 0 or less, so nothing can be placed.
  if (staticBattleAllyVo) limit -= static_cast<int32_t>(staticBattleAllyVo->buZhenVos.size());
  return limit;
}

std::vector<BuZhenModel::Cell> BuZhenPanel::AllyCells() const {
  VEYRUN_HOTFIX(&BuZhenPanel::AllyCells, this);
  std::vector<BuZhenModel::Cell> cells;
  // These cells are taken by the allies. PlaceHero and the one-key fill pass them on as locked, so
  // that a player's hero is not put there.
  if (staticBattleAllyVo)
    for (const EnemyBuZhenVo& slot : staticBattleAllyVo->buZhenVos) cells.emplace_back(slot.x, slot.y);
  return cells;
}

void BuZhenPanel::OnHeroCellClick(const Payload& payload) {
  VEYRUN_HOTFIX(&BuZhenPanel::OnHeroCellClick, this, payload);
  if (LockedByXueZhan(battleType)) {
    Tip(kTipLocked);
    return;
  }
  BuZhenModel* model = Formations();
  std::shared_ptr<HeroVo> hero = HeroOf(payload, ListedHeroes());
  if (!model || !hero) {
    Debug::LogError("BuZhenPanel: a hero tap without a hero or a formation model is ignored");
    return;
  }
  BuZhenVo& edited = *model->nowTempBuZhenVo;
  // One tap has two meanings: a hero already in the working formation is taken off, and another
  // one is placed. The match is by hero index, not by object.
  if (const BuZhenPosVo* placed = edited.GetPosByHero(hero->index)) {
    // In this mode the featured hero has to stay in the formation, so the tap is refused before
    // any question is raised.
    if (battleType == BattleTypeDefine::XIANDINGZHAOMU && staticXianDingZhaoMuFuBenVo &&
        hero->templateId == staticXianDingZhaoMuFuBenVo->importantHeroId) {
      Tip(kTipFixedHero);
      return;
    }
    // The position is copied because placed points into the poses vector, and a change made before
    // the callback runs could invalidate it.
    const int32_t x = placed->x, y = placed->y;
    Engine::Ref<BuZhenPanel> self(this);
    WuJinJinJieSkipCheckComponent::CheckChangePos(
        [self, x, y] {
          BuZhenPanel* panel = self.Get();
          BuZhenModel* formations = Formations();
          if (!panel || !formations) return;
          formations->RemoveCell(x, y);
          // The value -1 in place of a hero index empties the cell in the scene, matching the
          // removal just made in the model.
          if (BuZhenScene* scene = panel->buZhenScene.Get()) scene->AddCell(x, y, -1);
          panel->RefreshHeroList(false);
        },
        nullptr, hero->index);
    return;
  }
  const std::vector<std::shared_ptr<HeroVo>>* listed = ListedHeroes();
  const bool known = listed && std::any_of(listed->begin(), listed->end(), [&](const std::shared_ptr<HeroVo>& h) {
                       return h && h->index == hero->index;
                     });
  // The hero must be in the list the player is choosing from; one found only elsewhere is not
  // placed.
  if (!known) {
    Debug::LogError("BuZhenPanel: hero index " + std::to_string(hero->index) +
                    " is not among the listed heroes; not placed");
    return;
  }
  // With a limit of 4 and four heroes placed, the tap opens the exchange dialog for this hero
  // instead of failing. The limit already leaves out the places of fixed allies.
  if (static_cast<int32_t>(edited.poses.size()) >= PlacementLimit()) {
    if (UIManager* ui = UIManager::Instance())
      ui->CreateAsync(PANEL_ID::BuZhenTeamChangePanel, [hero](Engine::GameObject* go) {
        if (auto* panel = go ? go->GetComponent<BuZhenTeamChangePanelBase>() : nullptr) panel->Create(hero);
      });
    return;
  }
  Engine::Ref<BuZhenPanel> self(this);
  WuJinJinJieSkipCheckComponent::CheckChangePos(
      [self, hero] {
        BuZhenPanel* panel = self.Get();
        if (panel) panel->PlaceHero(*hero);
      },
      nullptr, hero->index);
}

void BuZhenPanel::PlaceHero(const HeroVo& hero) {
  VEYRUN_HOTFIX(&BuZhenPanel::PlaceHero, this, hero);
  BuZhenModel* model = Formations();
  if (!model) return;
  const int32_t edited = model->nowTempBuZhenVo->index;
  // The two teams may not share a hero. When one is edited and the saved other team holds the
  // hero, its removal there is sent first and the hero is then added here.
  if (edited == kTeam1 || edited == kTeam2) {
    const int32_t other = edited == kTeam1 ? kTeam2 : kTeam1;
    std::shared_ptr<BuZhenVo> otherVo = model->GetSavedBuZhenVo(other);
    if (const BuZhenPosVo* there = otherVo ? otherVo->GetPosByHero(hero.index) : nullptr)
      SendOtherRemoval(*otherVo, *there);
  }
  const std::vector<BuZhenModel::Cell> locked = AllyCells();
  const BuZhenModel::Cell cell = model->GetQuickPos(hero, &locked);
  // The grid is five cells wide and four high: (4, 3) is accepted, (5, 0) and (0, 4) are not. A
  // position outside it means that no cell was found, and nothing is changed.
  if (cell.first < 0 || cell.first >= 5 || cell.second < 0 || cell.second > 3) {
    Debug::LogError("BuZhenPanel: no free cell on the grid for hero index " + std::to_string(hero.index) +
                    "; not placed");
    return;
  }
  // The model changes first and the scene follows with the same cell, so both hold the hero before
  // the list and counters are refreshed.
  model->AddCell(cell.first, cell.second, hero.index);
  if (BuZhenScene* scene = buZhenScene.Get()) scene->AddCell(cell.first, cell.second, hero.index);
  RefreshHeroList(false);
}

void BuZhenPanel::SendOtherRemoval(const BuZhenVo& other, const BuZhenPosVo& pos) {
  VEYRUN_HOTFIX(&BuZhenPanel::SendOtherRemoval, this, other, pos);
  BattleVideoModel* video = Video();
  // Nothing is sent while the video model is marked as not loaded.
  if (video && !video->loaded) return;
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("BuZhenPanel: no entry object; the removal from formation " + std::to_string(other.index) +
                    " is not sent");
    return;
  }
  BuZhenPacket packet;
  packet.operate = BuZhenPacket::XiaZhen;
  packet.sysId = other.index;
  // The cell is numbered row by row using the other formation's own width: with width 5, (2, 1)
  // becomes 2 + 1 * 5 = 7.
  packet.pos = pos.x + pos.y * other.width;
  packet.heroIndex = pos.heroIndex;
  // Name and skills go along unchanged from the saved formation; only the hero at the given
  // position is meant to leave.
  packet.bzName = other.name;
  packet.skills = other.skills;
  packet.offlineSave = true;
  main->Send(packet);
}

void BuZhenPanel::OnSkillCellClick(const Payload& payload) {
  VEYRUN_HOTFIX(&BuZhenPanel::OnSkillCellClick, this, payload);
  if (LockedByXueZhan(battleType)) {
    Tip(kTipLocked);
    return;
  }
  int32_t skillId = 0;
  // The skill may come by value or as a shared pointer. A payload with neither leaves skillId at
  // 0, which is rejected below.
  if (const auto* skill = payload.As<SkillMainLevelVo>())
    skillId = skill->templateId;
  else if (const auto* shared = payload.As<std::shared_ptr<SkillMainLevelVo>>(); shared && *shared)
    skillId = (*shared)->templateId;
  if (skillId <= 0) {
    Debug::LogError("BuZhenPanel: a main-skill tap without a skill is ignored");
    return;
  }
  Engine::Ref<BuZhenPanel> self(this);
  // The -1 takes the place of a hero index, since this change concerns no single hero; the one-key
  // fill passes the same.
  WuJinJinJieSkipCheckComponent::CheckChangePos(
      [self, skillId] {
        BuZhenPanel* panel = self.Get();
        BuZhenModel* model = Formations();
        if (!panel || !model) return;
        std::vector<int32_t>& slots = model->nowTempBuZhenVo->skills;
        // A tap toggles the skill, and 0 marks a free slot. From {11, 0, 12}, tapping 12 gives
        // {11, 0, 0} and tapping 13 gives {11, 13, 12}. The other skills keep their slots.
        auto held = std::find(slots.begin(), slots.end(), skillId);
        if (held != slots.end()) {
          *held = 0;
        } else if (auto empty = std::find(slots.begin(), slots.end(), 0); empty != slots.end()) {
          *empty = skillId;
        } else {
          // With no free slot the formation stays as it was and no packet is sent.
          Tip(kTipSkillsFull);
          panel->RefreshSkills();
          return;
        }
        model->SendChangeSkillPacket();
        panel->RefreshSkills();
      },
      nullptr, -1);
}

void BuZhenPanel::YiJianShangZhen(bool tutorial) {
  VEYRUN_HOTFIX(&BuZhenPanel::YiJianShangZhen, this, tutorial);
  BuZhenModel* model = Formations();
  BuZhenHeroList* list = buZhenHeroList.Get();
  if (!model || !list) return;
  // This is a copy because allies are erased from it below, which must not remove rows from the
  // list on screen.
  std::vector<std::shared_ptr<HeroVo>> candidates = list->heroList;
  std::vector<BuZhenModel::Cell> locked;
  int32_t race = -1;
  std::vector<SkillMainLevelVo> skills;
  // The tutorial fill uses the listed heroes as they are, without ally cells, race limit, skills
  // or sound. A player's fill takes all of these into account.
  if (!tutorial) {
    locked = AllyCells();
    race = list->limitZhongZu;
    if (BuZhenSkillList* skillList = buZhenSkillList.Get()) skills = skillList->skillList;
    const StaticDataPool* tables = TablesNow();
    if (staticBattleAllyVo && tables && tables->staticEnemyShuXingPool) {
      std::vector<int32_t> allyTemplates;
      // Ally slots name enemy rows, not heroes, so each is translated to its hero template. The
      // player's hero of the same template is then left out, so the fill does not put that hero
      // beside its ally double.
      for (const EnemyBuZhenVo& slot : staticBattleAllyVo->buZhenVos)
        if (const StaticEnemyShuXingVo* row = tables->staticEnemyShuXingPool->GetStaticDataVo(slot.enemyHeroId))
          allyTemplates.push_back(row->heroId);
      std::erase_if(candidates, [&](const std::shared_ptr<HeroVo>& h) {
        return !h || std::find(allyTemplates.begin(), allyTemplates.end(), h->templateId) != allyTemplates.end();
      });
    }
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao("UI/", "11-bdzz", 1);
  }
  // A null skill list stands for the tutorial case, in which RefreshSkills is also not called
  // separately below.
  model->YiJianUp(&candidates, battleType, race, &locked, tutorial ? nullptr : &skills);
  RefreshHeroList(true);
  if (!tutorial) RefreshSkills();
  // The fill may change many cells at once, so the whole grid is redrawn rather than single cells.
  if (BuZhenScene* scene = buZhenScene.Get()) scene->UpdateAllCell(model->nowTempBuZhenVo->poses);
}

void BuZhenPanel::TutorialFill() {
  VEYRUN_HOTFIX(&BuZhenPanel::TutorialFill, this);
  GuideCommonManagerBase& guide = GuideSeam::Get();
  if (!guide.HasCurrentStep()) return;
  const int32_t id = guide.NowGuideStep().guideOpenId;
  // An active marker means that a place is free and a hero is left to fill it. Without it the
  // tutorial fill is skipped, so a full formation is not rearranged.
  const Engine::GameObject* dot = buzhenPt.Get();
  if ((id == 12 || id == 13 || id == 21) && dot && dot->activeSelf()) YiJianShangZhen(true);
}

const std::vector<std::shared_ptr<HeroVo>>* BuZhenPanel::ListedHeroes() const {
  VEYRUN_HOTFIX(&BuZhenPanel::ListedHeroes, this);
  // An empty list falls back to the hero model's full set. The result points into live data, so
  // use it at once and do not keep it across a list update.
  if (const BuZhenHeroList* list = buZhenHeroList.Get(); list && !list->heroList.empty()) return &list->heroList;
  const HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  return heroes ? &heroes->heros : nullptr;
}

void BuZhenPanel::RefreshHeroList(bool sort) {
  VEYRUN_HOTFIX(&BuZhenPanel::RefreshHeroList, this, sort);
  BuZhenModel* model = Formations();
  BuZhenHeroList* list = buZhenHeroList.Get();
  if (list) list->UpdateView(sort);
  if (!model) return;
  // The markers compare what is placed with what could still be placed, so heroes that the mode
  // rules out are subtracted from the listed ones. With ten listed heroes in the abyss and three
  // below 1 hp, seven remain.
  const int32_t placed = static_cast<int32_t>(model->nowTempBuZhenVo->poses.size());
  const std::vector<std::shared_ptr<HeroVo>>* heroes = ListedHeroes();
  int32_t available = heroes ? static_cast<int32_t>(heroes->size()) : 0;
  if (battleType == BattleTypeDefine::SHENYUAN) {
    if (ShenYuanModel* shenYuan = ModelOf(&ModelSet::shenYuanModel))
      available -=
          static_cast<int32_t>(std::count_if(shenYuan->shenYuanData.heros.begin(), shenYuan->shenYuanData.heros.end(),
                                             [](const HeroBattleDataVo& h) { return h.hp < 1; }));
  } else if (battleType == BattleTypeDefine::XUEZHAN) {
    if (XueZhanModel* xueZhan = ModelOf(&ModelSet::xueZhanModel))
      available -= static_cast<int32_t>(
          std::count_if(xueZhan->zhuzhans.begin(), xueZhan->zhuzhans.end(), [](int32_t v) { return v > 0; }));
  } else if (battleType == BattleTypeDefine::JINJIESHILIAN) {
    // Heroes saved in the other advance team are not counted as available for this one.
    const int32_t other = model->nowTempBuZhenVo->index == kTeam1 ? kTeam2 : kTeam1;
    if (std::shared_ptr<BuZhenVo> otherVo = model->GetSavedBuZhenVo(other))
      available -= static_cast<int32_t>(otherVo->poses.size());
  }
  // With a race limit the count starts afresh from the listed heroes of that race and replaces the
  // figure above. Heroes without a table row are not counted.
  if (list && list->limitZhongZu >= 0 && heroes)
    available =
        static_cast<int32_t>(std::count_if(heroes->begin(), heroes->end(), [&](const std::shared_ptr<HeroVo>& h) {
          const StaticHeroVo* row = h ? h->staticHeroVo() : nullptr;
          return row && row->zhongzu == list->limitZhongZu;
        }));
  // Both bounds must leave room: 4 placed with limit 6 and 5 available turns the markers on, 5
  // placed with 5 available turns them off.
  const bool more = !LockedByXueZhan(battleType) && placed < PlacementLimit() && placed < available;
  ShowObject(buzhenPt, more);
  ShowObject(yijianPt, more);
  if (Ui::Label* counter = txtUpNum.Get())
    counter->text = std::to_string(placed) + "/" + std::to_string(model->shangzhenNum);
  // Skill slots and their counter are refreshed here too, so code that updates the hero list needs
  // no second call for them.
  RefreshSkills();
}

void BuZhenPanel::RefreshSkills() {
  VEYRUN_HOTFIX(&BuZhenPanel::RefreshSkills, this);
  Engine::Ref<BuZhenPanel> self(this);
  // The callback lets the skill view open the drawer on tab 1. It finds the drawer through the
  // panel at that moment, so it does nothing once the panel is gone.
  if (BuZhenSkillList* skills = buZhenSkillList.Get())
    skills->Refresh([self] {
      BuZhenPanel* panel = self.Get();
      if (BuZhenHeroSkillComponent* drawer = panel ? panel->buZhenHeroSkillComponent.Get() : nullptr) drawer->Show(1);
    });
  BuZhenModel* model = Formations();
  if (Ui::Label* counter = txtSkillUpNum.Get(); counter && model)
    counter->text = std::to_string(FilledSkills(*model->nowTempBuZhenVo)) + "/3";
}

std::vector<SkillMainLevelVo> BuZhenPanel::RestoreForOurSkillList() {
  VEYRUN_HOTFIX(&BuZhenPanel::RestoreForOurSkillList, this);
  std::vector<SkillMainLevelVo> held;
  if (BuZhenSkillList* skills = buZhenSkillList.Get())
    for (const auto& cell : skills->cells)
      if (cell) held.push_back(*cell);
  return held;
}

void BuZhenPanel::OnBuZhenUpdate(const Payload& payload) {
  VEYRUN_HOTFIX(&BuZhenPanel::OnBuZhenUpdate, this, payload);
  // The event may carry a bool that says whether to sort. Payloads of another type, such as a
  // server response, lead to a sorted refresh.
  RefreshHeroList(payload.IsBool() ? payload.AsBool() : true);
}

void BuZhenPanel::OnBuZhenResponse(const Payload& payload) {
  VEYRUN_HOTFIX(&BuZhenPanel::OnBuZhenResponse, this, payload);
  OnBuZhenUpdate(payload);
  BuZhenModel* model = Formations();
  // A response can arrive before Init has chosen a formation; there is then no index to fetch and
  // no title to update.
  if (!model || nowIndex == -1) return;
  // The formation is fetched again because the response may have changed it, for example its name,
  // which the title shows.
  nowBuZhenVo = model->GetBuZhenVo(nowIndex);
  const bool houTaiWuJin = model->nowBZForHouTai && battleType == BattleTypeDefine::WUJIN;
  UITool::SetPlayerText(txtSaveName.Get(), houTaiWuJin ? "后台挑战" : nowBuZhenVo->name);
}

// ---------------------------------------------------------------------------------------------
// The information card

void BuZhenPanel::OnShowHeroInfo(const Payload& payload) {
  VEYRUN_HOTFIX(&BuZhenPanel::OnShowHeroInfo, this, payload);
  BuZhenHeroInfo* card = buZhenHeroInfo.Get();
  BuZhenHeroSkillComponent* drawer = buZhenHeroSkillComponent.Get();
  if (!card) return;
  std::shared_ptr<HeroVo> hero = HeroOf(payload, ListedHeroes());
  // The payload can be a hero, an enemy slot or neither, and the slot is tried only when no hero
  // was found.
  const EnemyBuZhenVo* slot = hero ? nullptr : BuZhenHeroInfo::EnemyOf(payload);
  if (!hero && !slot) {
    // A tap on neither closes an open card first; with no card open it toggles the drawer on the
    // hero tab. Leaving therefore takes one tap for the card and another for the drawer.
    if (card->blOpen)
      card->PlayTween(false);
    else if (drawer)
      drawer->CheckOpen(0);
    return;
  }
  // The drawer is closed before the card is handled, so the two are not open together after this
  // call.
  if (drawer) drawer->Close();
  const bool fresh = hero ? card->CheckOpen(hero.get()) : card->CheckOpen(slot);
  // When CheckOpen returns false, the tap closes the card and its content is not filled again.
  if (!fresh) {
    card->PlayTween(false);
    return;
  }
  card->PlayTween(true);
  if (hero)
    card->Create(hero.get(), battleType);
  else
    card->Create(slot);
}

void BuZhenPanel::OnChangeEnd(const Payload& payload) {
  VEYRUN_HOTFIX(&BuZhenPanel::OnChangeEnd, this, payload);
  if (BuZhenHeroInfo* card = buZhenHeroInfo.Get()) card->PlayTween(false);
}

// ---------------------------------------------------------------------------------------------
// Buttons

void BuZhenPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&BuZhenPanel::BtnClick, this, button);
  BattleVideoModel* video = Video();
  // Taps are dropped while the video model is not loaded or the formation's models are still
  // coming in. WaitModels presses the start button through this same gate.
  if (!button || (video && !video->loaded) || !loadFinish) return;
  BuZhenModel* model = Formations();
  if (button == btnStart.Get() || button == btnLianXuTiaoZhan.Get()) {
    CheckStart();
  } else if (button == btnSaveDown.Get()) {
    // Opening the saved list swaps the one opening button for the two closing ones, and the next
    // branch swaps them back, so either set is shown, not both.
    if (BuZhenSaveList* list = buZhenSaveList.Get()) list->PlayTween(true);
    ShowObject(btnSaveUp1, true);
    ShowObject(btnSaveUp2, true);
    ShowObject(btnSaveDown, false);
  } else if (button == btnSaveUp1.Get() || button == btnSaveUp2.Get()) {
    if (BuZhenSaveList* list = buZhenSaveList.Get()) list->PlayTween(false);
    ShowObject(btnSaveUp1, false);
    ShowObject(btnSaveUp2, false);
    ShowObject(btnSaveDown, true);
  } else if (button == btnEditSaveName.Get()) {
    if (model && model->nowBZForHouTai) {
      Tip(kTipNoRename);
      return;
    }
    // The dialog opens later, so the callback holds the formation itself; the player may have
    // switched to another one by then.
    std::shared_ptr<BuZhenVo> vo = nowBuZhenVo;
    if (UIManager* ui = UIManager::Instance(); ui && vo)
      ui->CreateAsync(PANEL_ID::BuZhenNameEditPanel, [vo](Engine::GameObject* go) {
        auto* panel = go ? go->GetComponent<BuZhenNameEditPanelBase>() : nullptr;
        if (!panel) return;
        // The index is taken from the formation the dialog was opened for, so the new name goes to
        // that one even if the current index changes before OK is tapped.
        const int32_t index = vo->index;
        panel->Create(vo, [index](const std::string& name) {
          if (BuZhenModel* formations = Formations()) formations->SendChangeNamePacket(index, name);
        });
      });
  } else if (button == btnYiJianShangZhen.Get()) {
    if (LockedByXueZhan(battleType)) {
      Tip(kTipLocked);
      return;
    }
    Engine::Ref<BuZhenPanel> self(this);
    WuJinJinJieSkipCheckComponent::CheckChangePos(
        [self] {
          if (BuZhenPanel* panel = self.Get()) panel->YiJianShangZhen(false);
        },
        nullptr, -1);
  } else if (button == btnBuff1.Get() || button == btnBuff2.Get()) {
    const int32_t camp = button == btnBuff1.Get() ? 1 : 2;
    TanSuoModel* tanSuo = ModelOf(&ModelSet::tanSuoModel);
    std::vector<const StaticBattleBuffVo*> mapBuffs =
        tanSuo ? tanSuo->GetBuffList() : std::vector<const StaticBattleBuffVo*>{};
    // Buff ids are copied into the callback because the panel is created later, when the enemy row
    // may no longer be the same. Without an enemy row the list is empty.
    std::vector<int32_t> enemyBuffs = staticBattleEnemyVo ? staticBattleEnemyVo->battleBuffIds : std::vector<int32_t>{};
    if (UIManager* ui = UIManager::Instance())
      ui->CreateAsync(PANEL_ID::TanSuoBuffPanel, [mapBuffs, enemyBuffs, camp](Engine::GameObject* go) {
        if (auto* panel = go ? go->GetComponent<TanSuoBuffPanelBase>() : nullptr)
          panel->Create(mapBuffs, enemyBuffs, camp);
      });
  } else if (button == btnWeiMianZhanZhengTiHuan.Get()) {
    if (UIManager* ui = UIManager::Instance())
      ui->CreateAsync(PANEL_ID::WeiMianZhanBuZhenPanel, [](Engine::GameObject* go) {
        if (auto* panel = go ? go->GetComponent<WeiMianZhanBuZhenPanelBase>() : nullptr) panel->Create();
      });
    if (BuZhenHeroInfo* card = buZhenHeroInfo.Get()) card->PlayTween(false);
  } else if (button == btnJinJieShiLianGoNext.Get()) {
    if (SelectGroup* tabs = selectGroupJinJieShiLian.Get()) {
      // Tabs of this group count from 1, so 2 is the second team. The callback is called directly
      // after SetIndex, the same pattern BuZhenHeroSkillComponent::Show uses with OnSelect.
      tabs->SetIndex(2);
      if (tabs->callBack) tabs->callBack(2);
    }
  }
}

}  // namespace Veyrun

namespace Veyrun {

Prefab::Node BuZhenPanel::Describe() {
  VEYRUN_HOTFIX(&BuZhenPanel::Describe);
  using namespace Prefab;
  using P = BuZhenPanel;
  auto button = [](const char* name, float x, float y, const char* text) {
    return std::move(Node(name)
                         .At(x, y)
                         .Add(Sprite().Size(160, 64))
                         .Add(Button())
                         .Children({
                             Node("Label").Add(Label(text).Size(150, 40)),
                         }));
  };
  auto label = [](const char* name, float x, float y, const char* text, Engine::Ref<Ui::Label> P::*field) {
    return std::move(Node(name).At(x, y).Add(Label(text).Size(200, 36), field));
  };
  auto tabs = [](const char* name, int count, Engine::Ref<SelectGroup> P::*field) {
    Node group = Node(name).Add(Script<SelectGroup>(), field);
    // Tabs stand at x -120, 0 and 120 and report 1, 2 and 3, unlike the drawer's tabs, which count
    // from 0. The selection callbacks of both groups receive these numbers.
    for (int i = 0; i < count; ++i)
      group.Children({Node("tab" + std::to_string(i))
                          .At(-120.0f + 120.0f * static_cast<float>(i), 0)
                          .Add(Sprite().Size(110, 50))
                          .Add(Button())
                          .Add(Script<SelectBtn>([i](SelectBtn& b) { b.index = i + 1; }), &SelectGroup::selects)});
    return group;
  };
  // Name and id identify the panel to the UI manager, so they have to stay in step with
  // PANEL_ID::BuZhenPanel.
  Node root = Node("BuZhenPanel").Add(Panel(0)).Add(Script<P>([](P& panel) {
    panel.panelIdString = "BuZhenPanel";
    panel.intPanelId = PANEL_ID::BuZhenPanel;
    panel.bl3dPanel = true;
    panel.useDestroyTween = false;
  }));
  // The mode groups are built active and hidden in Awake, so a new mode part needs an entry there
  // as well. btnSaveDown and btnSaveUp1 also share one spot and rely on BtnClick to show one at a
  // time.
  root.Children({
      button("btnClose", -560, 320, "返回").Bind(&BasePanel::btnCloseBgs),
      Node("groupManHuang")
          .At(0, 320)
          .Bind(&P::groupManHuang)
          .Children({
              label("txtManHuang", 0, 0, "", &P::txtManHuang),
          }),
      Node("groupSave")
          .At(-480, 320)
          .Bind(&P::groupSave)
          .Children({
              label("txtSaveName", 0, 0, "", &P::txtSaveName),
              button("btnEditSaveName", 140, 0, "改名").Bind(&P::btnEditSaveName),
              button("btnSaveDown", 0, -60, "阵容").Bind(&P::btnSaveDown),
              button("btnSaveUp1", 0, -60, "收起").Bind(&P::btnSaveUp1),
              button("btnSaveUp2", 0, -400, "收起").Bind(&P::btnSaveUp2),
              BuZhenSaveList::Describe().At(0, -200).BindAt("", &P::buZhenSaveList),
          }),
      Node("groupZhuZhan")
          .At(480, 200)
          .Bind(&P::groupZhuZhan)
          .Children({
              BuZhenXueZhanZhuZhanComponent::Describe(),
          }),
      Node("groupBuff")
          .At(480, 320)
          .Bind(&P::groupBuff)
          .Children({
              button("btnBuff1", -90, 0, "我方").Bind(&P::btnBuff1),
              button("btnBuff2", 90, 0, "敌方").Bind(&P::btnBuff2),
          }),
      Node("groupJinJieShiLian")
          .At(0, 260)
          .Bind(&P::groupJinJieShiLian)
          .Children({
              tabs("selectGroupJinJieShiLian", 2, &P::selectGroupJinJieShiLian),
              Node("objJinJieTeam1TongGuo").At(-120, 40).Add(Sprite().Size(60, 30)).Bind(&P::objJinJieTeam1TongGuo),
          }),
      Node("groupWeiMianZhan")
          .At(0, 260)
          .Bind(&P::groupWeiMianZhan)
          .Children({
              tabs("selectGroupWeiMianZhan", 3, &P::selectGroupWeiMianZhan),
              button("btnWeiMianZhanZhengTiHuan", 260, 0, "整体替换").Bind(&P::btnWeiMianZhanZhengTiHuan),
          }),
      BuZhenGuideComponent::Describe().BindAt("", &P::buZhenGuideComponent),
      BuZhenHeroSkillComponent::Describe(&P::buZhenHeroSkillComponent)
          .Children({
              BuZhenHeroList::Describe(&P::buZhenHeroList),
              BuZhenSkillList::Describe(&P::buZhenSkillList),
          }),
      BuZhenHeroInfo::Describe(),
      ShenYuanBuZhenHPComponent::Describe(),
      BuZhenZhanLiComponent::Describe().At(0, 320).BindAt("", &P::buZhenZhanLiComponent),
      label("txtUpNum", -300, -200, "0/0", &P::txtUpNum),
      label("txtSkillUpNum", 300, -200, "0/3", &P::txtSkillUpNum),
      Node("buzhenPt").At(-220, -200).Add(Sprite().Size(20, 20)).Bind(&P::buzhenPt),
      button("btnYiJianShangZhen", -480, -200, "一键上阵")
          .Bind(&P::btnYiJianShangZhen)
          .Children({
              Node("yijianPt").At(70, 25).Add(Sprite().Size(20, 20)).Bind(&P::yijianPt),
          }),
      Node("btnStart")
          .At(480, -300)
          .Add(Sprite().Size(200, 80))
          .Add(Button())
          .Bind(&P::btnStart)
          .Children({
              Node("LabelStart").Add(Label("开始挑战").Size(180, 40), &P::LabelStart),
          }),
      button("btnJinJieShiLianGoNext", 480, -300, "下一战").Bind(&P::btnJinJieShiLianGoNext),
      button("btnLianXuTiaoZhan", 480, -300, "连续挑战").Bind(&P::btnLianXuTiaoZhan),
  });
  // These two parts are described without a field argument, so they are bound by path once the
  // tree exists. Each path follows the node names from the root, and renaming or moving a node
  // means changing it here.
  root.BindAt("BuZhenHeroInfo", &P::buZhenHeroInfo);
  root.BindAt("groupZhuZhan/BuZhenXueZhanZhuZhanComponent", &P::xueZhanZhuZhanComponent);
  return root;
}

}  // namespace Veyrun
