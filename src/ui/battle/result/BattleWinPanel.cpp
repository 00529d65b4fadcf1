/*
 * Runs the win screen of a battle: the MVP show plays first, then the interface appears, while
 * server messages may arrive before or after that moment. Create starts the scene, whose callbacks
 * lead to ShowUI, and ShowUI sets playEnd once. Handlers that run earlier leave their news in
 * flags or in the drop list, and ShowUI goes through these again, so both orders end in the same
 * display. Once successTip or noticeClosed is set, later reward and verification notices are
 * ignored. Start subscribes the handlers; OnDestroy removes them along with the timers and frame
 * steps.
 */
#include "ui/battle/result/BattleWinPanel.h"

#include <cmath>
#include <utility>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "base/TimeLine.h"
#include "battle/core/BattleModel.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/SelfTalkPause.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/battle/result/BattleResultScene.h"
#include "ui/battle/result/IBattleResultNeighbours.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using Type = BattleTypeDefine;

// The requests whose success notice answers a battle of each type (type 20 takes any).
struct NoticePair {
  int32_t requestId;
  int32_t battleType;
};
constexpr NoticePair kRewardPairs[] = {
    {Opcodes::REQUEST_WORLD, Type::FUBEN},         {Opcodes::REQUEST_WUJING, Type::WUJIN},
    {Opcodes::REQUEST_FUBEN_EVERYDAY, Type::EVERYDAY_FUBEN},          {Opcodes::REQUEST_JJCDATA, Type::JJC},
    {Opcodes::REQUEST_SHENYUAN, Type::SHENYUAN},   {Opcodes::REQUEST_ShenGeShiLian, Type::SHENGE_SHILIAN},
    {Opcodes::REQUEST_ZHONGJIBOSS, Type::ZHONGJIWUXIANBOSS},            {Opcodes::REQUEST_PATA2, Type::JINJIESHILIAN},
};
// Verification (31 waiting, 30 failed) is only asked of the tower and the race trial.
constexpr NoticePair kVerifiedPairs[] = {
    {Opcodes::REQUEST_WUJING, Type::WUJIN},
    {Opcodes::REQUEST_ShenGeShiLian, Type::SHENGE_SHILIAN},
};

// Taking the array by reference lets N be deduced, so tables of different lengths share this
// search. Both halves must match one pair: REQUEST_WUJING for a battle of type JJC gives false.
template <size_t N>
bool Listed(const NoticePair (&pairs)[N], int32_t requestId, int32_t battleType) {
  for (const NoticePair& pair : pairs)
    if (pair.requestId == requestId && pair.battleType == battleType) return true;
  return false;
}

// Makes a new callback object at each use. Subscribe therefore removes a listener by an equal
// callback, built from the same panel and method, and not by a stored one.
CallBackFunctionWithObject Listener(BattleWinPanel* panel, void (BattleWinPanel::*method)(const Payload&)) {
  return CallBackFunctionWithObject::Make(panel, method);
}

}  // namespace

// Reads the mode from the model at each call, so a change such as the one in OnWuJinJinJie takes
// effect at once. A missing model or any other battle type counts as not continuous.
bool BattleWinPanel::LianXuOn() const {
  VEYRUN_HOTFIX(&BattleWinPanel::LianXuOn, this);
  if (battleType == Type::WUJIN)
    if (WuJinModel* m = ModelOf(&ModelSet::wujinModel)) return m->lianXu;
  if (battleType == Type::SHENGE_SHILIAN)
    if (ShenGeShiLianModel* m = ModelOf(&ModelSet::shenGeShiLianModel)) return m->lianXu;
  if (battleType == Type::JINJIESHILIAN)
    if (WuJinModel2* m = ModelOf(&ModelSet::wujinModel2)) return m->lianXu;
  return false;
}

bool BattleWinPanel::AnswersThisBattle(int32_t requestId) const {
  VEYRUN_HOTFIX(&BattleWinPanel::AnswersThisBattle, this, requestId);
  return battleType == Type::CESHI_ZHANDOU || Listed(kRewardPairs, requestId, battleType);
}

