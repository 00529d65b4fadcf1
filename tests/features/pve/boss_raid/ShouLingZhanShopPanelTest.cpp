// The raid shop's two ladders: the current stage from the records, progress, the stage bonus
// locked, claimable and claimed, buying for raid coins, a ladder cut short by a missing table
// row, and the daily shop tip cleared by opening the shop.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/StaticServerListVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/FeaturesInstall.h"
#include "features/pve/boss_raid/ShouLingZhanShopCell.h"
#include "features/pve/boss_raid/ShouLingZhanShopGroup.h"
#include "features/pve/boss_raid/ShouLingZhanShopPanel.h"
#include "features/pve/boss_raid/ShouLingZhanShopRewardCell.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/TowerTables.h"

namespace Veyrun::Testing {
namespace {

// The request's own keys: the envelope every packet carries is left out.
Json ProtocolKeys(Json packet) {
  // The result keeps pktId, which is why Request below has to include it for whole packets to
  // compare equal.
  for (const char* key : {"pIn", "keyTime", "key", "gId", "gBtn", "fList", "sList", "seed"}) packet.erase(key);
  return packet;
}

constexpr int32_t kShop = PANEL_ID::ShouLingZhanShopPanel;
constexpr int64_t kNoonOfMarch7 = 1709784000000;  // 7 March 2024, 12:00 at UTC+8
// In milliseconds, the unit of the server time: 24 · 60 · 60 · 1000.
constexpr int64_t kDay = 86400000;
// Built from the login name "acc" and the server id 12 that Start sets, so the three must be
// changed together.
constexpr const char* kShopKey = "acc_12_ShouLingZhanShopDayTip";

// Row r sells the items 100·r + i at 10·i + r coins (slot i) and gives the bonus 900 + r.
StaticShouLingZhanShopVo Row(int32_t id) {
  StaticShouLingZhanShopVo row;
  row.id = id;
  // Arrays of pointers let one loop fill the numbered fields. Slots count from 1 and the arrays
  // from 0: Row(1) puts item 103 at 31 coins in slot 3, through items[2] and prices[2], and gives
  // the bonus 901.
  std::vector<DropVo>* items[] = {&row.item1, &row.item2, &row.item3, &row.item4, &row.item5};
  int32_t* prices[] = {&row.price1, &row.price2, &row.price3, &row.price4, &row.price5};
  for (int32_t i = 1; i <= 5; ++i) {
    *items[i - 1] = {DropVo(4, 100 * id + i, 1)};
    *prices[i - 1] = 10 * i + id;
  }
  row.reward = {DropVo(4, 900 + id, 1)};
  return row;
}

// One stage's progress: groupId is the id of a shop row, bought lists slots counted from 1, and
// claimed tells whether the stage bonus was taken.
Json Record(int32_t groupId, std::vector<int32_t> bought, bool claimed) {
  return {{"a", groupId}, {"b", std::move(bought)}, {"c", claimed}};
}

std::string MeData(Json groups) { return Json{{"pd", 1147}, {"a", 3}, {"b", 2}, {"c", std::move(groups)}}.dump(); }

// Adds to the screen fixture a shop table of its own, a fixed server time and an empty preference
// store, so stages, prices and the daily tip depend on nothing outside the test. Start is left to
// each test, which lets one of them swap the table first.
class ShouLingZhanShopPanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The day the shop was last opened is kept in the preferences, so a value left by an earlier
    // test would decide whether the tip shows. TearDown clears them again for the tests that
    // follow.
    Store::PlayerPrefs::DeleteAll();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->tipData = std::make_shared<ResponseSuccessData>();
    DataPool::instance->SetServerTime(kNoonOfMarch7);
    models = DataPool::instance->models.get();
    features = Features::Install();
    tables = std::make_unique<StaticDataPool>();
    auto shop = std::make_shared<StaticShouLingZhanShopPool>();
    // Rows 1 to 3 form the first ladder and rows 6 to 8 the second.
    for (int32_t id : {1, 2, 3, 6, 7, 8}) shop->datapool.push_back(Row(id));
    tables->staticShouLingZhanShopPool = shop;
    UsePrefab(PathOf(kShop));
    AddPublicPanels();
  }
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    // The tables go after the features have ended and before the model layer does.
    tables.reset();
    modelLayer.End();
    Store::PlayerPrefs::DeleteAll();
  }
  void Start() {
    // The server and the login name are set before the first frame and before any answer, because
    // the stored tip day is looked up under both.
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 12;
    main->serverVo = server;
    main->loginName = "acc";
    StartAssets(true);
    CreateManager();
    CreateSceneManager();
    CaptureSends();
    RunFrames(1);
  }
  ShouLingZhanModel& Raid() { return *models->shouLingZhanModel; }
  // Gives null when the shop is not open or has too few groups, so LadderOf can fail a comparison
  // instead of crashing.
  ShouLingZhanShopGroup* Group(int i) {
    auto* shop = ui->GetPanelComponentById<ShouLingZhanShopPanel>(kShop);
    return shop && shop->groups.size() > static_cast<size_t>(i) ? shop->groups[i].Get() : nullptr;
  }
  // What a ladder shows.
  struct Ladder {
    int32_t row;                  // the current stage's row id
    float progress;               // imgProgress fill
    std::vector<int32_t> bought;  // the slots of the current stage drawn bought
    std::string bonus;            // "locked", "claim" or "claimed"
    // The comparison covers every field, with the fill compared exactly. That works because a
    // ladder of three stages yields 0, 0.5 or 1, all of which a float holds exactly.
    bool operator==(const Ladder&) const = default;
  };
  Ladder LadderOf(int i) {
    ShouLingZhanShopGroup* group = Group(i);
    // Without a group or a current stage the result has row 0 and an empty bonus, which matches no
    // expected ladder in these tests.
    if (!group || !group->nowStaticShopVo) return {};
    Ladder out{group->nowStaticShopVo->id, group->imgProgress->fillAmount, {}, "?"};
    // Slots are collected in cell order and the vectors are compared element by element, so
    // expected lists must be ascending. index counts from 1, unlike the object names, where
    // shopCell0 is slot 1.
    for (const auto& cell : group->shopCells)
      if (cell->Bought()) out.bought.push_back(cell->index);
    const bool locked = group->btnWeiLingQu->activeSelf(), claim = group->btnLingQu->activeSelf(),
               claimed = group->objYiLingQu->activeSelf();
    // The bonus is named only when exactly one of the three objects is active. If none or several
    // are, it stays "?" and the comparison fails.
    if (locked + claim + claimed == 1) out.bonus = locked ? "locked" : claim ? "claim" : "claimed";
    return out;
  }
  // Keeps whole packets of kind 71 without their envelope, so a comparison with Request also
  // catches an extra or a missing key.
  std::vector<Json> RaidSends() const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 71) out.push_back(ProtocolKeys(std::move(packet)));
    }
    return out;
  }
  // Operate 11 buys and 12 claims a stage bonus. In both, num is the row id; index is the slot
  // counted from 1 for a purchase and 0 for a bonus.
  static Json Request(int32_t operate, int32_t num, int64_t index) {
    return {{"pktId", 71},    {"operate", operate},         {"num", num},
            {"index", index}, {"indexList", Json::array()}, {"bzId", 0}};
  }

  InstallScope modelLayer;
  InstallScope features;
  std::unique_ptr<StaticDataPool> tables;
  ModelSet* models = nullptr;
};

