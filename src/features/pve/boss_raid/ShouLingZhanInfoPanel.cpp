/*
 * Shows one raid boss with its hit points, skills and participants, and starts an attack or a
 * sweep on it. Create stores the boss, sets checkFree and draws; ShowView can redraw from the same
 * shared boss object. A sweep is answered by two events, taken in either order: the boss list
 * opens the result screen, and a success notice brings the drop text. sweepPending_ runs the wait
 * for the list, while blSaoDang keeps the button locked. The row class at the end draws one
 * participant, or an empty row when given no data.
 */
#include "features/pve/boss_raid/ShouLingZhanInfoPanel.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/pve/boss_raid/BossRaidProtocol.h"
#include "features/pve/boss_raid/ShouLingZhanBattleResultPanel.h"
#include "features/pve/boss_raid/ShouLingZhanPanel.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/list/ListFit.h"
#include "ui/common/widgets/SelfCheckBox.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = ShouLingZhanInfoPanel;
using B = ShouLingZhanInfoBar;
using namespace BossRaidSteps;

Prefab::Node ButtonNode(const char* name, const char* text, float x, float y) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(140, 60).Depth(3))
                       .Add(BoxCollider({140, 60, 0}))
                       .Add(Button())
                       .Children({
                           Node("Label").Add(Label(text).Depth(4)),
                       }));
}

// Whether a 1146 says the boss is gone for the player: no list, or no hit points left and
// another player dealt the killing blow.
bool BossGone(const Payload& payload, const ShouLingBossVo& boss) {
  const Json* json = payload.AsJson();
  if (!json) return false;
  const auto list = json->find("bossList");
  // A reply without a bossList key is different from an empty list and falls through to the
  // hit-point test.
  if (list != json->end() && list->is_array() && list->empty()) return true;
  // With 0 hit points and the player's own id as defeatRoleId this is false, so a sweep that kills
  // the boss still reaches the result screen.
  return boss.nowHp == 0 && boss.defeatRoleId != MyRoleId();
}

}  // namespace