void BattleWinPanel::Awake() {
  VEYRUN_HOTFIX(&BattleWinPanel::Awake, this);
  BasePanel::Awake();
  ShowObject(groupExp, false);
  ShowObject(groupItem, false);
  ShowObject(groupWuJinLianXu, false);
  // These stay hidden until ShowCloseBgs, which the failure and time-out paths call once the wait
  // for rewards is over.
  for (const auto& bg : btnCloseBgs) ShowObject(bg, false);
  SelfTalkPause::pause = true;
}

void BattleWinPanel::Create(const std::string& dropStr, int32_t type, int32_t id, std::shared_ptr<BattleModel> batModel) {
  VEYRUN_HOTFIX(&BattleWinPanel::Create, this, dropStr, type, id, batModel);
  battleType = type;
  battleId = id;
  battleModel = std::move(batModel);
  // Has to follow the assignment of battleType, because LianXuOn picks its model by that type.
  if (LianXuOn()) closeable = false;
  ShowObject(objUI, false);

  // Holds back the result panels and the verification dialogs until ShowUI, even when their
  // messages arrive during the show.
  playEnd = false;
  const StaticDataPool* tables = StaticDataPool::instance;
  const int32_t mvp = battleModel ? battleModel->battleMvpHeroId : 0;
  const StaticHeroVo* hero = tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(mvp) : nullptr;
  if (!hero) Debug::LogWarning("BattleWinPanel: no hero row for the MVP " + std::to_string(mvp));
  if (HeroIcon* icon = heroIconMVP.Get()) icon->CreateStatic(hero);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    // Without the 3D stack there is no show to wait for.
    Debug::LogError("BattleWinPanel: no 3D scene manager; the interface shows without the MVP show");
    StartAnim();
    ShowUI();
    return;
  }
  // The load finishes later, possibly after the panel is gone. The callbacks therefore hold a Ref
  // and ask it again each time instead of capturing this.
  Engine::Ref<BattleWinPanel> self(this);
  scenes->CreateAsync(Scenes::BattleResultScene, [self, hero](Engine::GameObject* root) {
    BattleWinPanel* panel = self.Get();
    if (!panel) {
      // Closed while the scene loaded: nobody else would remove it.
      if (_3DSceneManager* manager = _3DSceneManager::Instance.Get(); manager && root)
        manager->Destroy(Scenes::BattleResultScene);
      return;
    }
    BattleResultScene* scene = root ? root->GetComponent<BattleResultScene>() : nullptr;
    if (!scene) {
      Debug::LogError("BattleWinPanel: the result scene did not load; the interface shows without the MVP show");
      // Does by hand what the scene's callbacks would have done. Without ShowUI, playEnd would
      // stay false, and neither the notice time-out nor the result panels would ever start.
      panel->StartAnim();
      panel->ShowUI();
      return;
    }
    panel->battleResultScene = scene;
    scene->Create(
        hero, true,
        [self] {
          if (BattleWinPanel* p = self.Get()) p->ShowUI();
        },
        [self] {
          if (BattleWinPanel* p = self.Get()) p->StartAnim();
        },
        true);
  });
}

void BattleWinPanel::Start() {
  VEYRUN_HOTFIX(&BattleWinPanel::Start, this);
  BasePanel::Start();
  for (Engine::GameObject* button : {btnShowSetting.Get(), btnLog.Get(), btnSkip.Get()})
    BindClick(button, [this](Engine::GameObject* clicked) { BtnClick(clicked); });
  // Has to come before the notice raised below for a CESHI_ZHANDOU battle, or this panel would not
  // hear it.
  Subscribe(true);
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  // This battle type supplies its own notice: the shared tipData is filled with success type 1 and
  // the fixed rewards, and the usual event sends it through SuccessTip. The requestId keeps
  // whatever value it had, which works because AnswersThisBattle accepts any request for this
  // type.
  if (battleType == Type::CESHI_ZHANDOU && DataPool::instance) {
    auto& tip = DataPool::instance->tipData;
    if (!tip) tip = std::make_shared<ResponseSuccessData>();
    tip->successType = 1;
    tip->param2 = kCeShiRewards;
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_SUCCESS_PACKAGE);
  }
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BattleSuspendPanel);
}

