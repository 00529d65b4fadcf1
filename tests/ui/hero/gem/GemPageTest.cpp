// The gem page: setting and replacing gems, replace mode, take all off, the synthesis button,
// the sorted grid and its scroll position, empty states, and a gem without a table row.

#include "ui/hero/gem/GemScreensFixture.h"

#include "ui/hero/gem/GemDisplay.h"

namespace Veyrun::Testing {
namespace {

// Drives the gem page inside the detail screen by tapping it, feeding it server replies and
// reading back the requests it sent. A test usually puts gems in the model's bag first and then
// calls OpenPage, which builds the hero, starts the client, begins capturing sends and returns the
// page component, or null when the page never came up. Taps go through the page's object tree,
// while Respond plays the server's part, so a gem changes place only once a reply says so. Replace
// mode lives in the static flag Configing, which outlasts a page; the fixture clears it before and
// after each test.
class GemPageTest : public GemScreensTest {};

TEST_F(GemPageTest, ABagGemGoesInAtOnceBelowFourAndWaitsForASlotAtFour) {
  auto bagGem = Bag(50, 5);
  HeroBaoShiComponent* p = OpenPage({11, 12, 13});
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(Candidate(p, 0, 0).Click());
  HeroBaoShiInfoPanel* card = Card();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->btnChaRu.Get()->activeSelf());
  EXPECT_TRUE(UiObject(card->gameObject()).Find("btnChaRu").Click());
  std::vector<Json> requests = GemRequests();
  ASSERT_EQ(requests.size(), 1u);
  // Operate 1 sets a gem: hero 7, bag gem 50, and 0 as the second index because no worn gem gives
  // way.
  EXPECT_EQ(Keys(requests[0]), (std::vector<int32_t>{1, kHeroIndex, 50, 0}));
  EXPECT_EQ(requests[0]["baoshis"], Json::array()) << "every key is written";
  EXPECT_FALSE(HeroBaoShiComponent::Configing);

  // The server set it: the hero now wears four.
  Respond(HeroReply({11, 12, 13, 50}));
  Respond(R"({"pd":1228,"a":2,"b":[{"a":50}]})");
  // Bag writes 60 into the model without any event. The reply that follows, which adds 61, is what
  // makes the page list its gems again.
  Bag(60, 6);
  Respond(R"({"pd":1228,"a":1,"b":[{"a":61,"b":6,"c":false,"d":[],"e":0}]})");
  RunUntilTweensEnd();
  RunFrames(3);
  ASSERT_TRUE(Candidate(p, 0, 0).Click());
  card = Card();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->btnTiHuan.Get()->activeSelf());
  EXPECT_FALSE(card->btnChaRu.Get()->activeSelf());
  EXPECT_TRUE(UiObject(card->gameObject()).Find("btnTiHuan").Click());
  RunFrames(2);
  EXPECT_EQ(GemRequests().size(), 1u) << "nothing is sent until a slot is chosen";
  EXPECT_TRUE(HeroBaoShiComponent::Configing);
  EXPECT_TRUE(page.Find("btnCancelConfig").Active());
  // Taken from the page before the slot tap ends replace mode. Gems 60 and 61 share quality 6, so
  // the expected request names whichever one was really tapped.
  const int32_t waiting = p->nowConfigBaoShiVo->index;

  ASSERT_TRUE(page.Find("cellPanel/cell1").Click());
  RunFrames(5);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroBaoShiInfoPanel)) << "a slot tap in replace mode opens no card";
  requests = GemRequests();
  ASSERT_EQ(requests.size(), 2u);
  // Operate 8 replaces: the waiting gem goes in and 12 comes out, since cell1 is the second slot
  // of {11, 12, 13, 50}.
  EXPECT_EQ(Keys(requests[1]), (std::vector<int32_t>{8, kHeroIndex, waiting, 12}));
  EXPECT_FALSE(HeroBaoShiComponent::Configing);
  EXPECT_FALSE(page.Find("btnCancelConfig").Active());
}

TEST_F(GemPageTest, AfterCancellingReplaceModeASlotTapOpensTheCard) {
  Bag(50, 5);
  HeroBaoShiComponent* p = OpenPage({11, 12, 13, 14});
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(page.Find("btnCancelConfig").Active());
  // Calls the page's handler directly, without going through the card. With four gems worn it has
  // to enter replace mode instead of sending a request.
  p->OnChaRu(models->baoshiModel->baoshis[0]);
  ASSERT_TRUE(HeroBaoShiComponent::Configing);
  ASSERT_TRUE(page.Find("btnCancelConfig").Click());
  EXPECT_FALSE(HeroBaoShiComponent::Configing);
  EXPECT_FALSE(page.Find("btnCancelConfig").Active());
  ASSERT_TRUE(page.Find("cellPanel/cell2").Click());
  HeroBaoShiInfoPanel* card = Card();
  ASSERT_NE(card, nullptr);
  // Slots follow the order of the hero's list, so cell2 holds the third gem of {11, 12, 13, 14}.
  EXPECT_EQ(card->baoShiVo->index, 13);
  EXPECT_TRUE(GemRequests().empty());
}

