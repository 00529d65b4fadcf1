// The gem card, the simple card and reforging: buttons by where the gem is, lock and unlock,
// the reforge gates, cost and day question, the picture's frames, and the hero-update lookup.

#include "ui/hero/gem/GemScreensFixture.h"

#include "base/LocalStorage.h"
#include "core/DataPool.h"
#include "core/StaticServerListVo.h"
#include "framework/tools/text/AITool.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/SelfCheckBox.h"
#include "ui/hero/gem/GemDisplay.h"

namespace Veyrun::Testing {
namespace {

// The value is in milliseconds, so the tests add hours as multiples of 3600'000.
constexpr int64_t kMarch8 = 1'709'827'200'000;  // 2024-03-08 00:00 at UTC+8

class GemInfoTest : public GemScreensTest {
 protected:
  // Login name and server id form the start of the storage key under which the day answer is kept,
  // here player01_7. With both fixed, the tests can name the key literally.
  void SetUp() override {
    GemScreensTest::SetUp();
    main->loginName = "player01";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 7;
    main->serverVo = server;
  }
  // The day answer lives in local storage rather than in the fixture, so it is reset here;
  // otherwise a test that marked the question as answered could change what a later test sees.
  void TearDown() override {
    localStorage::setItem("player01_7BaoShiXiLian_Confirm", "");
    localStorage::setItem("player02_7BaoShiXiLian_Confirm", "");
    GemScreensTest::TearDown();
  }
  // The card on a bag gem through its grid cell (row 0, cell `cell`).
  HeroBaoShiInfoPanel* CardOnCandidate(HeroBaoShiComponent* p, int cell) {
    // The grid's rows appear only after some frames, so row 0 is waited for before the click. A
    // row that never comes or a click that fails gives null, which the tests check before they use
    // the card.
    if (!RunUntil([&] { return Row(p->scrollView.Get(), 0) != nullptr; })) return nullptr;
    if (!Candidate(p, 0, cell).Click()) return nullptr;
    return Card();
  }
  HeroBaoShiXiLianPanel* Reforge(HeroBaoShiInfoPanel* card) {
    // The result of the click is not looked at: if no panel opens, the wait runs out and the
    // caller gets null. The panel is looked up again after two more frames, so the returned
    // pointer is the current one.
    UiObject(card->gameObject()).Find("btnXiLian").Click();
    if (!RunUntil([&] { return OpenComponent<HeroBaoShiXiLianPanel>(PANEL_ID::HeroBaoShiXiLianPanel) != nullptr; }))
      return nullptr;
    RunFrames(2);
    return OpenComponent<HeroBaoShiXiLianPanel>(PANEL_ID::HeroBaoShiXiLianPanel);
  }
  // The order is lock, set, replace, reforge, take-off. The expected lists in the tests depend on
  // it, so a new button belongs at the end or all those lists must change.
  static std::vector<bool> Buttons(HeroBaoShiInfoPanel* card) {
    std::vector<bool> out;
    for (auto* b : {&card->btnLock, &card->btnChaRu, &card->btnTiHuan, &card->btnXiLian, &card->btnXieXia})
      out.push_back(b->Get()->activeSelf());
    return out;
  }
};

TEST_F(GemInfoTest, ASlottedGemShowsOnlyTakeOffAndTheSameGemInTheBagShowsLockReforgeAndSet) {
  // The ids are the gems the hero wears, in slot order, so cell0 below is gem 11.
  HeroBaoShiComponent* p = OpenPage({11, 12, 13});
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(page.Find("cellPanel/cell0").Click());
  HeroBaoShiInfoPanel* card = Card();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->OnHero());
  //                                   lock   set    replace reforge take-off
  EXPECT_EQ(Buttons(card), (std::vector<bool>{false, false, false, false, true}));
  // Recorded from the screen's own output: it only detects change; the values are pinned above.
  ExpectDump(UiObject(card->gameObject()), "hero/gem/HeroBaoShiInfoPanel.txt");
  ASSERT_TRUE(UiObject(card->gameObject()).Find("btnXieXia").Click());
  ASSERT_EQ(GemRequests().size(), 1u);
  // The keys are the operation, the hero, the gem and a last one that is 0 in all these tests. The
  // operations seen here are 2 for take-off, 4 and 5 for the plain and the enhanced reforge, and 6
  // and 7 for lock and unlock.
  EXPECT_EQ(Keys(GemRequests()[0]), (std::vector<int32_t>{2, kHeroIndex, 11, 0}));
  RunFrames(3);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroBaoShiInfoPanel)) << "take-off closes the card";

  // The outcome of a take-off comes as two replies: the hero's list without gem 11, then a bag
  // update that brings the same gem. After both, gem 11 is the first candidate in the grid and its
  // card has to offer the bag buttons.
  Respond(HeroReply({12, 13}));
  Respond(R"({"pd":1228,"a":1,"b":[{"a":11,"b":3,"c":false,"d":[{"a":12,"b":0,"c":30}],"e":0}]})");
  RunFrames(3);
  card = CardOnCandidate(p, 0);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->baoShiVo->index, 11);
  EXPECT_FALSE(card->OnHero());
  EXPECT_EQ(Buttons(card), (std::vector<bool>{true, true, false, true, false}));
}

