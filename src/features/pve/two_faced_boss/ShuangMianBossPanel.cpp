/*
 * Runs the screen of a boss that has two faces, one for event days 1 to 3 and one for the other
 * days. Opening it starts two loads that may finish in either order, the 3D scene and the event
 * data, and the boss appears once both are there. Bus events rerun the whole view from the shared
 * model, and clicks read that same model, so the panel itself keeps just the table rows of the
 * current face and the list of shown skills. Shortly after the day on which the face turns, it
 * asks for the data once more.
 */
#include "features/pve/two_faced_boss/ShuangMianBossPanel.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameDefine.h"
#include "core/packets/AdventurePackets.h"
#include "features/economy/shop/SingleShopPanel.h"
#include "features/pve/two_faced_boss/ShuangMianBossScene.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/bosses/ShuangMianBossModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/InfoPanels.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = ShuangMianBossPanel;

// All times here are in milliseconds, like the server time and the model's start and end that they
// are compared with.
constexpr int64_t kDayMs = 86400000;
constexpr int64_t kUtc8Ms = 8 * 3600000;
constexpr int64_t kAfterMidnightMs = 10000;
constexpr const char* kSkillIconFolder = "PicRes/skillIcon/";

// Can answer null, so each caller tests it before reading the event's state.
ShuangMianBossModel* Model() { return ModelOf(&ModelSet::shuangMianBossModel); }

// Uses the server's clock, so changing the device time moves neither the face change nor the end
// of the event. Without a data pool it answers 0, which keeps the refresh in Update waiting for as
// long as the target is positive.
int64_t Now() {
  DataPool* pool = DataPool::instance;
  return pool ? pool->GetServerTime() : 0;
}

// A label that is missing or already destroyed is skipped and the text dropped, so callers need no
// test of their own.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// Rounds down where plain C++ division rounds toward zero. For a = -1 and b = 86400000 the plain
// quotient is 0, the day after the right one; here the remainder is not 0 and the signs differ, so
// the answer is -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// The label's depth of 4 puts it above the sprite at 3. The challenge button adds its ptChallenge
// mark at 5, above both, so keep that order when changing depths.
Prefab::Node ButtonNode(const char* name, const char* text, float x, float y) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(140, 60).Depth(3)).Add(BoxCollider({140, 60, 0})).Add(Button()).Children({
      Node("Label").Add(Label(text).Depth(4)),
  }));
}

}  // namespace

// The objWuLi and objFaShu marks share one position on purpose: ShowView shows one and hides the
// other by the row of the day. The box's three state sprites are likewise alternatives.
Prefab::Node ShuangMianBossPanel::Describe() {
  VEYRUN_HOTFIX(&ShuangMianBossPanel::Describe);
  using namespace Prefab;
  Node skills = Node("skillContainer").At(0, -200).Add(Widget().Size(500, 90), &P::skillContainer);
  std::vector<Node> slots;
  for (int i = 0; i < kSkillSlots; ++i) {
    // The 100 unit spacing is just a starting layout; ShowViewBossSkill centres the icons in use
    // again after each fill. A slot's index is the index of the skill in the enemy's skillIds.
    const std::string name = "imgSkill" + std::to_string(i);
    slots.push_back(Node(name).At(static_cast<float>(i) * 100.0f, 0).Add(Texture().Size(90, 90).Depth(3)).Add(
        BoxCollider({90, 90, 0})).Add(Button()));
    skills.BindAt(name, &P::imgSkill);
  }
  skills.Children(std::move(slots));
  return Node("ShuangMianBossPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShuangMianBossPanel";
        panel.intPanelId = PANEL_ID::ShuangMianBossPanel;
        panel.bl3dPanel = true;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnClose").At(580, 320).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("groupUI")
              .Bind(&P::groupUI)
              .Children({
                  Node("objWuLi").At(-400, 260).Add(Sprite().Size(80, 40)).Bind(&P::objWuLi),
                  Node("objFaShu").At(-400, 260).Add(Sprite().Size(80, 40)).Bind(&P::objFaShu),
                  Node("txtBossName").At(-400, 300).Add(Label().Size(240, 40).FontSize(30), &P::txtBossName),
                  Node("txtCountDown").At(0, 300).Add(Label().Size(240, 30), &P::txtCountDown),
                  Node("txtChallengTime").At(400, -300).Add(Label().Size(120, 30), &P::txtChallengTime),
                  Node("btnBox")
                      .At(400, 100)
                      .Add(Sprite().Size(100, 100))
                      .Add(BoxCollider({100, 100, 0}))
                      .Add(Button())
                      .Bind(&P::btnBox)
                      .Children({
                          Node("spineAnim").Add(Script<Engine::SkeletonAnimation>(), &P::spineAnim),
                          Node("objWeiWanCheng").Add(Sprite().Size(60, 20)).Bind(&P::objWeiWanCheng),
                          Node("objYiLingQu").Add(Sprite().Size(60, 20)).Bind(&P::objYiLingQu),
                          Node("objKeLingQu").Add(Sprite().Size(60, 20)).Bind(&P::objKeLingQu),
                          Node("txtLingQuBox").At(0, -70).Add(Label().Size(240, 30), &P::txtLingQuBox),
                      }),
                  ButtonNode("btnInfo", "说明", -560, 300).Bind(&P::btnInfo),
                  std::move(skills),
                  ButtonNode("btnChallenge", "挑战", 400, -240)
                      .Bind(&P::btnChallenge)
                      .Children({Node("ptChallenge").At(60, 25).Add(Sprite().Size(20, 20).Depth(5)).Bind(
                          &P::ptChallenge)}),
                  ButtonNode("btnShowReward", "奖励", 400, 0).Bind(&P::btnShowReward),
                  ButtonNode("btnRank", "排行", 400, -80).Bind(&P::btnRank),
                  ButtonNode("btnShop", "商店", 400, -160).Bind(&P::btnShop),
              }),
      });
}

