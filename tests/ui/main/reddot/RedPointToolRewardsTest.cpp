/*
 * Checks the predicates of RedPointTool, which say whether a red dot is on, against hand-built
 * model state and table rows. A fixture fixes the server time, creates a table store and offers
 * helpers to close a screen or feed in a server response. A typical test fills table pools first,
 * then the models, calls a static predicate and compares the bool, often looping over labelled
 * cases. Models and clock live through a whole test, so the loops reset what the previous case
 * changed. A derived fixture prepares three limited events together, and the last test runs the
 * predicates without a login.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../../../models/ModelsFixture.h"
#include "base/Json.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/collections/ChengHaoModel.h"
#include "models/collections/ChengHaoVo.h"
#include "models/collections/ChengJiuModel.h"
#include "models/economy/PayModel.h"
#include "models/economy/ShopModel.h"
#include "models/events/Active15Model.h"
#include "models/events/Active30Model.h"
#include "models/events/EverydayTaskModel.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "models/events/XianShiDaZaoModel.h"
#include "models/events/ZhanLingModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinTaskModel.h"
#include "models/role/PackageModel.h"
#include "models/role/QianDaoModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "models/social/EmailModel.h"
#include "models/social/FriendModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "tables/economy/EventTables.h"
#include "tables/economy/RecruitTables.h"
#include "tables/economy/ShopTables.h"
#include "tables/exploration/DailyTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/main/reddot/RedPointTool.h"

namespace Veyrun {
namespace {

// The fixed server time of these tests, in milliseconds: the 259'200'000 subtracted from it
// further down is 72 hours. Windows and card end times are set relative to it, so a boundary can
// be tested one millisecond to either side.
constexpr int64_t kNow = 1'709'784'000'000;

// Builds a table pool from rows. Pool must be named by the caller because it appears only in the
// result, while Row is deduced from the vector. The rows are taken by value and moved in, so the
// caller's vector can be used again for a second pool.
template <class Pool, class Row>
std::shared_ptr<Pool> PoolOf(std::vector<Row> rows) {
  auto pool = std::make_shared<Pool>();
  pool->datapool = std::move(rows);
  return pool;
}

// Makes a task row whose goal is held in param2. The other fields keep their defaults, so a test
// that needs another field must set it on the row itself.
StaticEverydayTaskVo TaskRow(int32_t id, int32_t target) {
  StaticEverydayTaskVo row;
  row.id = id;
  row.param2 = target;
  return row;
}

class RedPointRewardsTest : public Testing::ModelsTest {
 protected:
  // The base set-up has to run first, because pool is used straight after it. The store is created
  // anew for every test, and each test then fills in the tables its predicates read.
  void SetUp() override {
    ModelsTest::SetUp();
    pool->SetServerTime(kNow);
    owned = std::make_unique<StaticDataPool>();
    store = owned.get();
  }
  // Releases the table store before the base class tears down its own state, the reverse of the
  // order in SetUp. The raw pointer store dangles from here on and must not be used in a later
  // tear-down step.
  void TearDown() override {
    owned.reset();
    ModelsTest::TearDown();
  }
  // Looks the model set up through pool on each call, so a model that a test has replaced is seen
  // at the next use. It needs pool->models to be set and does not check it.
  ModelSet& m() { return *pool->models; }
  // Closes the screen's feature in the unlock model.
  void Close(Panels::PANEL_ID panel) {
    // The entry is appended and nothing is replaced, so a closed screen stays closed for the rest
    // of the test unless the test clears systemOpenVos. Tests therefore close screens last or
    // reset the list in each round.
    SystemOpenVo vo;
    vo.panelId = panel;
    vo.open = false;
    m().systemOpenModel->systemOpenVos.push_back(vo);
  }
  // A response through the inbound dispatch, as the server sends it.
  void Respond(const std::string& text) {
    pool->AddServerData(text);
    // Advances the player by one frame at 60 frames a second, so that the message added above is
    // handled before the call returns. Callers read the models right after Respond.
    Engine::Player::Step(1.0 / 60.0);
  }

  std::unique_ptr<StaticDataPool> owned;
  StaticDataPool* store = nullptr;
};

// ---- bag, recruitment and forging hall ----

TEST_F(RedPointRewardsTest, BagCountsLightAtTheirThresholds) {
  // Item 10012 is the only one with a row here, and it needs 5. Item 10029 has no row and still
  // lights at 1, while 10002, also without a row, stays off even at 999.
  StaticItemVo listed;
  listed.recordId = 10012;
  listed.needItemNum = 5;
  store->staticItemPool = PoolOf<StaticItemPool>(std::vector<StaticItemVo>{listed});
  struct Case {
    const char* label;
    int32_t item;
    int32_t num;
    // Package is called both with no argument and with a single item, so its bare address would
    // not fit this type. The cases wrap it in a lambda, whereas the other predicates are passed by
    // address.
    std::function<bool()> predicate;
    bool expected;
  };
  // Thresholds are tested in pairs, one below and one at the limit: 6659 is off and 6660 is on, 9
  // is off and 10 is on. The last case holds 7000 of item 10011, enough by number but the wrong
  // item for DaZao.
  const Case cases[] = {
      {"forging at 6659", 10001, 6659, &RedPointTool::DaZao, false},
      {"forging at 6660", 10001, 6660, &RedPointTool::DaZao, true},
      {"recruitment at 9", 10011, 9, &RedPointTool::ZhaoMu, false},
      {"recruitment at 10", 10011, 10, &RedPointTool::ZhaoMu, true},
      {"10029 at 1", 10029, 1, [] { return RedPointTool::Package(); }, true},
      {"listed item under its need", 10012, 4, [] { return RedPointTool::Package(); }, false},
      {"listed item at its need", 10012, 5, [] { return RedPointTool::Package(); }, true},
      {"unlisted item", 10002, 999, [] { return RedPointTool::Package(); }, false},
      {"ticket that is no forging stone", 10011, 7000, &RedPointTool::DaZao, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Empties the bag so that an item from the previous case cannot light the dot in this one.
    m().packageModel->items.clear();
    // Builds the bag response from the case. For 6660 of item 10001 the text is
    // {"pd":1003,"a":[{"a":1,"b":10001,"c":6660}]}, where b carries the item id and c the count.
    Respond(R"({"pd":1003,"a":[{"a":1,"b":)" + std::to_string(c.item) + R"(,"c":)" + std::to_string(c.num) + "}]}");
    // Stops the test if the response did not fill the bag. Without this check the cases that
    // expect false would also pass on an empty bag.
    ASSERT_EQ(m().packageModel->items.size(), 1u);
    EXPECT_EQ(c.predicate(), c.expected);
  }
}

TEST_F(RedPointRewardsTest, BagDotsNeedTheirScreensAndTheirEntries) {
  // Both counts are above their limits, 7000 against 6660 and 20 against 10. The dots are first
  // seen on, so their going off below can only come from the closed screens.
  Respond(R"({"pd":1003,"a":[{"a":1,"b":10001,"c":7000},{"a":2,"b":10011,"c":20}]})");
  EXPECT_TRUE(RedPointTool::DaZao());
  EXPECT_TRUE(RedPointTool::ZhaoMu());
  Close(Panels::DaZaoGuanPanel);
  Close(Panels::ZhaoMuPanel);
  EXPECT_FALSE(RedPointTool::DaZao());
  EXPECT_FALSE(RedPointTool::ZhaoMu());
  m().packageModel->items.clear();
  EXPECT_FALSE(RedPointTool::Package());
}

TEST_F(RedPointRewardsTest, AListedItemWithoutItsRowIsOffAndSaidOnce) {
  // The pool exists but holds no rows, so the lookup of 10013 fails on the row and not on the
  // table. The count of 99 is high enough that a low number is an unlikely reason for the false
  // result.
  store->staticItemPool = std::make_shared<StaticItemPool>();
  PackageVo item;
  item.recordId = 10013;
  item.num = 99;
  // The recorder must exist before the first call, since the message is expected once for the two
  // calls together. Moving it between them would lose that message.
  Engine::LogRecorder log;
  EXPECT_FALSE(RedPointTool::Package(item));
  EXPECT_FALSE(RedPointTool::Package(item));
  EXPECT_EQ(log.Count("StaticItemPool row 10013 is missing"), 1u);
  item.recordId = 10029;  // needs no row
  EXPECT_TRUE(RedPointTool::Package(item));
}

// ---- targets, tasks and the battle pass ----

TEST_F(RedPointRewardsTest, TasksAndTargetsLightWhenClaimable) {
  store->staticEveryDayTaskPool = PoolOf<StaticEverydayTaskPool>(std::vector{TaskRow(1, 3)});
  store->staticWuJinTaskPool = PoolOf<StaticEverydayTaskPool>(std::vector{TaskRow(1, 3)});
  store->staticZhanLingTaskPool = PoolOf<StaticEverydayTaskPool>(std::vector{TaskRow(1, 3)});
  StaticActive30Vo cellRow;
  cellRow.id = 1;
  cellRow.targetNum = 3;
  store->staticActive30Pool = PoolOf<StaticActive30Pool>(std::vector{cellRow});
  // Achievement 1 is a rank target (group 19), 2 of group 4; both need 3.
  auto goals = std::make_shared<StaticChengJiuPool>();
  goals->AddData(StaticDataPool::LoadData("h\r\n1,19,1,0|3,,a,,,0\r\n2,4,1,0|3,,b,,,0\r\n"));
  store->staticChengJiuPool = goals;
  StaticChengJiuZongLanVo overview;
  overview.groupId = 4;
  // Only group 4 is in the overview, so achievement 2 is the one that can light ChengJiu, while
  // WeiJieTarget depends on achievement 1 of group 19. Both get the same progress in the loop, so
  // one expected value serves both predicates.
  store->staticChengJiuZongLanPool = PoolOf<StaticChengJiuZongLanPool>(std::vector{overview});
  auto& wuJin = *m().wuJinTaskModel;
  // WuJinTask also asks for a running event, and its start counts as inside, so the fixed time
  // kNow is enough. The other predicates in the loop get no window here.
  wuJin.startTime = kNow;
  wuJin.endTime = kNow + 1000;

  struct Case {
    const char* label;
    int32_t progress;
    bool taken;
    bool expected;
  };
  // The goal is 3 for all six predicates, so one table of cases serves them all: 2 is off, 3 and 9
  // are on, and 9 with the reward taken is off again. The last case leaves its tasks taken, which
  // the checks after the loop rely on.
  const Case cases[] = {
      {"under the target", 2, false, false},
      {"at the target", 3, false, true},
      {"past the target", 9, false, true},
      {"taken", 9, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto daily = std::make_shared<EverydayTaskVo>();
    daily->taskId = 1, daily->complateTimes = c.progress, daily->hadGetReward = c.taken, daily->open = true;
    m().everydayTaskModel->taskList = {daily};
    auto tower = std::make_shared<WuJinTaskVo>();
    tower->taskId = 1, tower->complateTimes = c.progress, tower->hadGetReward = c.taken;
    wuJin.taskList = {tower};
    auto pass = std::make_shared<ZhanLingTaskVo>();
    pass->id = 1, pass->num = c.progress, pass->hadGetReward = c.taken;
    m().zhanLingModel->tasks = {pass};
    auto cell = std::make_shared<Active30Vo>();
    cell->id = 1, cell->num = c.progress, cell->hadGetReward = c.taken;
    m().active30Model->cells = {cell};
    m().chengjiuModel->cells.clear();
    for (int32_t id : {1, 2}) {
      auto goal = std::make_shared<ChengJiuVo>();
      goal->id = id, goal->num = c.progress, goal->hadGetReward = c.taken;
      m().chengjiuModel->cells.push_back(goal);
    }
    EXPECT_EQ(RedPointTool::EverydayTask(), c.expected) << "daily";
    EXPECT_EQ(RedPointTool::WuJinTask(), c.expected) << "tower event";
    EXPECT_EQ(RedPointTool::ZhanLingTask(), c.expected) << "battle-pass task";
    EXPECT_EQ(RedPointTool::Active30(), c.expected) << "30-day";
    EXPECT_EQ(RedPointTool::ChengJiu(), c.expected) << "achievement";
    EXPECT_EQ(RedPointTool::WeiJieTarget(), c.expected) << "rank target";
  }
  // A closed daily task, an achievement whose group the overview lacks, and the unlock.
  m().everydayTaskModel->taskList[0]->complateTimes = 3;
  m().everydayTaskModel->taskList[0]->hadGetReward = false;
  // With 3 of 3 done and the reward untaken this task would light the dot, so the closed flag
  // alone must keep it off.
  m().everydayTaskModel->taskList[0]->open = false;
  EXPECT_FALSE(RedPointTool::EverydayTask());
  auto goal = m().chengjiuModel->cells[1];
  // Leaves only achievement 2 in the model. It is seen on while group 4 is in the overview and off
  // once the overview is emptied, which ties the change to the group and not to the progress.
  m().chengjiuModel->cells = {goal};
  goal->num = 3, goal->hadGetReward = false;
  EXPECT_TRUE(RedPointTool::ChengJiu());
  store->staticChengJiuZongLanPool->datapool.clear();
  EXPECT_FALSE(RedPointTool::ChengJiu());
  // The last case of the loop left both at 9 of 3 with the reward taken, so clearing the flag is
  // enough to make them claimable. Both must be seen on before the screen is closed.
  m().active30Model->cells[0]->hadGetReward = false;
  m().zhanLingModel->tasks[0]->hadGetReward = false;
  EXPECT_TRUE(RedPointTool::Active30());
  EXPECT_TRUE(RedPointTool::ZhanLingTask());
  Close(Panels::HuoBanTuJianListPanel);
  EXPECT_FALSE(RedPointTool::Active30());
  EXPECT_FALSE(RedPointTool::ZhanLingTask());
}

// This window counts its start and its end as inside: with an end of kNow + 1000, the dot is on at
// 1000 and off at 1001. The 15-day event and the limited events further down leave out both ends,
// so the comparisons must not be shared blindly.
TEST_F(RedPointRewardsTest, TowerEventTasksIncludeBothEnds) {
  store->staticWuJinTaskPool = PoolOf<StaticEverydayTaskPool>(std::vector{TaskRow(1, 1)});
  auto task = std::make_shared<WuJinTaskVo>();
  task->taskId = 1, task->complateTimes = 1;
  auto& model = *m().wuJinTaskModel;
  model.taskList = {task};
  model.startTime = kNow;
  model.endTime = kNow + 1000;
  const std::pair<int64_t, bool> cases[] = {
      {kNow - 1, false}, {kNow, true}, {kNow + 500, true}, {kNow + 1000, true}, {kNow + 1001, false}};
  for (auto [now, expected] : cases) {
    pool->SetServerTime(now);
    EXPECT_EQ(RedPointTool::WuJinTask(), expected) << now - kNow;
  }
}

TEST_F(RedPointRewardsTest, TitlesLightOnANewTitle) {
  auto title = std::make_shared<ChengHaoVo>();
  m().chengHaoModel->chengHaoVos = {title};
  EXPECT_FALSE(RedPointTool::ChengHao());
  // The model holds the same object through a shared pointer, so the change is seen without
  // setting the list again.
  title->newChengHao = true;
  EXPECT_TRUE(RedPointTool::ChengHao());
  Close(Panels::MainCharactorPanel);
  EXPECT_FALSE(RedPointTool::ChengHao());
}

TEST_F(RedPointRewardsTest, BattlePassSkipsItsFirstRow) {
  std::vector<StaticZhanLingVo> rows(3);
  for (int32_t i = 0; i < 3; ++i) rows[i].id = i + 1;
  store->staticZhanLingPool = PoolOf<StaticZhanLingPool>(rows);
  struct Case {
    const char* label;
    int32_t level;
    std::vector<int32_t> normal;
    bool pay;
    std::vector<int32_t> paid;
    bool clickTip;
    bool expected;
  };
  // Rows up to the level count, except row 1. At level 3 with free rewards 2 and 3 taken, the
  // untaken row 1 lights nothing, but with only 3 taken row 2 does. Paid rewards count only with
  // pay set: with 2 taken, row 3 is what remains. clickTip lights the dot even when every reward
  // is taken.
  const Case cases[] = {
      {"only the first row untaken", 3, {2, 3}, false, {}, false, false},
      {"only the first row untaken, notice up", 3, {2, 3}, false, {}, true, true},
      {"every row taken, notice up", 3, {1, 2, 3}, true, {1, 2, 3}, true, true},
      {"second row free reward", 3, {3}, false, {}, false, true},
      {"row above the level", 2, {2}, false, {}, false, false},
      {"paid reward untaken", 3, {2, 3}, true, {2}, false, true},
      {"paid reward without the pass", 3, {2, 3}, false, {2}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto& model = *m().zhanLingModel;
    // Every field the cases vary is written in each round, because the same model serves all of
    // them. A field added to Case has to be assigned here too, or its value would carry over.
    model.level = c.level, model.normalRewards = c.normal, model.pay = c.pay, model.rmbRewards = c.paid;
    model.clickTip = c.clickTip;
    EXPECT_EQ(RedPointTool::ZhanLing(), c.expected);
  }
}

// ---- sign-in, recharge and cards ----

TEST_F(RedPointRewardsTest, SignInRechargeAndCards) {
  // The first untaken reward decides the daily dot. With reward 1 taken, reward 2 asks for pack
  // 50; without that pack the dot is off, although reward 3 asks for none and is still untaken.
  StaticEveryDayCZRewVo first, gated, free;
  first.id = 1;
  gated.id = 2, gated.needCZId = 50;
  free.id = 3;
  store->staticEveryDayCZRewPool = PoolOf<StaticEveryDayCZRewPool>(std::vector{first, gated, free});
  std::vector<StaticChongZhiActiveVo> ladder(3);
  // The steps stand at 100, 200 and 300. A taken step is recorded by its amount and not by its row
  // id: with 150 recharged and 100 taken the dot is off, and at 200 the second step lights it.
  for (int32_t i = 0; i < 3; ++i)
    ladder[i].id = i + 1, ladder[i].activeType = StaticChongZhiActiveVo::kLeiChong, ladder[i].dangci = 1,
    ladder[i].week = 100 * (i + 1);
  store->staticChongZhiActivePool = PoolOf<StaticChongZhiActivePool>(ladder);
  // Both offers carry shiJianXianGou, but only offer 70 has no price. Once 70 is bought the dot
  // goes off although 71 is still unbought, so a pack that costs money does not count.
  StaticChongZhiVo freeOffer, paidOffer;
  freeOffer.id = 70, freeOffer.shiJianXianGou = 1;
  paidOffer.id = 71, paidOffer.shiJianXianGou = 1, paidOffer.rmb = 6;
  store->staticChongZhiPool = PoolOf<StaticChongZhiPool>(std::vector{freeOffer, paidOffer});

  struct Case {
    const char* label;
    std::function<void(PayModel&, QianDaoModel&)> set;
    std::function<bool()> predicate;
    bool expected;
  };
  const Case cases[] = {
      {"signed in today", [](PayModel& p, QianDaoModel&) { p.qianDao = 1; }, &RedPointTool::QianDao, false},
      {"not signed, day 6", [](PayModel& p, QianDaoModel&) { p.lastQianDaoDay = 6; }, &RedPointTool::QianDao, true},
      {"not signed, day 7", [](PayModel& p, QianDaoModel&) { p.lastQianDaoDay = 7; }, &RedPointTool::QianDao, false},
      {"30-day taken", [](PayModel&, QianDaoModel& q) { q.todyHadget = true; }, &RedPointTool::QianDao30, false},
      {"30-day waiting", [](PayModel&, QianDaoModel&) {}, &RedPointTool::QianDao30, true},
      {"first recharge waiting", [](PayModel& p, QianDaoModel&) { p.rmb = 1; }, &RedPointTool::ShouChong, true},
      {"first recharge taken", [](PayModel& p, QianDaoModel&) { p.rmb = 1, p.rewardShouChong = true; },
       &RedPointTool::ShouChong, false},
      {"nothing recharged", [](PayModel&, QianDaoModel&) {}, &RedPointTool::ShouChong, false},
      {"ladder step reached", [](PayModel& p, QianDaoModel&) { p.rmb = 150; }, &RedPointTool::LeiChong, true},
      {"ladder step taken, next not reached",
       [](PayModel& p, QianDaoModel&) { p.rmb = 150, p.leijiChongReward = {100}; }, &RedPointTool::LeiChong, false},
      {"ladder next reached", [](PayModel& p, QianDaoModel&) { p.rmb = 200, p.leijiChongReward = {100}; },
       &RedPointTool::LeiChong, true},
      {"daily reward: first untaken, nothing paid", [](PayModel&, QianDaoModel&) {}, &RedPointTool::MeiRiChongZhi,
       true},
      {"daily reward: first untaken, later taken",
       [](PayModel& p, QianDaoModel&) {
         p.everyDayCZReward = {2, 3}, p.everyDayCZPayIds = {50};
       },
       &RedPointTool::MeiRiChongZhi, true},
      {"daily reward: next gated, its pack unbought", [](PayModel& p, QianDaoModel&) { p.everyDayCZReward = {1}; },
       &RedPointTool::MeiRiChongZhi, false},
      {"daily reward: next gated, its pack bought",
       [](PayModel& p, QianDaoModel&) { p.everyDayCZReward = {1}, p.everyDayCZPayIds = {50}; },
       &RedPointTool::MeiRiChongZhi, true},
      {"daily reward: all taken",
       [](PayModel& p, QianDaoModel&) {
         p.everyDayCZReward = {1, 2, 3};
       },
       &RedPointTool::MeiRiChongZhi, false},
      {"special offer shut", [](PayModel&, QianDaoModel&) {}, &RedPointTool::MeiRiTeHuiLiBao, false},
      {"special offer open, free pack waiting", [](PayModel& p, QianDaoModel&) { p.ifOpenTeHuiLiBao = true; },
       &RedPointTool::MeiRiTeHuiLiBao, true},
      {"special offer open, free pack taken",
       [](PayModel& p, QianDaoModel&) { p.ifOpenTeHuiLiBao = true, p.everyDayCZPayIds = {70}; },
       &RedPointTool::MeiRiTeHuiLiBao, false},
      {"month card running", [](PayModel& p, QianDaoModel&) { p.yuekaEndTime = kNow + 1; }, &RedPointTool::QiYue, true},
      {"month card ends now", [](PayModel& p, QianDaoModel&) { p.yuekaEndTime = kNow; }, &RedPointTool::QiYue, false},
      {"month card taken today", [](PayModel& p, QianDaoModel&) { p.yuekaEndTime = kNow + 1, p.yuekaGet = true; },
       &RedPointTool::QiYue, false},
      {"quarter card running", [](PayModel& p, QianDaoModel&) { p.jikaEndTime = kNow + 1; }, &RedPointTool::QiYue,
       true},
      {"lifetime card running", [](PayModel& p, QianDaoModel&) { p.zskaEndTime = kNow + 1; }, &RedPointTool::QiYue,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Both models are replaced in every round, so each setter starts from defaults and needs to
    // state only what its case is about. The replacement must come before c.set, which writes into
    // the new objects.
    m().payModel = std::make_shared<PayModel>();
    m().qianDaoModel = std::make_shared<QianDaoModel>();
    c.set(*m().payModel, *m().qianDaoModel);
    EXPECT_EQ(c.predicate(), c.expected);
  }
  // A new model, neither signed in nor at day 7, has its dot on. That gives the closed screen
  // below something to turn off.
  m().payModel = std::make_shared<PayModel>();
  EXPECT_TRUE(RedPointTool::QianDao());
  Close(Panels::HuoBanTuJianListPanel);
  EXPECT_FALSE(RedPointTool::QianDao());
}

TEST_F(RedPointRewardsTest, PhoneBindingShowsForThreeDaysUntilItsScreenOpened) {
  SignIn("ann", 7);
  // Puts the creation one millisecond less than 72 hours back. At kNow the age is 259'199'999 and
  // the dot is on; one millisecond later it is 259'200'000 and the dot is off, so the end of the
  // window is excluded.
  m().roleVo->createTime = kNow - 259'200'000 + 1;
  EXPECT_TRUE(RedPointTool::MobileAD());
  pool->SetServerTime(kNow + 1);  // exactly 72 hours after the creation
  EXPECT_FALSE(RedPointTool::MobileAD());
  pool->SetServerTime(kNow);
  pool->adPhone = "13800000000";
  EXPECT_FALSE(RedPointTool::MobileAD());
  pool->adPhone.clear();
  // The key is made of the name and the number given to SignIn, so the mark belongs to one role.
  // It is set back to 0 below so that the final check depends on the closed screen alone.
  Store::PlayerPrefs::SetInt("ann_7_MobileADRedPoint", 1);  // the binding screen's mark
  EXPECT_FALSE(RedPointTool::MobileAD());
  Store::PlayerPrefs::SetInt("ann_7_MobileADRedPoint", 0);
  EXPECT_TRUE(RedPointTool::MobileAD());
  Close(Panels::HuoBanTuJianListPanel);
  EXPECT_FALSE(RedPointTool::MobileAD());
}

// Response 1001's "q" may be any 64-bit time: a window that would end past the end of the range
// lasts to its end.
TEST_F(RedPointRewardsTest, PhoneBindingWindowAtTheEdgesOfTheTimeRange) {
  SignIn("ann", 7);
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  // Adding 259'200'000 to the second value gives the largest value plus one, the smallest
  // overflow; it must still show. The lowest values test the other direction: the window ended
  // long ago, yet kNow minus such a time does not fit in 64 bits either. Neither a plain sum nor a
  // plain difference is enough.
  const struct {
    int64_t createTime;
    bool shown;
  } cases[] = {
      {kMax, true}, {kMax - 259'200'000 + 1, true}, {kMax - 1, true}, {kMin, false}, {kMin + 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.createTime);
    // Goes through the model's own update, so the test covers reading the extreme number as well.
    // The next check makes sure that it arrived unchanged, without rounding or clamping.
    ASSERT_TRUE(m().roleVo->Update(Json{{"q", c.createTime}}));
    EXPECT_EQ(m().roleVo->createTime, c.createTime);
    EXPECT_EQ(RedPointTool::MobileAD(), c.shown);
  }
}

// ---- the 15-day event ----

TEST_F(RedPointRewardsTest, FifteenDayEventCellsThenFreePacks) {
  StaticActive15Vo row;
  // The cell has reached its goal of 2 from the start, but its row opens on day 3. On days 1 and 2
  // the result therefore depends on the packs alone.
  row.id = 1, row.targetNum = 2, row.openDay = 3;
  store->staticActive15Pool = PoolOf<StaticActive15Pool>(std::vector{row});
  StaticActive15LiBaoVo day1, day2;
  // Day 1 offers only a paid pack, while day 2 offers paid pack 12 and free pack 13. Pack 12 comes
  // first in the list and is never bought, so the check has to go on past it to find 13.
  day1.openDay = 1, day1.chongZhiIds = {11};
  day2.openDay = 2, day2.chongZhiIds = {12, 13};
  store->staticActive15LiBaoPool = PoolOf<StaticActive15LiBaoPool>(std::vector{day1, day2});
  StaticChongZhiVo paid, free;
  paid.id = 11, paid.rmb = 6;
  free.id = 13;
  StaticChongZhiVo paid2 = paid;
  paid2.id = 12;
  store->staticChongZhiPool = PoolOf<StaticChongZhiPool>(std::vector{paid, paid2, free});
  auto& model = *m().active15Model;
  model.startTime = kNow - 1;
  model.endTime = kNow + 1;
  auto cell = std::make_shared<Active15Vo>();
  cell->id = 1, cell->num = 2, cell->open = true;
  model.cells = {cell};

  struct Case {
    const char* label;
    int32_t day;
    std::vector<int32_t> bought;
    bool expected;
  };
  const Case cases[] = {
      {"cell of a later day, day 1 packs paid", 1, {}, false},
      {"free pack of day 2", 2, {}, true},
      {"free pack of day 2 taken", 2, {13}, false},
      {"cell of day 3, checked before the packs", 3, {13}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    model.nowDay = c.day;
    m().payModel->active15PayIds = c.bought;
    EXPECT_EQ(RedPointTool::Active15(), c.expected);
  }
  // The last case left the model at day 3 with pack 13 bought, so the cell was the only thing
  // lighting the dot. It is opened again before the next loop, where the time alone must turn the
  // dot off.
  cell->open = false;
  EXPECT_FALSE(RedPointTool::Active15()) << "a closed cell";
  cell->open = true;
  for (int64_t edge : {model.startTime, model.endTime}) {
    pool->SetServerTime(edge);
    EXPECT_FALSE(RedPointTool::Active15()) << "at an end";
  }
}

TEST_F(RedPointRewardsTest, FifteenDayEventMissingDeliveredRowsAreOffAndSaidOnce) {
  auto& model = *m().active15Model;
  model.startTime = kNow - 1, model.endTime = kNow + 1, model.nowDay = 2;
  StaticActive15LiBaoVo day1;
  day1.openDay = 1, day1.chongZhiIds = {99};
  store->staticActive15LiBaoPool = PoolOf<StaticActive15LiBaoPool>(std::vector{day1});
  // Pack 99 has no row at first, and that must not be taken for a pack without a price. Once its
  // row is added the dot lights on day 1; once it is bought, the search goes on to day 2, whose
  // row is missing, and ends with the dot off.
  store->staticChongZhiPool = std::make_shared<StaticChongZhiPool>();
  Engine::LogRecorder log;
  EXPECT_FALSE(RedPointTool::Active15());
  EXPECT_FALSE(RedPointTool::Active15());
  EXPECT_EQ(log.Count("StaticChongZhiPool row 99 is missing"), 1u);
  StaticChongZhiVo freePack;
  freePack.id = 99;
  store->staticChongZhiPool->datapool.push_back(freePack);
  EXPECT_TRUE(RedPointTool::Active15()) << "day 1's free pack comes before the missing day 2";
  m().payModel->active15PayIds = {99};
  EXPECT_FALSE(RedPointTool::Active15());
  EXPECT_EQ(log.Count("StaticActive15LiBaoPool row 2 is missing"), 1u);
}

// ---- limited events and their shops ----

class RedPointLimitedEventsTest : public RedPointRewardsTest {
 protected:
  void SetUp() override {
    RedPointRewardsTest::SetUp();
    // Task 1 is the special hero task, task 2 a count of 3.
    std::vector<StaticXianDingZhaoMuTaskVo> rows(2);
    rows[0].id = 1, rows[0].activeType = StaticLimitedEventTaskRow::kObtainHeroTask;
    rows[1].id = 2, rows[1].activeType = 3, rows[1].param2 = 3;
    store->staticXianDingZhaoMuTaskPool = PoolOf<StaticXianDingZhaoMuTaskPool>(rows);
    // Both recruitment events get the same rows, in separate pools. The forging event has its own
    // row type, so the same ids, types and goals are copied field by field below, which lets one
    // table of cases fit all three.
    store->staticXianDingZhaoMuTask2Pool = PoolOf<StaticXianDingZhaoMuTaskPool>(rows);
    std::vector<StaticXianShiDaZaoTaskVo> forging(2);
    for (size_t i = 0; i < 2; ++i)
      forging[i].id = rows[i].id, forging[i].activeType = rows[i].activeType, forging[i].param2 = rows[i].param2;
    store->staticXianShiDaZaoTaskPool = PoolOf<StaticXianShiDaZaoTaskPool>(forging);
    std::vector<StaticShopVo> shop(3);
    // Gives the shop ids 7001, 8001 and 9001, one for each event in the order used by Flags. Each
    // can be bought twice.
    for (int32_t i = 0; i < 3; ++i) shop[i].id = 7001 + 1000 * i, shop[i].buyNum = 2;
    store->staticShopPool = PoolOf<StaticShopPool>(shop);
    // An event runs only while this level is above its own opening level; an equal level is not
    // enough. It is set high so that the level does not hold an event back by accident.
    m().wujinModel->nowLevel = 200;
    for (XianDingZhaoMuModel* event : {m().xianDingZhaoMuModel.get(), m().xianDingZhaoMu2Model.get()})
      event->startTime = kNow - 10, event->endTime = kNow + 10;
    m().xianShiDaZaoModel->startTime = kNow - 10;
    m().xianShiDaZaoModel->endTime = kNow + 10;
  }
  // The three events' task flags and shop flags, in the order recruitment, second, forging.
  struct Flags {
    bool task[3];
    bool zhuanJi[3];
    bool shop[3];
  };
  Flags Read() {
    Flags f{};
    // Each task predicate writes two results through references, while the shop predicates return
    // theirs. The index must mean the same event in all three arrays, since the tests compare them
    // in one loop.
    RedPointTool::XianDingZhaoMu(f.task[0], f.zhuanJi[0]);
    RedPointTool::XianDingZhaoMu2(f.task[1], f.zhuanJi[1]);
    RedPointTool::XianShiDaZao(f.task[2], f.zhuanJi[2]);
    f.shop[0] = RedPointTool::XianDingZhaoMuShop();
    f.shop[1] = RedPointTool::XianDingZhaoMuShop2();
    f.shop[2] = RedPointTool::XianShiDaZaoShop();
    return f;
  }
  // Every event holds one task of that id and progress, reward untaken.
  void Tasks(int32_t id, int32_t done, bool taken = false) {
    for (auto* event : {m().xianDingZhaoMuModel.get(), m().xianDingZhaoMu2Model.get()}) {
      // Each event gets its own task object, built with that event's modelId because the two
      // recruitment events share one task type. Assigning the list replaces the earlier tasks, so
      // calling this again does not pile them up.
      auto task = std::make_shared<XianDingZhaoMuTaskVo>(event->modelId);
      task->taskId = id, task->complateTimes = done, task->hadGetReward = taken;
      event->taskList = {task};
    }
    auto task = std::make_shared<XianShiDaZaoTaskVo>();
    task->taskId = id, task->complateTimes = done, task->hadGetReward = taken;
    m().xianShiDaZaoModel->taskList = {task};
  }
};

TEST_F(RedPointLimitedEventsTest, TaskFlagsOfTheThreeEvents) {
  struct Case {
    const char* label;
    int32_t id;
    int32_t done;
    bool taken;
    bool task;
    bool zhuanJi;
  };
  // The special task lights zhuanJi at progress 0 and the task flag at 1, so its two states never
  // overlap here. Task 2 needs 3, and 2 lights neither flag. Task 9 has no row and stays off even
  // at 99.
  const Case cases[] = {
      {"special task at 0", 1, 0, false, false, true},  {"special task at 1", 1, 1, false, true, false},
      {"special task taken", 1, 0, true, false, false}, {"count task under", 2, 2, false, false, false},
      {"count task reached", 2, 3, false, true, false}, {"task without a row", 9, 99, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Tasks(c.id, c.done, c.taken);
    const Flags f = Read();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(f.task[i], c.task) << "event " << i;
      EXPECT_EQ(f.zhuanJi[i], c.zhuanJi) << "event " << i;
    }
  }
  // Both flags from one list: every task is visited.
  auto special = std::make_shared<XianShiDaZaoTaskVo>();
  special->taskId = 1;
  auto counted = std::make_shared<XianShiDaZaoTaskVo>();
  counted->taskId = 2, counted->complateTimes = 3;
  // The special task stands first and lights zhuanJi with its progress at 0. A loop that stopped
  // at that first hit would never reach the counted task, and the task flag would stay false.
  m().xianShiDaZaoModel->taskList = {special, counted};
  bool task = false, zhuanJi = false;
  RedPointTool::XianShiDaZao(task, zhuanJi);
  EXPECT_TRUE(task);
  EXPECT_TRUE(zhuanJi);
}

TEST_F(RedPointLimitedEventsTest, AnEventRunsStrictlyInsideItsWindowAndAboveItsThreshold) {
  // An untouched special task lights zhuanJi whenever its event runs, so that flag serves as the
  // sign of a running event. The shop lists are left empty, so every shop has goods left and
  // follows the event too.
  Tasks(1, 0);
  auto& first = *m().xianDingZhaoMuModel;
  auto& second = *m().xianDingZhaoMu2Model;
  auto& forging = *m().xianShiDaZaoModel;
  struct Case {
    const char* label;
    std::function<void()> set;
    bool running[3];
  };
  const Case cases[] = {
      {"inside, above the thresholds", [] {}, {true, true, true}},
      {"thresholds equal the tower level",
       [&] { first.xd1OpenLevel = 200, second.xd2OpenLevel = 200, forging.openLevel = 200; },
       {false, false, false}},
      {"one under the tower level",
       [&] { first.xd1OpenLevel = 199, second.xd2OpenLevel = 199, forging.openLevel = 199; },
       {true, true, true}},
      {"at the start", [&] { pool->SetServerTime(kNow - 10); }, {false, false, false}},
      {"at the end", [&] { pool->SetServerTime(kNow + 10); }, {false, false, false}},
      {"second event's screen closed", [&] { Close(Panels::HuoBanTuJianListPanel); }, {true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Time, opening levels and closed screens are put back before each case, and only then does
    // c.set change its one condition. In the other order the reset would undo the case.
    pool->SetServerTime(kNow);
    first.xd1OpenLevel = 100, second.xd2OpenLevel = 3, forging.openLevel = 150;
    m().systemOpenModel->systemOpenVos.clear();
    c.set();
    const Flags f = Read();
    for (int i = 0; i < 3; ++i) {
      // The extra term in the shop check matters only when the second event's screen is closed:
      // its zhuanJi is off while its shop stays on. In the other cases the first two events agree,
      // so the term changes nothing.
      EXPECT_EQ(f.zhuanJi[i], c.running[i]) << "event " << i;
      // The second recruitment's shop asks no unlock.
      EXPECT_EQ(f.shop[i], c.running[i] || (i == 1 && c.running[0])) << "shop " << i;
    }
  }
}

TEST_F(RedPointLimitedEventsTest, ShopsCountWhatIsLeftAndAMissingEntryIsSaidOnce) {
  // The first number is the count already bought, and -1 stands for having no entry at all, which
  // must act like 0. The limit is 2, so 1 leaves one and lights the dot, while 2 leaves none.
  const std::pair<int32_t, bool> cases[] = {{-1, true}, {0, true}, {1, true}, {2, false}};
  for (auto [bought, expected] : cases) {
    SCOPED_TRACE(bought);
    auto& shop = *m().shopModel;
    shop.xiandingzhaomuList.clear(), shop.xiandingzhaomu2List.clear(), shop.xianShiDaZaoList.clear();
    if (bought >= 0) {
      shop.xiandingzhaomuList.push_back(std::make_shared<ShopBuyVo>(ShopBuyVo{7001, bought}));
      shop.xiandingzhaomu2List.push_back(std::make_shared<ShopBuyVo>(ShopBuyVo{8001, bought}));
      shop.xianShiDaZaoList.push_back(std::make_shared<ShopBuyVo>(ShopBuyVo{9001, bought}));
    }
    const Flags f = Read();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.shop[i], expected) << "shop " << i;
  }
  m().shopModel->xiandingzhaomuList.clear();
  // Removes the row of shop 7001, the first one in the pool. The purchase list was emptied just
  // above, so the missing row, not a used-up limit, turns the dot off, and three calls may log it
  // only once.
  store->staticShopPool->datapool.erase(store->staticShopPool->datapool.begin());
  Engine::LogRecorder log;
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(RedPointTool::XianDingZhaoMuShop());
  EXPECT_EQ(log.Count("StaticShopPool row 7001 is missing"), 1u);
  Tasks(1, 0);
  EXPECT_TRUE(Read().zhuanJi[0]) << "the event's tasks are still read";
}

// ---- friends and mail ----

TEST_F(RedPointRewardsTest, FriendRequestsAndUnclaimedMail) {
  EXPECT_FALSE(RedPointTool::Friend());
  m().friendModel->applyIds = {"r1"};
  EXPECT_TRUE(RedPointTool::Friend());

  struct Case {
    const char* label;
    const char* mail;
    bool expected;
  };
  const Case cases[] = {
      {"reward waiting", R"({"a":1,"e":"1|2|30","g":false})", true},
      {"reward taken", R"({"a":1,"e":"1|2|30","g":true})", false},
      {"no reward", R"({"a":1,"e":"","g":false})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    m().emailModel->cells.clear();
    // Wraps the single mail of the case in a full response. Its e field holds the reward text,
    // empty for none, and g says whether it has been taken.
    Respond(std::string(R"({"pd":1050,"operate":1,"emails":[)") + c.mail + "]}");
    ASSERT_EQ(m().emailModel->cells.size(), 1u);
    EXPECT_EQ(RedPointTool::YouXiang(), c.expected);
  }
  // The last case left a mail without a reward, which is off anyway. A waiting reward is sent
  // again so that the closed screen is what turns the dot off.
  Respond(R"({"pd":1050,"operate":1,"emails":[{"a":1,"e":"1|2|30","g":false}]})");
  Close(Panels::EmailPanel);
  EXPECT_FALSE(RedPointTool::YouXiang());
}

// ---- before any login ----

class RedPointRewardsWithoutLoginTest : public Testing::EntryTest {};

TEST_F(RedPointRewardsWithoutLoginTest, EveryPredicateIsOffWithoutModels) {
  // Starts the program without signing in, so no models are there to read. Each predicate must
  // answer false in that state instead of reaching into them.
  Boot();
  const std::function<bool()> predicates[] = {
      &RedPointTool::Active15,
      &RedPointTool::Active30,
      &RedPointTool::ChengJiu,
      &RedPointTool::WeiJieTarget,
      &RedPointTool::ChengHao,
      &RedPointTool::EverydayTask,
      &RedPointTool::WuJinTask,
      &RedPointTool::ZhanLing,
      &RedPointTool::ZhanLingTask,
      &RedPointTool::QianDao,
      &RedPointTool::QianDao30,
      &RedPointTool::ShouChong,
      &RedPointTool::LeiChong,
      &RedPointTool::MeiRiChongZhi,
      &RedPointTool::MeiRiTeHuiLiBao,
      &RedPointTool::QiYue,
      &RedPointTool::MobileAD,
      &RedPointTool::XianDingZhaoMuShop,
      &RedPointTool::XianDingZhaoMuShop2,
      &RedPointTool::XianShiDaZaoShop,
      [] { return RedPointTool::Package(); },
      &RedPointTool::DaZao,
      &RedPointTool::ZhaoMu,
      &RedPointTool::Friend,
      &RedPointTool::YouXiang,
  };
  // Prints the index on failure, since the entries have no labels; it is the position in the list
  // above, counted from 0.
  for (size_t i = 0; i < std::size(predicates); ++i) EXPECT_FALSE(predicates[i]()) << i;
  // Both flags start as true, so the check fails if a call returns without writing them. They are
  // raised again before each of the next two calls for the same reason.
  bool task = true, zhuanJi = true;
  RedPointTool::XianDingZhaoMu(task, zhuanJi);
  EXPECT_FALSE(task || zhuanJi);
  task = zhuanJi = true;
  RedPointTool::XianDingZhaoMu2(task, zhuanJi);
  EXPECT_FALSE(task || zhuanJi);
  task = zhuanJi = true;
  RedPointTool::XianShiDaZao(task, zhuanJi);
  EXPECT_FALSE(task || zhuanJi);
}

}  // namespace
}  // namespace Veyrun