TEST_F(GemInfoTest, FourGemsOnTheHeroOfferReplaceThreeOfferSet) {
  // Gem 50 lies in the bag and is the one whose card is opened; the worn gems only decide which
  // button it gets.
  Bag(50, 5);
  HeroBaoShiComponent* p = OpenPage({11, 12, 13, 14});
  ASSERT_NE(p, nullptr);
  // With four gems worn there is no free slot, so a bag gem can only take another's place; with
  // three, one slot is free. Both cases run on the same page, and a hero reply switches between
  // them.
  for (const auto& [worn, set] : {std::pair{std::vector<int32_t>{11, 12, 13, 14}, false},
                                  std::pair{std::vector<int32_t>{11, 12, 13}, true}}) {
    Respond(HeroReply(worn));
    RunFrames(2);
    HeroBaoShiInfoPanel* card = CardOnCandidate(p, 0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->btnChaRu.Get()->activeSelf(), set) << worn.size();
    EXPECT_EQ(card->btnTiHuan.Get()->activeSelf(), !set) << worn.size();
    // The card is removed after each round so that the next click opens a fresh one instead of
    // finding the old card still up.
    ui->Destroy(PANEL_ID::HeroBaoShiInfoPanel);
    RunFrames(3);
  }
}

TEST_F(GemInfoTest, LockAndUnlockTipOnSendingAndTheCardRedrawsOnTheReply) {
  Bag(50, 5);
  HeroBaoShiComponent* p = OpenPage({});
  ASSERT_NE(p, nullptr);
  HeroBaoShiInfoPanel* card = CardOnCandidate(p, 0);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->objUnlock.Get()->activeSelf());
  ASSERT_TRUE(UiObject(card->gameObject()).Find("btnLock").Click());
  RunFrames(5);
  // The tip is already there although no reply has been given yet: it follows the sending of the
  // request, while the lock picture waits for the server.
  EXPECT_EQ(Tips(), (std::vector<std::string>{"已上锁"}));
  ASSERT_EQ(GemRequests().size(), 1u);
  EXPECT_EQ(Keys(GemRequests()[0]), (std::vector<int32_t>{6, 0, 50, 0})) << "a bag gem carries no hero";
  EXPECT_TRUE(card->objUnlock.Get()->activeSelf()) << "nothing changes before the reply";

  // The field c carries the lock state. The open card takes it over in place, without being closed
  // and opened again.
  Respond(R"({"pd":1228,"a":1,"b":[{"a":50,"b":5,"c":true,"d":[],"e":0}]})");
  RunFrames(2);
  EXPECT_TRUE(card->objLock.Get()->activeSelf());
  EXPECT_FALSE(card->objUnlock.Get()->activeSelf());
  ASSERT_TRUE(UiObject(card->gameObject()).Find("btnLock").Click());
  RunFrames(5);
  ASSERT_EQ(Tips().size(), 2u);
  EXPECT_EQ(Tips().back(), "已解锁");
  // The same button now sends 7 instead of 6, because the card picks the operation from the gem's
  // current state.
  EXPECT_EQ(Keys(GemRequests()[1]), (std::vector<int32_t>{7, 0, 50, 0}));
  EXPECT_TRUE(IsOpen(PANEL_ID::HeroBaoShiInfoPanel));
}