Prefab::Node ShouLingZhanInfoPanel::Describe() {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::Describe);
  using namespace Prefab;
  Node skills = Node("skillContainer").At(0, 150).Add(Widget().Size(500, 90), &P::skillContainer);
  std::vector<Node> slots;
  for (int i = 0; i < kSkillSlots; ++i) {
    const std::string name = "imgSkill" + std::to_string(i);
    slots.push_back(Node(name)
                        .At(static_cast<float>(i) * 100.0f, 0)
                        .Add(Texture().Size(90, 90).Depth(3))
                        .Add(BoxCollider({90, 90, 0}))
                        .Add(Button()));
    // The order of these bindings makes imgSkill[i] the icon for slot i, which ShowSkill relies
    // on.
    skills.BindAt(name, &P::imgSkill);
  }
  skills.Children(std::move(slots));
  return Node("ShouLingZhanInfoPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShouLingZhanInfoPanel";
        panel.intPanelId = PANEL_ID::ShouLingZhanInfoPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose")
              .At(300, 600)
              .Add(Widget().Size(80, 80))
              .Add(BoxCollider({80, 80, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("imgIcon").At(0, 450).Add(Texture().Size(300, 240).Depth(2), &P::imgIcon),
          Node("imgWeiJie").At(-250, 540).Add(Sprite().Size(50, 50).Depth(3), &P::imgWeiJie),
          Node("txtWeiJieLevel").At(-250, 540).Add(Label().Size(40, 30).Depth(4), &P::txtWeiJieLevel),
          Node("txtZhanLi").At(200, 540).Add(Label().Size(160, 30).Depth(4), &P::txtZhanLi),
          Node("txtCountDown").At(200, 500).Add(Label().Size(160, 30).Depth(4), &P::txtCountDown),
          Node("imgHP").At(0, 300).Add(Sprite().Size(400, 24).Depth(3), &P::imgHP),
          Node("txtHP").At(0, 300).Add(Label().Size(400, 24).Depth(4), &P::txtHP),
          Node("objHPLow").At(230, 300).Add(Sprite().Size(30, 30).Depth(4)).Bind(&P::objHPLow),
          Node("objWin").At(200, 420).Add(Sprite().Size(100, 60).Depth(4)).Bind(&P::objWin),
          Node("objFail").At(200, 420).Add(Sprite().Size(100, 60).Depth(4)).Bind(&P::objFail),
          Node("txtBuff").At(0, 240).Add(Label().Size(600, 60).Depth(4), &P::txtBuff),
          std::move(skills),
          Node("topPoint").At(0, 90).Bind(&P::topPoint),
          Node("bottomPoint").At(0, -410).Bind(&P::bottomPoint),
          EndlessListNode("scrollView", 700, 500),
          Node("txtCanZhan").At(-250, -440).Add(Label().Size(120, 30).Depth(4), &P::txtCanZhan),
          Node("txtChallengeTime").At(0, -440).Add(Label().Size(120, 30).Depth(4), &P::txtChallengeTime),
          ButtonNode("btnAddChallenge", "+", 120, -440).Bind(&P::btnAddChallenge),
          Node("checkFree")
              .At(-250, -520)
              .Add(Sprite().Size(40, 40).Depth(3))
              .Add(BoxCollider({40, 40, 0}))
              .Add(Script<SelfCheckBox>(), &P::checkFree)
              .Children({
                  Node("select").Add(Sprite().Size(40, 40).Depth(4)).Bind(&SelfCheckBox::select),
                  Node("noSelect").Add(Sprite().Size(40, 40).Depth(4)).Bind(&SelfCheckBox::noSelect),
              }),
          ButtonNode("btnChallenge", "挑战", 200, -540).Bind(&P::btnChallenge),
          ButtonNode("btnSaoDang", "扫荡", 200, -540).Bind(&P::btnSaoDang),
          ButtonNode("btnChat", "聊天", -40, -540).Bind(&P::btnChat),
          ButtonNode("btnRule", "规则", -280, 600).Bind(&P::btnRule),
      });
}

void ShouLingZhanInfoPanel::Start() {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::Start, this);
  BasePanel::Start();
  // The list takes its span from the two anchors, laid out at y 90 and -410, so 500 high.
  ListFit::BetweenAnchors(scrollView.Get(), topPoint.Get(), bottomPoint.Get());
  Engine::Ref<P> self(this);
  for (const auto& icon : imgSkill)
    if (Ui::Texture* texture = icon.Get())
      BindClick(texture->gameObject(), [self](Engine::GameObject* clicked) {
        if (P* panel = self.Get()) panel->SkillClick(clicked);
      });
  for (Engine::GameObject* button :
       {btnChallenge.Get(), btnSaoDang.Get(), btnAddChallenge.Get(), btnChat.Get(), btnRule.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  Listen(true);
}

// Switches the listeners that last as long as the screen. During a sweep the boss list event
// reaches both OnBossRaid and OnBossRaidSaoDang; the first acts only while BuZhenPanel is open.
void ShouLingZhanInfoPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  static constexpr EventSubscription<P> kRows[] = {
      {GameEventTypeDefine::BattleOnResult, &P::BattleOnResult},
      {BossRaid::kBossList, &P::OnBossRaid},
      {BossRaid::kMeData, &P::OnMeData},
  };
  SubscribeAll(this, kRows, on);
}

// Adds or removes the listeners for one sweep. The answer handlers remove their own entries
// directly and leave sweepListening_ true, so the call in OnDestroy still takes off whatever
// remains. ReleaseSweep, by contrast, clears all three and the flag, which lets the next sweep
// subscribe again.
void ShouLingZhanInfoPanel::ListenSweep(bool on) {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::ListenSweep, this, on);
  if (on == sweepListening_) return;
  sweepListening_ = on;
  static constexpr EventSubscription<P> kRows[] = {
      {BossRaid::kBossList, &P::OnBossRaidSaoDang},
      {BossRaid::kSuccess, &P::SuccessTipSaoDang},
      {GameEventTypeDefine::NetConnectError, &P::OnSweepLost},
  };
  SubscribeAll(this, kRows, on);
}

void ShouLingZhanInfoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::OnDestroy, this);
  Listen(false);
  ListenSweep(false);
  BasePanel::OnDestroy();
}

