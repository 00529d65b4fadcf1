/*
 * Shows the ultimate boss from one ZJWXBossModel, fetched in Start, and sends the player's taps on
 * to fights, the daily box and other panels. Server answers rerun ShowView, which redraws
 * everything but the boss's name and 3D model; those belong to ShowHeroMode, which swaps the model
 * after a delay. A fight runs from BtnClick, which saves the old records, through BattleOnResult,
 * which saves the new figures, to OnPnClose, which compares them when the win panel closes. A box
 * claim holds boxPending_ and its own listeners until an answer, a dropped connection or a timeout
 * frees it.
 */
#include "features/pve/boss_ladders/ZhongJiWuXianPanel.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleEndReport.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "features/common/FightReport.h"
#include "features/competitive/ranking/RankingBossPanels.h"
#include "features/economy/shop/SingleShopPanel.h"
#include "features/pve/boss_ladders/BossLadderRecordPanels.h"
#include "features/pve/boss_ladders/ZhongJiWuXianSmallPanels.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/IRewardDisplay.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/bosses/ZJWXBossModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/records/BattleInfoVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/battle/result/stats/BattleInfoPanel.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = ZhongJiWuXianPanel;
using S = ZJWXBossScene;

constexpr const char* kEnded = "活动已结束";
constexpr const char* kBoxBeforeFight = "挑战一次后可领取";
constexpr const char* kDailyLimit = "到达今日挑战上限，请明天再来吧";
// Stored on the device once the greeting has been shown; changing the text of this key would show
// the greeting again to players who have already seen it.
constexpr const char* kShownKey = "zjwxLvHadShow";
constexpr int32_t kRankId = 15;
constexpr int32_t kShopType = 11;
// The highest zjwxmodelDodyNum that still allows a fight: 99 passes, 100 gets the daily limit tip.
constexpr int32_t kDodyLimit = 99;

// Server time, compared with the model's endTime for the countdown and before a fight or a jump.
// Without a data pool it is 0.
int64_t Now() {
  DataPool* pool = DataPool::instance;
  return pool ? pool->GetServerTime() : 0;
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// Builds a fresh callback on each call, so removing a listener or a timeline event relies on
// callbacks with the same panel and method being treated as equal.
CallBackFunctionWithObject Handler(P* panel, void (P::*method)(const Payload&)) {
  return CallBackFunctionWithObject::Make(panel, method);
}

// Success notices for all requests share one tipData, so this returns it only when its requestId
// is the ultimate boss request, and null otherwise.
ResponseSuccessData* NoticeOf67() {
  DataPool* pool = DataPool::instance;
  ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  return tip && tip->requestId == Opcodes::REQUEST_ZHONGJIBOSS ? tip : nullptr;
}

Prefab::Node ButtonNode(const char* name, const char* text, float x, float y) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(140, 60).Depth(3)).Add(BoxCollider({140, 60, 0})).Add(Button()).Children({
      Node("Label").Add(Label(text).Depth(4)),
  }));
}

Prefab::Node LabelNode(const char* name, float x, float y, Engine::Ref<Ui::Label> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(420, 30).Depth(3), field));
}

}  // namespace

// The scene.

Prefab::Node ZJWXBossScene::Describe() {
  VEYRUN_HOTFIX(&ZJWXBossScene::Describe);
  using namespace Prefab;
  return DescribeScene(Node(kSceneName).Add(Script<S>([](S& scene) { scene.sceneIdString = kSceneName; })));
}

// Takes its own share of the hero row and hands it to ShowHeld, which puts the boss on show.
void ZJWXBossScene::Create(std::shared_ptr<const StaticHeroVo> row) {
  VEYRUN_HOTFIX(&ZJWXBossScene::Create, this, row);
  ShowHeld(std::move(row), "the ultimate boss");
}

// Only deactivates the present model and keeps the scene open. The panel calls it before a delayed
// swap, so the old boss is not seen in the meantime.
void ZJWXBossScene::YinCang() {
  VEYRUN_HOTFIX(&ZJWXBossScene::YinCang, this);
  if (Engine::GameObject* model = modelObj.Get()) model->SetActive(false);
}

// The screen.

