// Gem synthesis: the panel's own pick of complete groups of five, its single request, the
// products in the reward window, and one synthesis end to end over the scripted logic server.

#include "ui/hero/gem/GemScreensFixture.h"

#include <memory>

#include "support/ScriptedLogicServer.h"
#include "ui/hero/gem/GemDisplay.h"

namespace Veyrun::Testing {
namespace {

// Checks the choice of gems for synthesis, first as a plain function over a list, then through the
// panel that shows it, and last over a real connection to a scripted server. The panel holds its
// pick in baoshiList once it is open, so tests fill the bag before calling OpenSynthesis. Most
// tests capture the sent requests and play the replies themselves with Respond; the end-to-end
// test skips OpenSynthesis and links to the server, which answers with the removal and then the
// product.
class GemSynthesisTest : public GemScreensTest {
 protected:
  void TearDown() override {
    // The server must go before the base teardown; as a member it would otherwise live until the
    // fixture object itself is destroyed. For tests that never made one, reset does nothing.
    server.reset();
    GemScreensTest::TearDown();
  }
  // Starts the client, captures sends and opens the panel directly, without the page button and
  // its own check for five gems. It also keeps the panel's object in synthesis for finding
  // buttons, and returns null if the panel did not open.
  HeroBaoShiHeChengPanel* OpenSynthesis() {
    Start();
    CaptureSends();
    UiObject panel = Open(PANEL_ID::HeroBaoShiHeChengPanel);
    synthesis = panel;
    return panel ? panel.get()->GetComponent<HeroBaoShiHeChengPanel>() : nullptr;
  }
  static std::vector<int32_t> Indexes(const std::vector<GemDisplay::Gem>& gems) {
    std::vector<int32_t> out;
    for (const auto& gem : gems) out.push_back(gem->index);
    return out;
  }
  static std::vector<int32_t> Range(int32_t first, int32_t count) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < count; ++i) out.push_back(first + i);
    return out;
  }
  UiObject synthesis;
  std::unique_ptr<ScriptedLogicServer> server;
};