void ShouLingZhanInfoPanel::Update() {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::Update, this);
  const ShouLingZhanModel* model = RaidModel();
  // The boss leaves at startTime plus bossDuration: a start of 1000 and a duration of 600 count
  // down to 1600.
  if (bossVo && model) SetText(txtCountDown, AITool::GetCountDownString5(bossVo->startTime + model->bossDuration));
  // Real time is used so that a paused or slowed game clock does not stretch the wait.
  if (sweepPending_ && Engine::Time::realtimeSinceStartup() - sweepSentAt_ >= kSweepWaitSeconds)
    ReleaseSweep("no answer within 10 s");
}

// Entry point after the screen is made. CheckHP runs here and not in ShowView, so a redraw does
// not overwrite the player's own tick in the box.
void ShouLingZhanInfoPanel::Create(std::shared_ptr<ShouLingBossVo> boss) {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::Create, this, boss);
  bossVo = std::move(boss);
  if (!bossVo) {
    Debug::LogError("ShouLingZhanInfoPanel: opened without a boss; nothing to show");
    return;
  }
  CheckHP();
  ShowView();
}

void ShouLingZhanInfoPanel::CheckHP() {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::CheckHP, this);
  SelfCheckBox* box = checkFree.Get();
  if (!box || !bossVo) return;
  const bool low = HpShare(*bossVo) <= 0.01f;
  box->SetSelected(low);
  box->SetEnable(!low);
  if (auto* collider = box->gameObject()->GetComponent<Engine::BoxCollider>()) collider->enabled = !low;
}

void ShouLingZhanInfoPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::ShowView, this, unused);
  if (!bossVo) return;
  ShouLingBossVo& boss = *bossVo;
  const ShouLingZhanModel* model = RaidModel();
  // With rankReward set the fight counts as over, and the hit points decide: 0 shows objWin, 1 or
  // more shows objFail.
  ShowObject(objWin, boss.rankReward && boss.nowHp < 1);
  ShowObject(objFail, boss.rankReward && boss.nowHp >= 1);
  ShowObject(btnChallenge, !boss.rankReward);
  ShowHp(boss, txtHP, imgHP, objHPLow);
  const BossLook look = LookUp(boss);
  if (!look.missing.empty())
    Debug::LogError("ShouLingZhanInfoPanel: boss " + std::to_string(boss.index) + " has no " + look.missing +
                    "; shown without it");
  SetText(txtBuff, look.raid ? look.raid->desc : "");
  if (EndlessScrollView* list = scrollView.Get()) {
    const Ui::Panel* clip = list->panel.Get();
    // Taken before Remove empties the list and put back after the refill, so a redraw keeps the
    // player's scroll position.
    const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
    list->Remove();
    // Larger damage first; the exchange sort keeps equal damage in the order it came.
    auto& roles = boss.challengeRoleVo;
    // Sorts the boss's own vector in place. Damages 50, 80, 80 become 80, 80, 50 with the first 80
    // still ahead of the second. A null entry stops the exchange, so entries do not move across
    // it. The row's rank is its place in this order.
    for (size_t i = 1; i < roles.size(); ++i)
      for (size_t j = i; j > 0 && roles[j] && roles[j - 1] && roles[j]->damage > roles[j - 1]->damage; --j)
        std::swap(roles[j], roles[j - 1]);
    int32_t rows = 0;
    for (const auto& role : roles) {
      if (!role) continue;
      list->AddChild(B::kPrefabPath, Payload::Of(B::Data{bossVo, role}));
      ++rows;
    }
    // Empty payloads give empty rows up to kLeastRows: with 3 participants and a least of 5, two
    // are added.
    for (; rows < kLeastRows; ++rows) list->AddChild(B::kPrefabPath, Payload());
    list->MoveToOffset(offset);
  }
  SetText(txtCanZhan, std::to_string(boss.challengeRoleVo.size()) + "/20");
  OnMeData();
  const StaticHeroVo* hero = look.raid ? HeroRow(look.raid->heroId) : nullptr;
  LoadPicture(this, imgIcon, "BossRaid/" + (hero ? hero->icon : std::string()));
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticBattleEnemyPool* teams = tables ? tables->staticBattleBossRaidPool.get() : nullptr;
  // Null when the row or its table is missing, which BtnClick takes as no fight possible. enemyVo
  // is cleared beside it so that SkillClick cannot use the row of an earlier boss.
  staticBattleEnemyVo = look.enemy && teams ? teams->Hold(look.enemy) : nullptr;
  enemyVo = nullptr;
  if (look.enemy) {
    SetText(txtZhanLi, std::to_string(look.enemy->zhanli));
    // The first formation entry stands for the boss, giving its attribute row and skill levels.
    // The row must hold at least one entry.
    const EnemyBuZhenVo& first = look.enemy->buZhenVos.front();
    enemyVo = tables && tables->staticEnemyShuXingPool
                  ? tables->staticEnemyShuXingPool->GetStaticDataVo(first.enemyHeroId)
                  : nullptr;
    if (look.rank) {
      SetText(txtWeiJieLevel, std::to_string(look.rank->sLevel));
      if (Ui::Sprite* s = imgWeiJie.Get()) s->spriteName = AITool::GetWeiJieIcon(look.rank->lLevel);
    }
    if (enemyVo)
      ShowViewBossSkill(first, *enemyVo);
    else
      Debug::LogError("ShouLingZhanInfoPanel: no enemy attribute row " + std::to_string(first.enemyHeroId));
  }
  // Decides the final state of both attack buttons, which share one place on the screen, so at
  // most one shows. With rankReward unset, a nowbossDamage of 0 shows the challenge button and
  // 5000 shows the sweep button; with it set, neither shows.
  const bool attackShown = !boss.rankReward;
  const bool swept = model && model->nowbossDamage >= 1;
  ShowObject(btnSaoDang, attackShown && swept);
  ShowObject(btnChallenge, attackShown && !swept);
}