Prefab::Node ZhongJiWuXianPanel::Describe() {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::Describe);
  using namespace Prefab;
  // Built apart from the main tree because each slot is also bound by name. Binding in loop order
  // makes imgSkill[i] the slot at x = 80 * i, from 0 to 320.
  Node skills = Node("skillContainer").At(-360, -200).Add(Widget().Size(400, 80), &P::skillContainer);
  std::vector<Node> slots;
  for (int i = 0; i < 5; ++i) {
    const std::string name = "imgSkill" + std::to_string(i);
    slots.push_back(Node(name).At(static_cast<float>(i) * 80.0f, 0).Add(Texture().Size(70, 70).Depth(3)).Add(
        BoxCollider({70, 70, 0})).Add(Button()));
    skills.BindAt(name, &P::imgSkill);
  }
  skills.Children(std::move(slots));
  return Node("ZhongJiWuXianPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ZhongJiWuXianPanel";
        panel.intPanelId = PANEL_ID::ZhongJiWuXianPanel;
        panel.bl3dPanel = true;
        panel.useDestroyTween = false;
      }))
      .BindAt("btnBox/bosSkeletAni", &P::bosSkeletAni)
      .Children({
          Node("BtnClose").At(580, 320).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          LabelNode("txtName", -360, 300, &P::txtName),
          LabelNode("txtBossWeiJie", -360, 260, &P::txtBossWeiJie),
          Node("imgBossWeiJie").At(-480, 260).Add(Sprite().Size(60, 60).Depth(3), &P::imgBossWeiJie),
          std::move(skills),
          LabelNode("txtNowLevel", 0, 300, &P::txtNowLevel),
          LabelNode("txtHadDmgToBoss", 0, 260, &P::txtHadDmgToBoss),
          LabelNode("txtGetBossRewTiShi", 0, 220, &P::txtGetBossRewTiShi),
          LabelNode("txtShowZJWXBuff", 0, 180, &P::txtShowZJWXBuff),
          LabelNode("txtCanBatNum", 400, -300, &P::txtCanBatNum),
          LabelNode("txtCountDown", 0, 340, &P::txtCountDown),
          Node("iconZhanLi").At(400, 240).Add(Texture().Size(80, 80).Depth(3)).Add(BoxCollider({80, 80, 0})).Add(Button()),
          LabelNode("txtZhanLiName", 400, 190, &P::txtZhanLiName),
          Node("objNoZhanLi").At(400, 240).Add(Label("暂无记录").Depth(3)).Bind(&P::objNoZhanLi),
          Node("iconFast").At(520, 240).Add(Texture().Size(80, 80).Depth(3)).Add(BoxCollider({80, 80, 0})).Add(Button()),
          LabelNode("txtFastName", 520, 190, &P::txtFastName),
          Node("objNoFast").At(520, 240).Add(Label("暂无记录").Depth(3)).Bind(&P::objNoFast),
          Node("btnBox")
              .At(400, 60)
              .Add(Sprite().Size(100, 100))
              .Add(BoxCollider({100, 100, 0}))
              .Add(Button())
              .Bind(&P::btnBox)
              .Children({
                  Node("bosSkeletAni").Add(Script<Engine::SkeletonAnimation>()),
                  Node("txtBoxState1").At(0, -60).Add(Label("挑战一次后可领取").Depth(3)).Bind(&P::txtBoxState1),
                  Node("txtBoxState2").At(0, -60).Add(Label("已领取").Depth(3)).Bind(&P::txtBoxState2),
                  Node("txtBoxState3").At(0, -60).Add(Label("可领取").Depth(3)).Bind(&P::txtBoxState3),
                  Node("objYiLingQu").Add(Sprite().Size(60, 20).Depth(3)).Bind(&P::objYiLingQu),
              }),
          ButtonNode("btnZhanDou", "挑战", 400, -240).Bind(&P::btnZhanDou),
          ButtonNode("btnJump", "跳过", 400, -240).Bind(&P::btnJump),
          ButtonNode("btnInfo", "规则", -560, 300).Bind(&P::btnInfo),
          ButtonNode("btnShowRew", "奖励", 400, -80).Bind(&P::btnShowRew),
          ButtonNode("btnRank", "排行", 400, -160).Bind(&P::btnRank),
          ButtonNode("btnShop", "商店", 560, -160)
              .Bind(&P::btnShop)
              .Children({Node("ptShop").At(60, 25).Add(Sprite().Size(20, 20).Depth(5)).Bind(&P::ptShop)}),
          Node("groupShowInfo")
              .At(-560, 0)
              .Add(TweenPosition(), &P::tweenShowAndClose)
              .Children({
                  ButtonNode("btnOpenShowInfo", "展开", 0, 40).Bind(&P::btnOpenShowInfo),
                  ButtonNode("btnCloseShowInfo", "收起", 0, -40).Bind(&P::btnCloseShowInfo),
              }),
      })
      .BindAt("iconZhanLi", &P::iconZhanLi)
      .BindAt("iconFast", &P::iconFast);
}