void BattleWinPanel::Subscribe(bool on) {
  VEYRUN_HOTFIX(&BattleWinPanel::Subscribe, this, on);
  EventCenter& bus = EventCenter::instance();
  const std::pair<int32_t, CallBackFunctionWithObject> listeners[] = {
      {Opcodes::RESPONSE_SUCCESS_PACKAGE, Listener(this, &BattleWinPanel::SuccessTip)},
      {Opcodes::RESPONSE_WUJING, Listener(this, &BattleWinPanel::OnWuJin)},
      {Opcodes::RESPONSE_ShenGeShiLian, Listener(this, &BattleWinPanel::OnShenGeShiLian)},
      {Opcodes::RESPONSE_WUJING2, Listener(this, &BattleWinPanel::OnWuJinJinJie)},
  };
  for (const auto& [code, listener] : listeners) {
    // Removing first, also when switching on, keeps a repeated Subscribe(true) from registering a
    // handler twice and handling each message twice.
    bus.RemoveListener(code, listener);
    if (on) bus.AddListener(code, listener);
  }
  if (!on) ListenPnClose(false);
}

void BattleWinPanel::BtnClick(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&BattleWinPanel::BtnClick, this, goObj);
  if (!goObj) return;
  if (goObj == btnLog.Get()) {
    BattleResultParts::OpenBattleLog(battleType, battleModel);
  } else if (goObj == btnSkip.Get()) {
    if (BattleResultScene* scene = battleResultScene.Get()) scene->SkipAnim();
  } else if (goObj == btnShowSetting.Get()) {
    BattleResultParts::Open(PANEL_ID::BattleMVPSettingPanel);
  }
}

void BattleWinPanel::StartAnim() {
  VEYRUN_HOTFIX(&BattleWinPanel::StartAnim, this);
  if (!LianXuOn()) return;
  // The last suffix needs no test of its own: LianXuOn is true for just three types, so only
  // JINJIESHILIAN is left.
  const char* suffix = battleType == Type::WUJIN           ? "_WuJinLianXuSkipAnim"
                       : battleType == Type::SHENGE_SHILIAN ? "_ShenGeShiLianLianXuSkipAnim"
                                                           : "_WuJin2LianXuSkipAnim";
  // The choice is stored per account and per mode. An unset key reads as 0, so the show plays
  // unless the value is exactly 1.
  if (Store::PlayerPrefs::GetInt(GameMain::AccountServerKey() + suffix, 0) != 1) return;
  if (BattleResultScene* scene = battleResultScene.Get()) scene->SkipAnim();
}

void BattleWinPanel::ShowUI() {
  VEYRUN_HOTFIX(&BattleWinPanel::ShowUI, this);
  // Lets the body run once. A second call would repeat the sound, add another time-out and open
  // the result panels again.
  if (playEnd) return;
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kShowSound, 1);
  ShowObject(objUI, true);
  ShowObject(btnSkip, false);
  // Set before the calls to CheckStartBattle, CheckFailBattle and CheckModeResults, which do
  // nothing while it is false.
  playEnd = true;
  if (!successTip)
    if (TimeLine* timeLine = TimeLine::GetInstance()) {
      // The wait is counted from the moment the interface appears, so a slow load or a long show
      // does not use it up. It is not started when the rewards are already here.
      const int64_t seconds =
          Settings::Current().GetInt("battle.resultNoticeTimeoutSeconds", kDefaultNoticeTimeout);
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &BattleWinPanel::OnNoticeTimeout), static_cast<float>(seconds),
                             {}, gameObject());
    }
  CheckStartBattle();
  CheckFailBattle();
  // The abyss's own drops are shown by the per-type step alone.
  if (!(battleType == Type::SHENYUAN && !AbyssDrops().empty())) ShowDropItem();
  ShowByType();
  CheckModeResults();
}