// Anything outside 1 to 3 gives row 2, including 0 and negative days, so there is always a row id
// to look up. Day 3 gives 1 and day 4 gives 2, the same turn that MagicFaceTime computes from the
// start time.
int32_t ShuangMianBossPanel::BossRowId(int32_t day) {
  VEYRUN_HOTFIX(&ShuangMianBossPanel::BossRowId, day);
  return day >= 1 && day <= 3 ? 1 : 2;
}

// Answers ten seconds past the midnight (UTC+8) that opens the event's fourth day. A start of
// 72000000 is 04:00 on 2 January 1970 at UTC+8: adding 8 hours gives 100800000, whole day 1, so
// magicDay is 4 and the result 316810000, which is 00:00:10 on 5 January there. The start's own
// day counts as day 1, however late in it the event begins.
int64_t ShuangMianBossPanel::MagicFaceTime(int64_t startTime) {
  VEYRUN_HOTFIX(&ShuangMianBossPanel::MagicFaceTime, startTime);
  // The start's calendar day at UTC+8, whatever the device's own zone.
  // A start near either end of the range saturates: past the last whole day, the face never changes.
  const int64_t magicDay = FloorDiv(IntMath::SaturatingAdd(startTime, kUtc8Ms), kDayMs) + 3;
  // The largest day that can be multiplied back is 106751991167; one more would overflow a signed
  // integer, which is undefined behaviour. The test therefore has to come before the
  // multiplication.
  if (magicDay > std::numeric_limits<int64_t>::max() / kDayMs) return std::numeric_limits<int64_t>::max();
  // Subtracting the 8 hours before adding the ten seconds keeps the sum in range even for the last
  // day allowed above.
  return magicDay * kDayMs - kUtc8Ms + kAfterMidnightMs;
}