// Binds the taps, fetches the model, then starts the scene load and draws the panel without
// waiting for it. The order matters: ShowView and the greeting check both read nowModel and do
// nothing while it is null.
void ZhongJiWuXianPanel::Start() {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  const auto click = [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  };
  for (Engine::GameObject* button : {btnBox.Get(), btnShop.Get(), btnZhanDou.Get(), btnJump.Get(), btnRank.Get(),
                                     btnInfo.Get(), btnShowRew.Get(), btnOpenShowInfo.Get(), btnCloseShowInfo.Get()})
    BindClick(button, click);
  for (const auto* icon : {&iconZhanLi, &iconFast})
    if (Ui::Texture* texture = icon->Get()) BindClick(texture->gameObject(), click);
  for (const auto& icon : imgSkill)
    if (Ui::Texture* texture = icon.Get())
      BindClick(texture->gameObject(), [self](Engine::GameObject* clicked) {
        if (P* panel = self.Get()) panel->SkillClick(clicked);
      });
  nowModel = ModelOf(&ModelSet::zJWXBossModel);
  // Runs before ShowView, which compares nowLevel with canJumpLv to choose between the jump and
  // fight buttons.
  if (nowModel) nowModel->UpdateJumpLv();
  Listen(true);
  EventCenter& bus = EventCenter::instance();
  bus.CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  bus.CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get())
    scenes->CreateAsync(Scenes::ZJWXBossScene, [self](Engine::GameObject* root) {
      if (P* panel = self.Get()) {
        // The load can outlive the panel. A living panel takes the scene over; otherwise the
        // callback destroys it, as nobody else would.
        panel->OnSceneLoaded(root);
      } else if (_3DSceneManager* manager = _3DSceneManager::Instance.Get(); manager && root) {
        manager->Destroy(Scenes::ZJWXBossScene);
      }
    });
  else
    Debug::LogError("ZhongJiWuXianPanel: no 3D scene manager; the boss is not shown");
  ShowView({});
  WhenFirstGoingInPanel();
  // Lets Update write the countdown, until it finds the end time passed and turns the flag off
  // again.
  ifHuoDongWork = true;
}

void ZhongJiWuXianPanel::OnSceneLoaded(Engine::GameObject* root) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::OnSceneLoaded, this, root);
  S* scene = root ? root->GetComponent<S>() : nullptr;
  if (!scene) {
    Debug::LogError("ZhongJiWuXianPanel: scene 23 has no ZJWXBossScene; the boss is not shown");
    return;
  }
  // Stored before ShowHeroMode, whose delayed ShowBossModel needs it. Until the scene has arrived,
  // ShowBossModel finds no scene and does nothing.
  zjwxBossScene = scene;
  ShowHeroMode();
}

// Adds or removes the listeners that last as long as the panel. The listening_ check makes a
// repeated call harmless: a second add would otherwise run each handler twice per event.
void ZhongJiWuXianPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::Listen, this, on);
  if (listening_ == on) return;
  listening_ = on;
  EventCenter& bus = EventCenter::instance();
  // The fight's result comes through the fight report the fight button starts.
  const std::pair<int32_t, void (P::*)(const Payload&)> rows[] = {
      {Opcodes::RESPONSE_ROLE_INFO, &P::OnShopPT},
      {Opcodes::RESPONSE_ZHONGJIBOSS, &P::ShowView},
      {GameEventTypeDefine::PnClose, &P::OnPnClose},
  };
  for (const auto& [code, method] : rows)
    if (on)
      bus.AddListener(code, Handler(this, method));
    else
      bus.RemoveListener(code, Handler(this, method));
}

// Adds or removes what a pending box claim waits for: the success notice, a connection error and a
// timeout of kBoxWait. It keeps no flag of its own; instead it removes everything first, so
// calling it twice with true still leaves one of each and calling it with false is fine at any
// time.
void ZhongJiWuXianPanel::ListenBox(bool on) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::ListenBox, this, on);
  EventCenter& bus = EventCenter::instance();
  const std::pair<int32_t, void (P::*)(const Payload&)> rows[] = {
      {Opcodes::RESPONSE_SUCCESS_PACKAGE, &P::ShowZJWXWuXianBiRew},
      {GameEventTypeDefine::NetConnectError, &P::OnDisconnect},
  };
  for (const auto& [code, method] : rows) bus.RemoveListener(code, Handler(this, method));
  if (on)
    for (const auto& [code, method] : rows) bus.AddListener(code, Handler(this, method));
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) return;
  timeLine->RemoveTimeEvent(Handler(this, &P::OnBoxTimeout));
  if (on) timeLine->AddTimeEvent(Handler(this, &P::OnBoxTimeout), kBoxWait, {}, gameObject());
}