// Takes the notice from DataPool; the payload is not used. For a tower battle, a 31 during the
// show only sets blStartCheckBattle, and ShowUI later opens the waiting panel. A following 1
// closes that panel and brings the drops, while a 30 leads to the failure dialog instead.
void BattleWinPanel::SuccessTip(const Payload&) {
  VEYRUN_HOTFIX(&BattleWinPanel::SuccessTip, this, Payload());
  const ResponseSuccessData* tip = DataPool::instance ? DataPool::instance->tipData.get() : nullptr;
  if (!tip) return;
  const bool reward = tip->successType == 1 && AnswersThisBattle(tip->requestId);
  const bool verified = (tip->successType == 30 || tip->successType == 31) &&
                        Listed(kVerifiedPairs, tip->requestId, battleType);
  if (!reward && !verified) {
    if (tip->successType == 1 || tip->successType == 30 || tip->successType == 31)
      Debug::Log("BattleWinPanel: notice " + std::to_string(tip->successType) + " of request " +
                 std::to_string(tip->requestId) + " is not for this battle (type " + std::to_string(battleType) +
                 "); ignored");
    return;
  }
  // The first outcome stands: rewards are taken once, and none are taken after the player was told
  // that the wait is over. Otherwise a second notice would replace dropVos while its cells may
  // already be on screen.
  if (noticeClosed || successTip) {
    Debug::LogWarning("BattleWinPanel: notice of request " + std::to_string(tip->requestId) +
                      (successTip ? " after the rewards were taken" : " after the wait was given up") + "; ignored");
    return;
  }
  if (reward) {
    if (UIManager* ui = UIManager::Instance()) {
      ui->Destroy(PANEL_ID::CheckBattlePanel);
      ui->ClearTips();
    }
    // Cleared so that a ShowUI still to come does not open the waiting panel for a battle that is
    // already settled.
    blStartCheckBattle = false;
    successTip = true;
    // The abyss's own drops win over the notice's (they are shown by the per-type step).
    if (battleType == Type::SHENYUAN && !AbyssDrops().empty()) return;
    // The drops are stored as well as shown. If the interface is not up yet, ShowUI calls
    // ShowDropItem again and finds them here.
    dropVos = DropVo::GetList(tip->param2);
    ShowDropItem();
  } else if (tip->successType == 31) {
    blStartCheckBattle = true;
    CheckStartBattle();
  } else {
    // A failure ends the waiting state too, so only one of the two flags is set when ShowUI checks
    // them.
    blStartCheckBattle = false;
    blFailCheckBattle = true;
    CheckFailBattle();
  }
}

// Called when the 31 notice arrives and again from ShowUI, so it acts at whichever comes later.
// The HadOpenPanel test keeps repeated 31 notices from opening a second waiting panel.
void BattleWinPanel::CheckStartBattle() {
  VEYRUN_HOTFIX(&BattleWinPanel::CheckStartBattle, this);
  if (!blStartCheckBattle || !playEnd) return;
  if (UIManager* ui = UIManager::Instance(); ui && !ui->HadOpenPanel(PANEL_ID::CheckBattlePanel))
    ui->CreateAsync(PANEL_ID::CheckBattlePanel);
}

// Like CheckStartBattle, it is tried from the notice and from ShowUI, and acts once the interface
// is up. The waiting panel is taken down first, so it does not stay open beside the dialog.
void BattleWinPanel::CheckFailBattle() {
  VEYRUN_HOTFIX(&BattleWinPanel::CheckFailBattle, this);
  if (!blFailCheckBattle || !playEnd) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->Destroy(PANEL_ID::CheckBattlePanel);
  ConfirmRequest request;
  request.desc = std::string(kFailText) + Settings::Current().Get("service.qq") + kFailTextEnd;
  request.OK = Listener(this, &BattleWinPanel::OnFailConfirmed);
  request.exceptGuide = true;
  ui->CreateConfirmPanel(std::move(request));
  ui->SetConfirmOneButton();
}