// Fills the skill icons from the attribute row's ids, the position in skillIds being the icon
// slot. For ids 101, 0, 103 slots 0 and 2 are shown, slot 1 is hidden, and the showed lists hold
// two entries. Levels come from the formation entry.
void ShouLingZhanInfoPanel::ShowViewBossSkill(const EnemyBuZhenVo& entry, const StaticEnemyShuXingVo& attributes) {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::ShowViewBossSkill, this, entry, attributes);
  showedSkillVo.clear();
  showedSkillLevelVo.clear();
  showedSkillIcon.clear();
  for (size_t i = 0; i < imgSkill.size(); ++i)
    if (Ui::Texture* icon = imgSkill[i].Get()) icon->gameObject()->SetActive(false);
  for (size_t i = 0; i < attributes.skillIds.size(); ++i) {
    const int32_t id = attributes.skillIds[i];
    if (id == 0) {
      ShowSkill(static_cast<int32_t>(i), nullptr);
      continue;
    }
    SkillLevelVo skill;
    skill.templateId = id;
    // The pugong skill is open at level 1. The shenqi skill takes shenQiLv and is closed when that
    // is 0; each other skill is open at jiNengLv.
    if (id == attributes.pugongSkillId) {
      skill.level = 1;
      skill.open = true;
    } else if (id == attributes.shenqiSkillId) {
      skill.level = entry.shenQiLv;
      skill.open = entry.shenQiLv != 0;
    } else {
      skill.level = entry.jiNengLv;
      skill.open = true;
    }
    ShowSkill(static_cast<int32_t>(i), &skill);
  }
  // Hidden slots stay out of the list, so a gap in the ids leaves none between the icons.
  UITool::Widgets widgets;
  for (const auto& icon : showedSkillIcon)
    if (Ui::Texture* texture = icon.Get()) widgets.push_back(texture);
  UITool::SetWidgetCenter(skillContainer.Get(), widgets, true, 16);
}

// Shows or hides one slot and records it for SkillClick. A null skill hides the slot; a slot
// beyond imgSkill shows nothing and logs only when there was a skill to lose.
void ShouLingZhanInfoPanel::ShowSkill(int32_t slot, const SkillLevelVo* skill) {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::ShowSkill, this, slot, skill);
  if (slot < 0 || static_cast<size_t>(slot) >= imgSkill.size()) {
    if (skill)
      Debug::LogWarning("ShouLingZhanInfoPanel: skill " + std::to_string(skill->templateId) + " has no icon slot " +
                        std::to_string(slot) + "; not shown");
    return;
  }
  Ui::Texture* icon = imgSkill[static_cast<size_t>(slot)].Get();
  if (!icon) return;
  if (!skill) {
    icon->gameObject()->SetActive(false);
    return;
  }
  icon->gameObject()->SetActive(true);
  showedSkillIcon.emplace_back(icon);
  showedSkillLevelVo.push_back(*skill);
  const StaticDataPool* tables = StaticDataPool::instance;
  // A closed skill is looked up at level 1 to get its picture: with shenQiLv 0 the lookup asks for
  // level 1 instead of 0, and the icon is drawn black.
  const StaticSkillVo* row = tables && tables->staticSkillPool ? tables->staticSkillPool->GetStaticDataVo(
                                                                     skill->templateId, skill->open ? skill->level : 1)
                                                               : nullptr;
  icon->color = skill->open ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
  if (row)
    icon->mainTexture = ResourcePathStartDefine::GetSkillIcon(row->icon);
  else
    Debug::LogWarning("ShouLingZhanInfoPanel: no skill row " + std::to_string(skill->templateId) + "; blank icon");
  // Pushed even when null, because SkillClick uses one index for this list and showedSkillIcon.
  showedSkillVo.push_back(row);
}