TEST_F(GemInfoTest, ReforgeNeedsQualityFiveAndAnUnlockedGem) {
  struct Case {
    int32_t quality;
    bool locked;
    const char* tip;  // null: the reforge panel opens
  };
  // The second case fixes the order of the gates: a locked gem of quality 4 fails both, and the
  // tip is about quality. The lock is named only once the quality is high enough, as with the
  // locked gem of quality 6.
  const Case cases[] = {
      {4, false, "史诗品质以上的宝石才能洗练"},
      {4, true, "史诗品质以上的宝石才能洗练"},
      {6, true, "请先解锁"},
      {6, false, nullptr},
      {5, false, nullptr},
  };
  HeroBaoShiComponent* p = OpenPage({});
  ASSERT_NE(p, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.quality) + (c.locked ? " locked" : ""));
    // Emptying the model first leaves gem 50 as the only one, so cell 0 is sure to be the gem of
    // this case.
    models->baoshiModel->baoshis.clear();
    Bag(50, c.quality, c.locked);
    // The reply lists no gems; it serves to make the open page draw the bag that was just changed
    // directly in the model.
    Respond(R"({"pd":1228,"a":1,"b":[]})");
    RunFrames(3);
    HeroBaoShiInfoPanel* card = CardOnCandidate(p, 0);
    ASSERT_NE(card, nullptr);
    // Tips pile up over the cases, so the test compares with the count before the click, not with
    // a fixed number.
    const size_t tips = Tips().size();
    ASSERT_TRUE(UiObject(card->gameObject()).Find("btnXiLian").Click());
    RunFrames(5);
    EXPECT_EQ(IsOpen(PANEL_ID::HeroBaoShiXiLianPanel), c.tip == nullptr);
    if (c.tip) {
      ASSERT_EQ(Tips().size(), tips + 1);
      EXPECT_EQ(Tips().back(), c.tip);
    }
    EXPECT_TRUE(IsOpen(PANEL_ID::HeroBaoShiInfoPanel)) << "the card stays under it";
    ui->Destroy(PANEL_ID::HeroBaoShiXiLianPanel);
    ui->Destroy(PANEL_ID::HeroBaoShiInfoPanel);
    RunFrames(3);
  }
}

TEST_F(GemInfoTest, TheBoxAddsTheExtraReagentAndTurnsTheRequestIntoTheEnhancedOne) {
  Bag(50, 6);
  Reagents(100);
  HeroBaoShiComponent* p = OpenPage({});
  ASSERT_NE(p, nullptr);
  // Today's mark is stored before the first press, so the day question does not come up and each
  // press sends its request directly.
  localStorage::setItem(HeroBaoShiXiLianPanel::DayTag(), TagConfirmPanel::GetDayTag());  // asked today
  HeroBaoShiXiLianPanel* reforge = Reforge(CardOnCandidate(p, 0));
  ASSERT_NE(reforge, nullptr);
  UiObject panel(reforge->gameObject());
  EXPECT_EQ(panel.Find("txtExtraCost").Text(), "（额外需要3个洗练剂）");
  ASSERT_EQ(reforge->nowCost.size(), 1u);
  EXPECT_EQ(reforge->nowCost[0].itemType, 5);
  EXPECT_EQ(reforge->nowCost[0].itemId, kReagent);
  EXPECT_EQ(reforge->nowCost[0].itemNum, 2);
  // Recorded from the screen's own output: it only detects change; the values are pinned above.
  ExpectDump(panel, "hero/gem/HeroBaoShiXiLianPanel.txt");
  struct Step {
    bool tick;
    int64_t cost;
    int32_t operate;
  };
  // The box starts unticked at a cost of 2. Ticking adds the extra 3, which makes 5 and sends
  // operation 5; unticking goes back to 2 and operation 4.
  for (const Step& s : {Step{true, 5, 5}, Step{false, 2, 4}}) {
    SCOPED_TRACE(s.operate);
    // A click toggles the box, so it is made only when the current state differs from the wanted
    // one.
    if (reforge->checkBox.Get()->Selected() != s.tick) {
      ASSERT_TRUE(panel.Find("checkBox").Click());
    }
    EXPECT_EQ(reforge->nowCost.at(0).itemNum, s.cost);
    ASSERT_TRUE(panel.Find("btnXiLian").Click());
    ASSERT_FALSE(GemRequests().empty());
    EXPECT_EQ(Keys(GemRequests().back()), (std::vector<int32_t>{s.operate, 0, 50, 0}));
  }
  EXPECT_EQ(GemRequests().size(), 2u);
  EXPECT_FALSE(IsOpen(PANEL_ID::TagConfirmPanel));
  EXPECT_TRUE(IsOpen(PANEL_ID::HeroBaoShiXiLianPanel)) << "the panel stays for the next reforge";
}