void ShuangMianBossPanel::Start() {
  VEYRUN_HOTFIX(&ShuangMianBossPanel::Start, this);
  // The controls stay hidden until the first ShowView, so the player never sees the empty labels
  // and all the box states at once.
  ShowObject(groupUI, false);
  BasePanel::Start();
  // Click and load callbacks can outlive the panel. They hold this reference rather than the raw
  // pointer and do nothing on a panel that is gone.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button :
       {btnChallenge.Get(), btnShowReward.Get(), btnRank.Get(), btnShop.Get(), btnBox.Get(), btnInfo.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  for (const auto& icon : imgSkill)
    if (Ui::Texture* texture = icon.Get())
      BindClick(texture->gameObject(), [self](Engine::GameObject* clicked) {
        if (P* panel = self.Get()) panel->SkillClick(clicked);
      });
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get())
    scenes->CreateAsync(Scenes::ShuangMianBossScene, [self](Engine::GameObject* root) {
      if (P* panel = self.Get()) {
        panel->OnSceneLoaded(root);
      } else if (_3DSceneManager* manager = _3DSceneManager::Instance.Get(); manager && root) {
        // The panel was closed while the scene was still loading, so its OnDestroy ran before this
        // root arrived. Without this call the backdrop would stay loaded with no panel to remove
        // it.
        manager->Destroy(Scenes::ShuangMianBossScene);
      }
    });
  else
    Debug::LogError("ShuangMianBossPanel: no 3D scene manager; the boss is not shown");
  EventCenter& bus = EventCenter::instance();
  // Listening starts before SendGetData, so an event raised as soon as the request goes out still
  // reaches ShowView. OnDestroy must remove the same two codes.
  for (int32_t code : {1130, 1129}) bus.AddListener(code, CallBackFunctionWithObject::Make(this, &P::ShowView));
  listening_ = true;
  SendGetData();
  GetTargetTime();
}

// Fails softly: without the scene component the panel goes on working, with labels, rewards and
// fights, and just the 3D boss is absent.
void ShuangMianBossPanel::OnSceneLoaded(Engine::GameObject* root) {
  VEYRUN_HOTFIX(&ShuangMianBossPanel::OnSceneLoaded, this, root);
  ShuangMianBossScene* scene = root ? root->GetComponent<ShuangMianBossScene>() : nullptr;
  if (!scene) {
    Debug::LogError("ShuangMianBossPanel: scene 26 has no ShuangMianBossScene; the boss is not shown");
    return;
  }
  shuangMianBossScene = scene;
  ShowBossInScene();  // data that came first is shown now
}

// Called from both OnSceneLoaded and ShowView, because either the scene or the boss row can come
// first. The earlier call finds its counterpart missing and returns quietly; the later one shows
// the boss. Each further ShowView calls Create on the scene again, which is how a new face reaches
// it.
void ShuangMianBossPanel::ShowBossInScene() {
  VEYRUN_HOTFIX(&ShuangMianBossPanel::ShowBossInScene, this);
  ShuangMianBossScene* scene = shuangMianBossScene.Get();
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!scene || !staticBossBattleVo || !tables || !tables->staticHeroPool) return;
  if (const StaticHeroVo* hero = tables->staticHeroPool->GetStaticDataVo(staticBossBattleVo->heroId))
    scene->Create(*hero);
}

void ShuangMianBossPanel::SendGetData() {
  VEYRUN_HOTFIX(&ShuangMianBossPanel::SendGetData, this);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("ShuangMianBossPanel: no entry object; the event data is not asked for");
    return;
  }
  ShuangMianBossPacket packet;
  packet.operate = ShuangMianBossPacket::GET_DATA;
  main->Send(packet);
}

// The target is worked out once, when the panel starts. With no model the start counts as 0,
// giving 230410000, a moment in January 1970, so the first Update with a real server time asks for
// the data again.
void ShuangMianBossPanel::GetTargetTime() {
  VEYRUN_HOTFIX(&ShuangMianBossPanel::GetTargetTime, this);
  const ShuangMianBossModel* model = Model();
  targetTime = MagicFaceTime(model ? model->startTime : 0);
}

void ShuangMianBossPanel::Update() {
  VEYRUN_HOTFIX(&ShuangMianBossPanel::Update, this);
  const ShuangMianBossModel* model = Model();
  SetText(txtCountDown, AITool::GetCountDownString5(model ? model->endTime : 0));
  // The flag is set before sending, so the request goes out once and not on every frame after the
  // target. The reply is not awaited here; the new face shows when a bus event calls ShowView.
  if (!refleshed && Now() > targetTime) {
    refleshed = true;
    SendGetData();
  }
}