void BattleWinPanel::OnFailConfirmed(const Payload&) {
  VEYRUN_HOTFIX(&BattleWinPanel::OnFailConfirmed, this, Payload());
  // From here on SuccessTip ignores further notices, so rewards cannot appear on a panel the
  // player has been told has failed.
  noticeClosed = true;
  if (!LianXuOn()) ShowCloseBgs();
}

void BattleWinPanel::OnNoticeTimeout(const Payload&) {
  VEYRUN_HOTFIX(&BattleWinPanel::OnNoticeTimeout, this, Payload());
  // Rewards or a failure have already settled the wait. After a failure, OnFailConfirmed is what
  // lets the panel close.
  if (successTip || blFailCheckBattle) return;
  noticeClosed = true;
  Debug::LogWarning("BattleWinPanel: no success notice for battle " + std::to_string(battleId) + " (type " +
                    std::to_string(battleType) + ") in time; the panel can be closed without its rewards");
  // A verification still pending is given up as well: its waiting panel would otherwise stay open
  // with no notice left that could close it.
  if (blStartCheckBattle) {
    blStartCheckBattle = false;
    if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::CheckBattlePanel);
  }
  if (!LianXuOn()) ShowCloseBgs();
}

void BattleWinPanel::ShowCloseBgs() {
  VEYRUN_HOTFIX(&BattleWinPanel::ShowCloseBgs, this);
  for (const auto& bg : btnCloseBgs) ShowObject(bg, true);
}

// Parses the stored string anew at each call and does not look at the battle type, so callers test
// for SHENYUAN themselves. Without the model the list is empty, and the notice's drops are used.
std::vector<DropVo> BattleWinPanel::AbyssDrops() const {
  VEYRUN_HOTFIX(&BattleWinPanel::AbyssDrops, this);
  BattleVideoModel* video = ModelOf(&ModelSet::battleVideoModel);
  return video ? DropVo::GetList(video->A_dropData) : std::vector<DropVo>{};
}

// Result messages of the continuous modes.

void BattleWinPanel::OnWuJin(const Payload&) {
  VEYRUN_HOTFIX(&BattleWinPanel::OnWuJin, this, Payload());
  // The flag outlives this call. When the message comes during the show, CheckModeResult does
  // nothing yet, and ShowUI opens the panel later through CheckModeResults.
  blCheckWuJin = true;
  CheckModeResult(blCheckWuJin, Type::WUJIN, PANEL_ID::WuJinResultPanel);
}

void BattleWinPanel::OnShenGeShiLian(const Payload&) {
  VEYRUN_HOTFIX(&BattleWinPanel::OnShenGeShiLian, this, Payload());
  blCheckShenGeShiLian = true;
  CheckModeResult(blCheckShenGeShiLian, Type::SHENGE_SHILIAN, PANEL_ID::ShenGeShiLianResultPanel);
}

void BattleWinPanel::OnWuJinJinJie(const Payload&) {
  VEYRUN_HOTFIX(&BattleWinPanel::OnWuJinJinJie, this, Payload());
  blCheckWuJinJinJie = true;
  WuJinModel* tower = ModelOf(&ModelSet::wujinModel);
  WuJinModel2* trial = ModelOf(&ModelSet::wujinModel2);
  const StaticDataPool* tables = StaticDataPool::instance;
  if (tower && trial && trial->lianXu && tables && tables->staticWuJinPool2) {
    const StaticWuJinVo2* level = tables->staticWuJinPool2->GetStaticDataVo(trial->nowLevel);
    if (!level)
      Debug::LogError("BattleWinPanel: no advance-trial row for level " + std::to_string(trial->nowLevel));
    // The trial may not run on past what the tower allows. With a manhuangLevel of 50, a tower
    // level of 49 ends the continuous mode and makes the panel closeable again, undoing what
    // Create set; at 50 the mode goes on. A missing row is logged and leaves the mode as it is.
    if (level && tower->nowLevel < level->manhuangLevel) {
      trial->lianXu = false;
      closeable = true;
    }
  }
  CheckModeResult(blCheckWuJinJinJie, Type::JINJIESHILIAN, PANEL_ID::WuJinJinJieResultPanel);
}

