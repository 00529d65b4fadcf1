/*
 * Tests the frame logic of a fighter: how it is set up, tries its skills, picks a target, steps
 * from cell to cell, pauses and dies. Some tests call one step of the logic directly with a frame
 * number, others start the battle and let the centre update it frame by frame. Skill judging is
 * replaced by judges that note what they are asked and start nothing, so the order of the attempts
 * can be read afterwards. Create does much of the work, so records, passives, other fighters and
 * replaced services have to be in place before it is called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/HotFix.h"
#include "battle/BattleTestSupport.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/fighter/SupBuffVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/SkillServices.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleMapModel.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BuffDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

using Testing::FighterSpec;

// The fighter logic itself, with its protected steps in reach.
class Fighter : public BaseActive {
 public:
  using BaseActive::CheckUseSkill;
  using BaseActive::StartStep;
};

// Records the skills it is asked to start and starts none.
class AskedJudge final : public IdleJudge {
 public:
  // The list belongs to whoever makes the judge and has to outlive it, since just a pointer is
  // kept.
  explicit AskedJudge(std::vector<int32_t>* asked) : asked_(asked) {}
  // Returning false tells the caller that no skill was started, so it goes on to the next judge
  // and the list ends up holding the full order of attempts. The skill's table row is read without
  // a check, so a judge must not be made for a skill that lacks one.
  bool MakeSkillJudge(int64_t) override {
    asked_->push_back(boundSkiVo->staticSkillVo->id);
    return false;
  }

 private:
  std::vector<int32_t>* asked_;
};

// Makes judges that record what they are asked; none for the skill ids in `noJudge`.
class AskedServices final : public ISkillServices {
 public:
  std::shared_ptr<BattleSkiUnitCenter> CreateSkiUnitCenter() override { return MakeEmptySkiUnitCenter(); }
  std::shared_ptr<BaseJudgerSkillCast> CreateJudge(BaseActive* actor, std::shared_ptr<BattleSkillVo> skill,
                                                   int32_t index, BattleControl* control) override {
    // The id is compared before the skill is moved into the judge below; afterwards the pointer
    // would be empty.
    for (int32_t id : noJudge)
      if (skill->staticSkillVo->id == id) return nullptr;
    auto judge = std::make_shared<AskedJudge>(&asked);
    judge->Create(actor, std::move(skill), index, control);
    return judge;
  }
  // Shared by the judges made here, so it shows the order across skills. Clear it between two
  // rounds.
  std::vector<int32_t> asked;
  // Has to be filled before a fighter is created, because that is when its judges are requested.
  std::vector<int32_t> noJudge;
};

class BaseActiveTest : public Testing::BattleTest {
 protected:
  // Unlike the fixture's AddFighter, this makes the local Fighter type, whose protected steps can
  // be called. The view range goes into the record before Create, and the fighter then joins the
  // centre so that others can find it and frame updates reach it.
  std::shared_ptr<Fighter> Add(const FighterSpec& spec, int32_t viewRange = 100) {
    auto vo = Record(spec);
    vo->viewRange = viewRange;
    auto fighter = std::make_shared<Fighter>();
    fighter->Create(vo, control);
    centre()->AddBaseActiveWhenBefore(fighter);
    return fighter;
  }
  // Puts a fighter on a cell, its logic position at the cell's centre.
  static void Place(BaseActive& f, float column, float row) {
    f.stateVo->nowPos = std::make_shared<BattleV2>(column, row);
    f.stateVo->nowPosV2 = BatTool::GetVector2ByV2Int(*f.stateVo->nowPos);
  }
  static std::shared_ptr<BeiDongVo> Passive(int32_t type, std::vector<double> parms) {
    return std::make_shared<BeiDongVo>(type, std::make_shared<const std::vector<double>>(std::move(parms)));
  }
  static std::shared_ptr<BattleSkillVo> Skill(int32_t id) {
    auto row = std::make_shared<StaticSkillVo>();
    row->id = id;
    // Type 1 makes it a skill that gets a judge; type 2, set by hand in one test, marks a passive,
    // which gets none.
    row->skillType = 1;
    return std::make_shared<BattleSkillVo>(row);
  }
};

TEST_F(BaseActiveTest, StartFacingAndFixedTemplates) {
  InitBattle();
  struct Case {
    float row;
    bool canMove;
    int32_t templateId;
    float facingY;
    // The start row decides the facing: row 3 still looks up, row 4 looks down. A record that
    // cannot move looks down even on row 0. Templates 1 and 2 lose their ability to move but keep
    // looking up, so the facing follows the value the record came with and not the one it ends
    // with.
    bool movesAfter;
  } cases[] = {
      {3, true, 7, 1, true},  {4, true, 7, -1, true}, {0, false, 7, -1, false},
      {0, true, 1, 1, false}, {0, true, 2, 1, false},
  };
  for (const Case& c : cases) {
    auto vo = Record({1, 1, 100, c.row});
    vo->ifCanMove = c.canMove;
    vo->templateId = c.templateId;
    Fighter f;
    f.Create(vo, control);
    EXPECT_EQ(f.stateVo->nowForward->x, 0) << c.row;
    EXPECT_EQ(f.stateVo->nowForward->y, c.facingY) << c.row;
    // Create writes the lost ability back into the record it was given, not just into the fighter.
    EXPECT_EQ(vo->ifCanMove, c.movesAfter) << c.templateId;
    EXPECT_EQ(f.actorLogAsb->GetIfCouldMove(), c.movesAfter) << c.templateId;
  }
}

TEST_F(BaseActiveTest, JudgesAreTriedFromTheLastAndTheArtifactOnlyBelowItsLimit) {
  AskedServices services;
  // Must be set before Create, which asks these services for the judges.
  SkillServicesSeam::Set(&services);
  InitBattle();
  auto vo = Record({1, 1});
  for (int32_t id : {10001, 20001, 30001, 40001}) vo->battleSkillVos.push_back(Skill(id));
  Fighter f;
  f.Create(vo, control);
  f.CheckUseSkill(5);
  EXPECT_EQ(services.asked, (std::vector<int32_t>{40001, 30001, 20001, 10001}));
  services.asked.clear();
  // A skill without table row has no type to judge by and gets no judge; passives get none.
  auto passive = Skill(50001);
  // Casting away const is allowed here because Skill built the row as a non-const object.
  std::const_pointer_cast<StaticSkillVo>(passive->staticSkillVo)->skillType = 2;
  vo->battleSkillVos.push_back(passive);
  vo->battleSkillVos.push_back(std::make_shared<BattleSkillVo>(std::shared_ptr<const StaticSkillVo>()));
  // The list is rebuilt, not extended: the four judges from Create are replaced by four new ones,
  // and the two added skills bring none.
  f.CreatSkillJudeList(vo);
  EXPECT_EQ(f.skillJudges.size(), 4u);
  // Position 3 is skill 40001. Two uses against a limit of 2 are already enough to pass over it,
  // so the limit is the number of uses allowed.
  vo->battleSkillVos[3]->allUseNum = 2;
  f.stateVo->shenQiXianZhiCiShu = 2;
  f.CheckUseSkill(6);
  EXPECT_EQ(services.asked, (std::vector<int32_t>{30001, 20001, 10001}));
}

TEST_F(BaseActiveTest, MissingSkillsJudgesAndPassivesAreSkipped) {
  AskedServices services;
  services.noJudge = {20001};
  SkillServicesSeam::Set(&services);
  InitBattle();
  auto vo = Record({1, 1});
  // Position 1 is a missing skill and position 2 one that is refused a judge, so two gaps lie
  // between the two judges that are made.
  vo->battleSkillVos = {Skill(10001), nullptr, Skill(20001), Skill(30001)};
  // Three entries cover the three situations: no passive at all, a passive of the type without a
  // parameter list, and a complete one.
  vo->beiDongEfts = {nullptr, std::make_shared<BeiDongVo>(PasSkiEftDefine::GetExcYinDaoShiJian, nullptr),
                     Passive(PasSkiEftDefine::GetExcYinDaoShiJian, {3})};
  Fighter f;
  f.Create(vo, control);
  // No judge for the missing skill, none where the services made none; the judges keep their
  // positions in the skill list.
  ASSERT_EQ(f.skillJudges.size(), 2u);
  // The second judge stands at position 1 of the judges but carries 3, the place of skill 30001 in
  // the skill list. Numbering by judge would point to the wrong skill.
  EXPECT_EQ(f.skillJudges[1]->mainSkiIndex, 3);
  f.CheckUseSkill(5);
  // The single lookup returns the first match even though it has no parameters, and the list of
  // matches holds both. The sum takes 3 from the second and nothing from the first.
  EXPECT_EQ(services.asked, (std::vector<int32_t>{30001, 10001}));
  // Passive lookups pass over missing passives and the sum over one without parameters.
  EXPECT_EQ(f.GetOnlyBeiDongByType(PasSkiEftDefine::GetExcYinDaoShiJian), vo->beiDongEfts[1]);
  EXPECT_EQ(f.GetKeDieJiaBeiDongByType(PasSkiEftDefine::GetExcYinDaoShiJian).size(), 2u);
  EXPECT_EQ(f.stateVo->GetExcYinDaoShiJian, 3);
  // A cast phase without its judge waits in place.
  for (int32_t phase : {StateDefine::USESKILL_START, StateDefine::USESKILL_STORAGE, StateDefine::USESKILL_CONTINUE,
                        StateDefine::USESKILL_END}) {
    // The phase is set without a judge, as if its cast had lost it. The update must neither crash
    // nor move to another phase.
    f.stateVo->state = phase;
    f.stateVo->useJudege = nullptr;
    f.UpdateFrameLogic(6);
    EXPECT_EQ(f.stateVo->state, phase);
  }
  // A copied record leaves the missing skill out.
  ActiveVo copy;
  // The missing entry is dropped and not copied as null: four places become three.
  copy.InitActiveVo(*vo);
  EXPECT_EQ(copy.battleSkillVos.size(), 3u);
}

TEST_F(BaseActiveTest, ExtraChannelFramesAreTheRoundedSumOfTheirPassives) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::vector<std::vector<double>> parms;  // one passive each
    int32_t frames;
  } cases[] = {
      {{{1.25}, {1.25}}, 2},  // 2.5: halves to even
      {{{3.5}}, 4},
      {{{-2.5}}, -2},
      {{{}, {7, 9}}, 7},  // only the first parameter of a passive with one
      {{}, 0},
      // Where converting the sum would be undefined: NaN gives 0, beyond the range its limit.
      {{{nan}}, 0},
      {{{1e12}}, std::numeric_limits<int32_t>::max()},
      {{{-1e12}}, std::numeric_limits<int32_t>::min()},
  };
  InitBattle();
  for (const Case& c : cases) {
    auto vo = Record({1, 1});
    for (const std::vector<double>& p : c.parms)
      vo->beiDongEfts.push_back(Passive(PasSkiEftDefine::GetExcYinDaoShiJian, p));
    Fighter f;
    // The sum is formed during Create, so the passives have to be on the record by then.
    f.Create(vo, control);
    EXPECT_EQ(f.stateVo->GetExcYinDaoShiJian, c.frames) << c.parms.size();
  }
}

TEST_F(BaseActiveTest, StartHitPointsGrowWithUndeadFriendsAndHumanEnemiesOnlyWithTwoParameters) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> parms;  // one passive each, the first one counts
    // The gain is worked out from initHp and added to both values: 25 % of 1000 is 250, so 900 hit
    // points become 1150 and are not filled up to the maximum. In the last case hp starts at 900
    // as well, yet ends equal to the wrapped initHp, far below what its own sum would be.
    int64_t initHp, hp;
    int64_t startInitHp = 1000;
  } cases[] = {
      // (10 × 2 undead friends + 5 × 1 human enemy) × 1000 = 25000, / 100.
      {"two parameters", {{10, 5}}, 1250, 1150},
      {"three parameters", {{10, 5, 99}}, 1250, 1150},
      {"the first passive of its type counts", {{10, 5}, {40, 40}}, 1250, 1150},
      // The rules would read a second parameter that is not there: the passive is ignored.
      {"one parameter", {{10}}, 1000, 900},
      {"a first with one, a second with two", {{10}, {10, 5}}, 1000, 900},
      {"none", {}, 1000, 900},
      // 25 × (2^63 − 101) saturates to 2^63 − 1 before / 100; the 64-bit sums wrap.
      {"a sum past the 64-bit range wraps",
       {{10, 5}},
       std::numeric_limits<int64_t>::min() + 92233720368547657,
       std::numeric_limits<int64_t>::min() + 92233720368547657,
       std::numeric_limits<int64_t>::max() - 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitBattle();
    // Friends and enemies join before the fighter is created, because that is when they are
    // counted. The first parameter goes with the two undead friends, the second with the one human
    // enemy.
    for (int32_t index : {1, 2}) AddFighter({1, index})->battleRoleVo->zhongzu = 2;
    AddFighter({2, 3, 100, 7})->battleRoleVo->zhongzu = 0;
    auto vo = Record({1, 4});
    vo->hp = 900;
    vo->initHp = c.startInitHp;
    for (const std::vector<double>& p : c.parms)
      vo->beiDongEfts.push_back(Passive(PasSkiEftDefine::GetInitHpByFirEmyZhonZuTypeNum, p));
    Fighter f;
    f.Create(vo, control);
    EXPECT_EQ(vo->initHp, c.initHp);
    EXPECT_EQ(vo->hp, c.hp);
  }
}

TEST_F(BaseActiveTest, AngerSumsAreThirtyTwoBitSumsThatWrap) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    bool regain;  // the main player's tick, else a loss
    // For a loss, change is the argument, and 0 or a negative amount does nothing. The limits are
    // applied to the sum after it has wrapped: kMax - 1 + 5 becomes kMin + 3, which is below the
    // maximum and therefore stays.
    int32_t nuqi, change, nuqiMax;
    int32_t after;
  } cases[] = {
      {true, 100, 5, 1000, 105},
      {true, 998, 5, 1000, 1000},
      {true, kMax - 1, 5, kMax, kMin + 3},  // the sum wraps below the maximum
      {false, 100, 30, 1000, 70},
      {false, 100, 200, 1000, 0},
      {false, 100, 0, 1000, 100},
      {false, 100, -5, 1000, 100},
      {false, kMin + 1, 5, 1000, kMax - 3},  // the difference wraps above 0
  };
  InitBattle();
  for (const Case& c : cases) {
    auto f = Add({1, 1});
    f->battleRoleVo->nuqi = c.nuqi;
    f->battleRoleVo->nuqiMax = c.nuqiMax;
    f->battleRoleVo->huiNuMeiMiao = c.change;
    if (c.regain)
      f->AddMainNuQi();
    else
      f->LoseNuQi(c.change);
    EXPECT_EQ(f->battleRoleVo->nuqi, c.after) << c.nuqi << (c.regain ? " + " : " - ") << c.change;
  }
}

TEST_F(BaseActiveTest, ASummonsLifetimeRunsOutInItsFirstFramePastIt) {
  InitBattle();
  Grid();
  auto summon = Add({1, 101, 100, 0});
  summon->stateVo->ifZhaoHuanWu = true;
  summon->stateVo->limitedLifeTime = 600;
  Add({1, 1, 100, 0, 4});  // keeps camp 1 alive
  Add({2, 2, 100, 7});
  control->StartZhanDou(3);
  // Frame 600 is the last one allowed: the lifetime has to be passed, not just reached, so the
  // summon falls in frame 601.
  for (int frame = 1; frame <= 600; ++frame) centre()->UpdateOnFrame();
  // Relies on the numeric order of the states. The summon may be idle or busy by now, but it must
  // not have got as far as DYING.
  EXPECT_LE(summon->stateVo->state, StateDefine::TUJI);
  centre()->UpdateOnFrame();
  EXPECT_EQ(summon->stateVo->state, StateDefine::DYING);
  // Running out of time also takes the remaining hit points, although nobody hit the summon.
  EXPECT_EQ(summon->battleRoleVo->hp, 0);
}

TEST_F(BaseActiveTest, ATenFramePauseEndsAfterFiveIdleFrames) {
  InitBattle();
  Grid();
  auto lonely = Add({1, 1, 100, 0});
  auto far = Add({2, 2, 100, 7});
  far->stateVo->SetYinShenState(true);  // no candidate: the chooser pauses
  control->StartZhanDou(3);
  std::vector<int64_t> choices;
  int64_t last = lonely->stateVo->doubtEndFrame;
  for (int i = 0; i < 12; ++i) {
    centre()->UpdateOnFrame();
    // A new pause shows as a rise of doubtEndFrame. The last value is followed in each frame, so a
    // fall in between is not counted and the next rise still is.
    if (lonely->stateVo->doubtEndFrame > last) choices.push_back(centre()->nowFrame);
    last = lonely->stateVo->doubtEndFrame;
  }
  // A pause asked for in frame 1 would run to frame 11, but the next choice comes in frame 6 and
  // the one after it in frame 11. Five idle frames are enough to use up ten.
  EXPECT_EQ(choices, (std::vector<int64_t>{1, 6, 11}));
}

TEST_F(BaseActiveTest, AnIdleFighterWithAStepUnderWayGoesOnStepping) {
  AskedServices services;
  SkillServicesSeam::Set(&services);
  InitBattle();
  auto vo = Record({1, 1});
  vo->battleSkillVos.push_back(Skill(10001));
  auto f = std::make_shared<Fighter>();
  f->Create(vo, control);
  centre()->AddBaseActiveWhenBefore(f);
  Add({2, 2, 100, 7});
  control->StartZhanDou(3);
  // The fighter is idle by its state, yet its step is not due to end before frame 50. The two
  // disagree on purpose.
  f->endMoveFrame = 50;
  f->stateVo->state = StateDefine::NONE;
  centre()->UpdateOnFrame();
  EXPECT_EQ(f->stateVo->state, StateDefine::MOVING);
  // It does have a skill with a judge, so the empty list proves that the unfinished step is
  // handled before any skill is tried.
  EXPECT_TRUE(services.asked.empty());
}

TEST_F(BaseActiveTest, CandidatesAreOrderedNearestFirstThenFromTheFarthest) {
  InitBattle();
  // The same four enemies are added in two different orders, because the result must depend on
  // their distance and not on when they joined.
  Grid();
  for (const std::vector<int32_t>& distances :
       {std::vector<int32_t>{40, 10, 30, 20}, std::vector<int32_t>{10, 20, 30, 40}}) {
    InitBattle();
    Grid();
    auto chooser = Add({1, 1, 100, 0, 2}, 5);
    // The clone gives the chooser a facing of its own. A facing can be changed in place, and a
    // shared one would then turn for others too.
    chooser->stateVo->nowForward = BattleV2::up()->Clone();
    // Indexed by the distance itself, up to 40, hence 41 slots.
    std::vector<BaseActive*> byDistance(41, nullptr);
    int32_t index = 1;
    for (int32_t d : distances) {
      auto enemy = Add({2, ++index, 100, 7, static_cast<float>(index % 5)});
      // Straight ahead, d distance units away (40 units a world unit).
      enemy->stateVo->nowPosV2 = std::make_shared<BattleV2>(chooser->stateVo->nowPosV2->x,
                                                            chooser->stateVo->nowPosV2->y + static_cast<float>(d) / 40);
      byDistance[static_cast<size_t>(d)] = enemy.get();
    }
    chooser->GetBestLockTargetEnemy(1);
    // Neither rising nor falling order: the nearest, 10, comes first, and the rest follow from the
    // farthest down, 40, 30, 20.
    const std::vector<BaseActive*> expected{byDistance[10], byDistance[40], byDistance[30], byDistance[20]};
    EXPECT_EQ(chooser->tempPaiXuActors, expected);
  }
}

TEST_F(BaseActiveTest, ATargetAtTheViewRangeEdgeStaysAndOneBeyondIsChosenAgain) {
  for (float targetRow : {2.0f, 3.0f}) {
    InitBattle();
    Grid();
    // A view range of 100 is the distance of one cell. The target in row 2 is exactly that far
    // from row 1 and is kept, although a second enemy is near as well. In row 3 it is 200 away and
    // the neighbour in row 1 takes its place.
    auto f = Add({1, 1, 100, 1, 2}, 100);
    auto target = Add({2, 2, 100, targetRow, 2});
    auto closer = Add({2, 3, 100, 1, 3});  // nearer than a far target, but the target is kept while in range
    (void)closer;
    control->StartZhanDou(3);
    f->stateVo->targetEnemy = target.get();
    f->UpdateFindDestinPos(1);
    if (targetRow == 2.0f) {
      EXPECT_EQ(f->stateVo->targetEnemy, target.get());
      EXPECT_EQ(f->stateVo->state, StateDefine::NONE);
      EXPECT_EQ(f->stateVo->nowPos->y, 1);
    } else {
      EXPECT_EQ(f->stateVo->targetEnemy, closer.get());
    }
  }
}

// View range plus both bodies is a 32-bit sum of the rules' integers: past 2^31 − 1 it wraps.
// The cell test squares it in 32 bits as well, so −2^31 + 200 reaches as far as 200 does.
TEST_F(BaseActiveTest, AReachPastTheIntegerRangeWraps) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* name;
    int32_t viewRange, body, state;
    int chooses;
  };
  // The target is one cell (100 units) away.
  const Case cases[] = {
      {"in reach", 100, 0, StateDefine::NONE, 0},
      {"out of reach", 99, 0, StateDefine::NONE, 1},
      {"wrapped to -2^31 + 200", kMax, 201, StateDefine::NONE, 0},
      {"wrapped to -2^31 + 50", kMax, 51, StateDefine::NONE, 1},
      {"channelling, wrapped to -2^31 + 200", kMax, 201, StateDefine::USESKILL_CONTINUE, 0},
      {"channelling, wrapped to -2^31 + 50", kMax, 51, StateDefine::USESKILL_CONTINUE, 1},
  };
  int chosen = 0;
  // The chooser is replaced by a counter, so each case can tell whether a new choice was asked for
  // without one being made.
  VEYRUN_HOTFIX_FILL(&BaseActive::GetBestLockTargetEnemy, [&](BaseActive*, int64_t) { ++chosen; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitBattle();
    Grid();
    auto f = Add({1, 1, 100, 1, 2}, c.viewRange);
    auto target = Add({2, 2, 100, 2, 2});
    control->StartZhanDou(3);
    f->excRadiu = c.body;
    f->stateVo->targetEnemy = target.get();
    f->stateVo->state = c.state;
    // No step is under way, so the update gets as far as the range test.
    f->endMoveFrame = 0;
    chosen = 0;
    // Channelling fighters look for a target through a function of their own, which has to wrap in
    // the same way.
    if (c.state == StateDefine::USESKILL_CONTINUE)
      f->UpdateFindDestinPosWhenYinDao(1);
    else
      f->UpdateFindDestinPos(1);
    EXPECT_EQ(chosen, c.chooses);
  }
  // Has to be taken out before the next loop, which needs the real chooser. The replacement also
  // refers to the local counter and must not outlive it.
  VEYRUN_HOTFIX_FILL(&BaseActive::GetBestLockTargetEnemy, nullptr);

  // A taunt's source is within a reach of 2^31 − 1, not within one that wrapped below 0: the
  // fighter steps toward it.
  for (int32_t body : {0, 1}) {
    SCOPED_TRACE(body);
    InitBattle();
    Grid();
    auto f = Add({1, 1, 100, 1, 2}, kMax);
    auto source = Add({2, 2, 100, 3, 2});
    control->StartZhanDou(3);
    // A body of 1 is enough to push the sum from 2^31 - 1 to -2^31.
    f->excRadiu = body;
    SupBuffVo taunt;
    taunt.from_actor = source.get();
    taunt.endlifeFrme = 999;
    // The taunt goes straight into the buff list, and its end in frame 999 keeps it active for the
    // call in frame 1. It makes its source the target in both rounds; the reach decides whether
    // the fighter also has to walk.
    f->activeBuff->buffList.push_back(std::make_shared<BuffVo>(Testing::BuffRow(250, BuffTypeDefine::ChaoFeng), taunt));
    f->GetBestLockTargetEnemy(1);
    EXPECT_EQ(f->stateVo->targetEnemy, source.get());
    EXPECT_TRUE(f->stateVo->ifUseFindTargetPos);
    EXPECT_EQ(f->stateVo->findTargetPos->y, body == 0 ? 1 : 2) << "its own cell, or the step toward the source";
  }
}

TEST_F(BaseActiveTest, StepsTakeFifteenFramesStraightAndTwentyOneDiagonal) {
  InitBattle();
  Grid();
  // A diagonal step is longer by the square root of 2: 15 x 1.414 = 21.2, cut to 21 frames.
  for (auto [toX, toY, frames] : {std::tuple{2.0f, 2.0f, 15}, std::tuple{3.0f, 2.0f, 21}}) {
    auto f = Add({1, 1, 100, 1, 2});
    f->StartStep(BattleV2(toX, toY), 100);
    EXPECT_EQ(f->endMoveFrame, 100 + frames);
    EXPECT_EQ(f->stateVo->nowPos->x, toX);  // the destination is the cell from the first frame
    // The state is set by hand because StartStep is called directly here, outside the decision
    // that leads to a step.
    f->stateVo->state = StateDefine::MOVING;
    // Half way through, 7 or 10 frames in, the logic position has left the starting row although
    // the cell has been the destination from the start.
    f->MoveLogic(100 + frames / 2);
    EXPECT_EQ(f->stateVo->state, StateDefine::MOVING);
    EXPECT_GT(f->stateVo->nowPosV2->y, BatTool::GetVector2ByV2Int(BattleV2(2, 1))->y);
    f->MoveLogic(100 + frames);
    // The step's last frame runs the idle decision at once.
    EXPECT_EQ(f->stateVo->nowPosV2->x, BatTool::GetVector2ByV2Int(BattleV2(toX, toY))->x);
    // What the idle decision chooses is left open; it must just not be an assault.
    EXPECT_NE(f->stateVo->state, StateDefine::TUJI);
  }
}

TEST_F(BaseActiveTest, WithoutAnyStepTheChooserWaitsTenFrames) {
  InitBattle();
  // The fighter stands in the corner cell 0, 0, and the three listed cells are its only
  // neighbours, so it is walled in.
  Grid(8, {{1, 0}, {0, 1}, {1, 1}});
  auto boxed = Add({1, 1, 100, 0, 0}, 50);
  Add({2, 2, 100, 7, 4});
  control->StartZhanDou(3);
  boxed->GetBestLockTargetEnemy(4);
  EXPECT_EQ(boxed->stateVo->targetEnemy, nullptr);
  // Ten frames counted from the frame passed in: 4 + 10 = 14. No target is kept that cannot be
  // approached.
  EXPECT_EQ(boxed->stateVo->doubtEndFrame, 14);
}

// A chooser that can step nowhere asks no step toward its candidates, unless the step is replaced:
// then the replacement is asked for each of them in turn, as before the shortcut.
TEST_F(BaseActiveTest, ABoxedChooserAsksAReplacedStepForEveryCandidate) {
  InitBattle();
  Grid(8, {{1, 0}, {0, 1}, {1, 1}});
  auto boxed = Add({1, 1, 100, 0, 0}, 50);
  auto near = Add({2, 2, 100, 6, 4});
  auto far = Add({2, 3, 100, 7, 4});
  control->StartZhanDou(3);
  std::vector<BaseActive*> asked;
  VEYRUN_HOTFIX_FILL(&BattleMapModel::GetOkPosByTowActorInto,
                     [&](BattleMapModel*, BaseActive* atk, BaseActive* target, BattleV2& step) {
                       asked.push_back(target);
                       // Answering with the fighter's own cell means that no step is possible, so
                       // the chooser moves on to the next candidate.
                       step.x = atk->stateVo->nowPos->x;
                       step.y = atk->stateVo->nowPos->y;
                     });
  // Takes the replacement out when the test ends, also if it leaves early. It is declared after
  // the list that the replacement refers to, and so is destroyed before it.
  struct Unfill {
    ~Unfill() { VEYRUN_HOTFIX_FILL(&BattleMapModel::GetOkPosByTowActorInto, nullptr); }
  } unfill;
  boxed->GetBestLockTargetEnemy(4);
  // Both candidates are asked, the nearer one first, and after two refusals the result is the same
  // as without a replacement: no target and a pause of ten frames.
  EXPECT_EQ(asked, (std::vector<BaseActive*>{near.get(), far.get()}));
  EXPECT_EQ(boxed->stateVo->targetEnemy, nullptr);
  EXPECT_EQ(boxed->stateVo->doubtEndFrame, 14);
}

TEST_F(BaseActiveTest, AssaultingEnemiesAreNoCandidatesAndMovingOnesAreAngledFromTheirCell) {
  InitBattle();
  Grid();
  auto chooser = Add({1, 1, 100, 0, 2}, 5);
  auto leaping = Add({2, 2, 100, 7, 2});
  leaping->stateVo->state = StateDefine::TUJI;
  auto walking = Add({2, 3, 100, 6, 4});
  walking->stateVo->state = StateDefine::MOVING;
  // The logic position lies on cell 3, 7 while the cell is already 4, 6. The two give different
  // angles, so the check below shows which of them is used.
  walking->stateVo->nowPosV2 = BatTool::GetVector2ByV2Int(BattleV2(3, 7));  // still on its way
  control->StartZhanDou(3);
  chooser->GetBestLockTargetEnemy(1);
  EXPECT_EQ(chooser->tempPaiXuActors, (std::vector<BaseActive*>{walking.get()}));
  EXPECT_EQ(walking->tempRadian,
            BatTool::GetHuDuByTwoV2AndForw(*chooser->stateVo->nowForward, *chooser->stateVo->nowPos, BattleV2(4, 6)));
}

TEST_F(BaseActiveTest, ABlinkTurnsTheSharedFacing) {
  InitBattle();
  auto f = Add({1, 1});
  // Held from before the blink, so the checks below see whether this very object is turned. If the
  // facing were replaced by a new one, a holder would keep looking the old way.
  std::shared_ptr<BattleV2> heldFacing = f->stateVo->nowForward;
  f->MoveLogicWhenShunYi(BattleV2(4, 2), BattleV2(1, 0));
  EXPECT_EQ(heldFacing->x, 1);
  EXPECT_EQ(heldFacing->y, 0);
  // A blink has no frames in between: cell and logic position both arrive within the one call.
  EXPECT_EQ(f->stateVo->nowPos->x, 4);
  EXPECT_EQ(f->stateVo->nowPosV2->x, BatTool::GetVector2ByV2Int(BattleV2(4, 2))->x);
}

}  // namespace
}  // namespace Veyrun