TEST_F(ShouLingZhanShopPanelTest, TheLaddersFollowTheRecords) {
  struct Case {
    const char* name;
    Json records;
    Ladder first, second;
  };
  const std::vector<int32_t> all{1, 2, 3, 4, 5};
  // The current stage is the first whose bonus is unclaimed, or the last stage when all are
  // claimed. Under "first bonus claimed" the second ladder has a record for row 7 but none for row
  // 6, so it stays on row 6 with nothing bought. Progress is the share of steps climbed: stage 2
  // of 3 gives 1/2, stage 3 gives 2/2. Four purchases keep the bonus locked, whichever slot is
  // absent.
  const Case cases[] = {
      {"no records", Json::array(), {1, 0, {}, "locked"}, {6, 0, {}, "locked"}},
      {"four bought",
       Json::array({Record(1, {1, 2, 4, 5}, false)}),
       {1, 0, {1, 2, 4, 5}, "locked"},
       {6, 0, {}, "locked"}},
      {"all five bought",
       Json::array({Record(1, all, false), Record(6, {3}, false)}),
       {1, 0, all, "claim"},
       {6, 0, {3}, "locked"}},
      {"first bonus claimed",
       Json::array({Record(1, all, true), Record(7, {2}, false)}),
       {2, 0.5f, {}, "locked"},
       {6, 0, {}, "locked"}},
      {"second ladder's second bonus claimed",
       Json::array({Record(6, all, true), Record(7, all, true), Record(8, {1}, false)}),
       {1, 0, {}, "locked"},
       {8, 1, {1}, "locked"}},
      {"every bonus claimed",
       Json::array({Record(1, all, true), Record(2, all, true), Record(3, all, true)}),
       {3, 1, all, "claimed"},
       {6, 0, {}, "locked"}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The model is shared by all cases, so its records are emptied to keep one case's purchases
    // out of the next.
    Raid().shopVos.clear();
    Respond(MeData(c.records));
    RunFrames(1);
    Open(kShop);
    EXPECT_EQ(LadderOf(0), c.first);
    EXPECT_EQ(LadderOf(1), c.second);
    // Each case opens a new panel, so its ladders are built from the records and not redrawn from
    // the previous state.
    ui->Destroy(kShop);
    RunFrames(2);
  }
}

TEST_F(ShouLingZhanShopPanelTest, TheBonusLocksUntilTheFifthPurchaseIsAnswered) {
  Start();
  Respond(MeData(Json::array({Record(1, {1, 2, 3, 4}, false)})));
  RunFrames(1);
  UiObject shop = Open(kShop);
  // The locked button can still be pressed: it explains the condition in a tip and sends nothing.
  ASSERT_TRUE(shop.Find("scrollPanel/group0/bonus/btnWeiLingQu").Click());
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"购买五件前置商品解锁奖励"});
  EXPECT_TRUE(RaidSends().empty());

  // The shop stays open from here on, so the changes below come from redraws caused by the
  // server's answers.
  Respond(MeData(Json::array({Record(1, {1, 2, 3, 4, 5}, false)})));
  RunFrames(1);
  EXPECT_EQ(LadderOf(0).bonus, "claim");
  ASSERT_TRUE(shop.Find("scrollPanel/group0/bonus/btnLingQu").Click());
  ASSERT_EQ(RaidSends().size(), 1u);
  // Row 1 is named in the request. The stage moves on only after the next answer marks its record
  // as claimed.
  EXPECT_EQ(RaidSends()[0], Request(12, 1, 0));

  Respond(MeData(Json::array({Record(1, {1, 2, 3, 4, 5}, true)})));
  RunFrames(1);
  EXPECT_EQ(LadderOf(0), (Ladder{2, 0.5f, {}, "locked"}));
  // The ladder along: the first bonus claimed, the second reachable and drawn normally.
  EXPECT_TRUE(shop.Find("scrollPanel/group0/rewardCells/rewardCell0/objYiLingQu").Active());
  EXPECT_FALSE(shop.Find("scrollPanel/group0/rewardCells/rewardCell1/objYiLingQu").Active());
  // rewardCell1 comes right after the claimed stage and so counts as reached; rewardCell2 still
  // has the unclaimed stage 2 in front of it.
  EXPECT_TRUE(Group(0)->rewardCells[1]->lastReward);
  EXPECT_FALSE(Group(0)->rewardCells[2]->lastReward);
}

