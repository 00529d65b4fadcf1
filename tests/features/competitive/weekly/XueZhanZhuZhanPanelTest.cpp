// The assist-hero screen: slots open at their threshold, the count, bonus sum and power gained,
// assigning (to the first empty slot, else position 0) and removing, one key into the open empty
// slots, the race and duty filters with their select-all box, the slots' taps taken over, and an
// assist the player does not own counted but shown empty.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/weekly/XueZhanFixture.h"
#include "features/competitive/weekly/XueZhanZhuZhanPanel.h"
#include "framework/widgets/SelectGroup.h"
#include "support/ScriptedLogicServer.h"
#include "ui/battle/formation/XueZhanZhuZhanCell.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

using P = XueZhanZhuZhanPanel;

// Drives the assist screen with five slots, six free heroes of two races and a bonus table of two
// rows. OpenAssists puts the assigned heroes and the battle count into the model and then opens
// the screen, which draws from them. Taps only send requests, read back through Assigns; slots and
// list change when a state answer arrives, whose `n` carries the assigned hero indexes. The
// derived class further down swaps the captured requests for a scripted server on a socket.
class XueZhanZhuZhanPanelTest : public XueZhanTest {
 protected:
  // Race 1 duty 1, and race 2 duty 2.
  static constexpr int32_t kRace1 = 90000101;
  static constexpr int32_t kRace2 = 90000102;

  void SetUp() override {
    XueZhanTest::SetUp();
    StaticDataPool& t = *StaticDataPool::instance;
    // Replaces the fixture's three slots with five, so that 100 battles open them all.
    t.staticXueZhanZhuZhanOpenPool =
        Table<StaticXueZhanZhuZhanOpenPool>("Config/XueZhanZhuZhanOpen", "1,0\r\n2,10\r\n3,30\r\n4,50\r\n5,100\r\n");
    StaticHeroPool& heroes = *t.staticHeroPool;
    // A copy, because the loop adds rows to the same pool and must not depend on a row inside it.
    StaticHeroVo base = *heroes.GetStaticDataVo(kHeroTemplate);
    color = base.color;
    for (auto [id, race] : {std::pair{kRace1, 1}, std::pair{kRace2, 2}}) {
      StaticHeroVo row = base;
      row.id = id;
      row.zhongzu = race;
      row.duty = race;
      heroes.datapool.push_back(row);
    }
    auto stars = std::make_shared<StaticHeroShengXingPool>();
    // Each star level maps to the major star of the same number, so a hero's `xing` picks its
    // bonus row directly: 1 gives 2.5 %, 2 gives 4 %.
    for (int32_t xing : {1, 2}) {
      StaticHeroShengXingVo star;
      star.level = xing;
      star.lLevel = xing;
      stars->datapool.push_back(star);
    }
    t.staticHeroShengXingPool = stars;
    // Quality of the fixture heroes: 2.5 % at major star 1, 4 % at 2.
    const std::string c = std::to_string(color);
    t.staticXueZhanZhuZhanPool =
        Table<StaticXueZhanZhuZhanPool>("Config/XueZhanZhuZhan", c + ",1,2.5\r\n" + c + ",2,4\r\n");
    // Heroes 1 and 2 in the arena formation, power 1000 each; heroes 11 … 16 free, higher level first.
    UseArenaFormation(2, 1000);
    // Indexes 11 to 16 get levels 60 down to 55, so the list order by level equals the index
    // order. Heroes 11, 13 and 15 are of race 1, and 12, 14 and 16 of race 2.
    for (int32_t k = 0; k < 6; ++k) {
      auto hero = std::make_shared<HeroVo>();
      hero->templateId = k % 2 == 0 ? kRace1 : kRace2;
      hero->index = 11 + k;
      hero->level = 60 - k;
      hero->xing = 1;
      models->heroModel->heros.push_back(hero);
    }
    // The formation's heroes have indexes below 10; they need a star level too.
    for (const auto& hero : models->heroModel->heros)
      if (hero->index < 10) hero->xing = 1;
  }

