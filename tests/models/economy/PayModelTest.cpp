/*
 * Checks the recharge model: how response 1054 replaces or keeps its fields, what it answers about
 * rewards, packs and card discounts, and how it reports a confirmed payment. Messages go through
 * the pool's queue and take effect at the next frame step. A payment report starts from a record
 * in local storage, takes its row from a small recharge table and reaches three recording services
 * that write into one list, so their order can be compared. Server time comes from the fixture's
 * `now`.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/role/RoleVo.h"
#include "models/services/IADSDKManager.h"
#include "models/services/IHuaWeiADSDKManager.h"
#include "models/services/ITapADSDKManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

constexpr int64_t kNow = 1'700'000'000'000;
constexpr int64_t kHour = 3'600'000;

// Every key of the recharge message, the lists empty; `extra` replaces or adds keys.
std::string Recharges(const Json& extra = Json::object()) {
  // "payTimes", "e" and "j" to "n" are not in this text, because leaving them out has its own
  // effect on the model; a test that wants them passes them in `extra`. `extra` cannot take a key
  // away.
  Json msg = Json::parse(R"({"pd":1054,"pays":[],"payIds":[],"c":[],"d":[],"weekPayIds":[],"a":[],"b":[],
    "f":[],"g":[],"h":[],"lastQianDao":0,"lastQianDaoDay":0,"leijiXiaoFeiReward":[],"rmb":0,"vipLevel":0,
    "zuanshi":0,"rewardShouChong":false,"yuekaEndTime":0,"yuekaGet":false,"jikaEndTime":0,"jikaGet":false,
    "zskaEndTime":0,"zskaGet":false,"isdanchong":false,"danchongGet":false,"qiandaoReward":false,
    "linkLoginTime":0,"linkLoginReward":false,"jijin":false,"jijinGet":false,"vipReward":[],"share":false,
    "chengzhangjihua":false,"chengzhangReward":[],"danChongReward":[],"leijiChongReward":[],"i":[]})");
  for (auto it = extra.begin(); it != extra.end(); ++it) msg[it.key()] = it.value();
  return msg.dump();
}

// The three attribution services, writing into one list in call order.
struct Attribution : IADSDKManager, ITapADSDKManager {
  void ReportPay(std::string_view orderId, std::string_view channel, const StaticChongZhiJieJingVo& row) override {
    calls.push_back("AD " + std::string(orderId) + " " + std::string(channel) + " " + std::to_string(row.id));
  }
  void ReportPay(const StaticChongZhiJieJingVo& row) override { calls.push_back("Tap " + std::to_string(row.id)); }
  std::vector<std::string> calls;
};
// A separate type because its ReportPay has the same signature as the Tap one: in one class a
// single override would serve both interfaces, and the list could not tell which was called.
struct HuaWei : IHuaWeiADSDKManager {
  explicit HuaWei(std::vector<std::string>& calls) : calls(calls) {}
  void ReportPay(const StaticChongZhiJieJingVo& row) override { calls.push_back("HuaWei " + std::to_string(row.id)); }
  std::vector<std::string>& calls;
};

class PayModelTest : public Testing::ModelsTest {
 protected:
  void SetUp() override {
    ModelsTest::SetUp();
    store = std::make_unique<StaticDataPool>();
    Tables::TableReport report("pay");
    auto crystals = std::make_shared<StaticChongZhiJieJingPool>();
    crystals->AddData(StaticDataPool::LoadData("h\r\n1,6,60,0,a,i,q1\r\n2,30,300,0,b,i,q2\r\n", &report));
    store->staticChongZhiJieJingPool = crystals;
    auto ladder = std::make_shared<StaticChongZhiActivePool>();
    std::string rows = "h\r\n";
    // Gives the ids 6015, 6030 and 6045, with the tier 1, 2 or 3 in the last column.
    for (int32_t tier = 1; tier <= 3; ++tier)
      rows += std::to_string(5985 + 15 * tier + 15) + ",7,1,,d,1,t," + std::to_string(tier) + "\r\n";
    ladder->AddData(StaticDataPool::LoadData(rows, &report));
    store->staticChongZhiActivePool = ladder;
    ASSERT_TRUE(report.empty());
    model = pool->models->payModel.get();
    pool->models->roleVo->roleId = "r77";
    ModelServices::ADSDKManagerSeam::Set(&attribution);
    ModelServices::TapADSDKManagerSeam::Set(&attribution);
    ModelServices::HuaWeiADSDKManagerSeam::Set(&huawei);
    VEYRUN_HOTFIX_FILL(&DataPool::GetServerTime, [this](DataPool*) { return now; });
  }
  void TearDown() override {
    // The seams were given pointers to members of this fixture, so they are cleared before those
    // members are destroyed.
    ModelServices::ADSDKManagerSeam::Set(nullptr);
    ModelServices::TapADSDKManagerSeam::Set(nullptr);
    ModelServices::HuaWeiADSDKManagerSeam::Set(nullptr);
    store.reset();
    ModelsTest::TearDown();
  }
  void Receive(const std::string& text) {
    pool->AddServerData(text);
    Engine::Player::Step(1.0 / 60.0);
  }

  std::unique_ptr<StaticDataPool> store;
  PayModel* model = nullptr;
  Attribution attribution;
  // Declared after `attribution`, whose list it refers to: members are built in this order and
  // destroyed in reverse.
  HuaWei huawei{attribution.calls};
  int64_t now = kNow;
};

// Lists present in a message are replaced. Absent "payTimes" and "j" to "n" keep what they had,
// and so does a null "payTimes"; an absent "e", unlike those, empties its list.
TEST_F(PayModelTest, EachMessageRebuildsTheListsAndKeepsWhatItLeavesOut) {
  Receive(Recharges({{"payTimes", {5, 6}},
                     {"e", {1}},
                     {"j", {7}},
                     {"k", {8}},
                     {"l", {9}},
                     {"m", {2}},
                     {"n", {3}},
                     {"vipReward", {1, 2}},
                     {"leijiXiaoFeiReward", {4}},
                     {"pays", {1, 1, 2}}}));
  Receive(Recharges({{"vipReward", {1, 2}}, {"pays", {1}}}));
  EXPECT_EQ(model->payTimes, (std::vector<int64_t>{5, 6})) << "no \"payTimes\" keeps it";
  EXPECT_TRUE(model->xianShiDaZaoPayIds.empty()) << "no \"e\" empties it";
  EXPECT_EQ(model->zeroBuyIds, (std::vector<int32_t>{7}));
  EXPECT_EQ(model->zeroBuyTimes, (std::vector<int64_t>{8}));
  EXPECT_EQ(model->zeroBuyRewardIds, (std::vector<int32_t>{9}));
  EXPECT_EQ(model->monthPayIds, (std::vector<int32_t>{2}));
  EXPECT_EQ(model->active15PayIds, (std::vector<int32_t>{3}));
  EXPECT_EQ(model->vipReward, (std::vector<int32_t>{1, 2})) << "rebuilt, not grown";
  EXPECT_TRUE(model->leijiXiaoFeiReward.empty());
  EXPECT_EQ(model->pays, (std::vector<int32_t>{1}));
  Receive(Recharges({{"payTimes", nullptr}}));
  EXPECT_EQ(model->payTimes, (std::vector<int64_t>{5, 6})) << "a null \"payTimes\" keeps it";
  EXPECT_EQ(model->count, 3);
  EXPECT_EQ(model->rmbLast, 0);
}

// The recharge state has no ids: a key that cannot be read keeps its value, with a log line, and
// the rest applies; lists in step (recharges and their times, the newbie packs and theirs, the
// zero-cost offers and theirs) leave out a position unreadable in either; only a message that
// is no object is refused.
TEST_F(PayModelTest, APartialMessageAppliesWhatItCanRead) {
  struct Case {
    Json extra;
    const char* logged;
    std::function<void()> check;
  };
  // The message sent before each case holds rmb 5, pack 6 and time 8, so those numbers mean
  // "kept". In the second case "x" stands at position 1, so the 20 beside it goes too; in the
  // third, "late" takes the 5 of "f" with it. A missing key drops no positions: "j" without "k"
  // gives the new id 1 beside the old time 8. The number 1 is not taken for true.
  const Case cases[] = {
      {{{"rmb", "6"}, {"vipLevel", 2}},
       "key \"rmb\": not a 32-bit integer",
       [&] {
         EXPECT_EQ(model->rmb, 5);
         EXPECT_EQ(model->vipLevel, 2);
       }},
      {{{"c", {1, "x", 2}}, {"d", {10, 20, 30}}},
       "key \"c\" element 1 skipped: not a 32-bit integer",
       [&] {
         EXPECT_EQ(model->jieJingList, (std::vector<int32_t>{1, 2}));
         EXPECT_EQ(model->jieJingTimeList, (std::vector<int64_t>{10, 30})) << "the time goes with its recharge";
       }},
      {{{"f", {4, 5}}, {"g", {40, "late"}}},
       "key \"f\": 1 element(s) left out with the unreadable ones in step; "
       "key \"g\" element 1 skipped: not a 64-bit integer",
       [&] {
         EXPECT_EQ(model->xinShouLiBaoIds, std::vector<int32_t>{4});
         EXPECT_EQ(model->xinShouLiBaoTimes, std::vector<int64_t>{40});
       }},
      {{{"j", {1}}},
       "key \"k\" missing; key \"l\" missing",
       [&] {
         EXPECT_EQ(model->zeroBuyIds, std::vector<int32_t>{1});
         EXPECT_EQ(model->zeroBuyTimes, std::vector<int64_t>{8}) << "kept with its key missing";
       }},
      {{{"yuekaGet", 1}, {"jikaGet", true}},
       "key \"yuekaGet\": not true or false",
       [&] {
         EXPECT_FALSE(model->yuekaGet);
         EXPECT_TRUE(model->jikaGet);
       }},
      {{{"e", "x"}},
       "key \"e\": not an array",
       [&] { EXPECT_EQ(model->xianShiDaZaoPayIds, std::vector<int32_t>{6}) << "a garbled \"e\" keeps the packs"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra.dump());
    // Builds the models anew, so `count` starts again and the pointer must be fetched again; each
    // case then ends at 2, for the complete message and the edited one.
    pool->Init();
    model = pool->models->payModel.get();
    Receive(Recharges({{"rmb", 5}, {"c", {1}}, {"d", {10}}, {"e", {6}}, {"j", {7}}, {"k", {8}}, {"l", {9}}}));
    Engine::LogRecorder log;
    Json message = Json::parse(Recharges(c.extra));
    Receive(message.dump());
    EXPECT_TRUE(log.Contains(std::string("PayModel.Update: response 1054: ") + c.logged))
        << (log.Lines().empty() ? "" : log.Lines().back().text);
    EXPECT_FALSE(log.Contains("rejected"));
    EXPECT_EQ(model->count, 2);
    c.check();
  }
  Engine::LogRecorder log;
  EXPECT_FALSE(model->Update(Json::array()));
  EXPECT_TRUE(log.Contains("PayModel.Update: response 1054: not a JSON object; nothing changed"));
  EXPECT_EQ(model->count, 2);
}

// The reward is open once rmb is above 0 and until rewardShouChong is set; a fresh model has no
// recharge, so the first answer is no.
TEST_F(PayModelTest, TheFirstRechargeRewardWaitsUntilClaimed) {
  EXPECT_FALSE(model->CanRewardShouChong());
  Receive(Recharges({{"rmb", 1}}));
  EXPECT_TRUE(model->CanRewardShouChong());
  Receive(Recharges({{"rmb", 1}, {"rewardShouChong", true}}));
  EXPECT_FALSE(model->CanRewardShouChong());
}

TEST_F(PayModelTest, TheLadderTierCountsFifteenClaimsATierUpToTheLast) {
  struct Case {
    int claimed;
    int32_t tier;
  };
  // The tier is claims / 15 + 1, at most the table's last: 14 gives 1, 15 gives 2, and 45 would
  // give 4 but stays at 3. The number of claims counts, not their values.
  for (const Case& c : {Case{0, 1}, Case{14, 1}, Case{15, 2}, Case{29, 2}, Case{30, 3}, Case{45, 3}, Case{90, 3}}) {
    model->leijiChongReward.clear();
    for (int i = 0; i < c.claimed; ++i) model->leijiChongReward.push_back(i * 100);
    EXPECT_EQ(model->GetLeiChongDangCi(), c.tier) << c.claimed;
  }
  // The call also sorts the list in place, highest first, so callers cannot rely on the order it
  // had.
  model->leijiChongReward = {100, 300, 200};
  model->GetLeiChongDangCi();
  EXPECT_EQ(model->leijiChongReward, (std::vector<int32_t>{300, 200, 100}));
}

// CheckShouFaLiBao(3) looks at pack 2: it must be paid, be among the newbie packs and have been
// bought less than 24 hours ago, and pack 3 must not be bought yet. Exactly 24 hours is already
// too late.
TEST_F(PayModelTest, TheNextNewbiePackIsAskedForWithinADayOfTheOneBefore) {
  CaptureSends();
  struct Case {
    const char* name;
    std::vector<int32_t> payIds, packs;
    int64_t boughtAgo;
    bool asked;
  };
  // The last row works out to a stamp of INT64_MAX, from now - (kNow - INT64_MAX). Adding a day to
  // such a stamp would overflow, which this row guards against.
  const Case cases[] = {
      {"pack 2 bought an hour ago", {2}, {1, 2}, kHour, true},
      {"pack 2 bought a day ago", {2}, {1, 2}, 24 * kHour, false},
      {"pack 3 already bought", {2, 3}, {1, 2, 3}, kHour, false},
      {"pack 2 not paid", {}, {1, 2}, kHour, false},
      {"pack 2 not a newbie pack", {2}, {1}, kHour, false},
      {"pack 2 stamped at the end of time", {2}, {1, 2}, kNow - INT64_MAX, true},
  };
  for (const Case& c : cases) {
    sent.clear();
    model->payIds = c.payIds;
    model->xinShouLiBaoIds = c.packs;
    model->xinShouLiBaoTimes.clear();
    for (int32_t id : c.packs) model->xinShouLiBaoTimes.push_back(id == 2 ? now - c.boughtAgo : 0);
    model->CheckShouFaLiBao(3);
    ASSERT_EQ(sent.size(), c.asked ? 1u : 0u) << c.name;
    if (c.asked) {
      Json packet = Json::parse(sent[0]);
      EXPECT_EQ(packet["pktId"], 35) << c.name;
      EXPECT_EQ(packet["oprate"], 21) << c.name;
      EXPECT_EQ(packet["id"], 3) << c.name;
    }
  }
}

// The record's key is "paylog", the role id, the number of recharges and "info", so a record under
// 2 is not looked at while there is one recharge. Its text splits at "ABCDE" into order id,
// channel and a third part that does not reach the services. The row reported is the last in "c",
// here 2.
TEST_F(PayModelTest, AConfirmedPaymentIsReportedOnceToTheThreeServicesInOrder) {
  localStorage::setItem("paylog" + std::string("r77") + "2", "o1");
  localStorage::setItem("paylogr772info", "o1ABCDEIAPABCDE6");
  Receive(Recharges({{"c", {1}}}));
  EXPECT_TRUE(attribution.calls.empty()) << "the record waits for the second recharge";
  Receive(Recharges({{"c", {1, 2}}}));
  EXPECT_EQ(attribution.calls, (std::vector<std::string>{"AD o1 IAP 2", "Tap 2", "HuaWei 2"}));
  // Emptying the record is what keeps the repeated message and the direct call below from
  // reporting again.
  EXPECT_EQ(localStorage::getItem("paylogr772info"), "");
  EXPECT_EQ(localStorage::getItem("paylogr772"), "o1") << "the order id key is left alone";
  Receive(Recharges({{"c", {1, 2}}}));
  model->CheckReportPay();
  EXPECT_EQ(attribution.calls.size(), 3u);
}

// The record is written after the recharge message has been handled, so response 1139 is what
// triggers the report.
TEST_F(PayModelTest, TheStartSequenceEndReportsARecordLeftFromBefore) {
  Receive(Recharges({{"c", {1}}}));
  localStorage::setItem("paylogr771info", "o9ABCDE微信ABCDE6");
  Receive(R"({"pd":1139})");
  EXPECT_EQ(attribution.calls, (std::vector<std::string>{"AD o9 微信 1", "Tap 1", "HuaWei 1"}));
}

TEST_F(PayModelTest, AnUnusableRecordIsDroppedWithALogLine) {
  struct Case {
    const char* name;
    std::vector<int32_t> recharges;
    std::string record;
    const char* logged;
  };
  // Each record fails at a different step: splitting the text, finding a recharge, and finding its
  // row in a table that has only 1 and 2.
  const Case cases[] = {
      {"two parts", {1}, "o1ABCDEIAP", "it has 2 parts"},
      {"no recharge yet", {}, "o1ABCDEIAPABCDE6", "no recharge has been made"},
      {"no such recharge row", {9}, "o1ABCDEIAPABCDE6", "recharge row 9 is missing"},
  };
  for (const Case& c : cases) {
    model->jieJingList = c.recharges;
    const std::string key = "paylogr77" + std::to_string(c.recharges.size()) + "info";
    localStorage::setItem(key, c.record);
    Engine::LogRecorder log;
    model->CheckReportPay();
    EXPECT_TRUE(attribution.calls.empty()) << c.name;
    EXPECT_EQ(localStorage::getItem(key), "") << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
  }
}

TEST_F(PayModelTest, CountsOfPaymentsPacksAndCardDiscounts) {
  model->pays = {1, 2, 1};
  // Kind 1 counts in the daily packs, 2 in the weekly and 3 in the monthly, while 4 gives 0.
  // Repeated ids count each time, so 5 twice gives 2.
  model->everyDayCZPayIds = {5, 5};
  model->weekPayIds = {5};
  model->monthPayIds = {};
  EXPECT_EQ(model->HadSamePay(1), 2);
  EXPECT_EQ(model->GetNumForTeHuiLiBao(5, 1), 2);
  EXPECT_EQ(model->GetNumForTeHuiLiBao(5, 2), 1);
  EXPECT_EQ(model->GetNumForTeHuiLiBao(5, 3), 0);
  EXPECT_EQ(model->GetNumForTeHuiLiBao(5, 4), 0);
  EXPECT_EQ(PayModel::sortNumber(3, 2), -1);
  EXPECT_EQ(PayModel::sortNumber(2, 2), 0);
  EXPECT_EQ(PayModel::sortNumber(1, 2), 1);

  struct Card {
    int64_t yueka, jika, zska;
    bool shop, equip, trial;
  };
  // yueka opens the shop discount, jika adds equipment, and zska gives all three. A card counts
  // only while its end is later than now, so an end equal to now gives nothing.
  const Card cards[] = {
      {0, 0, 0, false, false, false},     {kNow + 1, 0, 0, true, false, false},    {0, kNow + 1, 0, true, true, false},
      {0, 0, kNow + 1, true, true, true}, {kNow, kNow, kNow, false, false, false},  // ended at this very moment
  };
  for (const Card& c : cards) {
    model->yuekaEndTime = c.yueka;
    model->jikaEndTime = c.jika;
    model->zskaEndTime = c.zska;
    EXPECT_EQ(model->Shop9Zhe(), c.shop);
    EXPECT_EQ(model->EquipStreng9Zhe(), c.equip);
    EXPECT_EQ(model->ShiLian9Zhe(), c.trial);
  }
}

}  // namespace
}  // namespace Veyrun
