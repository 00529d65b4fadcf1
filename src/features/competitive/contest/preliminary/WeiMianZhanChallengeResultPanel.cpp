/*
 * Shows the state of a three-team fight after each battle and leads on to what follows. Create
 * picks the fight record and ShowView stores the finished battle in it; then either the running
 * score is shown or, after the last battle, the server is polled until a winner is known. Closing
 * the panel is what moves things forward: OnDestroy starts the next battle's replay, or the next
 * match of a series, or ends the series. The row class fills one team from the played battle if
 * there is one, else from its replay record. lianXuNum in WeiMianZhanModel carries the series from
 * panel to panel.
 */
#include "features/competitive/contest/preliminary/WeiMianZhanChallengeResultPanel.h"

#include <cmath>
#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/arena/ArenaParts.h"
#include "features/competitive/contest/WeiMianZhanCommonTeamBar.h"
#include "features/competitive/contest/preliminary/WeiMianZhanChallengePanel.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanBattleModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun {
namespace {

using P = WeiMianZhanChallengeResultPanel;
using R = WeiMianZhanChallengeResultBar;
using ArenaParts::SetText;

// Subscribed only once the last battle is over, since only the wait for the result depends on the
// link.
constexpr EventSubscription<P> kEvents[] = {
    {GameEventTypeDefine::NetConnectError, &P::OnNetDrop},
};

// Engine time in seconds, used for the countdown and the polling gaps. It is not the server time
// that WeiMianZhanChallengePanel::Closing works with.
float Now() { return Engine::Time::time(); }
WeiMianZhanModel* Model() { return ModelOf(&ModelSet::weiMianZhanModel); }

// Two separate frame callbacks, one waiting for the result and one counting down. Hook uses these
// builders for adding and for removing, so both name the same method.
FrameAction CheckHook(P* panel) { return FrameAction::Make(panel, &P::OnFrameCheckBattleEnd); }
FrameAction AutoHook(P* panel) { return FrameAction::Make(panel, &P::OnFrameAutoChallenge); }

// The replay record of battle 1, 2 or 3. Null for any other number, without a fight, or when the
// fight has no such battle; LastBattle relies on that null to find the end.
std::shared_ptr<BattleVideoModel> BattleOf(const WeiMianZhanBattleModel* fight, int32_t number) {
  if (!fight) return nullptr;
  return number == 1 ? fight->battle1 : number == 2 ? fight->battle2 : number == 3 ? fight->battle3 : nullptr;
}

// The played state of a battle, as opposed to its replay record. Null means that there is no
// outcome to show yet, and both the rows and the score read it that way.
std::shared_ptr<BattleModel> CopyOf(const WeiMianZhanBattleModel* fight, int32_t number) {
  if (!fight) return nullptr;
  return number == 1   ? fight->battleModel1
         : number == 2 ? fight->battleModel2
         : number == 3 ? fight->battleModel3
                       : nullptr;
}

// Carries over template id and level only, which is all that the source type is read for here.
std::vector<std::shared_ptr<SkillMainLevelVo>> MainSkills(const std::vector<SkillLevelVo>& skills) {
  std::vector<std::shared_ptr<SkillMainLevelVo>> out;
  for (const SkillLevelVo& skill : skills) {
    auto main = std::make_shared<SkillMainLevelVo>();
    main->templateId = skill.templateId;
    main->level = skill.level;
    out.push_back(std::move(main));
  }
  return out;
}

// Makes a new object for each skill, so the team bar does not share them with the battle or the
// replay record.
std::vector<std::shared_ptr<SkillMainLevelVo>> MainSkills(const std::vector<SkillMainLevelVo>& skills) {
  std::vector<std::shared_ptr<SkillMainLevelVo>> out;
  for (const SkillMainLevelVo& skill : skills) out.push_back(std::make_shared<SkillMainLevelVo>(skill));
  return out;
}

// The four marks start hidden and sit in two pairs, each pair at one spot. ShowView must therefore
// never show both marks of a pair.
Prefab::Node Mark(const char* name, float x, Engine::Ref<Engine::GameObject> R::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, 60).Inactive().Add(Sprite().Size(60, 30).Depth(5)).Bind(field));
}