  UiObject OpenAssists(std::vector<int32_t> zhuzhans, int32_t battles) {
    Model().zhuzhans = std::move(zhuzhans);
    Model().totalBattleTime = battles;
    // The screens start once per test. A later call in the same test only changes the model and
    // opens the panel again, so the old panel must be destroyed first.
    if (!ui) Start();
    screen = Open(PANEL_ID::XueZhanZhuZhanPanel);
    panel = screen ? screen.get()->GetComponent<P>() : nullptr;
    RunFrames(2);
    return screen;
  }
  // The requests to the assist packet: operate, pos, heroIndex.
  std::vector<std::vector<int32_t>> Assigns() const {
    std::vector<std::vector<int32_t>> out;
    // Position 0 is a real value in these requests, so a missing key reads as -1 and can't be
    // taken for it.
    for (const Json& packet : Sent(Opcodes::REQUEST_XUEZHAN_ZHUZHAN))
      out.push_back({packet.value("operate", 0), packet.value("pos", -1), packet.value("heroIndex", -1)});
    return out;
  }
  // The hero indexes of the list, in order.
  std::vector<int32_t> Listed() {
    std::vector<int32_t> out;
    std::vector<XueZhanZhuZhanListBar*> bars = screen.get()->GetComponentsInChildren<XueZhanZhuZhanListBar>(false);
    // The rows are sorted by their own index, since the order in which the components are found
    // need not be the order on the screen.
    std::stable_sort(bars.begin(), bars.end(), [](auto* a, auto* b) { return a->index < b->index; });
    // A row may hold cells without a hero or switched off; only those showing a hero count.
    for (auto* bar : bars)
      for (const auto& cell : bar->cells)
        if (cell->heroVo && cell->gameObject()->activeSelf()) out.push_back(cell->heroVo->index);
    return out;
  }
  // Finds a hero only while its cell is drawn, and returns null otherwise. The pointer should be
  // fetched anew after the list is redrawn, as the cell may then show another hero.
  XueZhanZhuZhanListCell* CellOf(int32_t heroIndex) {
    for (auto* cell : screen.get()->GetComponentsInChildren<XueZhanZhuZhanListCell>(false))
      if (cell->heroVo && cell->heroVo->index == heroIndex) return cell;
    return nullptr;
  }
  std::string LastTip() const {
    const std::vector<std::string> all = Tips();
    return all.empty() ? "" : all.back();
  }
  // `i` counts from 0 as the cells' names do, while requests count positions from 1: the hero in
  // cell1 is removed with position 2.
  std::string Slot(int i, const char* part) { return "cells/cell" + std::to_string(i) + "/" + part; }

  // Quality of the template hero, the only one with bonus rows; `color + 1` therefore serves as a
  // quality without any.
  int32_t color = 0;
  UiObject screen;
  P* panel = nullptr;
};

TEST_F(XueZhanZhuZhanPanelTest, SlotsOpenAtTheirThresholdAndShowTheBonusOfTheirHero) {
  struct Case {
    int32_t battles;
    std::vector<bool> locked;
    const char* toNext;  // "" when every slot is open
  };
  // A threshold is reached at its exact number: 9 battles leave one to the second slot at 10,
  // while 10 open it and leave 20 to the third at 30.
  const Case cases[] = {
      {9, {false, true, true, true, true}, "1"},
      {10, {false, false, true, true, true}, "20"},
      {100, {false, false, false, false, false}, ""},
  };
  for (const Case& c : cases) {
    OpenAssists({11, 0, 0, 0, 0}, c.battles);
    ASSERT_TRUE(screen);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(panel->cells[i]->locked, c.locked[i]) << c.battles << " slot " << i;
      EXPECT_EQ(screen.Find(Slot(i, "objLock")).Active(), c.locked[i]) << c.battles << " slot " << i;
    }
    EXPECT_EQ(screen.Find("objOpen").Active(), *c.toNext != 0) << c.battles;
    if (*c.toNext) {
      EXPECT_EQ(screen.Find("objOpen/txtOpen").Text(), c.toNext) << c.battles;
    }
    // The next case needs a screen drawn from its own model values, so this one is destroyed and
    // given a few frames to go.
    ui->Destroy(PANEL_ID::XueZhanZhuZhanPanel);
    RunFrames(3);
  }
  OpenAssists({11, 0, 0, 0, 0}, 10);
  EXPECT_EQ(screen.Find(Slot(0, "objActive/txtAdd")).Text(), "2.5%");
  EXPECT_FALSE(screen.Find(Slot(1, "objActive/heroIcon")).Active());
  EXPECT_TRUE(screen.Find(Slot(1, "objActive/objWeiShangZhen")).Active());
  // Recorded from the screen itself: it only shows change; the values above are worked by hand.
  ExpectDump(screen, "features/competitive/weekly/XueZhanZhuZhanPanel-one-assist.txt");
}