// Safe to repeat: the event's payload is ignored and everything is read again from the model and
// tables. The group is shown even when the model or tables are missing, in which case the rest
// keeps its former state.
void ShuangMianBossPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShuangMianBossPanel::ShowView, this, unused);
  ShowObject(groupUI, true);
  const ShuangMianBossModel* model = Model();
  const StaticDataPool* tables = StaticDataPool::instance;
  if (!model || !tables) return;
  const int32_t rowId = BossRowId(model->day);
  ShowObject(objWuLi, rowId == 1);
  ShowObject(objFaShu, rowId == 2);
  staticBossBattleVo =
      tables->staticShuangMianBossPool ? tables->staticShuangMianBossPool->GetStaticDataVo(rowId) : nullptr;
  if (!staticBossBattleVo) Debug::LogError("ShuangMianBossPanel: no boss row " + std::to_string(rowId));
  const StaticBattleEnemyPool* battles = tables->staticBattleZJWXBossPool.get();
  const StaticBattleEnemyVo* battle =
      staticBossBattleVo && battles ? battles->GetStaticDataVoById(staticBossBattleVo->battleId) : nullptr;
  // A battle row can be found only through the pool, so battles is not null on this path. The held
  // row is what BtnClick hands to the fight; when it is null, the challenge button refuses to
  // start one.
  staticBattleEnemyVo = battle ? battles->Hold(battle) : nullptr;
  if (staticBossBattleVo && !battle)
    Debug::LogError("ShuangMianBossPanel: no enemy row " + std::to_string(staticBossBattleVo->battleId) +
                    " in Config/BattleZhongJi; the boss has no skills and cannot be fought");
  enemyVo = nullptr;
  if (battle && !battle->buZhenVos.empty() && tables->staticEnemyShuXingPool) {
    // The skills shown are those of the first entry in the formation; further entries are not
    // looked at.
    const EnemyBuZhenVo& first = battle->buZhenVos.front();
    enemyVo = tables->staticEnemyShuXingPool->GetStaticDataVo(first.enemyHeroId);
    if (enemyVo)
      ShowViewBossSkill(first, *enemyVo);
    else
      Debug::LogError("ShuangMianBossPanel: no enemy attribute row " + std::to_string(first.enemyHeroId));
  }
  const StaticHeroVo* hero = staticBossBattleVo && tables->staticHeroPool
                                 ? tables->staticHeroPool->GetStaticDataVo(staticBossBattleVo->heroId)
                                 : nullptr;
  SetText(txtBossName, hero ? hero->name : "");
  ShowBossInScene();

  // Two counters are in play: canAttackTime is the attempts left, shown here and on the button's
  // mark, while todayAttackTimes is the fights made today and decides the box.
  SetText(txtChallengTime, std::to_string(model->canAttackTime) + "/" + std::to_string(kAttempts));
  ShowObject(ptChallenge, model->canAttackTime > 0);
  // The default stands for a box that is earned but not yet claimed. Being claimed is tested first
  // and wins over the count. Were kAttempts 3 with one fight made, the box would take "budong" and
  // the text would ask for 2 more.
  const char* animation = "dong";
  if (model->todayReward) {
    animation = "yilingqu";
  } else if (model->todayAttackTimes < kAttempts) {
    animation = "budong";
    SetText(txtLingQuBox, "挑战" + std::to_string(kAttempts - model->todayAttackTimes) + "次首领可领取");
  }
  // These two flags exclude each other, and the third state is what remains, so exactly one of the
  // three marks is shown. They must follow the same conditions as the animation chosen above.
  const bool claimed = model->todayReward;
  const bool notEarned = !claimed && model->todayAttackTimes < kAttempts;
  ShowObject(objYiLingQu, claimed);
  ShowObject(objWeiWanCheng, notEarned);
  ShowObject(objKeLingQu, !claimed && !notEarned);
  if (Engine::SkeletonAnimation* spine = spineAnim.Get()) spine->SetAnimation(0, animation, true);
}