// Rewrites the countdown each frame while the event runs. Once endTime is past it writes the ended
// text a single time, and the cleared flag stops further work.
void ZhongJiWuXianPanel::Update() {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::Update, this);
  if (!ifHuoDongWork || !nowModel) return;
  if (nowModel->endTime >= Now()) {
    SetText(txtCountDown, AITool::GetCountDownString4(nowModel->endTime));
  } else {
    SetText(txtCountDown, kEnded);
    ifHuoDongWork = false;
  }
}

// Draws one record holder, used for both the lowest power and the fastest win. A null record or
// templateId 0 means that nobody holds it, so the portrait gives way to the "none" object.
void ZhongJiWuXianPanel::ShowRecord(const std::shared_ptr<ActBossInfoVo>& record, const Engine::Ref<Ui::Texture>& icon,
                                    const Engine::Ref<Engine::GameObject>& none, const Engine::Ref<Ui::Label>& name) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::ShowRecord, this, record, icon, none, name);
  Ui::Texture* portrait = icon.Get();
  if (record && record->templateId != 0) {
    if (portrait) portrait->gameObject()->SetActive(true);
    ShowObject(none, false);
    UITool::SetPlayerText(name.Get(), record->roleName);
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticHeroVo* hero =
        tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(record->templateId) : nullptr;
    if (!hero) {
      Debug::LogWarning("ZhongJiWuXianPanel: no hero row " + std::to_string(record->templateId) +
                        " for a record; the portrait stays empty");
      return;
    }
    const std::string path = ResourcePathStartDefine::GetHeroIcon(hero->icon);
    // The load callback needs its own Ref, since icon is only a reference to the caller's and the
    // panel may be gone when the texture arrives.
    Engine::Ref<Ui::Texture> slot = icon;
    LoadForPanel(this, path, Assets::AssetKind::Texture, [slot, path](const Assets::Asset* asset) {
      if (Ui::Texture* texture = slot.Get(); texture && asset) texture->mainTexture = path;
    });
  } else {
    if (portrait) portrait->gameObject()->SetActive(false);
    ShowObject(none, true);
  }
}