TEST_F(XueZhanZhuZhanPanelTest, TheCountBonusSumAndPowerGainedFollowTheAssignedHeroes) {
  struct Case {
    std::vector<int32_t> zhuzhans;
    const char* count;
    const char* percent;
    const char* gained;
  };
  // Base power 2000; 2.5 % and 4 %: 2000 × 1.065 = 2130.
  const Case cases[] = {
      {{0, 0, 0, 0, 0}, "0/5", "0%", "+0"},
      {{11, 0, 0, 0, 0}, "1/5", "2.5%", "+50"},
      {{11, 12, 0, 0, 0}, "2/5", "6.5%", "+130"},
      {{11, 99, 0, 0, 0}, "2/5", "2.5%", "+50"},  // 99 is not owned: counted, adds nothing
  };
  for (const Case& c : cases) {
    // Star 2 lifts hero 12 to the 4 % row and must be set before the screen opens and adds up the
    // bonuses.
    if (c.zhuzhans[1] == 12) models->heroModel->GetHeroVoByIndex(12)->xing = 2;
    OpenAssists(c.zhuzhans, 100);
    EXPECT_EQ(screen.Find("txtUpNum").Text(), c.count) << c.count;
    EXPECT_EQ(screen.Find("txtUpPercent").Text(), c.percent) << c.count;
    EXPECT_EQ(screen.Find("txtZhanLi").Text(), c.gained) << c.count;
    ui->Destroy(PANEL_ID::XueZhanZhuZhanPanel);
    RunFrames(3);
  }
}

TEST_F(XueZhanZhuZhanPanelTest, AnAssistNotOwnedShowsTheEmptyMarkAndIsLoggedOnce) {
  OpenAssists({77, 0, 0, 0, 0}, 100);
  EXPECT_TRUE(screen.Find(Slot(0, "objActive/objWeiShangZhen")).Active());
  EXPECT_FALSE(screen.Find(Slot(0, "objActive/heroIcon")).Active());
  EXPECT_EQ(screen.Find("txtUpNum").Text(), "1/5");
  // The same assist is answered again, which redraws the slot; the count of one shows that the
  // message is not repeated with each redraw.
  RespondState({{"n", {77, 0, 0, 0, 0}}, {"i", 100}});
  EXPECT_EQ(log->Count("assist hero 77 is not owned"), 1u);
}

TEST_F(XueZhanZhuZhanPanelTest, AHeroWithoutABonusRowAddsNothingAndIsLoggedOncePerQualityAndStar) {
  StaticHeroPool& heroes = *StaticDataPool::instance->staticHeroPool;
  StaticHeroVo row = *heroes.GetStaticDataVo(kRace1);
  row.id = 90000199;
  // One quality above the fixture's has no row in the bonus table, so hero 16, given this
  // template, fills a slot but adds 0 %.
  row.color = color + 1;
  heroes.datapool.push_back(row);
  models->heroModel->GetHeroVoByIndex(16)->templateId = row.id;
  OpenAssists({16, 0, 0, 0, 0}, 100);
  EXPECT_EQ(screen.Find("txtUpNum").Text(), "1/5");
  EXPECT_EQ(screen.Find("txtUpPercent").Text(), "0%");
  EXPECT_EQ(screen.Find("txtZhanLi").Text(), "+0");
  RespondState({{"n", {16, 0, 0, 0, 0}}, {"i", 100}});
  const std::string pair = std::to_string(color + 1) + ",1";
  EXPECT_EQ(log->Count("no assist bonus row for quality and star " + pair), 1u);
}