// The row's script is added to the node that the row's own Describe built, and the panel's field
// points to that script.
Prefab::Node RowNode(const char* name, float x, float y, Engine::Ref<R> P::*field) {
  return std::move(R::Describe(name).At(x, y).Add(Prefab::Script<R>(), field));
}

// Starts hidden. The children are placed relative to the group, so their own offsets are small.
Prefab::Node Group(const char* name, float y, Engine::Ref<Engine::GameObject> P::*field,
                   std::vector<Prefab::Node> kids) {
  using namespace Prefab;
  return std::move(Node(name).At(0, y).Inactive().Bind(field).Children(std::move(kids)));
}

Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> P::*field, int width = 200) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30).Depth(3), field));
}

Prefab::Node Flag(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Inactive().Add(Sprite().Size(120, 60).Depth(4)).Bind(field));
}

}  // namespace

// ---- one team row ----

Prefab::Node WeiMianZhanChallengeResultBar::Describe(const std::string& name) {
  // Binds to the row's fields, not the panel's, so the same description serves all six rows.
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultBar::Describe, name);
  using namespace Prefab;
  return std::move(Node(name).Children({
      WeiMianZhanCommonTeamBar::Describe("teamBar").Add(Script<WeiMianZhanCommonTeamBar>(), &R::teamBar),
      Mark("objWin", 250, &R::objWin),
      Mark("objLose", 250, &R::objLose),
      Mark("objJiJiangDengChang", 180, &R::objJiJiangDengChang),
      Mark("objWeiDengChang", 180, &R::objWeiDengChang),
  }));
}

// Completes a hero's skill list with the hero table's two passive ids and its skillIdShenQi, so
// that they appear even if the battle data left them out.
void WeiMianZhanChallengeResultBar::AddAllSkill(std::vector<SkillLevelVo>& skills, int32_t heroTemplateId) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultBar::AddAllSkill, skills, heroTemplateId);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroVo* hero =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(heroTemplateId) : nullptr;
  if (!hero) return;
  for (int32_t id : {hero->skillIdBeiDong1, hero->skillIdBeiDong2, hero->skillIdShenQi}) {
    // 0 stands for no skill in that slot.
    if (id == 0) continue;
    bool present = false;
    // Searches the growing list, so an id named twice in the hero row is added once. With skills
    // {101} and ids 101, 0 and 205, only 205 is added, at level 1.
    for (const SkillLevelVo& skill : skills) present = present || skill.templateId == id;
    if (present) continue;
    SkillLevelVo added;
    added.templateId = id;
    added.level = 1;
    skills.push_back(added);
  }
}

void WeiMianZhanChallengeResultBar::Create(std::shared_ptr<BattleModel> battle, std::shared_ptr<BattleVideoModel> video,
                                           int32_t side, int32_t id, int32_t now) {
  // id is the number of this row's battle and now the battle just finished; ShowView compares
  // them, so all five fields are set before it runs.
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultBar::Create, this, battle, video, side, id, now);
  battleModel = std::move(battle);
  battleVideoModel = std::move(video);
  camp = side;
  teamId = id;
  nowId = now;
  ShowView();
}