// Fills the slots by skill index and collects the shown ones for centring. With skillIds {11, 0,
// 12}, slots 0 and 2 are shown, slot 1 is hidden, and the two visible icons are centred together.
void ShuangMianBossPanel::ShowViewBossSkill(const EnemyBuZhenVo& entry, const StaticEnemyShuXingVo& enemy) {
  VEYRUN_HOTFIX(&ShuangMianBossPanel::ShowViewBossSkill, this, entry, enemy);
  showedSkillVo.clear();
  showedSkillLevelVo.clear();
  showedSkillIcon.clear();
  for (size_t i = 0; i < enemy.skillIds.size(); ++i) {
    const int32_t id = enemy.skillIds[i];
    // The empty id has to be caught first: an enemy whose pugongSkillId or shenqiSkillId is 0
    // would otherwise match it and light an empty slot.
    if (id == 0) {
      ShowSkill(static_cast<int32_t>(i), nullptr);
      continue;
    }
    SkillLevelVo record;
    record.templateId = id;
    if (id == enemy.pugongSkillId) {
      record.level = 1;
      record.open = true;
    } else if (id == enemy.shenqiSkillId) {
      // A shenQiLv of 0 means the skill is not open. It is still listed, as a black icon, unlike
      // an id of 0, which hides the slot.
      record.level = entry.shenQiLv;
      record.open = entry.shenQiLv != 0;
    } else {
      record.level = entry.jiNengLv;
      record.open = true;
    }
    ShowSkill(static_cast<int32_t>(i), &record);
  }
  UITool::Widgets widgets;
  for (const auto& icon : showedSkillIcon)
    if (Ui::Texture* texture = icon.Get()) widgets.push_back(texture);
  UITool::SetWidgetCenter(skillContainer.Get(), widgets, true, 0);
}

// Keeps three lists in step: icon, level record and skill row are each added once per shown skill,
// so one index serves all three. A null record hides the slot and adds nothing.
void ShuangMianBossPanel::ShowSkill(int32_t index, const SkillLevelVo* record) {
  VEYRUN_HOTFIX(&ShuangMianBossPanel::ShowSkill, this, index, record);
  if (index < 0 || static_cast<size_t>(index) >= imgSkill.size()) {
    if (record)
      Debug::LogWarning("ShuangMianBossPanel: skill " + std::to_string(record->templateId) + " has no icon slot " +
                        std::to_string(index) + "; not shown");
    return;
  }
  Ui::Texture* icon = imgSkill[static_cast<size_t>(index)].Get();
  if (!icon) return;
  if (!record) {
    icon->gameObject()->SetActive(false);
    return;
  }
  // The slot may have been hidden by an earlier fill, for instance for the other face, so it has
  // to be switched on again.
  icon->gameObject()->SetActive(true);
  showedSkillIcon.emplace_back(icon);
  showedSkillLevelVo.push_back(*record);
  const StaticDataPool* tables = StaticDataPool::instance;
  // A skill that is not open carries level 0 here, so its row is looked up at level 1 to get an
  // icon.
  const StaticSkillVo* row = tables && tables->staticSkillPool
                                 ? tables->staticSkillPool->GetStaticDataVo(record->templateId,
                                                                            record->open ? record->level : 1)
                                 : nullptr;
  icon->color = record->open ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
  if (row) {
    const std::string path = kSkillIconFolder + row->icon;
    Engine::Ref<Ui::Texture> target(icon);
    // The texture arrives later, when the icon may be gone, hence the reference; a failed load
    // leaves the texture as it was.
    LoadForPanel(this, path, Assets::AssetKind::Texture, [target, path](const Assets::Asset* asset) {
      if (Ui::Texture* texture = target.Get(); texture && asset) texture->mainTexture = path;
    });
  } else {
    Debug::LogWarning("ShuangMianBossPanel: no skill row " + std::to_string(record->templateId) + "; blank icon");
  }
  // Added even when null. Skipping a missing row would shift later entries, and SkillClick would
  // then open the wrong skill.
  showedSkillVo.push_back(row);
}