// The worn indexes are out of numeric order on purpose: with {14, 11, 13, 12} a page that sorted
// by index would send 11 first and fail. Operate 2 takes a gem off and leaves the second index 0.
TEST_F(GemPageTest, TakeAllOffSendsOneRequestPerGemInSlotOrder) {
  HeroBaoShiComponent* p = OpenPage({14, 11, 13, 12});
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(page.Find("btnYiJianXieXia").Click());
  const std::vector<Json> requests = GemRequests();
  ASSERT_EQ(requests.size(), 4u);
  const int32_t order[] = {14, 11, 13, 12};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Keys(requests[i]), (std::vector<int32_t>{2, kHeroIndex, order[i], 0}));
}

TEST_F(GemPageTest, AHeroWithoutGemsShowsEmptySlotsAndNoTakeAll) {
  HeroBaoShiComponent* p = OpenPage({});
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(page.Find("cellPanel/cell" + std::to_string(i) + "/objActive").Active());
    EXPECT_TRUE(page.Find("cellPanel/cell" + std::to_string(i) + "/objNone").Active());
  }
  EXPECT_FALSE(page.Find("btnYiJianXieXia").Active());
  EXPECT_TRUE(p->rows().empty()) << "an empty bag gives an empty grid";
  // The grid and the slots sit above the detail screen.
  const int host = detail->gameObject()->GetComponent<Ui::Panel>()->depth;
  EXPECT_EQ(p->scrollView.Get()->panel.Get()->depth, host + 1);
  EXPECT_EQ(p->cellPanel.Get()->depth, host + 12);
  EXPECT_TRUE(p->scrollView.Get()->datas.empty());
  // The button is hidden for a hero without gems, so its handler is called directly to reach the
  // check behind it, which must tip and send nothing.
  p->BtnClick(p->btnYiJianXieXia.Get());
  RunFrames(5);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"没有可以卸下的宝石"}));
  EXPECT_TRUE(GemRequests().empty());
  ASSERT_TRUE(page.Find("cellPanel/cell0").Click());
  RunFrames(5);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroBaoShiInfoPanel)) << "an empty slot does nothing";
}

// The cases sit on both sides of the rule. Four unlocked quality-6 gems are one short however many
// locked ones lie beside them, five of quality 7 are above the limit, and four plus a locked one
// make five gems but only four usable.
TEST_F(GemPageTest, TheSynthesisButtonOpensThePanelOnlyForFiveUnlockedOfAQualityUpToSix) {
  struct Case {
    const char* name;
    std::vector<std::tuple<int32_t, int32_t, bool>> groups;  // count, quality, locked
    bool opens;
  };
  const Case cases[] = {
      {"four q6 and eleven locked q1", {{4, 6, false}, {11, 1, true}}, false},
      {"five q1", {{5, 1, false}}, true},
      {"five q7", {{5, 7, false}}, false},
      {"four q1 and one locked q1", {{4, 1, false}, {1, 1, true}}, false},
  };
  HeroBaoShiComponent* p = OpenPage({});
  ASSERT_NE(p, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bag is swapped in the model with no reply in between. Indexes restart at 100 and advance
    // by each group's count, so the first case uses 100–103 and 104–114 without overlap.
    models->baoshiModel->baoshis.clear();
    int32_t index = 100;
    for (const auto& [count, quality, locked] : c.groups) {
      BagMany(index, count, quality, locked);
      index += count;
    }
    // Tips pile up over the cases, so a refusal is recognised by exactly one more tip than before
    // the tap.
    const size_t tipsBefore = Tips().size();
    ASSERT_TRUE(page.Find("btnHeCheng").Click());
    RunFrames(5);
    EXPECT_EQ(IsOpen(PANEL_ID::HeroBaoShiHeChengPanel), c.opens);
    if (!c.opens) {
      ASSERT_EQ(Tips().size(), tipsBefore + 1);
      EXPECT_EQ(Tips().back(), "没有可以合成的宝石。");
    }
    // The second case leaves the panel open. Without closing it here, the third would find it
    // still open and fail its check.
    ui->Destroy(PANEL_ID::HeroBaoShiHeChengPanel);
    RunFrames(2);
  }
}