TEST_F(ShouLingZhanShopPanelTest, BuyingChecksTheSlotAndTheCoinsThenConfirms) {
  struct Case {
    const char* name;
    int64_t coins;
    int slot;  // 0-based cell; row 1 slot i costs 10·i + 1
    const char* tip;
  };
  // Cell 2 is slot 3 at 10·3 + 1 = 31 coins, so 31 is just enough and 30 is refused. Slot 1 is in
  // the record, so it is refused however many coins there are.
  const Case cases[] = {
      {"exactly the price", 31, 2, nullptr},
      {"one coin less", 30, 2, "首领币不足"},
      {"already bought", 1000, 0, "商品已购买"},
  };
  Start();
  Respond(MeData(Json::array({Record(1, {1}, false)})));
  RunFrames(1);
  UiObject shop = Open(kShop);
  // The cases share one open shop. The purchase confirmed in the first is never answered by the
  // server, so slot 3 is still unbought when the second case presses it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sent.clear();
    models->roleVo->shoulingbi = c.coins;
    // Tips pile up across the cases, so each case checks for one more than before and reads the
    // last.
    const size_t tipsBefore = Tips().size();
    ASSERT_TRUE(shop.Find("scrollPanel/group0/shopCells/shopCell" + std::to_string(c.slot)).Click());
    RunFrames(2);
    if (c.tip) {
      ASSERT_EQ(Tips().size(), tipsBefore + 1);
      EXPECT_EQ(Tips().back(), c.tip);
      // This also requires that the dialog confirmed in the first case has closed by now.
      EXPECT_FALSE(ui->HadOpenPanel(kConfirmPanelId));
      continue;
    }
    UiObject confirm = Shown(kConfirmPanelId);
    auto* dialog = confirm.get()->GetComponent<TestConfirmPanel>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->request.desc, "是否花费31首领币购买该商品？");
    EXPECT_EQ(dialog->request.strTitle, "提示");
    EXPECT_TRUE(dialog->request.exceptGuide);
    EXPECT_TRUE(RaidSends().empty()) << "nothing before the OK";
    ASSERT_TRUE(confirm.Find("BtnOK").Click());
    RunFrames(2);
    // The third cell is requested as index 3, counted from 1, in row 1.
    EXPECT_EQ(RaidSends(), std::vector<Json>{Request(11, 1, 3)});
  }
}

