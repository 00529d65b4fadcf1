// The formation screen's start: the checks and their confirms, the hand-over, and the battle
// request of the modes the server resolves.
#include <algorithm>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "core/packets/CompetitivePackets.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "models/competitive/PVPModel.h"
#include "models/competitive/PVPRoleVo.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/formation/BuZhenModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/battle/formation/BuZhenPanelSteps.h"
#include "ui/battle/formation/FormationPanels.h"
#include "ui/battle/formation/scene/BuZhenScene.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

namespace {

using Engine::Debug;
using namespace BuZhenSteps;

constexpr const char* kTipLoading = "模型尚未加载完成，请稍后";
constexpr const char* kTipZeroHp = "场上有生命值为0的伙伴，请先下阵。";
constexpr const char* kTipNoHero = "至少要上阵一个伙伴才可以开始战斗。";
constexpr const char* kTipTimeout = "战斗请求超时，请稍后重试";
constexpr const char* kAskHeroes = "有伙伴可上阵，是否开始战斗？";
constexpr const char* kAskSkills = "有主角技能可以携带，是否开始战斗？";
// Fallback for the battle.requestTimeoutSeconds setting that StartBattle reads, in seconds.
constexpr int64_t kDefaultRequestTimeout = 20;
// The battle types whose battle the server resolves: the start waits for its record (1011).
constexpr int32_t kServerResolved[] = {
    BattleTypeDefine::JJC,        BattleTypeDefine::SHENYUAN,          BattleTypeDefine::SHENHUASHILIAN,
    BattleTypeDefine::WUXIANBOSS, BattleTypeDefine::ZHONGJIWUXIANBOSS, BattleTypeDefine::SHUANGMIANBOSS,
    BattleTypeDefine::BOSSRAID};

// A confirm of the start: "确认" runs `ok`, "取消" runs `cancel` (none leaves the screen as it is).
void Ask(const std::string& text, std::function<void()> ok, std::function<void()> cancel = nullptr) {
  // Without a UI manager no question appears and neither callback runs, so a start that depends on
  // the answer does not go ahead.
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ConfirmRequest request;
  request.desc = text;
  // The callback is given no owning object, so it does not know whether the screen still exists.
  // The lambdas passed in must check that themselves, which is why the callers capture a Ref to
  // the panel and test it before use.
  request.OK = CallBackFunctionWithObject::Named(nullptr, "BuZhenPanel.StartOK", [ok = std::move(ok)](const Payload&) {
    if (ok) ok();
  });
  if (cancel)
    request.Cancel = CallBackFunctionWithObject::Named(nullptr, "BuZhenPanel.StartCancel",
                                                       [cancel = std::move(cancel)](const Payload&) { cancel(); });
  request.exceptGuide = true;
  ui->CreateConfirmPanel(std::move(request));
}

// A battle request of a mode: its operate and the formation it fights with.
template <class Packet>
Packet BattleRequest(int32_t operate, int32_t bzId) {
  // Fills just the two fields the modes share; SendBattleRequest adds the fields of a single mode
  // before it sends.
  Packet packet;
  packet.operate = operate;
  packet.bzId = bzId;
  return packet;
}

}  // namespace

std::shared_ptr<BuZhenVo> BuZhenPanel::FormationOf(int32_t index) const {
  // The formation being edited wins over the model's own entry of the same index, so the checks
  // count what the player sees on the screen now. The result may be null, and CheckJinJieFights
  // counts that as no heroes and no skills.
  VEYRUN_HOTFIX(&BuZhenPanel::FormationOf, this, index);
  BuZhenModel* model = Formations();
  if (!model) return nullptr;
  if (model->nowTempBuZhenVo && model->nowTempBuZhenVo->index == index) return model->nowTempBuZhenVo;
  return model->GetBuZhenVo(index);
}