// Redraws the panel from the model, both at the start and on each ultimate boss response. Each
// missing table row is logged and skips only its own part, so the remaining fields are still
// brought up to date.
void ZhongJiWuXianPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::ShowView, this, unused);
  const ZJWXBossModel* model = nowModel;
  if (!model) return;
  ShowRecord(model->zhanLiInfoVo, iconZhanLi, objNoZhanLi, txtZhanLiName);
  ShowRecord(model->fastInfoVo, iconFast, objNoFast, txtFastName);
  // The skills need both the battle's first slot and the enemy's stat row; front() on an empty
  // list would be undefined, hence the check.
  const StaticBattleEnemyVo* battle = model->showZJWXBattle.get();
  if (battle && !battle->buZhenVos.empty() && model->staticEnemyVo)
    skills.Show(this, "ZhongJiWuXianPanel", imgSkill, skillContainer.Get(), battle->buZhenVos.front(),
                *model->staticEnemyVo);
  else
    Debug::LogWarning("ZhongJiWuXianPanel: the boss has no battle slot or stat row; its skills are not shown");
  SetText(txtHadDmgToBoss, "最高曾对Boss造成" + std::to_string(model->dmgToBossPfb) + "%的伤害");
  // Names the next step of ten above the best damage. The division drops the remainder: 37 gives
  // 37 / 10 * 10 + 10 = 40, and exactly 40 gives 50.
  SetText(txtGetBossRewTiShi, "对首领造成生命值" + std::to_string(model->dmgToBossPfb / 10 * 10 + 10) + "%可获得");
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroWeiJieVo* rank = tables && tables->staticHeroWeiJiePool
                                       ? tables->staticHeroWeiJiePool->GetStaticDataVo(std::min(model->nowBossWeiJie, 140))
                                       : nullptr;
  if (rank) {
    SetText(txtBossWeiJie, std::to_string(rank->sLevel));
    if (Ui::Sprite* badge = imgBossWeiJie.Get()) badge->spriteName = AITool::GetWeiJieIcon(rank->lLevel);
  } else {
    Debug::LogWarning("ZhongJiWuXianPanel: no rank row " + std::to_string(model->nowBossWeiJie) + " for the boss");
  }
  // Shows the number of levels already beaten: on level 5 the label reads 4. Widening to 64 bits
  // first keeps the subtraction from overflowing.
  SetText(txtNowLevel, std::to_string(int64_t{model->nowLevel} - 1));
  SetText(txtCanBatNum, "今日剩余次数" + std::to_string(int64_t{model->couldAtkMaxNum} - model->todayBattleTime) + "次");
  SetText(txtShowZJWXBuff,
          "次日削弱首领30%属性,当前累计削弱[47ED76]" + std::to_string(model->zjwxmodelNowBuffL) + "%");
  // The box has three states. With no fight today it plays "budong"; after a fight it plays "dong"
  // while the reward waits, and "yilingqu" in grey once it is claimed. The labels below test the
  // same two values, so exactly one of the three texts shows.
  const char* animation = "dong";
  bool grey = false;
  if (model->todayBattleTime < 1) {
    animation = "budong";
  } else if (model->dailyReward) {
    animation = "yilingqu";
    grey = true;
  }
  ShowObject(txtBoxState1, model->todayBattleTime < 1);
  ShowObject(txtBoxState2, model->todayBattleTime >= 1 && model->dailyReward);
  ShowObject(objYiLingQu, model->todayBattleTime >= 1 && model->dailyReward);
  ShowObject(txtBoxState3, model->todayBattleTime >= 1 && !model->dailyReward);
  if (Engine::SkeletonAnimation* spine = bosSkeletAni.Get()) spine->SetAnimation(0, animation, true);
  AITool::SetImgGrey(btnBox.Get(), grey);
  // Both buttons sit at the same place and the two conditions are opposites, so exactly one shows.
  // At level 3 with canJumpLv 8 it is the jump; from level 8 on it is the fight.
  ShowObject(btnJump, model->nowLevel < model->canJumpLv);
  ShowObject(btnZhanDou, model->nowLevel >= model->canJumpLv);
  OnShopPT({});
}

void ZhongJiWuXianPanel::OnShopPT(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::OnShopPT, this, unused);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // The dot appears from 50 coins on; 49 is not enough, and without a role it stays hidden.
  ShowObject(ptShop, role && role->wuxianbi > 49);
}

// Opens the greeting only when every condition holds: no fight today, level 1, no hit points taken
// from the boss, a lastOpenLevel above 1, and no key from an earlier showing on this device.
void ZhongJiWuXianPanel::WhenFirstGoingInPanel() {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::WhenFirstGoingInPanel, this);
  const ZJWXBossModel* model = nowModel;
  if (!model || model->todayBattleTime != 0 || model->nowLevel != 1 || model->hadloseHp != 0 ||
      model->lastOpenLevel <= 1 || Store::PlayerPrefs::HasKey(kShownKey))
    return;
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(PANEL_ID::ZhongJiWuXianTipPanel, [](Engine::GameObject* go) {
      if (auto* tip = go ? go->GetComponent<ZhongJiWuXianTipPanel>() : nullptr) tip->Create(ZhongJiWuXianTipPanel::kGreeting);
    });
  Store::PlayerPrefs::SetString(kShownKey, "1");
}