TEST_F(XueZhanZhuZhanPanelTest, TheListLeavesOutTheArenaFormationAndAssignsToTheFirstEmptySlotElsePositionZero) {
  // Position 1 is empty and hero 11 sits at 2; the formation's heroes 1 and 2 must not be listed.
  OpenAssists({0, 11, 0, 0, 0}, 100);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{11, 12, 13, 14, 15, 16}));
  EXPECT_TRUE(CellOf(11)->objUp->activeSelf());
  EXPECT_FALSE(CellOf(12)->objUp->activeSelf());
  ASSERT_TRUE(UiObject(CellOf(13)->gameObject()).Click());
  ASSERT_TRUE(UiObject(CellOf(11)->gameObject()).Click());
  RunFrames(1);
  // Operate 1 assigns and 2 removes: 13 goes to the first empty position, 1, and tapping the
  // assigned 11 takes it out of 2. No answer came in between, so the second tap still sees the old
  // slots.
  EXPECT_EQ(Assigns(), (std::vector<std::vector<int32_t>>{{1, 1, 13}, {2, 2, 11}}));
  ui->Destroy(PANEL_ID::XueZhanZhuZhanPanel);
  RunFrames(3);
  // The captured requests outlive the panel; the two from above would otherwise show up in the
  // next comparison.
  sent.clear();
  OpenAssists({11, 12, 13, 14, 15}, 100);
  ASSERT_TRUE(UiObject(CellOf(16)->gameObject()).Click());
  RunFrames(1);
  // With all five slots taken there is no empty position to name, so the request carries 0.
  EXPECT_EQ(Assigns(), (std::vector<std::vector<int32_t>>{{1, 0, 16}}));
}

TEST_F(XueZhanZhuZhanPanelTest, OneKeyFillsTheOpenEmptySlotsWithTheFirstFreeHeroesInListOrder) {
  // Slots 1 to 3 open, 2 and 3 empty; candidates 12, 13, 14 … after the assigned 11.
  OpenAssists({11, 0, 0, 0, 0}, 30);
  ASSERT_TRUE(screen.Find("btnYiJian").Click());
  RunFrames(1);
  // Each open empty slot gets its own request and its own hero, though no answer has come between
  // them. Slots 4 and 5 stay untouched because 30 battles are short of 50.
  EXPECT_EQ(Assigns(), (std::vector<std::vector<int32_t>>{{1, 2, 12}, {1, 3, 13}}));
  EXPECT_EQ(LastTip(), "一键助战成功");
}

TEST_F(XueZhanZhuZhanPanelTest, TheSelectAllBoxCannotBeUntickedAndTheFiltersUntickIt) {
  OpenAssists({0, 0, 0, 0, 0}, 100);
  SelfCheckBox* box = panel->checkAll.Get();
  ASSERT_TRUE(box->Selected());
  // Tapping the ticked box leaves it ticked and the list whole; only a filter can untick it.
  ASSERT_TRUE(screen.Find("checkAll").Click());
  RunFrames(1);
  EXPECT_TRUE(box->Selected());
  EXPECT_EQ(Listed().size(), 6u);
  // Button k stands for race or duty k + 1.
  ASSERT_TRUE(screen.Find("selectGroupZhongZu/btn0").Click());
  RunFrames(1);
  EXPECT_FALSE(box->Selected());
  EXPECT_EQ(Listed(), (std::vector<int32_t>{11, 13, 15}));
  ASSERT_TRUE(screen.Find("selectGroupZhiYe/btn1").Click());
  RunFrames(1);
  // Race and duty must both match. In this data the duty equals the race, so race 1 with duty 2
  // leaves nobody.
  EXPECT_TRUE(Listed().empty());
  // Tapping the chosen duty again clears only the duty.
  ASSERT_TRUE(screen.Find("selectGroupZhiYe/btn1").Click());
  RunFrames(1);
  // -1 stands for no filter, while a chosen one holds the race or duty number, which is the
  // button's number plus one.
  EXPECT_EQ(panel->nowZhiYe, -1);
  EXPECT_EQ(panel->nowZhongZu, 1);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{11, 13, 15}));
  ASSERT_TRUE(screen.Find("checkAll").Click());
  RunFrames(1);
  EXPECT_TRUE(box->Selected());
  EXPECT_EQ(panel->nowZhongZu, -1);
  EXPECT_EQ(Listed().size(), 6u);
}

TEST_F(XueZhanZhuZhanPanelTest, ASlotTappedHereRemovesItsHeroAndTheAnswerRedraws) {
  OpenAssists({0, 12, 0, 0, 0}, 100);
  RunFrames(10);
  ASSERT_TRUE(screen.Find(Slot(1, "bg")).Click());
  ASSERT_TRUE(screen.Find(Slot(0, "bg")).Click());  // empty: nothing
  RunFrames(1);
  // Cell 1 is position 2, so hero 12 is removed from there; the tap on the empty cell 0 adds no
  // request.
  EXPECT_EQ(Assigns(), (std::vector<std::vector<int32_t>>{{2, 2, 12}}));
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::XueZhanZhuZhanPanel));
  // The removal shows only now: the new state without 12 empties the count and takes the mark off
  // its list cell.
  RespondState({{"n", {0, 0, 0, 0, 0}}, {"i", 100}});
  EXPECT_EQ(screen.Find("txtUpNum").Text(), "0/5");
  EXPECT_FALSE(CellOf(12)->objUp->activeSelf());
}