TEST_F(GemPageTest, TheGridListsSixToARowByQualityThenIndex) {
  // Qualities 3, 7, 5 at indexes 9, 2, 4, then ten quality-1 gems in falling index order.
  Bag(9, 3);
  Bag(2, 7);
  Bag(4, 5);
  for (int32_t index = 40; index > 30; --index) Bag(index, 1);
  HeroBaoShiComponent* p = OpenPage({});
  ASSERT_NE(p, nullptr);
  // Thirteen gems make rows of 6, 6 and 1. The last row is padded with null gems, which the loop
  // below records as -1.
  ASSERT_EQ(p->rows().size(), 3u);
  std::vector<int32_t> listed;
  for (const HeroBaoShiItemRow& row : p->rows())
    for (const auto& gem : row.gems) listed.push_back(gem ? gem->index : -1);
  EXPECT_EQ(listed, (std::vector<int32_t>{2, 4, 9, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, -1, -1, -1, -1, -1}));
  EXPECT_EQ(models->baoshiModel->baoshis.front()->index, 2) << "the model's list is sorted itself";

  // The grid creates its row objects over several frames, so the third row has to be waited for
  // before its cells can be examined.
  ASSERT_TRUE(RunUntil([&] { return Row(p->scrollView.Get(), 2) != nullptr; }));
  EXPECT_TRUE(Candidate(p, 2, 0).Active());
  for (int cell = 1; cell < 6; ++cell) EXPECT_FALSE(Candidate(p, 2, cell).Active()) << cell;
  // The first four cells hold qualities 7, 5, 3 and 1, which gives four different frames.
  EXPECT_EQ(Candidate(p, 0, 0).Find("imgColor").SpriteName(), "TY_kuang_hong");
  EXPECT_EQ(Candidate(p, 0, 1).Find("imgColor").SpriteName(), "TY_kuang_zi");
  EXPECT_EQ(Candidate(p, 0, 2).Find("imgColor").SpriteName(), "TY_kuang_lan");
  EXPECT_EQ(Candidate(p, 0, 3).Find("imgColor").SpriteName(), "TY_kuang_bai");
  // Recorded from the screen's own output: it only detects change; the values are pinned above.
  ExpectDump(page, "hero/gem/HeroBaoShiComponent.txt");
}

// The two replies differ in their "a" field: 1 adds a gem and must leave the player's scroll
// position alone, 3 brings a synthesis product and must show the top of the list.
TEST_F(GemPageTest, AGemReplyKeepsTheScrollAndASynthesisResultGoesBackToTheTop) {
  BagMany(100, 60, 2);
  HeroBaoShiComponent* p = OpenPage({});
  ASSERT_NE(p, nullptr);
  EndlessScrollView* list = p->scrollView.Get();
  ASSERT_EQ(p->rows().size(), 10u);
  list->MoveToOffset({0, -300});
  RunFrames(5);
  ASSERT_FLOAT_EQ(list->panel.Get()->clipOffset().y, -300);

  Respond(R"({"pd":1228,"a":1,"b":[{"a":500,"b":6,"c":true,"d":[],"e":0}]})");
  RunFrames(5);
  // Sixty gems filled ten rows exactly, so the sixty-first starts an eleventh. Quality 6 sorts
  // ahead of the quality-2 gems, and being locked does not keep 500 off the grid.
  EXPECT_EQ(p->rows().size(), 11u);
  EXPECT_FLOAT_EQ(list->panel.Get()->clipOffset().y, -300);
  EXPECT_EQ(p->rows()[0].gems[0]->index, 500);

  Respond(R"({"pd":1228,"a":3,"b":[{"a":501,"b":3,"c":false,"d":[],"e":0}]})");
  RunFrames(5);
  EXPECT_FLOAT_EQ(list->panel.Get()->clipOffset().y, 0);
  // The flag must be used up by the jump; left set, it could make the next ordinary reply lose the
  // scroll position too.
  EXPECT_FALSE(p->moveToTop);
}

