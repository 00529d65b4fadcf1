/*
 * Builds small battles through the fixture, ends them by calling BattleEndResult directly instead
 * of fighting them out, and checks what lands in endReports, in the battle model, in the raised
 * events and in the log. The usual order is InitBattle, AddFighter, changes to the fighters'
 * records, StartZhanDou, BattleEndResult. The last two tests need no battle: one checks who may
 * use a report by its count, the other how a fighter's record turns into hero data.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/EventCenter.h"
#include "battle/BattleTestSupport.h"
#include "battle/core/BattleEndReport.h"
#include "battle/fighter/BattleSkillVo.h"
#include "core/DataPool.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/BasePacket.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun::Testing {
namespace {

class BattleEndReportTest : public BattleTest {
 protected:
  // One vector can serve several event ids, so it shows the order in which different events were
  // raised. The callback keeps a reference to it, so the vector must live as long as these events
  // can still reach the listener.
  void Listen(int32_t id, std::vector<int32_t>& into) {
    EventCenter::instance().AddListener(
        id, CallBackFunctionWithObject::Named(nullptr, "report-order-" + std::to_string(id),
                                              [&into, id](const Payload&) { into.push_back(id); }));
  }
};

TEST_F(BattleEndReportTest, AWonBattleReportsItsFrameCastsAndSeed) {
  InitBattle();
  AddFighter({1, 1});
  AddFighter({2, 2, 100, 7});
  // The battle number, formation id and seed all differ, so a report field filled from the wrong
  // source fails its check.
  control->battleModel->batOnlyIndex = 42;
  control->thisBattleBuZhenId = 3;
  control->StartZhanDou(12345);
  centre()->remUseSkiFrames = {40, 300, 650};
  centre()->remUseSkis = {2, 0, 1};
  // No frame is run here, so the frame number is set by hand; the report must give back this 700.
  centre()->nowFrame = 700;
  centre()->BattleEndResult(1);
  ASSERT_EQ(endReports.size(), 1u);
  const BattleEndReport& r = endReports[0];
  EXPECT_EQ(r.count, 12);
  EXPECT_EQ(r.jieJuType, 1);
  EXPECT_EQ(r.battleFm, 700);
  EXPECT_EQ(r.buZhenId, 3);
  EXPECT_EQ(r.bossDamage, 0);
  EXPECT_EQ(r.bossGuan, 1);
  // Addresses are compared, not contents: the report points at the centre's list, so a later
  // change to that list shows in the report too.
  EXPECT_EQ(r.remUseSkiFrames.get(), &centre()->remUseSkiFrames) << "the centre's own list";
  EXPECT_EQ(r.remUseSkis.get(), &centre()->remUseSkis);
  EXPECT_EQ(*r.remUseSkiFrames, (std::vector<int32_t>{40, 300, 650}));
  EXPECT_EQ(*r.remUseSkis, (std::vector<int32_t>{2, 0, 1}));
  EXPECT_EQ(r.seed, 12345);
  EXPECT_EQ(r.batOnlyIndex, 42);
  EXPECT_EQ(r.wjBuff, 0);
}

TEST_F(BattleEndReportTest, BossDamageAndStageByBattleType) {
  struct Case {
    const char* name;
    int32_t type;
    int32_t progress;
    int64_t damage;
    int32_t stage;
    int64_t secondBossLost = 0;  // a second boss, with this damage taken
  };
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  // Each boss has lost 2 stages, and the expected stage is 2 + 1 = 3 where boss stages count, else
  // 1. The abyss reports damage only in the case with progress 10, and its stage stays 1 even
  // then. The ordinary battle also has progress 10, which shows that progress alone does not turn
  // the damage on.
  const Case cases[] = {
      {"boss ladder", BattleTypeDefine::WUXIANBOSS, 0, 1500000, 3},
      {"two-faced boss", BattleTypeDefine::SHUANGMIANBOSS, 0, 1500000, 3},
      {"abyss before its last stage", BattleTypeDefine::SHENYUAN, 9, 0, 1},
      {"abyss at its last stage", BattleTypeDefine::SHENYUAN, 10, 1500000, 1},
      {"an ordinary battle", 1, 10, 0, 1},
      // 1500000 + 2^63 − 1 wraps to −2^63 + 1499999.
      {"two bosses: a 64-bit sum that wraps", BattleTypeDefine::WUXIANBOSS, 0, kMin + 1499999, 3, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case asserts exactly one report, so the report of the case before must go first.
    endReports.clear();
    DataPool::instance->models->shenYuanModel->shenYuanData.progress = c.progress;
    InitBattle(c.type);
    AddFighter({1, 1});
    auto boss = AddFighter({2, 2, 100, 7});
    boss->battleRoleVo->ifBoss = true;
    boss->battleRoleVo->allloseHp = 1500000;
    boss->battleRoleVo->hadLoseBossGuan = 2;
    // Not marked as a boss: its 999 must not be added to the boss damage of 1500000.
    auto minion = AddFighter({2, 3, 100, 6});
    minion->battleRoleVo->allloseHp = 999;
    if (c.secondBossLost != 0) {
      auto second = AddFighter({2, 4, 100, 6, 1});
      second->battleRoleVo->ifBoss = true;
      second->battleRoleVo->allloseHp = c.secondBossLost;
      // Also 2 stages lost, yet the expected stage stays 3: damage is summed over the bosses,
      // stages are not.
      second->battleRoleVo->hadLoseBossGuan = 2;
    }
    control->StartZhanDou(5);
    centre()->BattleEndResult(2);
    ASSERT_EQ(endReports.size(), 1u);
    EXPECT_EQ(endReports[0].bossDamage, c.damage);
    EXPECT_EQ(endReports[0].bossGuan, c.stage);
  }
}

TEST_F(BattleEndReportTest, HeroListKeepsTheDeadAndSummonsInActingOrderWithWrappedHitPoints) {
  InitBattle();
  auto slow = AddFighter({1, 1, 50});
  auto fast = AddFighter({1, 2, 200});
  auto summon = AddFighter({1, 101, 100});
  AddFighter({2, 3, 100, 7});
  slow->battleRoleVo->templateId = 11;
  // Dead both by its hit points and by its state; it must still be in the reported list, with 0.
  slow->battleRoleVo->hp = 0;
  slow->stateVo->state = StateDefine::WRECKAGE;
  fast->battleRoleVo->templateId = 22;
  // 2^31 + 5 = 2147483653 does not fit in 32 bits; less 2^32 it becomes -2147483643, which is
  // INT32_MIN + 5.
  fast->battleRoleVo->hp = (int64_t{1} << 31) + 5;
  summon->battleRoleVo->templateId = 33;
  summon->battleRoleVo->hp = 70;
  control->StartZhanDou(5);
  centre()->BattleEndResult(2);
  ASSERT_EQ(endReports.size(), 1u);
  // The expected order is read from the centre's acting list, cut down to camp 1, so the test does
  // not repeat the sorting rules. The enemy must not appear among the three heroes.
  std::vector<int32_t> order;
  for (const auto& actor : centre()->activeList)
    if (actor->battleRoleVo->initCamp == 1) order.push_back(actor->battleRoleVo->templateId);
  const auto& heros = endReports[0].heros;
  ASSERT_EQ(heros.size(), 3u);
  for (size_t i = 0; i < heros.size(); ++i) EXPECT_EQ(heros[i].templateId, order[i]) << i;
  // Entries are told apart by templateId, because their positions depend on the acting order.
  for (const HeroBattleDataVo& h : heros) {
    if (h.templateId == 11) {
      EXPECT_EQ(h.hp, 0);
    } else if (h.templateId == 22) {
      EXPECT_EQ(h.hp, INT32_MIN + 5) << "the 64-bit hit points wrap into 32 bits";
    } else if (h.templateId == 33) {
      EXPECT_EQ(h.hp, 70);
    }
  }
}

TEST_F(BattleEndReportTest, APlayerVersusPlayerBattleRebuildsBothSidesLists) {
  InitBattle(1, false, true);
  auto own = AddFighter({1, 1});
  auto extra = AddFighter({1, 2});
  // Takes this fighter out of the rebuilt list: camp 1 has two fighters, but only templateId 5 is
  // expected.
  extra->battleRoleVo->ifBuZhenHero = false;
  auto enemy = AddFighter({2, 3, 100, 7});
  own->battleRoleVo->templateId = 5;
  enemy->battleRoleVo->templateId = 6;
  // Stale entries put in before the end. A rebuild that appended would leave two heroes in
  // heroesCamp1 and one skill in camp2Skills.
  control->battleModel->heroesCamp1.push_back({});
  control->battleModel->camp2Skills.push_back({});
  control->StartZhanDou(5);
  centre()->BattleEndResult(1);
  ASSERT_EQ(endReports.size(), 1u);
  // Without any cast the lists are empty, but the pointers are still set, so a reader may follow
  // them.
  EXPECT_TRUE(endReports[0].remUseSkiFrames->empty());
  EXPECT_TRUE(endReports[0].remUseSkis->empty());
  ASSERT_EQ(control->battleModel->heroesCamp1.size(), 1u);
  EXPECT_EQ(control->battleModel->heroesCamp1[0].templateId, 5);
  ASSERT_EQ(control->battleModel->heroesCamp2.size(), 1u);
  EXPECT_EQ(control->battleModel->heroesCamp2[0].templateId, 6);
  EXPECT_TRUE(control->battleModel->camp1Skills.empty());
  EXPECT_TRUE(control->battleModel->camp2Skills.empty());
}

TEST_F(BattleEndReportTest, EventsOfVisualAndHeadlessBattles) {
  std::vector<int32_t> raised;
  for (int32_t id : {GameEventTypeDefine::BattleEnd, GameEventTypeDefine::BattlePanelWhileResult,
                     GameEventTypeDefine::BattleSimpleResult})
    Listen(id, raised);
  // The second argument chooses between a headless battle (false) and a visual one (true). The
  // headless one raises the simple result at once and neither of the other two events.
  InitBattle(1, false);
  AddFighter({1, 1});
  AddFighter({2, 2, 100, 7});
  control->StartZhanDou(5);
  centre()->BattleEndResult(1);
  EXPECT_EQ(raised, (std::vector<int32_t>{GameEventTypeDefine::BattleSimpleResult}));

  raised.clear();
  InitBattle(1, true);
  AddFighter({1, 1});
  AddFighter({2, 2, 100, 7});
  control->StartZhanDou(5);
  centre()->BattleEndResult(1);
  EXPECT_EQ(raised, (std::vector<int32_t>{GameEventTypeDefine::BattleEnd}));
  EXPECT_EQ(fx->clears, 1);
  // The result panel event comes between frame 51 and frame 70 after the end: the count is still 1
  // after 50 frames and 2 after 20 more.
  Engine::Player::RunFrames(50);
  EXPECT_EQ(raised.size(), 1u) << "not before a second of game time";
  Engine::Player::RunFrames(20);
  EXPECT_EQ(raised,
            (std::vector<int32_t>{GameEventTypeDefine::BattleEnd, GameEventTypeDefine::BattlePanelWhileResult}));

  // The delayed result belongs to the battle's scene object.
  raised.clear();
  InitBattle(1, true);
  AddFighter({1, 1});
  AddFighter({2, 2, 100, 7});
  control->StartZhanDou(5);
  centre()->BattleEndResult(1);
  Engine::Object::Destroy(control->gameObject());
  // The object behind this pointer has just been destroyed, so nothing may use it any more.
  control = nullptr;
  // 80 frames are more than the 70 within which the event came above, so its absence is due to the
  // destroyed object and not to a short wait.
  Engine::Player::RunFrames(80);
  EXPECT_EQ(raised, (std::vector<int32_t>{GameEventTypeDefine::BattleEnd}));
}

TEST_F(BattleEndReportTest, RecordedBattlesLogADivergingFrameCount) {
  struct Case {
    int32_t type;
    int32_t recorded;
    bool logged;
  };
  // A recorded value of -1 means "use the live surplusFrame", the matching case. The last row
  // differs just as the first four do but logs nothing, since an ordinary battle is not compared
  // with a recording.
  const Case cases[] = {
      {BattleTypeDefine::JJC, 17, true},          {BattleTypeDefine::XUEZHAN, 17, true},
      {BattleTypeDefine::XUEZHAN_BIWU, 17, true}, {BattleTypeDefine::SHENYUAN, 17, true},
      {BattleTypeDefine::SHENYUAN, -1, false},    {1, 17, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    InitBattle(c.type);
    AddFighter({1, 1});
    AddFighter({2, 2, 100, 7});
    control->StartZhanDou(5);
    DataPool::instance->models->battleVideoModel->surplusFrame =
        c.recorded < 0 ? static_cast<int32_t>(centre()->surplusFrame) : c.recorded;
    // Created after the setup and anew for each case, so it holds only what ending this battle
    // logs.
    Engine::LogRecorder log;
    centre()->BattleEndResult(1);
    EXPECT_EQ(log.Contains("FM 17前端后端战斗不一致！存在bug!"), c.logged);
    EXPECT_EQ(centre()->nowShengFuState, 1) << "the result stands";
  }
}

TEST(BattleEndReportUse, ScreensAndRequestsReadByCount) {
  BattleEndReport report;
  report.batOnlyIndex = 8;
  report.remUseSkiFrames = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{10, 20});
  report.remUseSkis = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 2});
  report.seed = 99;
  struct Case {
    int32_t count;
    int32_t screenIndex;
    bool accepted;
    bool copied;
  };
  // Two thresholds are pinned from both sides. A screen accepts from count 11 on, and only with
  // its own index: 12 with index 9 is refused. A packet is filled from count 8 on, whatever the
  // index: 8 copies, 7 does not.
  const Case cases[] = {{12, 8, true, true},  {11, 8, true, true}, {12, 9, false, true},
                        {10, 8, false, true}, {8, 8, false, true}, {7, 8, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    report.count = c.count;
    EXPECT_EQ(report.AcceptedByScreen(c.screenIndex), c.accepted);
    BasePacket packet;
    // A preset that differs from the report's seed, so an untouched packet can be told from a
    // filled one.
    packet.pveSeed = -1;
    CopyReportIntoPacket(report, packet);
    EXPECT_EQ(packet.pveSeed, c.copied ? 99 : -1);
    EXPECT_EQ(packet.remUseSkiFrames, c.copied ? std::vector<int32_t>({10, 20}) : std::vector<int32_t>{});
    EXPECT_EQ(packet.remUseSkis, c.copied ? std::vector<int32_t>({1, 2}) : std::vector<int32_t>{});
  }
}

TEST(HeroBattleDataFromFighter, OwnsNewSkillRecords) {
  BattleRoleVo vo;
  vo.templateId = 7;
  vo.hp = 500;
  vo.nuqi = 30;
  vo.heroLv = 40;
  vo.star = 5;
  vo.zhanli = 9000;
  // The second value has a fraction, so a conversion to an integer on the way would show.
  vo.atbVoList = {AttributeVo(1, 100), AttributeVo(2, 3.5)};
  auto row = std::make_shared<StaticSkillVo>();
  row->id = 10101;
  row->level = 3;
  vo.battleSkillVos.push_back(std::make_shared<BattleSkillVo>(row));
  // Two records are made from the same fighter, so that the last check can compare the addresses
  // of their skill records.
  const HeroBattleDataVo a = MakeHeroBattleData(vo);
  const HeroBattleDataVo b = MakeHeroBattleData(vo);
  EXPECT_EQ(a.templateId, 7);
  EXPECT_EQ(a.hp, 500);
  EXPECT_EQ(a.nuqi, 30);
  EXPECT_EQ(a.level, 40);
  EXPECT_EQ(a.starLv, 5);
  EXPECT_EQ(a.zhanLi, 9000);
  ASSERT_EQ(a.atts.size(), 2u);
  EXPECT_EQ(a.atts[1]->attLogic, 2);
  EXPECT_EQ(a.atts[1]->attValue, 3.5);
  ASSERT_EQ(a.skills.size(), 1u);
  EXPECT_EQ(a.skills[0]->templateId, 10101);
  EXPECT_EQ(a.skills[0]->level, 3);
  EXPECT_TRUE(a.skills[0]->open);
  EXPECT_NE(a.skills[0], b.skills[0]) << "each record owns its skill records";
}

}  // namespace
}  // namespace Veyrun::Testing