void BuZhenPanel::CheckStart() {
  // Runs the checks in a fixed order, and the first one that fails ends the attempt with a tip or
  // a question. Nothing is taken from the scene here; that happens in StartBattle, so a player who
  // is turned back finds the formation unchanged.
  VEYRUN_HOTFIX(&BuZhenPanel::CheckStart, this);
  BuZhenModel* model = Formations();
  BuZhenScene* scene = buZhenScene.Get();
  if (!model) return;
  // BuildStartList hands the scene's models over to the battle, so a start has to wait until they
  // have all arrived.
  if (!scene || !scene->AllModelsLoaded()) {
    Tip(kTipLoading);
    return;
  }
  const BuZhenVo& edited = *model->nowTempBuZhenVo;
  if (battleType == BattleTypeDefine::SHENYUAN) {
    if (ShenYuanModel* shenYuan = ModelOf(&ModelSet::shenYuanModel)) {
      HeroModel* heroes = ModelOf(&ModelSet::heroModel);
      // One placed hero whose record has hp below 1 is enough to stop the start. A hero without a
      // record passes, as there is no stored hp to judge.
      for (auto it = edited.poses.rbegin(); it != edited.poses.rend(); ++it) {
        const HeroVo* hero = heroes ? heroes->GetHeroVoByIndex(it->heroIndex) : nullptr;
        const HeroBattleDataVo* record = hero ? shenYuan->shenYuanData.GetHeroData(hero->templateId) : nullptr;
        if (record && record->hp < 1) {
          Tip(kTipZeroHp);
          return;
        }
      }
    }
  }
  if (battleType == BattleTypeDefine::JINJIESHILIAN) {
    // False means the player has already been told or asked something, so no second message may
    // follow. A yes to that question calls StartBattle directly and does not come back through
    // this method.
    if (!CheckJinJieFights()) return;
  }
  if (edited.poses.empty()) {
    Tip(kTipNoHero);
    return;
  }
  AskThenStart();
}

bool BuZhenPanel::CheckJinJieFights() {
  // Looks at the two fights in order and stops at the first gap, so a press of the button raises
  // one message at most. The second fight is looked at only once the first one has nothing to
  // report.
  VEYRUN_HOTFIX(&BuZhenPanel::CheckJinJieFights, this);
  std::shared_ptr<BuZhenVo> fights[2] = {FormationOf(kJinJieFirst), FormationOf(kJinJieFirst + 1)};
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  const int32_t owned = heroes ? static_cast<int32_t>(heroes->heros.size()) : 0;
  int32_t total = 0;
  // Heroes are counted over both fights because the number owned is shared between them: with 7
  // owned, 5 in the first and 2 in the second, nobody is left to place and the hero question is
  // skipped.
  for (const auto& fight : fights) total += fight ? static_cast<int32_t>(fight->poses.size()) : 0;
  // The question may be answered after the screen is destroyed; both lambdas then find an empty
  // Ref and do nothing.
  Engine::Ref<BuZhenPanel> self(this);
  for (int32_t n = 1; n <= 2; ++n) {
    const BuZhenVo* fight = fights[n - 1].get();
    const int32_t placed = fight ? static_cast<int32_t>(fight->poses.size()) : 0;
    const int32_t skills = fight ? FilledSkills(*fight) : 0;
    auto start = [self] {
      if (BuZhenPanel* panel = self.Get()) panel->StartBattle();
    };
    // "取消" takes the player to the fight with the gap: n = 1 loads formation kJinJieFirst and
    // shows the go-next button, n = 2 loads kJinJieFirst + 1 and shows the start button.
    auto switchTo = [self, n] {
      BuZhenPanel* panel = self.Get();
      if (!panel) return;
      ShowObject(panel->btnStart, n != 1);
      ShowObject(panel->btnJinJieShiLianGoNext, n == 1);
      panel->Init(Payload(kJinJieFirst - 1 + n));
    };
    const std::string fightText = "第" + std::to_string(n);
    // Two conditions must hold: the fight has room and an owned hero is still unplaced. An empty
    // fight is then refused outright, while a partly filled one may be started after a confirm.
    if (placed <= kJinJieMostHeroes - 1 && total < owned) {
      if (placed == 0) {
        Tip(fightText + "战中，至少要上阵一个伙伴才可以开始战斗。");
        return false;
      }
      Ask(fightText + "战中，还有可以上阵的伙伴。是否仍然开始挑战", start, switchTo);
      return false;
    }
    // Three filled skill slots count as complete. A fight without a formation has 0 and is asked
    // about too.
    if (skills < 3) {
      Ask(fightText + "战中，还有可以上阵的技能。是否仍然开始挑战", start, switchTo);
      return false;
    }
  }
  return true;
}