// Needs the message, the end of the show and the matching battle type together. A message for
// another mode sets its flag but opens nothing here.
void BattleWinPanel::CheckModeResult(bool arrived, int32_t type, int32_t panelId) {
  VEYRUN_HOTFIX(&BattleWinPanel::CheckModeResult, this, arrived, type, panelId);
  if (arrived && playEnd && battleType == type)
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(panelId);
}

void BattleWinPanel::CheckModeResults() {
  VEYRUN_HOTFIX(&BattleWinPanel::CheckModeResults, this);
  CheckModeResult(blCheckWuJin, Type::WUJIN, PANEL_ID::WuJinResultPanel);
  CheckModeResult(blCheckShenGeShiLian, Type::SHENGE_SHILIAN, PANEL_ID::ShenGeShiLianResultPanel);
  CheckModeResult(blCheckWuJinJinJie, Type::JINJIESHILIAN, PANEL_ID::WuJinJinJieResultPanel);
}

// The next-fight countdown of the continuous advance trial.

void BattleWinPanel::StartLianXuCountdown() {
  VEYRUN_HOTFIX(&BattleWinPanel::StartLianXuCountdown, this);
  // A repeated call must not reset the start time or add the frame step again, as that would
  // prolong the countdown.
  if (countdownStarted_) return;
  countdownStarted_ = true;
  ShowObject(groupWuJinLianXu, true);
  lianXuStartTime = Engine::Time::time();
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->AddListener(gameObject(), FrameAction::Make(this, &BattleWinPanel::LianXuStep));
}

void BattleWinPanel::LianXuStep() {
  VEYRUN_HOTFIX(&BattleWinPanel::LianXuStep, this);
  // Rounding up keeps a started second on display. With a duration of 3, an elapsed 0.5 leaves 2.5
  // and shows 3, and 2.2 leaves 0.8 and shows 1. The panel closes on the first frame beyond the
  // duration, not at exactly 3.
  const float elapsed = Engine::Time::time() - lianXuStartTime;
  if (Ui::Label* label = txtWuJinLianXu.Get())
    label->text = std::to_string(static_cast<int32_t>(std::ceil(lianXuStartDuration - elapsed))) + "秒后挑战下一战";
  if (elapsed <= lianXuStartDuration) return;
  // The step is removed before the panel is closed, so no further frame can ask for the close
  // again.
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &BattleWinPanel::LianXuStep));
  ClosePanel(this);
}

// Closing.

void BattleWinPanel::RemovePanel() {
  VEYRUN_HOTFIX(&BattleWinPanel::RemovePanel, this);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BattlePanel);
  BasePanel::RemovePanel();
  for (const auto& ref : dropItems)
    if (DropItem* cell = ref.Get()) cell->ShowFlyEft({50, -50, 0}, false);
  // Create loaded the scene through the manager and not as part of the panel, so it has to be
  // destroyed separately when the panel is closed.
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::BattleResultScene);
  BattleResultNeighboursSeam::Get().CheckOpenCommentByBattle(battleType, battleId);
}

void BattleWinPanel::OnDestroy() {
  VEYRUN_HOTFIX(&BattleWinPanel::OnDestroy, this);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::WuJinResultPanel);
  Subscribe(false);
  // Cancels the notice time-out, which was added with this game object; otherwise it could still
  // fire for a panel that is gone.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  // Each step is removed from its own centre: LianXuStep was added to instance, while BarStep is
  // removed from fixInstance. This also covers a panel destroyed in the middle of its countdown.
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->RemoveListener(gameObject(), FrameAction::Make(this, &BattleWinPanel::BarStep));
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &BattleWinPanel::LianXuStep));
  BasePanel::OnDestroy();
  // The two follow-ups depend on a type and id together. Battle 1 of another type must not trigger
  // them, so the type is tested first.
  if (battleType != Type::FUBEN) return;
  if (battleId == 100025) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::ShouChongLiBaoPanel);
  } else if (battleId == 1) {
    BattleResultNeighboursSeam::Get().PressTanSuoSpeedUp();
  }
}

}  // namespace Veyrun