// Finds the tapped object by comparing it with the bound ones; the two record portraits are
// handled in the last branch. Nothing happens without a UI manager or a model.
void ZhongJiWuXianPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::BtnClick, this, button);
  UIManager* ui = UIManager::Instance();
  ZJWXBossModel* model = nowModel;
  if (!button || !ui || !model) return;
  if (button == btnInfo.Get()) {
    ui->CreateAsync(PANEL_ID::ZhongJiWuXianTipPanel, [](Engine::GameObject* go) {
      if (auto* tip = go ? go->GetComponent<ZhongJiWuXianTipPanel>() : nullptr) tip->Create(ZhongJiWuXianTipPanel::kRules);
    });
  } else if (button == btnBox.Get()) {
    // Taps on the box follow its state: before the first fight a tip explains the condition, an
    // unclaimed reward sends the claim, and a claimed one does nothing.
    if (model->todayBattleTime <= 0) {
      ui->CreateTipsPanel(kBoxBeforeFight);
    } else if (!model->dailyReward) {
      // One claim at a time: the flag stays set until the answer, a connection error or the
      // timeout, so quick taps send a single packet.
      if (boxPending_) {
        Debug::LogWarning("ZhongJiWuXianPanel: the box claim waits for its answer; the tap sends nothing");
        return;
      }
      GameMain* main = GameMain::instance.Get();
      if (!main) return;
      // Flag and listeners are in place before the packet goes out, so neither an answer nor an
      // error can come before the panel is ready for it.
      boxPending_ = true;
      ListenBox(true);
      ZJWXBossPacket packet;
      packet.operate = ZJWXBossPacket::OPERATE_GETREWARD;
      packet.bzId = 0;
      main->Send(packet);
    }
  } else if (button == btnZhanDou.Get()) {
    if (Now() >= model->endTime) {
      ui->CreateTipsPanel(kEnded);
    } else if (model->zjwxmodelDodyNum <= kDodyLimit && !waitZhanDou && model->todayBattleTime < model->couldAtkMaxNum) {
      // Checked before waitZhanDou is set; returning after that would leave the fight button
      // locked without a fight.
      if (!model->showZJWXBattle) {
        Debug::LogError("ZhongJiWuXianPanel: the level has no battle row; no fight");
        return;
      }
      waitZhanDou = true;
      // The records as they stand before the fight, with 0 for none. PlayRecord compares the
      // result with these copies, because a response may already have put this fight's own figures
      // into the model by then.
      model_fast_Time = model->fastInfoVo ? static_cast<int32_t>(model->fastInfoVo->clearTime) : 0;
      model_min_ZhanLi = model->zhanLiInfoVo ? static_cast<int32_t>(model->zhanLiInfoVo->zhanli) : 0;
      std::make_shared<BattleStartTool>()->Init(BattleTypeDefine::ZHONGJIWUXIANBOSS, model->showZJWXBattle, nullptr,
                                                nullptr, false);
      Engine::Ref<P> self(this);
      FightReport::Watch([self](const BattleEndReport& report) {
        // The report can come after the panel is closed; the Ref then yields null and the result
        // is dropped.
        if (P* panel = self.Get()) panel->BattleOnResult(report);
        return true;
      });
    } else {
      ui->CreateTipsPanel(kDailyLimit);
    }
  } else if (button == btnShop.Get()) {
    ui->CreateAsync(PANEL_ID::SingleShopPanel, [](Engine::GameObject* go) {
      if (auto* shop = go ? go->GetComponent<SingleShopPanel>() : nullptr) shop->Init(kShopType);
    });
  } else if (button == btnShowRew.Get()) {
    ui->CreateAsync(PANEL_ID::ZJWXShowRewardPanel);
  } else if (button == btnJump.Get()) {
    if (Now() >= model->endTime) {
      ui->CreateTipsPanel(kEnded);
    } else {
      ui->CreateAsync(PANEL_ID::ZhongJiWuXianJumpPanel);
      // Hidden at once so that a second tap cannot open another jump panel; the next ShowView
      // decides again whether it shows.
      ShowObject(btnJump, false);
    }
  } else if (button == btnRank.Get()) {
    ui->CreateAsync(PANEL_ID::RankingWuXianBossPanel, [](Engine::GameObject* go) {
      if (auto* ranking = go ? go->GetComponent<RankingWuXianBossPanel>() : nullptr) ranking->ChangeRankType(kRankId);
    });
  } else if (button == btnOpenShowInfo.Get() || button == btnCloseShowInfo.Get()) {
    if (Ui::TweenPosition* tween = tweenShowAndClose.Get()) {
      if (button == btnOpenShowInfo.Get())
        tween->PlayForward();
      else
        tween->PlayReverse();
    }
  } else {
    // What remains are the portraits, whose textures may be missing, hence the null checks. An
    // unknown button or a record that nobody holds leaves record unusable, and the tap ends here.
    const Ui::Texture* power = iconZhanLi.Get();
    const Ui::Texture* fast = iconFast.Get();
    std::shared_ptr<ActBossInfoVo> record;
    if (power && button == power->gameObject()) record = model->zhanLiInfoVo;
    if (fast && button == fast->gameObject()) record = model->fastInfoVo;
    if (!record || record->templateId == 0) return;
    auto info = std::make_shared<BattleInfoVo>();
    info->UpdateWuXianBoss(*record);
    std::shared_ptr<const StaticBattleEnemyVo> battle = model->showZJWXBattle;
    // Create receives raw pointers, so the callback holds shared ownership of both objects to keep
    // them alive while the panel loads.
    ui->CreateAsync(PANEL_ID::BattleInfoPanel, [info, battle](Engine::GameObject* go) {
      if (auto* panel = go ? go->GetComponent<BattleInfoPanel>() : nullptr) panel->Create(info.get(), battle.get());
    });
  }
}

