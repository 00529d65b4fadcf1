// The title screen (177): the order of a tab's rows, the marks of a row, the choice and its two
// buttons, wearing and taking off through the server's answer, and the way to an achievement list.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/CollectionPackets.h"
#include "features/collections/titles/TitleLists.h"
#include "features/collections/titles/TitlesFixture.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

// Drives the title screen through taps and server answers, and reads the result from its live
// rows, its two buttons and the packets sent. SetUp loads the owned titles into the model, and
// each test then opens the screen with OpenTitles before Order, BarOf or ButtonsShown can read it.
// A tap changes the static choice, while the worn title changes through RespondChengHao, which
// also runs the frames the redraw needs. Badges load over several frames, so the tests wait for
// them instead of reading them at once.
class ChengHaoPanelTest : public TitlesTest {
 protected:
  // Owns 1 (level 1), 2 (level 2, worn) and 4 (new).
  void SetUp() override {
    // The base builds the models, the tables and the feature install that the answer below runs
    // through, so it has to come first.
    TitlesTest::SetUp();
    RespondChengHao({{1, 1}, {2, 2}, {4, 1}}, 2);
    titles = ModelOf(&ModelSet::chengHaoModel);
    // The flag is set on the model's own record, so the screen sees it when it opens later.
    titles->GetChengHaoVo(4)->newChengHao = true;
  }
  // Returns null when the screen did not open, so callers assert on it before using panel. Tab 1
  // holds 1 to 4 and 9; title 5 sits in tab 2 and is absent from the orders below.
  ChengHaoPanel* OpenTitles(int32_t tab = 1) {
    screen = Open(PANEL_ID::ChengHaoPanel);
    panel = screen ? screen.get()->GetComponent<ChengHaoPanel>() : nullptr;
    if (panel) panel->OnSelect(tab);
    RunFrames(3);
    return panel;
  }
  std::vector<int32_t> Order() {
    std::vector<int32_t> out;
    for (ChengHaoBar* bar : Bars<ChengHaoBar>(screen)) out.push_back(bar->staticChengHaoVo->id);
    return out;
  }
  // Finds a row by the title it holds now, so tests call it again after an answer reorders the
  // list. Null for a title outside the open tab.
  ChengHaoBar* BarOf(int32_t id) {
    for (ChengHaoBar* bar : Bars<ChengHaoBar>(screen))
      if (bar->staticChengHaoVo->id == id) return bar;
    return nullptr;
  }
  // "wear", "take off", "" or "both".
  std::string ButtonsShown() {
    // Both buttons are read separately so that showing the two at once gives "both", which matches
    // no expectation.
    const bool wear = panel->btnPeiDai->activeSelf();
    const bool off = panel->btnXieXia->activeSelf();
    return wear && off ? "both" : wear ? "wear" : off ? "take off" : "";
  }
  UiObject screen;
  // Points into the open screen; after DestroyInt it is stale until OpenTitles sets it again.
  ChengHaoPanel* panel = nullptr;
  ChengHaoModel* titles = nullptr;
};

TEST_F(ChengHaoPanelTest, ANewTitleLeadsAndATapClearsAndChoosesItAndLeavingClearsEveryMark) {
  ASSERT_NE(OpenTitles(), nullptr);
  // Title 4 carries the new flag, 2 is worn, 1 is the remaining owned one, and 3 and 9 are not
  // owned.
  EXPECT_EQ(Order(), (std::vector<int32_t>{4, 2, 1, 3, 9})) << "new, worn, owned by id, then the others by id";
  EXPECT_TRUE(BarOf(4)->objNew->activeSelf());
  EXPECT_FALSE(BarOf(1)->objNew->activeSelf());
  EXPECT_TRUE(BarOf(2)->objNow->activeSelf());

  ASSERT_TRUE(UiObject(BarOf(4)->gameObject()).Click());
  EXPECT_FALSE(BarOf(4)->objNew->activeSelf());
  EXPECT_FALSE(titles->GetChengHaoVo(4)->newChengHao);
  EXPECT_EQ(ChengHaoPanel::nowChoose, 4);
  EXPECT_TRUE(BarOf(4)->objSelect->activeSelf());
  EXPECT_FALSE(BarOf(2)->objSelect->activeSelf());

  // Title 1 is flagged but not tapped, so only leaving the screen can clear it.
  titles->GetChengHaoVo(1)->newChengHao = true;
  int tips = 0;
  const auto heard = CallBackFunctionWithObject::Named(nullptr, "heard", [&tips](const Payload&) { ++tips; });
  EventCenter::instance().AddListener(GameEventTypeDefine::ChengHaoTip, heard);
  ui->DestroyInt(PANEL_ID::ChengHaoPanel);
  RunFrames(60);
  // The callback holds a reference to the local tips, so it must be gone before the test ends.
  // Removal uses the same heard object that was added.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::ChengHaoTip, heard);
  EXPECT_FALSE(titles->GetChengHaoVo(1)->newChengHao);
  EXPECT_EQ(tips, 1);
}