TEST_F(ShouLingZhanShopPanelTest, OpeningTheShopClearsTheDailyTipUntilTheNextDaysLogin) {
  Start();
  int tipEvents = 0;
  // The callback holds a reference to the local counter, so it has to be removed before the test
  // returns. It is registered under a name with a null owner, and the removal at the end finds it
  // by that pair, without needing the same lambda.
  EventCenter::instance().AddListener(
      GameEventTypeDefine::ShouLingZhanTip,
      CallBackFunctionWithObject::Named(nullptr, "shop tip seen", [&tipEvents](const Payload&) { ++tipEvents; }));
  Respond(MeData(Json::array()));
  RunFrames(1);
  EXPECT_TRUE(Raid().shopDayTip) << "nothing stored yet";
  EXPECT_EQ(tipEvents, 1);
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    Open(kShop);
    EXPECT_FALSE(Raid().shopDayTip);
    // The event is sent on every opening, even when the tip is already cleared: the count is 2
    // after the first opening and 3 after the second.
    EXPECT_EQ(tipEvents, 1 + opening);
    // The stored value is the day of the month, 7 for 7 March. The default -1 sets a missing entry
    // apart from a stored day.
    EXPECT_EQ(Store::PlayerPrefs::GetInt(kShopKey, -1), 7);
    ui->Destroy(kShop);
    RunFrames(2);
  }
  // The next day's login: its first 1147 brings the tip back.
  DataPool::instance->SetServerTime(kNoonOfMarch7 + kDay);
  // Marks the next 1147 as the first after a login. The stored day is still 7 while the server
  // time is now 8 March, so the tip returns.
  Raid().init = true;
  Respond(MeData(Json::array()));
  RunFrames(1);
  EXPECT_TRUE(Raid().shopDayTip);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::ShouLingZhanTip,
                                         CallBackFunctionWithObject::Named(nullptr, "shop tip seen", nullptr));
}

TEST_F(ShouLingZhanShopPanelTest, ALadderMissingATableRowStopsAtItsLastPresentStage) {
  // Replaces the table from SetUp before Start, so the shop never sees rows 7 and 8.
  auto shop = std::make_shared<StaticShouLingZhanShopPool>();
  for (int32_t id : {1, 2, 3, 6}) shop->datapool.push_back(Row(id));
  tables->staticShouLingZhanShopPool = shop;
  Start();
  Respond(MeData(Json::array({Record(6, {1, 2, 3, 4, 5}, true)})));
  RunFrames(1);
  UiObject screen = Open(kShop);
  // The log counts ladders and stages from 1, so its ladder 2 is LadderOf(1) and group1 here.
  EXPECT_TRUE(log->Contains("Config/BossRaidShop has no row 7; ladder 2 stops at stage 1"));
  // With the bonus claimed the ladder would move on to row 7. As that row is absent, it stays on
  // row 6, shows the bonus as claimed and leaves the progress at 0.
  EXPECT_EQ(LadderOf(1), (Ladder{6, 0, {1, 2, 3, 4, 5}, "claimed"}));
  EXPECT_FALSE(screen.Find("scrollPanel/group1/rewardCells/rewardCell1").Active());
  // The gap affects just its own ladder; the first still starts normally at row 1.
  EXPECT_EQ(LadderOf(0), (Ladder{1, 0, {}, "locked"}));
}

TEST_F(ShouLingZhanShopPanelTest, TheScrollingAreaFitsBetweenItsMarkersWithTheContentFromItsTop) {
  Start();
  Open(kShop);
  auto* shop = ui->GetPanelComponentById<ShouLingZhanShopPanel>(kShop);
  ASSERT_TRUE(shop && shop->scrollPanel.Get() && shop->dragObject.Get());
  // Markers at 560 and −600: 1160 high, the area centred 580 above the bottom marker with its
  // clip on its own centre, the dragged content at the area's top.
  const Ui::Panel* area = shop->scrollPanel.Get();
  EXPECT_EQ(area->baseClipRegion(), (Ui::ClipRegion{0, 0, 700, 1160}));
  // The midpoint of the markers: (560 − 600) / 2 = −20. The content's 580 below is half of 1160,
  // measured from that centre.
  EXPECT_FLOAT_EQ(area->transform()->localPosition().y, -20);
  EXPECT_FLOAT_EQ(shop->dragObject->localPosition().y, 580);
}

TEST_F(ShouLingZhanShopPanelTest, TheLayoutMatchesItsRecording) {
  Start();
  // Puts different states into one recording: the first ladder has a claimed stage and a current
  // one with slots 2 and 4 bought, while the second has no records.
  Respond(MeData(Json::array({Record(1, {1, 2, 3, 4, 5}, true), Record(2, {2, 4}, false)})));
  RunFrames(1);
  // Recorded from the code's own output: it only detects change; the values are pinned above.
  ExpectDump(Open(kShop), "features/pve/boss_raid/ShouLingZhanShopPanel.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