// Needs no screen, just the gem table from SetUp, where template id equals quality. Gems left over
// from a group stay behind: of seven quality-1 gems, 105 and 106 are not picked.
TEST_F(GemSynthesisTest, ThePickTakesWholeGroupsOfFiveLowestQualityFirstUpToFifty) {
  struct Group {
    int32_t first, count, quality;
    bool locked = false;
  };
  struct Case {
    const char* name;
    std::vector<Group> bag;
    std::vector<int32_t> picked;
  };
  auto join = [](std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // In the third case 48 gems give nine groups, 45 gems, and the three left over are skipped; one
  // quality-2 group then reaches the limit of 50. In the two-run case the group is filled by
  // index, so 300–303 are joined by 400.
  const Case cases[] = {
      // Seven quality-1 (indexes 100–106, bagged in falling order) and five quality-2.
      {"7 q1 + 5 q2", {{100, 7, 1}, {200, 5, 2}}, join(Range(100, 5), Range(200, 5))},
      {"60 q1", {{100, 60, 1}}, Range(100, 50)},
      {"48 q1 + 10 q2", {{100, 48, 1}, {200, 10, 2}}, join(Range(100, 45), Range(200, 5))},
      {"locked and q7 never", {{100, 12, 1, true}, {200, 10, 7}, {300, 4, 3}}, {}},
      {"one q6 group of two runs", {{300, 4, 6}, {400, 3, 6}}, join(Range(300, 4), {400})},
      {"empty", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<GemDisplay::Gem> bag;
    for (const Group& g : c.bag)
      for (int32_t i = g.count - 1; i >= 0; --i) {
        auto gem = std::make_shared<BaoShiVo>();
        gem->index = g.first + i, gem->templateId = g.quality, gem->suo = g.locked;
        bag.push_back(gem);
      }
    EXPECT_EQ(Indexes(GemDisplay::PickForSynthesis(bag)), c.picked);
    // The pick sorts the list it is given, so the caller's order changes as well. The gems went in
    // by falling index to make that visible.
    EXPECT_TRUE(std::is_sorted(bag.begin(), bag.end(), GemDisplay::PickOrder)) << "the bag itself is sorted";
  }
}

TEST_F(GemSynthesisTest, ThePanelListsThePickInRowsOfFiveAndSendsItOnce) {
  for (int32_t i = 6; i >= 0; --i) Bag(100 + i, 1);
  BagMany(200, 5, 2);
  HeroBaoShiHeChengPanel* panel = OpenSynthesis();
  ASSERT_NE(panel, nullptr);
  const std::vector<int32_t> expected = {100, 101, 102, 103, 104, 200, 201, 202, 203, 204};
  EXPECT_EQ(Indexes(panel->baoshiList), expected);
  // Ten picked gems make two rows of five, so row 1 begins with 200, the first quality-2 gem.
  ASSERT_EQ(panel->scrollView.Get()->datas.size(), 2u);
  ASSERT_TRUE(RunUntil([&] { return Row<HeroBaoShiHeChengBar>(panel->scrollView.Get(), 1) != nullptr; }));
  HeroBaoShiHeChengBar* second = Row<HeroBaoShiHeChengBar>(panel->scrollView.Get(), 1);
  EXPECT_EQ(second->cell0.Get()->baoShiVo->index, 200);
  EXPECT_EQ(second->cell0.Get()->imgColor.Get()->spriteName, "TY_kuang_bai");
  // Recorded from the screen's own output: it only detects change; the values are pinned above.
  ExpectDump(synthesis, "hero/gem/HeroBaoShiHeChengPanel.txt");

  // No reply arrives between the two taps, so the panel is still up for the second one and has to
  // refuse it through clicked.
  ASSERT_TRUE(synthesis.Find("btnOK").Click());
  ASSERT_TRUE(synthesis.Find("btnOK").Click());
  const std::vector<Json> requests = GemRequests();
  ASSERT_EQ(requests.size(), 1u) << "a second tap sends nothing";
  // Operate 3 uses neither a hero nor the two gem indexes, which are sent as 0; the gems travel in
  // the baoshis array.
  EXPECT_EQ(Keys(requests[0]), (std::vector<int32_t>{3, 0, 0, 0}));
  EXPECT_EQ(requests[0]["baoshis"].get<std::vector<int32_t>>(), expected);
  EXPECT_TRUE(panel->clicked);
}

TEST_F(GemSynthesisTest, AnEmptyPickTipsWithoutTheFullStop) {
  BagMany(100, 4, 1);
  // Nine gems of one quality would make a group if locked ones counted; the four unlocked ones of
  // quality 1 are one short.
  BagMany(200, 9, 3, true);
  HeroBaoShiHeChengPanel* panel = OpenSynthesis();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->baoshiList.empty());
  ASSERT_TRUE(synthesis.Find("btnOK").Click());
  RunFrames(5);
  // The page's button has its own wording for the same refusal, ending in a full stop, so the two
  // texts must not be merged.
  EXPECT_EQ(Tips(), (std::vector<std::string>{"没有可以合成的宝石"}));
  EXPECT_TRUE(GemRequests().empty());
}

TEST_F(GemSynthesisTest, TheProductsShowUnmergedInTheRewardWindowByIndex) {
  BagMany(100, 5, 1);
  HeroBaoShiHeChengPanel* panel = OpenSynthesis();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(synthesis.Find("btnOK").Click());
  // The replies come in the server's order: first the five used gems leave the bag, then the
  // products arrive with "a" 3, which opens the reward window.
  Respond(R"({"pd":1228,"a":2,"b":[{"a":100},{"a":101},{"a":102},{"a":103},{"a":104}]})");
  Respond(R"({"pd":1228,"a":3,"b":[{"a":900,"b":2,"c":false,"d":[],"e":0},{"a":901,"b":2,"c":false,"d":[],"e":0}]})");
  ASSERT_TRUE(RunUntil([&] { return OpenComponent<GetRewardPanel>(PANEL_ID::GetRewardPanel) != nullptr; }));
  RunFrames(2);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroBaoShiHeChengPanel));
  const std::vector<DropVo>& drops = OpenComponent<GetRewardPanel>(PANEL_ID::GetRewardPanel)->dropVos;
  // Both products have template 2, yet they stay two drops of one each. Gems are separate records,
  // so itemId carries the gem's index and idByIndex marks it as such.
  ASSERT_EQ(drops.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(drops[i].itemType, 12);
    EXPECT_EQ(drops[i].itemId, 900 + static_cast<int32_t>(i));
    EXPECT_EQ(drops[i].itemNum, 1);
    EXPECT_TRUE(drops[i].idByIndex);
  }
}