TEST_F(ChengHaoPanelTest, TheChoiceDecidesWhichButtonShows) {
  ASSERT_NE(OpenTitles(), nullptr);
  EXPECT_EQ(ButtonsShown(), "") << "nothing chosen when the screen wakes";
  // The worn title goes first, so the step from 2 to 1 also covers the swap back to the wear
  // button.
  const std::pair<int32_t, const char*> cases[] = {{2, "take off"}, {1, "wear"}, {4, "wear"}};
  for (const auto& [id, shown] : cases) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(UiObject(BarOf(id)->gameObject()).Click());
    EXPECT_EQ(ButtonsShown(), shown);
  }
  // With nothing worn, nothing chosen is not the worn title either.
  ui->DestroyInt(PANEL_ID::ChengHaoPanel);
  RunFrames(60);
  // Worn is 0 here and so is an empty choice. Comparing the two ids alone would call them equal
  // and show the take-off button.
  RespondChengHao({}, 0);
  ASSERT_NE(OpenTitles(), nullptr);
  EXPECT_EQ(ButtonsShown(), "");
}

TEST_F(ChengHaoPanelTest, WearingAndTakingOffWaitForTheAnswer) {
  ASSERT_NE(OpenTitles(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Badges(panel->tsNowChengHao.Get()).size() == 1; }));
  EXPECT_FALSE(panel->objNoChengHao->activeSelf());
  EXPECT_EQ(Badges(panel->tsNowChengHao.Get())[0]->txtLevel->text, "2");

  ASSERT_TRUE(UiObject(BarOf(1)->gameObject()).Click());
  ASSERT_TRUE(UiObject(panel->btnPeiDai.Get()).Click());
  std::vector<Json> wear = Sent(ChengHaoPacket().pktId);
  ASSERT_EQ(wear.size(), 1u);
  EXPECT_EQ(wear[0]["id"], 1);
  EXPECT_EQ(ButtonsShown(), "wear") << "the buttons swap only on the answer";
  // The owned list is empty, yet titles 1, 2 and 4 stay owned: an answer adds to what the model
  // holds. Only the worn id changes, so 1 moves up behind the new title and 2 falls back among the
  // owned.
  RespondChengHao({}, 1);
  EXPECT_EQ(ButtonsShown(), "take off");
  EXPECT_TRUE(BarOf(1)->objNow->activeSelf());
  EXPECT_EQ(Order(), (std::vector<int32_t>{4, 1, 2, 3, 9}));

  ASSERT_TRUE(UiObject(panel->btnXieXia.Get()).Click());
  wear = Sent(ChengHaoPacket().pktId);
  // Sent returns the whole history of this packet, so the second entry is the new one. Taking off
  // is the same packet with id 0.
  ASSERT_EQ(wear.size(), 2u);
  EXPECT_EQ(wear[1]["id"], 0);
  RespondChengHao({}, 0);
  RunFrames(2);
  EXPECT_TRUE(panel->objNoChengHao->activeSelf());
  EXPECT_TRUE(Badges(panel->tsNowChengHao.Get()).empty());
  // Title 1 is still chosen but no longer worn, so the button turns back to wear.
  EXPECT_EQ(ButtonsShown(), "wear");
}