// The stat row is passed at the time of the tap, so the click uses the model's present boss, or
// null when there is no model.
void ZhongJiWuXianPanel::SkillClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::SkillClick, this, button);
  skills.Click(button, nowModel ? nowModel->staticEnemyVo.get() : nullptr);
}

void ZhongJiWuXianPanel::ShowZJWXWuXianBiRew(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::ShowZJWXWuXianBiRew, this, unused);
  ResponseSuccessData* tip = NoticeOf67();
  if (!tip) return;  // another request's notice: still waiting
  // A notice for the boss request with any successType but 1 counts as a refusal and frees the box
  // for another try.
  if (tip->successType != 1) {
    ReleaseBox("the server refused the box claim");
    return;
  }
  boxPending_ = false;
  ListenBox(false);
  RewardDisplaySeam::Get().DropItem(3, 2);
  // Cleared only after the reward display has been called, so whatever that reads from the notice
  // is still there.
  tip->param2.clear();
}

// The common way out for a claim that failed. The check on boxPending_ lets refusal, connection
// error and timeout all call it: the first one logs and unlocks, and a later one changes nothing.
void ZhongJiWuXianPanel::ReleaseBox(const char* why) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::ReleaseBox, this, why);
  if (!boxPending_) return;
  Debug::LogWarning(std::string("ZhongJiWuXianPanel: ") + why + "; the box may be claimed again");
  boxPending_ = false;
  ListenBox(false);
}

void ZhongJiWuXianPanel::OnDisconnect(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::OnDisconnect, this, unused);
  ReleaseBox("the connection dropped before the box claim's answer");
}

void ZhongJiWuXianPanel::OnBoxTimeout(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::OnBoxTimeout, this, unused);
  ReleaseBox("no answer to the box claim within 10 s");
}

// Keeps the figures of the finished fight for PlayRecord, which runs only when the win panel
// closes, and unlocks the fight button. The duration is clamped to the 32-bit range before the
// cast, so an extreme value cannot wrap round.
void ZhongJiWuXianPanel::BattleOnResult(const BattleEndReport& report) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::BattleOnResult, this, report);
  waitZhanDou = false;
  lastTime = static_cast<int32_t>(std::clamp<int64_t>(report.battleFm, INT32_MIN, INT32_MAX));
  BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel);
  lastZhanLi = formations ? formations->GetZhanLi(kFormation) : 0;
}

// Picks the panel for a broken record, or 0 for none. Lower is better for both time and power, a
// tie breaks nothing, and an old value below 1 means no record and loses to anything smaller than
// INT32_MAX. With fast 50 and power 3000, a fight of 40 at 2500 gives panel 1, 40 at 3500 gives
// panel 2, 60 at 2500 gives panel 3, and 60 at 3500 gives 0.
int32_t ZhongJiWuXianPanel::RecordPanel(int32_t fast, int32_t power, int32_t time, int32_t zhanli) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::RecordPanel, fast, power, time, zhanli);
  const int32_t f = fast >= 1 ? fast : INT32_MAX;
  const int32_t p = power >= 1 ? power : INT32_MAX;
  if (time < f) return zhanli < p ? PANEL_ID::ZJWXBossUpdateRecode1Panel : PANEL_ID::ZJWXBossUpdateRecode2Panel;
  if (zhanli < p) return PANEL_ID::ZJWXBossUpdateRecode3Panel;
  return 0;
}

// Opens the record panel after a win, or brings in the boss at once when no record fell. With a
// record panel open, the boss waits until OnPnClose sees that panel close.
void ZhongJiWuXianPanel::PlayRecord() {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::PlayRecord, this);
  const int32_t id = RecordPanel(model_fast_Time, model_min_ZhanLi, lastTime, lastZhanLi);
  if (id == 0) {
    ShowHeroMode(true);
    return;
  }
  // The same replacement as in RecordPanel, so the opened panel compares with the same old values
  // that led to its choice.
  const int32_t fast = model_fast_Time >= 1 ? model_fast_Time : INT32_MAX;
  const int32_t power = model_min_ZhanLi >= 1 ? model_min_ZhanLi : INT32_MAX;
  const int32_t time = lastTime;
  const int32_t zhanli = lastZhanLi;
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(
        id,
        [fast, power, time, zhanli](Engine::GameObject* go) {
          if (auto* panel = go ? go->GetComponent<ZJWXBossUpdateRecodePanel>() : nullptr)
            panel->Create(fast, power, time, zhanli);
        },
        false, 1);
}