TEST_F(XueZhanZhuZhanPanelTest, TheLockedWeekRefusesAssignsWithATip) {
  Model().bzTime = 1, Model().zzTime = 1;
  DataPool::instance->SetServerTime(kThursday0 + 3'600'000);
  OpenAssists({0, 0, 0, 0, 0}, 100);
  // Checks that the chosen time really falls into the lock; otherwise the missing requests below
  // would prove nothing about it.
  ASSERT_TRUE(Model().CheckLockBuZhen());
  ASSERT_TRUE(UiObject(CellOf(12)->gameObject()).Click());
  ASSERT_TRUE(screen.Find("btnYiJian").Click());
  RunFrames(1);
  // Neither way of assigning, the tap on a hero or the one-key button, gets a request out.
  EXPECT_TRUE(Assigns().empty());
  EXPECT_EQ(LastTip(), "当前阵容已锁定，产生巅峰三十二强后解锁。");
}

// Over a real socket: the server places the hero where asked and answers with the new state.
class XueZhanZhuZhanServerTest : public XueZhanZhuZhanPanelTest {
 protected:
  // Start reads the flag to decide whether requests are captured, so it must be false before then;
  // here they have to reach the socket.
  XueZhanZhuZhanServerTest() { captureSends = false; }
  void SetUp() override {
    XueZhanZhuZhanPanelTest::SetUp();
    server =
        std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [this](int, const std::string& text) {
          ScriptedLogicServer::Reply reply;
          const Json j = Json::parse(text, nullptr, false);
          if (!j.is_object() || j.value("pktId", 0) != Opcodes::REQUEST_XUEZHAN_ZHUZHAN) return reply;
          const int pos = j.value("pos", 0);
          // Positions run from 1 to 5 and `held` from 0. Any other position or operate leaves
          // `held` as it is, yet is still answered with the current state.
          if (j.value("operate", 0) == 1 && pos >= 1 && pos <= 5) held[pos - 1] = j.value("heroIndex", 0);
          reply.texts.push_back(State({{"n", held}, {"i", 100}}).dump());
          return reply;
        });
  }
  void TearDown() override {
    // The handler writes to `held`, which is declared after `server` and so destroyed before it.
    // Ending the server here keeps a late request from reaching a dead member.
    server.reset();
    XueZhanZhuZhanPanelTest::TearDown();
  }
  std::unique_ptr<ScriptedLogicServer> server;
  std::vector<int32_t> held = {0, 0, 0, 0, 0};
};

TEST_F(XueZhanZhuZhanServerTest, AnAssignGoesToTheServerAndItsAnswerRedrawsSlotsAndList) {
  // The model starts with the same empty slots as the server's `held`, so the tap's change is the
  // only difference the answer brings.
  Model().zhuzhans = held;
  Model().totalBattleTime = 100;
  Start();
  // Linked after the screens start and before the panel opens, so the request made by the tap has
  // a connection to go over.
  LinkTo(*server);
  screen = Open(PANEL_ID::XueZhanZhuZhanPanel);
  ASSERT_TRUE(screen);
  RunFrames(2);
  ASSERT_TRUE(UiObject(CellOf(13)->gameObject()).Click());
  // The answer travels over a socket and takes no fixed number of frames, so the test waits for
  // the count to change. Hero 13 goes to position 1, which the server stores as `held[0]`.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return screen.Find("txtUpNum").Text() == "1/5"; }));
  EXPECT_EQ(Model().zhuzhans, (std::vector<int32_t>{13, 0, 0, 0, 0}));
  EXPECT_TRUE(screen.Find("cells/cell0/objActive/heroIcon").Active());
  EXPECT_EQ(screen.Find("txtUpPercent").Text(), "2.5%");
  EXPECT_TRUE(CellOf(13)->objUp->activeSelf());
  // The tap left the order alone: the list keeps it after the answer.
  EXPECT_EQ(Listed(), (std::vector<int32_t>{11, 12, 13, 14, 15, 16}));
}

}  // namespace
}  // namespace Veyrun::Testing