TEST_F(GemSynthesisTest, ACellOpensTheSimpleCardOnItsGem) {
  BagMany(100, 5, 4);
  HeroBaoShiHeChengPanel* panel = OpenSynthesis();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil([&] { return Row<HeroBaoShiHeChengBar>(panel->scrollView.Get(), 0) != nullptr; }));
  ASSERT_TRUE(UiObject(Row<HeroBaoShiHeChengBar>(panel->scrollView.Get(), 0)->cell2.Get()->gameObject()).Click());
  ASSERT_TRUE(RunUntil(
      [&] { return OpenComponent<HeroBaoShiSimpleInfoPanel>(PANEL_ID::HeroBaoShiSimpleInfoPanel) != nullptr; }));
  RunFrames(2);
  auto* card = OpenComponent<HeroBaoShiSimpleInfoPanel>(PANEL_ID::HeroBaoShiSimpleInfoPanel);
  ASSERT_NE(card->baoShiVo, nullptr);
  // The pick is 100–104 in index order, so cell2 of the first row is 102.
  EXPECT_EQ(card->baoShiVo->index, 102);
  EXPECT_EQ(card->txtName.Get()->text, "宝石4");
  EXPECT_EQ(card->txtColor.Get()->text, "史诗");
}

TEST_F(GemSynthesisTest, AGemWithoutATableRowIsLeftOutOfThePickAndLogged) {
  BagMany(100, 4, 1);
  // Counted as quality 1, this gem would complete a group of five. Without a table row it has no
  // quality, so 100–103 stay one short and only the quality-2 group is picked.
  Bag(104, 1)->templateId = kNoRowTemplate;
  BagMany(200, 5, 2);
  HeroBaoShiHeChengPanel* panel = OpenSynthesis();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Indexes(panel->baoshiList), Range(200, 5));
  EXPECT_TRUE(log->Contains("gem 104"));
  EXPECT_EQ(models->baoshiModel->baoshis.size(), 10u);
}

TEST_F(GemSynthesisTest, OneSynthesisEndToEndOverTheLogicServer) {
  BagMany(100, 5, 3);
  Start();
  server = std::make_unique<ScriptedLogicServer>();
  server->SetScript([](int, const std::string& text) {
    ScriptedLogicServer::Reply reply;
    Json request = Json::parse(text, nullptr, false);
    // Any other packet gets an empty reply. The parse does not throw on bad text but yields a
    // value that is not an object, which ends up here too.
    if (!request.is_object() || request.value("pktId", 0) != 324 || request.value("operate", 0) != 3) return reply;
    Json removed = {{"pd", 1228}, {"a", 2}, {"b", Json::array()}};
    // The removal echoes the indexes requested, so a pick that missed a gem would leave it in the
    // bag and break the count of one checked below.
    for (const Json& index : request["baoshis"]) removed["b"].push_back({{"a", index}});
    reply.texts.push_back(removed.dump());
    reply.texts.push_back(
        R"({"pd":1228,"a":3,"b":[{"a":700,"b":4,"c":false,"d":[{"a":12,"b":0,"c":55}],"e":3}]})");
    return reply;
  });
  LinkTo(*server);
  UiObject panel = Open(PANEL_ID::HeroBaoShiHeChengPanel);
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel.Find("btnOK").Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return OpenComponent<GetRewardPanel>(PANEL_ID::GetRewardPanel) != nullptr; }));
  const std::vector<DropVo>& drops = OpenComponent<GetRewardPanel>(PANEL_ID::GetRewardPanel)->dropVos;
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].itemId, 700);
  EXPECT_TRUE(drops[0].idByIndex);
  ASSERT_EQ(models->baoshiModel->baoshis.size(), 1u) << "the five went, the product came";
  EXPECT_EQ(models->baoshiModel->baoshis[0]->index, 700);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroBaoShiHeChengPanel));
  int synthesisRequests = 0;
  for (const std::string& text : server->Received()) {
    Json request = Json::parse(text, nullptr, false);
    // The server may receive other packets as well, so only gem requests are counted, and each
    // must carry exactly 100–104.
    if (request.is_object() && request.value("pktId", 0) == 324) {
      ++synthesisRequests;
      EXPECT_EQ(request["baoshis"].get<std::vector<int32_t>>(), Range(100, 5));
    }
  }
  EXPECT_EQ(synthesisRequests, 1);
}

}  // namespace
}  // namespace Veyrun::Testing