bool ZhongJiWuXianPanel::CheckRecord() const {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::CheckRecord, this);
  const int64_t fast = nowModel && nowModel->fastInfoVo ? nowModel->fastInfoVo->clearTime : INT32_MAX;
  const int64_t power = nowModel && nowModel->zhanLiInfoVo ? nowModel->zhanLiInfoVo->zhanli : INT32_MAX;
  return lastTime < fast || lastZhanLi < power;
}

// Hears every panel that closes and reacts to the few that matter here by id. A payload that is no
// panel Ref, or a Ref whose panel is gone, is ignored.
void ZhongJiWuXianPanel::OnPnClose(const Payload& panel) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::OnPnClose, this, panel);
  const auto* ref = panel.As<Engine::Ref<BasePanel>>();
  const BasePanel* closed = ref ? ref->Get() : nullptr;
  if (!closed) return;
  const int32_t id = closed->intPanelId;
  if (id == PANEL_ID::BattleWinPanel) {
    // The beaten boss disappears first; the next one comes through PlayRecord, directly or after
    // the record panel.
    if (ZJWXBossScene* scene = zjwxBossScene.Get()) scene->YinCang();
    PlayRecord();
  } else if (id == PANEL_ID::ZJWXBossUpdateRecode1Panel || id == PANEL_ID::ZJWXBossUpdateRecode2Panel ||
             id == PANEL_ID::ZJWXBossUpdateRecode3Panel) {
    ShowHeroMode(true);
  } else if (id == PANEL_ID::BuZhenPanel) {
    // Leaving the formation screen unlocks the fight button, so backing out without a fight does
    // not block the next try.
    waitZhanDou = false;
  } else if (id == PANEL_ID::ZhongJiWuXianJumpPanel) {
    // A jump changes the level without a fight, so the boss is swapped here with no record check.
    if (ZJWXBossScene* scene = zjwxBossScene.Get()) scene->YinCang();
    ShowHeroMode(true);
  }
}

// Updates the boss's name and schedules its 3D model, but only when the enemy id has changed.
// Passing again as true forces it for the same id, which is needed after YinCang has hidden the
// model.
void ZhongJiWuXianPanel::ShowHeroMode(bool again) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::ShowHeroMode, this, again);
  const ZJWXBossModel* model = nowModel;
  if (model && (model->enemyBossId != oldEnemyId || again)) {
    oldEnemyId = model->enemyBossId;
    SetText(txtName, model->staticEnemyVo ? model->staticEnemyVo->name : "");
    if (model->staticbossHeroVo)
      if (TimeLine* timeLine = TimeLine::GetInstance()) {
        const TimeLineCall call = Handler(this, &P::ShowBossModel);
        // A swap still waiting is removed first, so several calls in quick succession end in one
        // ShowBossModel, kModelDelay after the last of them.
        timeLine->RemoveTimeEvent(call);
        timeLine->AddTimeEvent(call, kModelDelay, {}, gameObject());
      }
  }
  if (ResponseSuccessData* tip = NoticeOf67()) tip->param2.clear();
}

// Reads the hero row when the delay is over, so it shows the boss the model holds at that moment,
// not the one from when the event was added.
void ZhongJiWuXianPanel::ShowBossModel(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::ShowBossModel, this, unused);
  ZJWXBossScene* scene = zjwxBossScene.Get();
  if (scene && nowModel && nowModel->staticbossHeroVo) scene->Create(nowModel->staticbossHeroVo);
}

void ZhongJiWuXianPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ZhongJiWuXianPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
  // Cleared without a message, unlike in ReleaseBox, since closing the panel simply gives up
  // waiting; ListenBox then removes the claim's listeners and its timeout.
  boxPending_ = false;
  ListenBox(false);
  // Also removes a model swap that has not fired yet, whose handler is bound to this panel.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  // Undoes the true sent in Start; without it, listeners would go on treating the home city as
  // hidden.
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::ZJWXBossScene);
}

}  // namespace Veyrun