TEST_F(GemPageTest, SlotsRedrawOnAHeroReplyAndTheDotFollowsTheSynthesisFlag) {
  HeroBaoShiComponent* p = OpenPage({11});
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(page.Find("cellPanel/cell0/objActive").Active());
  EXPECT_EQ(page.Find("cellPanel/cell0/objActive/imgColor").SpriteName(), "HB_BS_4");
  // The text comes from the worn gem's one attribute, type 12 with value 30, as built by Worn.
  EXPECT_EQ(page.Find("cellPanel/cell0/objActive/txtDesc").Text(), "攻击+30");
  EXPECT_FALSE(page.Find("btnHeCheng/ptHeCheng").Active());
  Respond(HeroReply({11, 12}));
  RunFrames(2);
  EXPECT_TRUE(page.Find("cellPanel/cell1/objActive").Active());
  HeroScreenFactsSeam::standIn().blBaoShi = true;
  // The reply carries no gems. It serves to make the page look at the flag again, since setting
  // the flag raises nothing by itself.
  Respond(R"({"pd":1228,"a":1,"b":[]})");
  RunFrames(2);
  EXPECT_TRUE(page.Find("btnHeCheng/ptHeCheng").Active());
}

TEST_F(GemPageTest, ASlotShowsTheGemsSlotPictureAtItsPixelSizeAndTheGridTheBagIcon) {
  // Worn gems have quality 3, whose table icon is "bs3"; the slot picture adds a 1 to that name,
  // giving bs31. The grid uses the plain icon name, so the quality-5 bag gem loads bs5.
  AddAsset("PicRes/BaoShi/bs31.tex", Assets::AssetKind::Texture, "64 48\nPIXELS");
  AddAsset("PicRes/BaoShi/bs5.tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
  Bag(50, 5);
  HeroBaoShiComponent* p = OpenPage({11});
  ASSERT_NE(p, nullptr);
  auto* slot = page.Find("cellPanel/cell0").get()->GetComponent<HeroBaoShiCell>();
  ASSERT_TRUE(RunUntil([&] { return !slot->imgIcon.Get()->mainTexture.empty(); }));
  EXPECT_EQ(slot->imgIcon.Get()->mainTexture, "PicRes/BaoShi/bs31");
  EXPECT_EQ(slot->imgIcon.Get()->width, 64);
  EXPECT_EQ(slot->imgIcon.Get()->height, 48);
  EXPECT_EQ(slot->assetHandles.handles().size(), 1u) << "the cell holds what it loaded";
  ASSERT_TRUE(RunUntil([&] { return Row(p->scrollView.Get(), 0) != nullptr; }));
  auto* candidate = Candidate(p, 0, 0).get()->GetComponent<HeroBaoShiItemCell>();
  ASSERT_TRUE(RunUntil([&] { return !candidate->imgIcon.Get()->mainTexture.empty(); }));
  EXPECT_EQ(candidate->imgIcon.Get()->mainTexture, "PicRes/BaoShi/bs5");
  EXPECT_EQ(candidate->imgIcon.Get()->width, 90) << "the bag icon keeps its authored size";
}

// Checks the mapping function directly, without opening a page. Qualities 1–2 and 3–4 share a
// frame, while 0 and 8 both get HB_BS_1.
TEST_F(GemPageTest, TheSlotFrameFollowsTheQuality) {
  const std::pair<int32_t, const char*> cases[] = {{1, "HB_BS_2"}, {2, "HB_BS_2"}, {3, "HB_BS_4"}, {4, "HB_BS_4"},
                                                   {5, "HB_BS_6"}, {6, "HB_BS_7"}, {7, "HB_BS_8"}, {8, "HB_BS_1"},
                                                   {0, "HB_BS_1"}};
  for (const auto& [quality, sprite] : cases) EXPECT_EQ(GemDisplay::SlotFrame(quality), sprite) << quality;
}

TEST_F(GemPageTest, AGemWithoutATableRowIsKeptDrawnBareAndLoggedWithItsIndex) {
  auto odd = Bag(77, 1);
  // The fixture's table has ids 1 to 8, so 55 finds no row. Bag returned the model's own record,
  // so this changes the gem already in the bag.
  odd->templateId = kNoRowTemplate;
  Bag(78, 6);
  HeroBaoShiComponent* p = OpenPage({});
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(log->Contains("gem 77"));
  ASSERT_EQ(p->rows().size(), 1u);
  EXPECT_EQ(p->rows()[0].gems[0]->index, 78);
  EXPECT_EQ(p->rows()[0].gems[1]->index, 77) << "kept, listed after every quality";
  ASSERT_TRUE(RunUntil([&] { return Row(p->scrollView.Get(), 0) != nullptr; }));
  UiObject bare = Candidate(p, 0, 1);
  EXPECT_TRUE(bare.Active());
  EXPECT_EQ(bare.get()->GetComponent<HeroBaoShiItemCell>()->imgIcon.Get()->mainTexture, "");
  EXPECT_EQ(models->baoshiModel->baoshis.size(), 2u);
}

}  // namespace
}  // namespace Veyrun::Testing