void ShouLingZhanInfoPanel::SkillClick(Engine::GameObject* icon) {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::SkillClick, this, icon);
  if (!icon) return;
  for (size_t i = 0; i < showedSkillIcon.size(); ++i) {
    Ui::Texture* shown = showedSkillIcon[i].Get();
    if (!shown || shown->gameObject() != icon) continue;
    const StaticSkillVo* skill = i < showedSkillVo.size() ? showedSkillVo[i] : nullptr;
    // Copied to a local because the callback runs after the other screen is made and should not
    // depend on this one still existing.
    const StaticEnemyShuXingVo* enemy = enemyVo;
    if (UIManager* ui = UIManager::Instance())
      ui->CreateAsync(PANEL_ID::HeroSingleSkillInfoPanel, [skill, enemy](Engine::GameObject* go) {
        if (auto* panel = go ? go->GetComponent<HeroSingleSkillInfoPanel>() : nullptr) panel->CreateEnemy(skill, enemy);
      });
    return;
  }
}

void ShouLingZhanInfoPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::BtnClick, this, button);
  if (!button || !bossVo) return;
  ShouLingZhanModel* model = RaidModel();
  UIManager* ui = UIManager::Instance();
  if (!model || !ui) return;
  if (button == btnChallenge.Get()) {
    if (bossVo->nowHp == 0) {
      Tip(kDefeated);
    } else if (model->challengeNum < 1) {
      Tip(kNoAttacks);
    } else if (bossVo->startTime + model->bossDuration < Now()) {
      // The end second itself still counts: with an end of 1600, an attack at 1600 goes on and one
      // at 1601 is refused.
      Tip(kRetreated);
    } else if (!staticBattleEnemyVo) {
      Debug::LogError("ShouLingZhanInfoPanel: boss " + std::to_string(bossVo->index) + " has no enemy team; no fight");
    } else {
      // Stored in the model before Init, which is given neither the boss nor the choice of a free
      // attack.
      model->nowChallengeVo = bossVo;
      const SelfCheckBox* box = checkFree.Get();
      model->freeChallenge = box && box->Selected();
      std::make_shared<BattleStartTool>()->Init(BattleTypeDefine::BOSSRAID, staticBattleEnemyVo, nullptr, nullptr,
                                                false);
    }
  } else if (button == btnAddChallenge.Get()) {
    if (model->challengeNum != 0)
      Tip(kAttacksLeft);
    else
      ui->CreateAsync(PANEL_ID::ShouLingZhanZhanDouBuyPanel);
  } else if (button == btnChat.Get()) {
    ui->CreateAsync(PANEL_ID::ChatPanel);
  } else if (button == btnRule.Get()) {
    ui->CreateAsync(PANEL_ID::ShouLingZhanRulePanel);
  } else if (button == btnSaoDang.Get()) {
    // The attack count is the one condition checked here; a boss gone in the meantime shows up in
    // the answer, where BossGone catches it.
    if (model->challengeNum < 1) {
      Tip(kNoAttacks);
      return;
    }
    if (blSaoDang) return;
    if (!BossRaid::Send(BossRaid::Sweep, 0, bossVo->index)) return;
    // blSaoDang locks the button and stays set after a good answer; sweepPending_ ends with the
    // first boss list and stops the timeout.
    blSaoDang = true;
    sweepPending_ = true;
    sweepSentAt_ = Engine::Time::realtimeSinceStartup();
    ListenSweep(true);
  }
}