void WeiMianZhanChallengeResultBar::ShowView() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultBar::ShowView, this);
  WeiMianZhanCommonTeamBar* bar = teamBar.Get();
  // A played battle wins over the replay record, because only it knows the outcome and who is
  // still standing.
  if (battleModel) {
    const BattleModel& played = *battleModel;
    const std::vector<HeroBattleDataVo>& fighters = camp == 1 ? played.heroesCamp1 : played.heroesCamp2;
    // The row can be filled more than once; without the clear the team would double.
    heroes_.clear();
    for (const HeroBattleDataVo& fighter : fighters) {
      auto hero = std::make_shared<HeroVo>();
      hero->templateId = fighter.templateId;
      hero->xing = fighter.starLv;
      hero->level = fighter.level;
      hero->zhanli = fighter.zhanLi;
      for (const auto& skill : fighter.skills)
        if (skill) hero->skills.push_back(*skill);
      // Runs after the battle's own skills are in, so those keep their real level and only the
      // gaps are filled with level 1.
      AddAllSkill(hero->skills, fighter.templateId);
      for (const auto& att : fighter.atts)
        if (att) hero->atts.push_back(*att);
      heroes_.push_back(std::move(hero));
    }
    if (bar) {
      bar->Create(heroes_, MainSkills(camp == 1 ? played.camp1Skills : played.camp2Skills),
                  static_cast<int32_t>(camp == 1 ? played.zhanLiCamp1 : played.zhanLiCamp2));
      // Icon i belongs to fighter i, because heroes_ got exactly one entry per fighter in the same
      // order. The loop stops at the shorter of the two lists. Fighters with no hp left are
      // greyed.
      for (size_t i = 0; i < fighters.size() && i < bar->heroIcons.size(); ++i)
        if (HeroIcon* icon = bar->heroIcons[i].Get()) AITool::SetImgGrey(icon->gameObject(), fighters[i].hp == 0);
    }
    ShowObject(objWin, camp == played.theWinCamp);
    ShowObject(objLose, camp != played.theWinCamp);
    // The outcome replaces the waiting marks, so both are switched off here.
    ShowObject(objJiJiangDengChang, false);
    ShowObject(objWeiDengChang, false);
    return;
  }
  // With neither source the row is left untouched. This is the case for battles that the fight
  // does not have.
  if (!battleVideoModel) return;
  const BatVideoRoleVo* side = camp == 1 ? battleVideoModel->roleVo_A.get() : battleVideoModel->roleVo_B.get();
  if (side && bar) {
    heroes_.clear();
    for (const auto& fighter : side->heros) {
      // Entries without a usable record are skipped, so this team can be shorter than the list in
      // the replay record. No icons are greyed here, so nothing depends on matching positions.
      std::shared_ptr<BattleRoleVo> record = ReplayFighter::RecordOf(fighter);
      if (!record) continue;
      auto hero = std::make_shared<HeroVo>();
      hero->templateId = record->templateId;
      hero->xing = record->star;
      hero->level = record->heroLv;
      hero->zhanli = record->zhanli;
      hero->atts = record->atbVoList;
      for (const auto& skill : record->battleSkillVos) {
        // Id and level both come from the static row, so a skill without one has nothing to offer.
        if (!skill || !skill->staticSkillVo) continue;
        SkillLevelVo entry;
        entry.templateId = skill->staticSkillVo->id;
        entry.level = skill->staticSkillVo->level;
        hero->skills.push_back(entry);
      }
      AddAllSkill(hero->skills, record->templateId);
      heroes_.push_back(std::move(hero));
    }
    bar->Create(heroes_, MainSkills(side->skills), side->zhanli);
  }
  ShowObject(objWin, false);
  ShowObject(objLose, false);
  // After battle 1 the row of battle 2 gets objJiJiangDengChang and that of battle 3
  // objWeiDengChang. Exactly one of the two is shown.
  ShowObject(objJiJiangDengChang, teamId == nowId + 1);
  ShowObject(objWeiDengChang, teamId != nowId + 1);
}

// ---- the screen ----