// Finds the skill by its place among the shown icons, not by slot: with slot 1 hidden, a click on
// slot 2 matches index 1 in the lists.
void ShuangMianBossPanel::SkillClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShuangMianBossPanel::SkillClick, this, button);
  if (!button) return;
  for (size_t i = 0; i < showedSkillIcon.size(); ++i) {
    Ui::Texture* icon = showedSkillIcon[i].Get();
    if (!icon || icon->gameObject() != button) continue;
    const StaticSkillVo* skill = i < showedSkillVo.size() ? showedSkillVo[i] : nullptr;
    const StaticEnemyShuXingVo* enemy = enemyVo;
    // The position is read now and the rows copied into the callback, because the info panel opens
    // later, when the icon may have moved or been destroyed. Its height and depth are kept, while
    // x is set to 0.
    const Engine::Vector3 at = icon->transform()->position();
    if (UIManager* ui = UIManager::Instance())
      ui->CreateAsync(PANEL_ID::HeroSingleSkillInfoPanel, [skill, enemy, at](Engine::GameObject* go) {
        auto* panel = go ? go->GetComponent<HeroSingleSkillInfoPanel>() : nullptr;
        if (!panel) return;
        panel->CreateEnemy(skill, enemy);
        panel->transform()->SetPosition({0, at.y, at.z});
      });
    return;
  }
}

void ShuangMianBossPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShuangMianBossPanel::BtnClick, this, button);
  if (!button) return;
  UIManager* ui = UIManager::Instance();
  const ShuangMianBossModel* model = Model();
  if (!ui || !model) return;
  if (button == btnChallenge.Get()) {
    // The first reason that applies is the one told: an ended event comes before used up attempts.
    // The exact end moment already counts as ended.
    if (Now() >= model->endTime) {
      ui->CreateTipsPanel(kEnded);
    } else if (model->canAttackTime <= 0) {
      ui->CreateTipsPanel(kNoAttempts);
    } else if (!staticBattleEnemyVo) {
      Debug::LogError("ShuangMianBossPanel: no enemy row for the face of the day; no fight");
    } else {
      std::make_shared<BattleStartTool>()->Init(BattleTypeDefine::SHUANGMIANBOSS, staticBattleEnemyVo, nullptr, nullptr,
                                                false);
    }
  } else if (button == btnShowReward.Get()) {
    ui->CreateAsync(PANEL_ID::ShuangMianShowRewardPanel);
  } else if (button == btnRank.Get()) {
    ui->CreateAsync(PANEL_ID::RankingShuangMianBossPanel);
  } else if (button == btnInfo.Get()) {
    ui->CreateAsync(PANEL_ID::ShuangMianBossInfoPanel);
  } else if (button == btnShop.Get()) {
    ui->CreateAsync(PANEL_ID::SingleShopPanel, [](Engine::GameObject* go) {
      if (auto* shop = go ? go->GetComponent<SingleShopPanel>() : nullptr) shop->Init(kShopType);
    });
  } else if (button == btnBox.Get()) {
    if (model->todayReward) {
      ui->CreateTipsPanel(kClaimed);
    } else if (model->todayAttackTimes >= kAttempts) {
      // Nothing on the panel changes at the click. The box turns to claimed when a bus event
      // reruns ShowView and the model has todayReward set.
      if (GameMain* main = GameMain::instance.Get()) {
        ShuangMianBossPacket packet;
        packet.operate = ShuangMianBossPacket::GET_DAYLYREWARD;
        main->Send(packet);
      }
    } else {
      // The list is copied so that the callback owns it; a view refresh may replace the boss row
      // before the box panel opens. With no row the preview is empty.
      std::vector<DropVo> rewards = staticBossBattleVo ? staticBossBattleVo->dailyRewards : std::vector<DropVo>{};
      ui->CreateAsync(PANEL_ID::BoxInfoPanel, [rewards](Engine::GameObject* go) {
        if (auto* box = go ? go->GetComponent<BoxInfoPanel>() : nullptr)
          box->Create(rewards, "宝箱", "[FFF5B2]可以获得以下奖励[-]");
      });
    }
  }
}

void ShuangMianBossPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShuangMianBossPanel::OnDestroy, this);
  // Start may never have run, in which case there is nothing to remove. The callback is built from
  // the same object and method as in Start so that it matches the one registered; one left behind
  // would call into a destroyed panel.
  if (listening_) {
    EventCenter& bus = EventCenter::instance();
    for (int32_t code : {1130, 1129}) bus.RemoveListener(code, CallBackFunctionWithObject::Make(this, &P::ShowView));
    listening_ = false;
  }
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::ShuangMianBossScene);
  BasePanel::OnDestroy();
}

}  // namespace Veyrun