void BuZhenPanel::AskThenStart() {
  VEYRUN_HOTFIX(&BuZhenPanel::AskThenStart, this);
  // A forced tutorial step goes straight to the battle, with neither confirm in its way.
  if (ForcedGuideRunning()) {
    StartBattle();
    return;
  }
  BuZhenModel* model = Formations();
  const int32_t skills = model ? FilledSkills(*model->nowTempBuZhenVo) : 0;
  Engine::Ref<BuZhenPanel> self(this);
  auto start = [self] {
    if (BuZhenPanel* panel = self.Get()) panel->StartBattle();
  };
  // Kept as a callback of its own so that it can either be asked at once or follow the hero
  // question.
  auto askSkills = [start] { Ask(kAskSkills, start); };
  const Engine::GameObject* dot = buzhenPt.Get();
  if (dot && dot->activeSelf()) {
    // With the dot shown and 3 skills, a yes starts the battle. With the dot shown and 2 skills, a
    // yes opens the skill question, and a second yes starts. The two lambdas have different types,
    // so both are wrapped in std::function to fit one conditional expression.
    Ask(kAskHeroes, skills == 3 ? std::function<void()>(start) : std::function<void()>(askSkills));
  } else if (skills == 3) {
    StartBattle();
  } else {
    askSkills();
  }
}

void BuZhenPanel::StartBattle() {
  // Ends in one of three ways: a background run opens its own panel and closes this screen, a mode
  // in kServerResolved sends a request and waits for the record, and the others hand the list to
  // startBattleCallBack at once.
  VEYRUN_HOTFIX(&BuZhenPanel::StartBattle, this);
  BuZhenModel* model = Formations();
  if (!model) return;
  WuJinModel* wuJin = ModelOf(&ModelSet::wujinModel);
  WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2);
  const bool houTaiWuJin =
      battleType == BattleTypeDefine::WUJIN && model->nowBZForHouTai && wuJin && !wuJin->battlehouTaiLianXu;
  const bool houTaiJinJie =
      battleType == BattleTypeDefine::JINJIESHILIAN && model->nowBZForHouTai && wuJin2 && !wuJin2->battlehouTaiLianXu;
  UIManager* ui = UIManager::Instance();
  if (houTaiWuJin || houTaiJinJie) {
    if (!ui) return;
    ui->Destroy(PANEL_ID::BattleSimplePanel);
    // The callback captures the flag and not the panel, because this screen is closed right below
    // and may be gone when the new panel is ready.
    ui->CreateAsync(PANEL_ID::BattleSimplePanel, [houTaiWuJin](Engine::GameObject* go) {
      auto* panel = go ? go->GetComponent<BattleSimplePanelBase>() : nullptr;
      if (!panel) return;
      if (houTaiWuJin)
        panel->CreateHouTaiLianXuWuJin(BattleTypeDefine::WUJIN);
      else
        panel->CreateHouTaiLianXuJinJie();
    });
    ClosePanel(this);
    return;
  }
  const bool asksServer =
      std::find(std::begin(kServerResolved), std::end(kServerResolved), battleType) != std::end(kServerResolved);
  if (asksServer && !GameMain::instance.Get()) {
    // Checked before the models leave the scene, so a refused start loses nothing.
    Debug::LogError("BuZhenPanel: no entry object; the battle request of type " + std::to_string(battleType) +
                    " is not sent and the start is refused");
    return;
  }
  // From here on the models belong to the list and no longer to the scene, so the refusals that
  // can be foreseen come before this line.
  auto list = BuildStartList();
  if (!list) return;
  if (asksServer && SendBattleRequest()) {
    // A start again after a request that got no record: the first list's models go.
    DestroyHeldModels();
    battleStartArrayList = list;
    // The screen must stay open while the list waits for its record. EndWait lifts this again, and
    // each way out of the wait goes through it.
    closeable = false;
    if (BattleVideoModel* video = Video()) video->loaded = false;
    if (TimeLine* timeLine = TimeLine::GetInstance()) {
      const int64_t seconds = Settings::Current().GetInt("battle.requestTimeoutSeconds", kDefaultRequestTimeout);
      // The event carries the serial of this request, which SendBattleRequest has just raised, so
      // that an old timer can be told from the current one.
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &BuZhenPanel::OnBattleRequestTimeout),
                             static_cast<float>(seconds), Payload(static_cast<int64_t>(requestSerial_)), gameObject());
    }
    return;
  }
  // Taken first: the receiver may close this screen.
  FormationStartCallBack callback = startBattleCallBack;
  if (callback) callback(list);
}