Prefab::Node WeiMianZhanChallengeResultPanel::Describe() {
  // The rows go down the screen battle by battle, side 1 above side 2. In a row's name the first
  // digit counts battles from 0 and the second sides from 1. The close button covers the whole
  // area and is almost transparent, so a tap anywhere on it counts. Three of the groups share one
  // height and are shown one at a time.
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::Describe);
  using namespace Prefab;
  return Node("WeiMianZhanChallengeResultPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "WeiMianZhanChallengeResultPanel";
        panel.intPanelId = PANEL_ID::WeiMianZhanChallengeResultPanel;
      }))
      .Children({
          Node("BtnCloseBg")
              .Add(Sprite().Size(720, 1280).Alpha(0.01f))
              .Add(BoxCollider({720, 1280, 0}))
              .Add(Prefab::Button())
              .Bind(&BasePanel::btnCloseBgs),
          Text("txtName0", -180, 560, &P::txtName0),
          Text("txtName1", 180, 560, &P::txtName1),
          Node("imgIcon0").At(-180, 460).Add(Texture().Size(100, 100).Depth(3), &P::imgIcon0),
          Node("imgIcon1").At(180, 460).Add(Texture().Size(100, 100).Depth(3), &P::imgIcon1),
          RowNode("resultBar0_1", 0, 300, &P::resultBar0_1),
          RowNode("resultBar0_2", 0, 150, &P::resultBar0_2),
          RowNode("resultBar1_1", 0, 0, &P::resultBar1_1),
          RowNode("resultBar1_2", 0, -150, &P::resultBar1_2),
          RowNode("resultBar2_1", 0, -300, &P::resultBar2_1),
          RowNode("resultBar2_2", 0, -450, &P::resultBar2_2),
          Group("groupInGame", 460, &P::groupInGame,
                {Text("txtPoint1", -60, 0, &P::txtPoint1, 60), Text("txtPoint2", 60, 0, &P::txtPoint2, 60)}),
          Group("groupChallenge", 460, &P::groupChallenge,
                {Flag("objChallengeWin", 0, 40, &P::objChallengeWin),
                 Flag("objChallengeFail", 0, 40, &P::objChallengeFail),
                 Text("txtJiFen1", -180, -40, &P::txtJiFen1, 100), Text("txtJiFen2", 180, -40, &P::txtJiFen2, 100)}),
          Group("groupDianFeng", 460, &P::groupDianFeng, {Text("txtJingJi", 0, 0, &P::txtJingJi, 500)}),
          Group("groupAuto", -560, &P::groupAuto, {Text("txtAuto", 0, 0, &P::txtAuto, 200)}),
          Flag("objCamp1Win", -180, 380, &P::objCamp1Win),
          Flag("objCamp2Win", 180, 380, &P::objCamp2Win),
      });
}

std::string WeiMianZhanChallengeResultPanel::PointsText(int32_t gained) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::PointsText, gained);
  // Zero gets no sign and a loss brings its own: 5 gives +5, 0 gives 0 and -3 gives -3.
  return (gained >= 1 ? "+" : "") + std::to_string(gained);
}

int32_t WeiMianZhanChallengeResultPanel::Winner(const BattleModel* battle, int32_t number) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::Winner, battle, number);
  // A battle not yet played is normal and counts for neither side without a warning; only a played
  // one with an odd winner is logged.
  if (!battle) return 0;
  if (battle->theWinCamp == 1 || battle->theWinCamp == 2) return battle->theWinCamp;
  Engine::Debug::LogWarning("WeiMianZhanChallengeResultPanel: battle " + std::to_string(number) + " has winner " +
                            std::to_string(battle->theWinCamp) + "; it counts for neither side");
  return 0;
}

void WeiMianZhanChallengeResultPanel::Awake() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::Awake, this);
  // The base runs first. The countdown group then stays hidden until StartAuto asks for it.
  WeiMianZhanResultPanelBase::Awake();
  ShowObject(groupAuto, false);
}

void WeiMianZhanChallengeResultPanel::Create(int32_t type, int32_t number, std::shared_ptr<BattleModel> battleModel) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::Create, this, type, number, battleModel);
  battleType = type;
  team = number;
  // Any type other than kPreliminary uses the bracket's record. It has to be chosen before
  // ShowView, which writes the finished battle into it.
  weiMianZhanBattleModel = type == kPreliminary ? ModelOf(&ModelSet::weiMianZhanBattleModel)
                                                : ModelOf(&ModelSet::weiMianZhanBiWuBattleModel);
  ShowView(battleModel);
}

int32_t WeiMianZhanChallengeResultPanel::LastBattle() const {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::LastBattle, this);
  int32_t last = 0;
  // Stops at the first gap, so battles 1 and 3 without battle 2 give 1. The result is 0 without a
  // fight.
  for (int32_t k = 1; k <= 3; ++k)
    if (BattleOf(weiMianZhanBattleModel, k))
      last = k;
    else
      break;
  return last;
}