TEST_F(GemInfoTest, TheDayQuestionIsSkippedForTheRestOfTheServerDayOnly) {
  Bag(50, 6);
  Reagents(100);
  HeroBaoShiComponent* p = OpenPage({});
  ASSERT_NE(p, nullptr);
  // This is 01:00 on 8 March at UTC+8. The server's clock is set rather than the device's, since
  // the stored day comes from server time.
  main->dataPool->SetServerTime(kMarch8 + 3600'000);
  EXPECT_EQ(HeroBaoShiXiLianPanel::DayTag(), "player01_7BaoShiXiLian_Confirm");
  HeroBaoShiXiLianPanel* reforge = Reforge(CardOnCandidate(p, 0));
  ASSERT_NE(reforge, nullptr);
  UiObject panel(reforge->gameObject());

  ASSERT_TRUE(panel.Find("btnXiLian").Click());
  UiObject question = Shown(PANEL_ID::TagConfirmPanel);
  ASSERT_TRUE(question);
  EXPECT_EQ(question.Find("lbDesc").Text(), "是否消耗2个洗练剂对宝石进行洗炼，洗炼结果将无法回退。");
  EXPECT_TRUE(GemRequests().empty());
  ASSERT_TRUE(question.Find("checkTip").Click());
  // The day is stored as soon as the box is ticked, before OK is pressed, and the request goes out
  // only with OK.
  EXPECT_EQ(localStorage::getItem("player01_7BaoShiXiLian_Confirm"), "2024_3_8");
  ASSERT_TRUE(question.Find("btnOK").Click());
  ASSERT_EQ(GemRequests().size(), 1u);
  RunFrames(3);

  // At 20:00 it is still 8 March, 19 hours after the answer, so the question stays away.
  main->dataPool->SetServerTime(kMarch8 + 20 * 3600'000);
  ASSERT_TRUE(panel.Find("btnXiLian").Click());
  EXPECT_EQ(GemRequests().size(), 2u) << "the same server day sends at once";
  RunFrames(3);
  EXPECT_FALSE(IsOpen(PANEL_ID::TagConfirmPanel));

  struct Later {
    const char* name;
    int64_t time;
    const char* login;
    int32_t server;
  };
  // Each round changes one thing. 25 hours after midnight is 01:00 on 9 March, so the stored day
  // no longer matches. The other two go back to 01:00 on 8 March, where only the login or the
  // server id differs and leads to another key.
  for (const Later& later : {Later{"next day", kMarch8 + 25 * 3600'000, "player01", 7},
                             Later{"other login", kMarch8 + 3600'000, "player02", 7},
                             Later{"other server", kMarch8 + 3600'000, "player01", 8}}) {
    SCOPED_TRACE(later.name);
    main->dataPool->SetServerTime(later.time);
    main->loginName = later.login;
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = later.server;
    main->serverVo = server;
    const size_t before = GemRequests().size();
    ASSERT_TRUE(panel.Find("btnXiLian").Click());
    EXPECT_TRUE(Shown(PANEL_ID::TagConfirmPanel)) << "asks again";
    EXPECT_EQ(GemRequests().size(), before);
    // The question is closed unanswered, so no round sends a request or leaves an answer behind
    // for the next.
    ui->Destroy(PANEL_ID::TagConfirmPanel);
    RunFrames(3);
  }
}

TEST_F(GemInfoTest, ShortReagentsOpenTheItemSourceAndAMissingReagentRowRefuses) {
  Bag(50, 6);
  // One reagent is less than the 2 that a plain reforge costs. The shortage is found before the
  // day question, so the item source opens and no confirm appears.
  Reagents(1);
  HeroBaoShiComponent* p = OpenPage({});
  ASSERT_NE(p, nullptr);
  HeroBaoShiXiLianPanel* reforge = Reforge(CardOnCandidate(p, 0));
  ASSERT_NE(reforge, nullptr);
  UiObject panel(reforge->gameObject());
  ASSERT_TRUE(panel.Find("btnXiLian").Click());
  EXPECT_TRUE(Shown(PANEL_ID::ItemGetMethodPanel));
  EXPECT_FALSE(IsOpen(PANEL_ID::TagConfirmPanel));
  EXPECT_TRUE(GemRequests().empty());

  // Now there are plenty of reagents, so a refusal can only come from the missing item row.
  Reagents(100);
  tables->staticItemPool->datapool.clear();
  log->Clear();
  // The open panel still holds the cost it worked out earlier; this reply makes it work the cost
  // out again, now without the row.
  Respond(R"({"pd":1228,"a":1,"b":[]})");
  RunFrames(2);
  // An empty cost must not pass for a free reforge: the press below sends nothing and asks
  // nothing.
  EXPECT_TRUE(reforge->nowCost.empty());
  EXPECT_FALSE(panel.Find("commonNeedResource").Active()) << "no cost shown";
  EXPECT_TRUE(log->Contains("reagent 900"));
  ASSERT_TRUE(panel.Find("btnXiLian").Click());
  RunFrames(3);
  EXPECT_TRUE(GemRequests().empty());
  EXPECT_FALSE(IsOpen(PANEL_ID::TagConfirmPanel));
}

TEST_F(GemInfoTest, TheRarityTablesGoThroughTheToolbox) {
  struct Case {
    int32_t quality;
    int32_t rarity;
    const char* frame;
    const char* bg;
    const char* name;
  };
  // Qualities 1 and 2 share rarity 0, 3 and 4 share rarity 1, and 5, 6 and 7 each have their own.
  // Qualities 0 and 8 lie outside the range and are treated like rarity 0. The backgrounds end one
  // earlier than the frames, so 6 and 7 have the same one.
  const Case cases[] = {
      {1, 0, "TY_kuang_bai", "XIANGQING_15", "青铜"}, {2, 0, "TY_kuang_bai", "XIANGQING_15", "白银"},
      {3, 1, "TY_kuang_lan", "XIANGQING_16", "黄金"}, {4, 1, "TY_kuang_lan", "XIANGQING_16", "史诗"},
      {5, 2, "TY_kuang_zi", "XIANGQING_17", "传奇"},  {6, 3, "TY_kuang_cheng", "XIANGQING_18", "半神"},
      {7, 4, "TY_kuang_hong", "XIANGQING_18", ""},    {8, 0, "TY_kuang_bai", "XIANGQING_15", ""},
      {0, 0, "TY_kuang_bai", "XIANGQING_15", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    EXPECT_EQ(AITool::ConvertBaoShiColor(c.quality), c.rarity);
    EXPECT_EQ(GemDisplay::RarityFrame(c.quality), c.frame);
    EXPECT_EQ(GemDisplay::ColorBg(c.quality), c.bg);
    EXPECT_EQ(AITool::GetWeiJie(c.quality), c.name);
  }
}

TEST_F(GemInfoTest, AQualitySevenCardIsRedWithTheTopBackgroundAndNoQualityName) {
  Bag(50, 7);
  HeroBaoShiComponent* p = OpenPage({});
  ASSERT_NE(p, nullptr);
  HeroBaoShiInfoPanel* card = CardOnCandidate(p, 0);
  ASSERT_NE(card, nullptr);
  UiObject c(card->gameObject());
  EXPECT_EQ(c.Find("imgColor").SpriteName(), "TY_kuang_hong");
  EXPECT_EQ(c.Find("imgColorBg").SpriteName(), "XIANGQING_18");
  EXPECT_EQ(c.Find("txtColor").Text(), "");
  EXPECT_EQ(c.Find("txtName").Text(), "宝石7");
  // The expected rate goes through the same helper as the card, because 1.255 has no exact float
  // value and a written-out number would depend on how it is rounded.
  EXPECT_EQ(c.Find("txtDesc").Text(), "生命+120\n暴击率+" + AITool::KeepDecimalPlaces(1.255f, 2) + "%");
  EXPECT_EQ(card->imgIcon.Get()->mainTexture, "") << "the icon has not loaded in the test package";
}

TEST_F(GemInfoTest, AHeroUpdateKeepsABagGemAndClosesOnAGemFoundNowhere) {
  auto gem = Bag(50, 5);
  HeroBaoShiComponent* p = OpenPage({11});
  ASSERT_NE(p, nullptr);
  HeroBaoShiInfoPanel* card = CardOnCandidate(p, 0);
  ASSERT_NE(card, nullptr);
  // The hero's new list does not contain gem 50, so the lookup has to go on to the bag. The card
  // keeps the same record, and with two gems worn it still offers set.
  Respond(HeroReply({11, 12}));
  RunFrames(2);
  ASSERT_TRUE(IsOpen(PANEL_ID::HeroBaoShiInfoPanel));
  EXPECT_EQ(card->baoShiVo, gem) << "the bag's record, not a gap";
  EXPECT_EQ(Buttons(card), (std::vector<bool>{true, true, false, true, false}));

  // The slotted gem's card takes the fresh record of the hero's list.
  ui->Destroy(PANEL_ID::HeroBaoShiInfoPanel);
  RunFrames(2);
  ASSERT_TRUE(page.Find("cellPanel/cell1").Click());
  card = Card();
  ASSERT_NE(card, nullptr);
  // The same hero list arrives again and brings new records. Comparing the pointers shows that the
  // card moved to the new one, although the gem is still number 12.
  const auto before = card->baoShiVo;
  Respond(HeroReply({11, 12}));
  RunFrames(2);
  ASSERT_NE(card->baoShiVo, before);
  EXPECT_EQ(card->baoShiVo->index, 12);
  EXPECT_TRUE(card->OnHero());

  log->Clear();
  // Gem 12 leaves the hero and no bag update brings it back, so the lookup fails in both places
  // and the card has nothing to show.
  Respond(HeroReply({11}));
  RunFrames(3);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroBaoShiInfoPanel));
  EXPECT_TRUE(log->Contains("gem 12 is neither on the hero nor in the bag"));
}

TEST_F(GemInfoTest, TheCardClosesAtOnceWithoutTheHeroDetailScreen) {
  auto gem = Bag(50, 5);
  Start();
  UiObject card = Open(PANEL_ID::HeroBaoShiInfoPanel);
  ASSERT_TRUE(card);
  // No gem page was opened first, so the hero detail screen is absent. The card still accepts the
  // gem but closes within the next frames and logs why.
  card.get()->GetComponent<HeroBaoShiInfoPanel>()->Create(gem, nullptr);
  RunFrames(3);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroBaoShiInfoPanel));
  EXPECT_TRUE(log->Contains("opened without the hero detail screen"));
}

TEST_F(GemInfoTest, ARewardCellNamingAGemOpensTheSimpleCardOnThatGem) {
  auto gem = Bag(50, 6);
  Start();
  Engine::GameObject* cellObject = Prefab::Build::Tree("DropItem", DropItem::Describe("DropItem"), nullptr);
  ASSERT_NE(cellObject, nullptr);
  auto* cell = cellObject->GetComponent<DropItem>();
  // The second value, 50, is the index of the gem in the bag; the card has to find the record from
  // that number alone.
  const DropVo entry(12, 50, 1, true);
  cell->Create(&entry);
  cell->BtnClick(cellObject);
  ASSERT_TRUE(RunUntil(
      [&] { return OpenComponent<HeroBaoShiSimpleInfoPanel>(PANEL_ID::HeroBaoShiSimpleInfoPanel) != nullptr; }));
  RunFrames(2);
  auto* simple = OpenComponent<HeroBaoShiSimpleInfoPanel>(PANEL_ID::HeroBaoShiSimpleInfoPanel);
  // The pointers are compared, so this shows that the card uses the bag's own record and not one
  // built from the reward entry.
  EXPECT_EQ(simple->baoShiVo, gem);
  UiObject shown(simple->gameObject());
  EXPECT_EQ(shown.Find("txtName").Text(), "宝石6");
  EXPECT_EQ(shown.Find("txtColor").Text(), "半神");
  EXPECT_EQ(shown.Find("imgColor").SpriteName(), "TY_kuang_cheng");
  EXPECT_EQ(shown.Find("imgColorBg").SpriteName(), "XIANGQING_18");
  // Recorded from the screen's own output: it only detects change; the values are pinned above.
  ExpectDump(shown, "hero/gem/HeroBaoShiSimpleInfoPanel.txt");
  // The cell was built without a parent or a panel, so nothing else in the test removes it.
  Engine::Object::Destroy(cellObject);
}

}  // namespace
}  // namespace Veyrun::Testing