std::shared_ptr<FormationStartList> BuZhenPanel::BuildStartList() {
  // Collects what the battle needs from the scene and the skills from the panel. It changes the
  // scene, so call it once per start and only when the start is meant to go on. Null means there
  // was no scene and nothing was taken.
  VEYRUN_HOTFIX(&BuZhenPanel::BuildStartList, this);
  BuZhenScene* scene = buZhenScene.Get();
  if (!scene) {
    Debug::LogError("BuZhenPanel: no formation scene to start battle type " + std::to_string(battleType) + " from");
    return nullptr;
  }
  auto list = std::make_shared<FormationStartList>();
  if (battleType == BattleTypeDefine::JINJIESHILIAN) {
    scene->HandleClearAllModel();
    WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2);
    // This mode picks between its two formations: zhanliTeam1 of 1 or more selects the second,
    // while 0 or a missing model selects the first. The other modes use the formation on display.
    list->buzhenId = wuJin2 && wuJin2->zhanliTeam1 >= 1 ? kJinJieFirst + 1 : kJinJieFirst;
  } else {
    list->buzhenId = nowIndex;
  }
  list->myModels = scene->RestoreMyModel();
  list->enemyModels = scene->RestoreEnemyModel();
  list->heroList = scene->RestoreForOurHeroList();
  list->skills = RestoreForOurSkillList();
  list->handles = scene->GetHeroHandle();
  // The map's handle joins the heroes' handles, so the receiver gets them together in one list.
  if (Assets::AssetHandlePtr map = scene->GetMapHandle()) list->handles.push_back(std::move(map));
  return list;
}

bool BuZhenPanel::SendBattleRequest() {
  // Returns true only if a request went out, and StartBattle begins its wait on that result alone.
  VEYRUN_HOTFIX(&BuZhenPanel::SendBattleRequest, this);
  const int32_t bzId = nowIndex;
  auto send = [this](BasePacket& packet) {
    GameMain* main = GameMain::instance.Get();
    if (!main) {
      Debug::LogError("BuZhenPanel: no entry object; the battle request of type " + std::to_string(battleType) +
                      " is not sent");
      return false;
    }
    main->Send(packet);
    // A value other than 0 marks a running wait, and OnServerNotice compares it with the request a
    // notice belongs to. The serial goes up with each request, so two requests with the same pktId
    // can still be told apart.
    pendingRequest_ = packet.pktId;
    ++requestSerial_;
    return true;
  };
  // The cases must match kServerResolved. A type that is listed there but has no case here returns
  // false, and StartBattle would then hand the list on without waiting for a record.
  switch (battleType) {
    case BattleTypeDefine::JJC: {
      PVPModel* pvp = ModelOf(&ModelSet::pvpModel);
      auto packet = BattleRequest<PVPPacket>(PVPPacket::JJC_BATTLE, bzId);
      packet.roleId = pvp && pvp->nowPVPRoleVo ? pvp->nowPVPRoleVo->roleId : std::string();
      return send(packet);
    }
    case BattleTypeDefine::SHENYUAN: {
      auto packet = BattleRequest<ShenYuanPacket>(ShenYuanPacket::Battle, bzId);
      return send(packet);
    }
    case BattleTypeDefine::SHENHUASHILIAN: {
      ShenHuaShiLianModel* shenHua = ModelOf(&ModelSet::shenHuaShiLianModel);
      auto packet = BattleRequest<ShenHuaShiLianPacket>(1, bzId);
      // A missing model does not stop the request; the field goes out as 0.
      packet.bossType = shenHua ? shenHua->nowChllengeTpe : 0;
      return send(packet);
    }
    case BattleTypeDefine::WUXIANBOSS: {
      auto packet = BattleRequest<WuXianBossPacket>(WuXianBossPacket::OPERATE_CHALLENGE, bzId);
      return send(packet);
    }
    case BattleTypeDefine::ZHONGJIWUXIANBOSS: {
      auto packet = BattleRequest<ZJWXBossPacket>(ZJWXBossPacket::OPERATE_CHALLENGE, bzId);
      return send(packet);
    }
    case BattleTypeDefine::SHUANGMIANBOSS: {
      auto packet = BattleRequest<ShuangMianBossPacket>(ShuangMianBossPacket::BATTLE, bzId);
      return send(packet);
    }
    case BattleTypeDefine::BOSSRAID: {
      ShouLingZhanModel* raid = ModelOf(&ModelSet::shouLingZhanModel);
      auto packet = BattleRequest<ShouLingZhanPacket>(3, bzId);
      packet.index = raid && raid->nowChallengeVo ? raid->nowChallengeVo->index : 0;
      return send(packet);
    }
    default: return false;
  }
}