void WeiMianZhanChallengeResultPanel::ShowView(const std::shared_ptr<BattleModel>& battleModel) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::ShowView, this, battleModel);
  // Comes first because ShowHero and ShowPoint read the battles from the record, not from the
  // argument.
  if (weiMianZhanBattleModel && battleModel) weiMianZhanBattleModel->CloneBattleModel(team, *battleModel);
  // All groups and flags are cleared, so each path below switches on only what it needs.
  ShowObject(groupChallenge, false);
  ShowObject(groupDianFeng, false);
  ShowObject(groupInGame, false);
  ShowObject(objCamp1Win, false);
  ShowObject(objCamp2Win, false);
  const int32_t last = LastBattle();
  // Another battle follows, so this is just a pause with the running score. OnDestroy repeats this
  // very test to start the next replay; the two must stay alike.
  if (team < 3 && team < last) {
    ShowHero();
    ShowPoint();
    StartAuto();
    return;
  }
  // A fight may end early: with one battle in the record and team 1, this already is the last
  // view.
  if (team < 3)
    Engine::Debug::LogWarning("WeiMianZhanChallengeResultPanel: the fight carries " + std::to_string(last) +
                              " battles; it ends after battle " + std::to_string(team));
  ShowHero();
  // The screen stays shut until the result has been shown or GiveUpWaiting has run. Those two are
  // the only places here that set it back to true.
  closeable = false;
  // Starts the wait for the result, checked on each frame.
  Hook(true, true);
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kEvents, true);
  }
}

void WeiMianZhanChallengeResultPanel::ShowHero() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::ShowHero, this);
  const WeiMianZhanBattleModel* fight = weiMianZhanBattleModel;
  // Indexed by side, then battle, both less one: side 2 of battle 3 is rows[1][2], which is
  // resultBar2_2.
  Engine::Ref<R>* rows[2][3] = {{&resultBar0_1, &resultBar1_1, &resultBar2_1},
                                {&resultBar0_2, &resultBar1_2, &resultBar2_2}};
  for (int32_t side = 1; side <= 2; ++side)
    for (int32_t k = 1; k <= 3; ++k)
      if (R* row = rows[side - 1][k - 1]->Get()) row->Create(CopyOf(fight, k), BattleOf(fight, k), side, k, team);
  // Names and portraits come from the first battle for the whole fight. Without it the names are
  // emptied.
  const BattleVideoModel* first = fight ? fight->battle1.get() : nullptr;
  const BatVideoRoleVo* a = first ? first->roleVo_A.get() : nullptr;
  const BatVideoRoleVo* b = first ? first->roleVo_B.get() : nullptr;
  UITool::SetPlayerText(txtName0.Get(), a ? a->roleName : "");
  UITool::SetPlayerText(txtName1.Get(), b ? b->roleName : "");
  textures_.NewShow();
  if (a) textures_.LoadHeroPortrait(a->templateId, imgIcon0);
  if (b) textures_.LoadHeroPortrait(b->templateId, imgIcon1);
}

void WeiMianZhanChallengeResultPanel::ShowPoint() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::ShowPoint, this);
  ShowObject(groupInGame, true);
  int32_t a = 0;
  int32_t b = 0;
  for (int32_t k = 1; k <= 3; ++k) {
    // Battles still to come have no copy and add nothing. After two battles with one win each, the
    // score reads 1 and 1.
    const int32_t winner = Winner(CopyOf(weiMianZhanBattleModel, k).get(), k);
    a += winner == 1;
    b += winner == 2;
  }
  SetText(txtPoint1, std::to_string(a));
  SetText(txtPoint2, std::to_string(b));
}

void WeiMianZhanChallengeResultPanel::StartAuto() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::StartAuto, this);
  const WeiMianZhanModel* model = Model();
  // Only a series in the preliminary runs on by itself. A single challenge carries -1, and a
  // bracket fight does not use the counter.
  if (battleType != kPreliminary || !model || model->lianXuNum < 0) return;
  // Set before the hook goes in, so the first frame counts from the full time.
  lastAutoTime = Now();
  ShowObject(groupAuto, true);
  Hook(false, true);
  // During a series the countdown alone closes the screen.
  for (const auto& button : btnCloseBgs) ShowObject(button, false);
}