// Gives the button back after a refusal, a lost connection or a timeout. Nothing happens once the
// sweep's boss list has come, because sweepPending_ is false by then.
void ShouLingZhanInfoPanel::ReleaseSweep(const char* why) {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::ReleaseSweep, this, why);
  if (!sweepPending_) return;
  Debug::LogWarning(std::string("ShouLingZhanInfoPanel: the sweep button works again: ") + why);
  sweepPending_ = false;
  blSaoDang = false;
  ListenSweep(false);
}

void ShouLingZhanInfoPanel::OnSweepLost(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::OnSweepLost, this, unused);
  ReleaseSweep("the connection was lost");
}

void ShouLingZhanInfoPanel::BattleOnResult(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::BattleOnResult, this, unused);
  ClosePanel(this);
}

void ShouLingZhanInfoPanel::OnMeData(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::OnMeData, this, unused);
  if (const ShouLingZhanModel* model = RaidModel())
    SetText(txtChallengeTime, std::to_string(model->challengeNum) + "/10");
}

// If another player finishes the boss while BuZhenPanel is open, that panel is closed before a
// fight can start from it.
void ShouLingZhanInfoPanel::OnBossRaid(const Payload& payload) {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::OnBossRaid, this, payload);
  UIManager* ui = UIManager::Instance();
  if (!ui || !bossVo || !ui->HadOpenPanel(PANEL_ID::BuZhenPanel)) return;
  if (BossGone(payload, *bossVo)) CloseBuZhenPanel();
}

// Closes BuZhenPanel and this screen, then empties the model's list before the raid screen asks
// for a new one, so the dead boss is not kept among the bosses.
void ShouLingZhanInfoPanel::CloseBuZhenPanel() {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::CloseBuZhenPanel, this);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->DestroyInt(PANEL_ID::BuZhenPanel);
  Tip(kDefeated);
  ClosePanel(this);
  if (ShouLingZhanModel* model = RaidModel()) model->ClearBossList();
  if (auto* raid = ui->GetPanelComponentById<ShouLingZhanPanel>(PANEL_ID::ShouLingZhanPanel)) raid->GetNewList(1);
}

void ShouLingZhanInfoPanel::OnBossRaidSaoDang(const Payload& payload) {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::OnBossRaidSaoDang, this, payload);
  // The success listener stays, because the notice with the drops may still be on its way. The
  // other two have done their work, and clearing sweepPending_ stops the timeout in Update.
  EventCenter::instance().RemoveListener(BossRaid::kBossList,
                                         CallBackFunctionWithObject::Make(this, &P::OnBossRaidSaoDang));
  EventCenter::instance().RemoveListener(GameEventTypeDefine::NetConnectError,
                                         CallBackFunctionWithObject::Make(this, &P::OnSweepLost));
  sweepPending_ = false;
  if (!bossVo) return;
  if (BossGone(payload, *bossVo)) {
    Tip(kDefeated);
    ClosePanel(this);
    return;
  }
  // The callback keeps the boss alive through its own shared pointer and closes this screen only
  // after the result screen has been given it.
  auto boss = bossVo;
  Engine::Ref<P> self(this);
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(PANEL_ID::ShouLingZhanBattleResultPanel, [boss, self](Engine::GameObject* go) {
      if (auto* result = go ? go->GetComponent<ShouLingZhanBattleResultPanel>() : nullptr) result->InitSaoDang(boss);
      if (P* panel = self.Get()) ClosePanel(panel);
    });
}

// Handles notices for the sweep. The event also carries answers to other requests and other raid
// operations, so requestId and then param1 are checked before the drops are taken.
void ShouLingZhanInfoPanel::SuccessTipSaoDang(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanInfoPanel::SuccessTipSaoDang, this, unused);
  DataPool* pool = DataPool::instance;
  if (!pool || !pool->tipData) return;
  const ResponseSuccessData& tip = *pool->tipData;
  if (tip.requestId != BossRaid::kRequest) return;
  if (tip.successType != 1) {
    // A refusal of the sweep: nothing else will come for it.
    if (sweepPending_) ReleaseSweep("the sweep was refused");
    return;
  }
  if (tip.param1 != BossRaid::Sweep) return;
  // Stored first, so a result screen that is already open can be redrawn with ShowUI; otherwise
  // InitSaoDang runs later with the text in place.
  if (BattleVideoModel* video = ModelOf(&ModelSet::battleVideoModel)) video->A_dropData = tip.param2;
  EventCenter::instance().RemoveListener(BossRaid::kSuccess,
                                         CallBackFunctionWithObject::Make(this, &P::SuccessTipSaoDang));
  if (UIManager* ui = UIManager::Instance())
    if (auto* result =
            ui->GetPanelComponentById<ShouLingZhanBattleResultPanel>(PANEL_ID::ShouLingZhanBattleResultPanel))
      result->ShowUI();
}