void BuZhenPanel::OnBattleResult(const Payload& payload) {
  VEYRUN_HOTFIX(&BuZhenPanel::OnBattleResult, this, payload);
  // Both are needed. After a notice, a time-out or a lost connection the list is still held but
  // pendingRequest_ is 0, so a record that comes late starts nothing.
  if (!battleStartArrayList || pendingRequest_ == 0) {
    Debug::LogWarning("BuZhenPanel: a battle record arrived while no start was waiting for it; nothing handed on");
    return;
  }
  // Comes before the callback so that closeable is true again if the receiver closes the screen.
  EndWait();
  // Handed on: the receiver owns the models and handles now. Taken first: it may close this screen.
  std::shared_ptr<FormationStartList> list = std::move(battleStartArrayList);
  FormationStartCallBack callback = startBattleCallBack;
  if (callback) callback(list);
}

void BuZhenPanel::OnServerNotice(const Payload& payload) {
  VEYRUN_HOTFIX(&BuZhenPanel::OnServerNotice, this, payload);
  DataPool* pool = DataPool::instance;
  // Notices for other requests also arrive here, so only one that names the pending request ends
  // the wait.
  if (pendingRequest_ == 0 || !pool || !pool->tipData || pool->tipData->requestId != pendingRequest_) return;
  Debug::LogWarning("BuZhenPanel: the server answered battle request " + std::to_string(pendingRequest_) +
                    " with notice " + std::to_string(pool->tipData->successType) + "; the screen can close again");
  // The list stays held after this; the next request that is sent clears its models through
  // DestroyHeldModels.
  EndWait();
  if (BattleVideoModel* video = Video()) video->loaded = true;
}

void BuZhenPanel::OnBattleRequestTimeout(const Payload& serial) {
  VEYRUN_HOTFIX(&BuZhenPanel::OnBattleRequestTimeout, this, serial);
  // Timers are not cancelled when a wait ends. If request 1 is answered after 5 seconds and
  // request 2 goes out at 8, the timer of request 1 fires at 20 with serial 1, finds 2 and leaves
  // the new wait alone.
  if (pendingRequest_ == 0 || serial.AsInt() != requestSerial_) return;
  Debug::LogWarning("BuZhenPanel: no battle record for request " + std::to_string(pendingRequest_) +
                    " within the time-out; the screen can close again");
  EndWait();
  if (BattleVideoModel* video = Video()) video->loaded = true;
  Tip(kTipTimeout);
}

void BuZhenPanel::OnNetDrop(const Payload& unused) {
  VEYRUN_HOTFIX(&BuZhenPanel::OnNetDrop, this, unused);
  // A connection lost while nothing is pending does not concern this screen.
  if (pendingRequest_ == 0) return;
  Debug::LogWarning("BuZhenPanel: the connection was lost before battle request " + std::to_string(pendingRequest_) +
                    " had its record; the screen can close again");
  EndWait();
  if (BattleVideoModel* video = Video()) video->loaded = true;
}

void BuZhenPanel::EndWait() {
  // Resets what the ways out share. The list and the video's loaded flag are left to the callers,
  // since a record uses the list while the other endings keep it.
  VEYRUN_HOTFIX(&BuZhenPanel::EndWait, this);
  pendingRequest_ = 0;
  closeable = true;
}

}  // namespace Veyrun