void WeiMianZhanChallengeResultPanel::OnFrameAutoChallenge() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::OnFrameAutoChallenge, this);
  const float now = Now();
  // Rounded up, so 2.3 seconds left reads 3, and held at 0 for the last frame, when the difference
  // has turned negative.
  const int32_t left = std::max(0, static_cast<int32_t>(std::ceil(lastAutoTime - now + kAutoClose)));
  SetText(txtAuto, std::to_string(left) + kAutoText);
  if (now - lastAutoTime > kAutoClose) {
    // Unhooked before the panel is destroyed, so no later frame asks for it again. OnDestroy then
    // goes on with the next battle or match.
    Hook(false, false);
    if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::WeiMianZhanChallengeResultPanel);
  }
}

void WeiMianZhanChallengeResultPanel::OnFrameCheckBattleEnd() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::OnFrameCheckBattleEnd, this);
  if (!weiMianZhanBattleModel) {
    GiveUpWaiting("no fight record");
    return;
  }
  // Below 1 there is no winner yet, so another request may be due. GetResult is called on each
  // frame but spaces the requests itself.
  if (weiMianZhanBattleModel->winCamp < 1) {
    GetResult();
    return;
  }
  // The wait ends before the result is drawn, so ShowResult runs once per wait.
  Hook(true, false);
  ShowResult();
}

void WeiMianZhanChallengeResultPanel::GetResult() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::GetResult, this);
  const float now = Now();
  // The first request goes out at once; later ones wait until more than kPollEvery has passed.
  if (polls > 0 && now - lastGetResultTime <= kPollEvery) return;
  // Tested after the waiting time, so the last request also gets its full gap to be answered
  // before the wait is given up.
  if (polls >= kMaxPolls) {
    GiveUpWaiting("no result after 20 requests");
    return;
  }
  ++polls;
  lastGetResultTime = now;
  WeiMianZhanChallengePanel::Send(WeiMianZhanChallengePacket::GET_RESULT);
}

void WeiMianZhanChallengeResultPanel::OnNetDrop(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::OnNetDrop, this, unused);
  // Once the result is in, a dropped link changes nothing here.
  if (checkHooked_) GiveUpWaiting("the connection dropped");
}

void WeiMianZhanChallengeResultPanel::GiveUpWaiting(const char* why) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::GiveUpWaiting, this, why);
  Engine::Debug::LogWarning(std::string("WeiMianZhanChallengeResultPanel: ") + why +
                            " while waiting for the fight's result; the screen can be closed and a series ends");
  // Leaves a screen that can be closed but shows no result. stopSeries_ makes OnDestroy end the
  // series, and lianXuNum returns to -1, the value of a single challenge.
  Hook(true, false);
  closeable = true;
  stopSeries_ = true;
  if (WeiMianZhanModel* model = Model()) model->lianXuNum = -1;
}

void WeiMianZhanChallengeResultPanel::ShowResult() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::ShowResult, this);
  // Set before the record is tested, so the player can leave even without one.
  closeable = true;
  const WeiMianZhanBattleModel* fight = weiMianZhanBattleModel;
  if (!fight) return;
  if (battleType == kPreliminary) {
    ShowObject(groupChallenge, true);
    ShowObject(groupDianFeng, false);
    const std::string gained = PointsText(fight->attackGetJiFen);
    SetText(txtJiFen1, gained);
    SetText(txtJiFen2, gained);
  } else {
    ShowObject(groupChallenge, false);
    ShowObject(groupDianFeng, true);
    const BattleVideoModel* first = fight->battle1.get();
    const BatVideoRoleVo* winner =
        first ? (fight->winCamp == 1 ? first->roleVo_A.get() : first->roleVo_B.get()) : nullptr;
    // The name goes into a label together with fixed text, so markup in it is escaped to show as
    // plain characters.
    const std::string name = winner ? UITool::EscapeMarkup(winner->roleName) : std::string();
    const WeiMianZhanBattleModel* biWu = ModelOf(&ModelSet::weiMianZhanBiWuBattleModel);
    const int32_t round = biWu ? biWu->videoRank : 0;
    // Round 2 is the final and names the champion, 3 is the match for third place, and any other
    // round means that the winner advances.
    const char* ending = round == 2 ? "勇夺冠军" : round == 3 ? "勇夺季军" : "晋级";
    SetText(txtJingJi, std::string("恭喜") + name + ending);
  }
  ShowObject(objChallengeWin, fight->winCamp == 1);
  ShowObject(objChallengeFail, fight->winCamp != 1);
  // Comes after the result is drawn, so in a series the countdown gives time to read it.
  StartAuto();
}