TEST_F(ChengHaoPanelTest, ATitleNotOwnedShowsItsMarkAndTheWayToItsAchievements) {
  // Title 3's row names achievement group 12, so that group needs a row; title 9 names 0 and gets
  // no button.
  Achievements({{1201, 12}});
  ASSERT_NE(OpenTitles(), nullptr);
  struct Row {
    int32_t id;
    std::string desc;
    bool notOwned, toAchievements;
  };
  // Title 2 has a level-up text, so its line becomes that text with level and maximum, 2/3. Title
  // 1 can also reach level 3 but has no such text and keeps its plain description.
  const Row rows[] = {{3, "称号三", true, true},
                      {9, "称号九", true, false},
                      {2, "勇者之证(2/3)", false, false},
                      {1, "称号一", false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    ChengHaoBar* bar = BarOf(row.id);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->txtDesc->text, row.desc);
    EXPECT_EQ(bar->objWeiHuoDe->activeSelf(), row.notOwned);
    EXPECT_EQ(bar->btnGoChengJiu->activeSelf(), row.toAchievements);
    if (row.notOwned) {
      EXPECT_FALSE(bar->objNow->activeSelf());
    }
  }
  ASSERT_TRUE(UiObject(BarOf(3)->gameObject()).Click());
  EXPECT_EQ(ChengHaoPanel::nowChoose, 0) << "a title not owned is not chosen";
  EXPECT_FALSE(BarOf(3)->objSelect->activeSelf());
  EXPECT_EQ(ButtonsShown(), "");

  ASSERT_TRUE(UiObject(BarOf(3)->btnGoChengJiu.Get()).Click());
  UiObject list = Shown(PANEL_ID::ChengJiuPanel);
  ASSERT_TRUE(list);
  EXPECT_EQ(list.get()->GetComponent<ChengJiuPanel>()->groupId, 12);
}

TEST_F(ChengHaoPanelTest, ARowsBadgeCarriesTheOwnedLevelAndAMissingBadgeShowsNothing) {
  log->Clear();
  ASSERT_NE(OpenTitles(), nullptr);
  ChengHaoBar* two = BarOf(2);
  ASSERT_TRUE(RunUntil([&] { return Badges(two->tsChengHao.Get()).size() == 1; }));
  ChengHaoComponent* badge = Badges(two->tsChengHao.Get())[0];
  EXPECT_TRUE(badge->objLevel->activeSelf());
  EXPECT_EQ(badge->widget->depth, TitleLists::kBadgeDepth);
  ASSERT_TRUE(RunUntil([&] { return Badges(BarOf(3)->tsChengHao.Get()).size() == 1; }));
  EXPECT_FALSE(Badges(BarOf(3)->tsChengHao.Get())[0]->objLevel->activeSelf()) << "not owned: level 0";
  // An absent badge gives nothing to wait for, so a fixed number of frames lets the load fail
  // first.
  RunFrames(10);
  EXPECT_TRUE(Badges(BarOf(9)->tsChengHao.Get()).empty());
  EXPECT_TRUE(log->Contains("PicRes/ChengHao/ch_missing"));
}

TEST_F(ChengHaoPanelTest, AWornTitleWithoutARowShowsTheNoTitleMark) {
  // Title 77 is not in the table. The titles from SetUp stay owned beside it, and 4 keeps its new
  // flag.
  RespondChengHao({{77, 1}}, 77);
  log->Clear();
  ASSERT_NE(OpenTitles(), nullptr);
  EXPECT_TRUE(panel->objNoChengHao->activeSelf());
  EXPECT_TRUE(log->Contains("worn title 77 has no Config/ChengHao row"));
  EXPECT_TRUE(log->Contains("owned title 77 has no Config/ChengHao row; not listed"));
  // 2 is no longer the worn one: owned by id after the new one.
  EXPECT_EQ(Order(), (std::vector<int32_t>{4, 1, 2, 3, 9})) << "the owned title without a row is not listed";
}

}  // namespace
}  // namespace Veyrun::Testing