// ---- One participant.

Prefab::Node ShouLingZhanInfoBar::Describe() {
  VEYRUN_HOTFIX(&ShouLingZhanInfoBar::Describe);
  using namespace Prefab;
  return Node("ShouLingZhanInfoBar")
      .Add(Widget().Size(700, 100), &EndlessScrollBar::widget)
      .Add(BoxCollider({700, 100, 0}))
      .Add(Script<B>())
      .Children({
          Node("objEmpty").Add(Sprite().Size(700, 100).Depth(2)).Bind(&B::objEmpty),
          Node("objActive")
              .Bind(&B::objActive)
              .Children({
                  Node("txtRank").At(-310, 0).Add(Label().Size(50, 30).Depth(4), &B::txtRank),
                  Node("imgIcon").At(-240, 0).Add(Texture().Size(80, 80).Depth(3), &B::imgIcon),
                  Node("imgWeiJie").At(-160, 0).Add(Sprite().Size(40, 40).Depth(3), &B::imgWeiJie),
                  Node("txtWeiJieLevel").At(-160, 0).Add(Label().Size(40, 30).Depth(4), &B::txtWeiJieLevel),
                  Node("txtWeiJie").At(-80, 0).Add(Label().Size(100, 30).Depth(4), &B::txtWeiJie),
                  Node("txtName").At(40, 20).Add(Label().Size(140, 30).Depth(4), &B::txtName),
                  Node("objMe").At(120, 20).Add(Sprite().Size(30, 30).Depth(4)).Bind(&B::objMe),
                  Node("txtChallengeTime").At(40, -20).Add(Label().Size(80, 30).Depth(4), &B::txtChallengeTime),
                  Node("txtDamage").At(220, 0).Add(Label().Size(160, 30).Depth(4), &B::txtDamage),
                  Node("objDefeat").At(320, 0).Add(Sprite().Size(40, 40).Depth(4)).Bind(&B::objDefeat),
              }),
      });
}

// Both pointers are set on each call, so an empty payload clears what an earlier row left and
// draws the empty state.
void ShouLingZhanInfoBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ShouLingZhanInfoBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* filled = data.As<Data>();
  bossVo = filled ? filled->boss : nullptr;
  roleVo = filled ? filled->role : nullptr;
  ShowView();
}

void ShouLingZhanInfoBar::ShowView() {
  VEYRUN_HOTFIX(&ShouLingZhanInfoBar::ShowView, this);
  const bool filled = bossVo && roleVo;
  ShowObject(objEmpty, !filled);
  ShowObject(objActive, filled);
  if (!filled) return;
  const ShouLingChallengeRoleVo& role = *roleVo;
  ShowObject(objMe, role.roleId == MyRoleId());
  const StaticHeroVo* hero = HeroRow(role.templateId);
  if (Ui::Texture* icon = imgIcon.Get())
    icon->mainTexture = ResourcePathStartDefine::GetHeroIcon(hero ? hero->icon : "");
  const StaticDataPool* tables = StaticDataPool::instance;
  ShowRank(
      tables && tables->staticZhuJueWeiJiePool ? tables->staticZhuJueWeiJiePool->GetStaticDataVo(role.level) : nullptr,
      imgWeiJie, txtWeiJieLevel, txtWeiJie);
  UITool::SetPlayerText(txtName.Get(), role.roleName);
  SetText(txtChallengeTime, std::to_string(role.challengeNum));
  // The place in the list serves as the rank, index 0 showing 1; this holds because the panel
  // sorts by damage before adding rows.
  SetText(txtRank, std::to_string(index + 1));
  SetText(txtDamage, std::to_string(role.damage));
  // The first test keeps a boss nobody has killed from matching a participant whose id is empty.
  ShowObject(objDefeat, !bossVo->defeatRoleId.empty() && bossVo->defeatRoleId == role.roleId);
}

}  // namespace Veyrun