void WeiMianZhanChallengeResultPanel::Hook(bool check, bool on) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::Hook, this, check, on);
  // check selects the flag and the callback together: true for the wait, false for the countdown.
  bool& hooked = check ? checkHooked_ : autoHooked_;
  // Lets callers switch a hook off without knowing whether it was on.
  if (hooked == on) return;
  FrameCenterManager* frames = FrameCenterManager::instance;
  if (!frames) return;
  // Changed only when the frame manager is there, so the flag tells what was really registered.
  hooked = on;
  const FrameAction action = check ? CheckHook(this) : AutoHook(this);
  if (on)
    frames->AddListener(gameObject(), action);
  else
    frames->RemoveListener(gameObject(), action);
}

void WeiMianZhanChallengeResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengeResultPanel::OnDestroy, this);
  WeiMianZhanResultPanelBase::OnDestroy();
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kEvents, false);
  }
  // Both hooks go before anything new is opened, whichever way the panel was closed.
  Hook(true, false);
  Hook(false, false);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->Destroy(PANEL_ID::BattlePanel);
  const int32_t last = LastBattle();
  // Same test as in ShowView: battles remain, so this close leads to the next replay and not to
  // the end of the fight.
  if (team < 3 && team < last) {
    const int32_t next = team + 1;
    const int32_t type = battleType;
    WeiMianZhanBattleModel* fight = weiMianZhanBattleModel;
    std::shared_ptr<BattleVideoModel> video = BattleOf(fight, next);
    // The callback may run when this panel is gone, so it takes the record, number and type by
    // value and never touches the panel. The shared pointer keeps the record alive until then.
    ui->CreateAsync(PANEL_ID::BattlePanel, [video, next, type](Engine::GameObject* go) {
      // The record is put in place before the battle screen is told to start.
      if (ModelSet* models = ModelSet::Current()) models->battleVideoModel = video;
      if (BattlePanel* battle = go ? go->GetComponent<BattlePanel>() : nullptr)
        battle->CreatePiPeiWeiMianZhan(next, type);
      else
        Engine::Debug::LogError("WeiMianZhanChallengeResultPanel: the battle screen did not open; battle " +
                                std::to_string(next) + " is not replayed");
    });
    return;
  }
  // Reached only after the last battle; the return above skips it between battles.
  if (AudioManager* audio = AudioManager::instance.Get()) audio->ResumeProgress();
  if (battleType != kPreliminary) return;
  WeiMianZhanModel* model = Model();
  if (!model) return;
  // Counts the match just finished. A series of 5 goes to 4 and continues, 1 goes to 0 and ends,
  // and a single challenge goes from -1 to -2 and ends too.
  model->lianXuNum -= 1;
  if (model->lianXuNum < 1 || stopSeries_) {
    // Tiers are compared only when no further match follows, so the panel for a tier change does
    // not interrupt a series.
    const StaticWeiMianZhanJiFenVo* before = WeiMianZhanChallengePanel::TierOf(model->lastJiFen);
    const StaticWeiMianZhanJiFenVo* after = WeiMianZhanChallengePanel::TierOf(model->saijiJiFen);
    if (before && after && after->sLevel != before->sLevel && after->lLevel > before->lLevel)
      ui->CreateAsync(PANEL_ID::WeiMianZhanDuanWeiChangePanel);
    return;
  }
  // The next match does not pass through BtnClick, so the closing time is checked again here. A
  // series that reaches the last minute is cut off and its counter reset.
  if (WeiMianZhanChallengePanel::Closing()) {
    if (UIManager* tips = UIManager::Instance()) tips->CreateTipsPanel(WeiMianZhanChallengePanel::kClosing);
    model->lianXuNum = -1;
    return;
  }
  // The number of challenges needs no check at this point: the series was cut to what was left
  // when it began.
  ui->CreateAsync(PANEL_ID::WeiMianZhanPiPeiPanel);
}

}  // namespace Veyrun
