// The single-draw result screen: the reveal of a new hero or of a duplicate's fragments, the
// replace button and the swap's answer or refusal, the settling skip with its give-up question,
// draws from the result, and results whose entries do not fit the cards.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/LocalStorage.h"
#include "features/recruit/DrawsFixture.h"
#include "features/recruit/HeroGetPanel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun::Testing {
namespace {

using DrawList = std::vector<std::pair<int32_t, int32_t>>;

// Opens the result screen directly, without the recruitment screen, and drives it through its own
// Create.
class ZhaoMuRewardPanelTest : public DrawsTest {
 protected:
  // The base set-up has to run before Start(), which each case here therefore finds already done.
  void SetUp() override {
    DrawsTest::SetUp();
    Start();
  }
  // The result screen over the pool's record after `message` (a 1035).
  UiObject Show(const std::string& message, bool play) {
    // The record must reach the pool before the screen opens, because Create is given the pool's
    // entry. With play false the cards start finished; with true they reveal first. Clearing sent
    // last leaves only what the case itself causes.
    Respond(message);
    RunFrames(1);
    UiObject screen = Open(PANEL_ID::ZhaoMuRewardPanel);
    // If the screen did not open there is nothing to fill; the caller gets the handle as it is.
    if (!Result()) return screen;
    Result()->Create(1, models->choujiangModel->GetZhaoMuVo(1), play, [this] { ++destroyed; });
    RunFrames(1);
    sent.clear();
    return screen;
  }
  // Full path of a child of the result's card, for use with Find.
  static std::string Card(const std::string& child) { return "ZhaoMuRewardCell/tc/card/" + child; }
  // The single result has one cell, so the first item is the card. Null when no result screen is
  // open, which also happens after a close.
  ZhaoMuRewardCell* Cell() const { return Result() ? Result()->items.front().Get() : nullptr; }

  // Raised by the callback given to Create, to check that closing reports itself exactly once.
  int destroyed = 0;
};

// The same skip button does two things: before the result may be left it sends nothing, afterwards
// it settles and closes. The hero-obtained screen keeps it in the first state until it closes.
TEST_F(ZhaoMuRewardPanelTest, ANewHeroRevealsThenOpensHeroGetAndSkipSettlesOnlyAfterItCloses) {
  UiObject screen = Show(Record("8|301|1"), true);
  EXPECT_TRUE(DrawsRecord::Get().heroGets.empty()) << "the card reveals first";
  ASSERT_TRUE(RunUntil([] { return !DrawsRecord::Get().heroGets.empty(); }));
  RunFrames(2);
  EXPECT_EQ(DrawsRecord::Get().heroGets, std::vector<int32_t>{kHero});
  EXPECT_EQ(DrawsRecord::Get().shows, std::vector<int32_t>{kHero});
  EXPECT_EQ(screen.Find(Card("txtName")).Text(), "英雄301");
  // The frame sprites follow the quality: 3 gives VEYM_20 and VEYM_39, while the quality 2
  // fragments in the next case give VEYM_19 and VEYM_38.
  EXPECT_EQ(screen.Find(Card("imgColor")).SpriteName(), "VEYM_20");
  EXPECT_EQ(screen.Find(Card("imgColor2")).SpriteName(), "VEYM_39");
  EXPECT_FALSE(screen.Find(Card("objSuiPian")).Active());
  EXPECT_TRUE(screen.Find(Card("objHero")).Active());
  // While the hero-obtained screen is open the skip only hurries the reveal.
  ASSERT_TRUE(screen.Find("btnSkip").Click());
  RunFrames(2);
  EXPECT_TRUE(Draws().empty());
  EXPECT_FALSE(Result()->blClose);
  // blClose must turn true within the close itself, as no frame runs before the check.
  CloseHeroGet();
  EXPECT_TRUE(Result()->blClose);
  auto* show = _3DSceneManager::Instance->Get3DScene(Scenes::ZhaoMuRewardScene);
  ASSERT_NE(show, nullptr);
  EXPECT_FALSE(show->gameObject()->activeSelf()) << "the hero-obtained screen's close hides the show";
  // Once revealed, the card's details show the hero again.
  ASSERT_TRUE(screen.Find(Card("btnInfo")).Click());
  // The recorder keeps the first opening, so the second is recognised by the count reaching 2.
  ASSERT_TRUE(RunUntil([] { return DrawsRecord::Get().heroGets.size() == 2; }));
  CloseHeroGet();
  ASSERT_TRUE(screen.Find("btnSkip").Click());
  RunFrames(30);
  // One settle in all: the earlier press during the reveal added none.
  EXPECT_EQ(Draws(), DrawList{End1});
  EXPECT_FALSE(IsOpen(PANEL_ID::ZhaoMuRewardPanel));
  EXPECT_EQ(destroyed, 1);
}

TEST_F(ZhaoMuRewardPanelTest, ADuplicateShowsItsFragmentsAndOpensNothing) {
  // The hero is owned before the record comes, which turns the same "8|301|1" into 30 fragments.
  // With no hero-obtained screen to wait for, blClose turns true by itself after the reveal.
  Own(kHero);
  UiObject screen = Show(Record("8|301|1"), true);
  ASSERT_TRUE(RunUntil([&] { return Result() && Result()->blClose; }));
  RunFrames(5);
  EXPECT_TRUE(DrawsRecord::Get().heroGets.empty());
  EXPECT_TRUE(screen.Find(Card("objSuiPian")).Active());
  EXPECT_EQ(screen.Find(Card("objSuiPian/txtNum")).Text(), "x30");
  EXPECT_EQ(screen.Find(Card("txtName")).Text(), "英雄301碎片");
  // The fragment item's quality (2), not the hero's (3).
  EXPECT_EQ(screen.Find(Card("imgColor")).SpriteName(), "VEYM_19");
  EXPECT_EQ(screen.Find(Card("imgColor2")).SpriteName(), "VEYM_38");
  EXPECT_EQ(Cell()->color, 2);
}

TEST_F(ZhaoMuRewardPanelTest, TheQualityEffectResumesWhereItWasWhenTheCardShowsAgain) {
  Own(kHero);
  Show(Record("8|301|1"), true);  // fragments of quality 2
  // The particles appear some frames after the card, so the case waits for them before touching
  // the first one.
  ASSERT_TRUE(RunUntil([&] { return !Cell()->particles.empty(); }));
  Engine::ParticleSystem* sparks = Cell()->particles.front().Get();
  EXPECT_EQ(sparks->gameObject()->layer(), Engine::LayerMask::NameToLayer("UI"));
  EXPECT_EQ(Cell()->tsEft.Get()->GetChild(0)->gameObject()->name(), "Fx");
  sparks->time = 0.7f;
  Cell()->gameObject()->SetActive(false);
  // Sets the time back by hand while the card is hidden. The 0.7 must therefore have been stored
  // when the card was switched off, or showing it again would start from 0.
  sparks->time = 0;
  Cell()->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(sparks->lastSimulateTime, 0.7f);
  EXPECT_TRUE(sparks->isPlaying());
}

TEST_F(ZhaoMuRewardPanelTest, AFragmentOfNoHeroGetsTheDefaultFrame) {
  // The amount comes from the third field, so 4 gives "x4". The item leads to no hero, so the
  // frame falls back to VEYM_34 while the cell's colour is 3.
  UiObject screen = Show(Record("5|9999|4"), false);
  EXPECT_EQ(screen.Find(Card("objSuiPian/txtNum")).Text(), "x4");
  EXPECT_EQ(screen.Find(Card("imgColor")).SpriteName(), "VEYM_34");
  EXPECT_EQ(screen.Find(Card("imgColor2")).SpriteName(), "VEYM_39");
  EXPECT_FALSE(screen.Find(Card("objHero")).Active());
  EXPECT_EQ(Cell()->color, 3);
}

TEST_F(ZhaoMuRewardPanelTest, TheReplaceButtonNeedsAHighQualityHeroAndAReplacement) {
  struct Case {
    const char* drawn;
    int32_t tihuanNum;
    bool shown;
  };
  // Both conditions are needed: hero 301 without a replacement fails on the count, and hero 201
  // with one fails on its quality of 2.
  const Case cases[] = {
      {"8|301|1", 0, false},
      {"8|301|1", 1, true},
      {"8|201|1", 1, false},  // quality 2
  };
  for (const Case& c : cases) {
    UiObject screen = Show(Record(c.drawn, c.tihuanNum), false);
    EXPECT_EQ(screen.Find(Card("btnChange")).Active(), c.shown) << c.drawn << " " << c.tihuanNum;
    // The count label is filled in each row, also when the button is hidden.
    EXPECT_EQ(screen.Find("txtChangeTime").Text(), std::to_string(c.tihuanNum));
    ui->Destroy(PANEL_ID::ZhaoMuRewardPanel);
    RunFrames(60);
  }
}

// The swap takes two steps: sending it hides the button and notes the card in changeIndex, and the
// next record then supplies the new hero for that card.
TEST_F(ZhaoMuRewardPanelTest, ASwapIsShownByItsAnswer) {
  UiObject screen = Show(Record("8|301|1", 1), false);
  ASSERT_TRUE(screen.Find(Card("btnChange")).Click());
  ASSERT_TRUE(RunUntil([] { return DrawsRecord::Get().changed != nullptr; }));
  EXPECT_EQ(DrawsRecord::Get().changes, (std::vector<std::pair<int32_t, int32_t>>{{1, kHero}}));
  // The replacement screen is only recorded, so the test calls the callback it was handed.
  DrawsRecord::Get().changed();  // the replacement screen sent the swap
  EXPECT_FALSE(screen.Find(Card("btnChange")).Active());
  // Index 0 is the only card. It marks which card the coming record is meant for.
  EXPECT_EQ(Result()->changeIndex, 0);
  // The answer is an ordinary record with another hero and no replacement left. Only the noted
  // index makes the screen show it as a swap, with the hero-obtained screen for 302.
  Respond(Record("8|302|1", 0));
  ASSERT_TRUE(RunUntil([] { return !DrawsRecord::Get().heroGets.empty(); }));
  EXPECT_EQ(DrawsRecord::Get().heroGets, std::vector<int32_t>{kOtherHero});
  EXPECT_EQ(screen.Find(Card("txtName")).Text(), "英雄302");
  EXPECT_TRUE(Cell()->changed);
  EXPECT_FALSE(screen.Find(Card("btnChange")).Active());
}

TEST_F(ZhaoMuRewardPanelTest, ARefusedSwapLeavesTheCardAsItWas) {
  UiObject screen = Show(Record("8|301|1", 1), false);
  ASSERT_TRUE(screen.Find(Card("btnChange")).Click());
  ASSERT_TRUE(RunUntil([] { return DrawsRecord::Get().changed != nullptr; }));
  DrawsRecord::Get().changed();
  Respond(Refusal());
  RunFrames(2);
  EXPECT_FALSE(Cell()->changed);
  EXPECT_TRUE(screen.Find(Card("btnChange")).Active());
  // Back to -1, no swap awaited. If the index stayed at 0, the next record would be taken for the
  // swap's answer and open the hero-obtained screen.
  EXPECT_EQ(Result()->changeIndex, -1);
  Respond(Record("8|301|1", 1));  // a later record opens nothing
  RunFrames(5);
  EXPECT_TRUE(DrawsRecord::Get().heroGets.empty());
}

TEST_F(ZhaoMuRewardPanelTest, OpenedWithoutPlayTheResultIsSettledAtOnce) {
  UiObject screen = Show(Record("8|301|1"), false);
  EXPECT_TRUE(Result()->blClose);
  // A factor of 1 is the end of the tween, so the card stands in its final state with no reveal
  // left to play.
  EXPECT_FLOAT_EQ(Cell()->tc.Get()->tws.front().Get()->tweenFactor(), 1.0f);
  ASSERT_TRUE(screen.Find("btnSkip").Click());
  RunFrames(2);
  // With blClose already true, the first press settles; none is used up on hurrying the reveal.
  EXPECT_EQ(Draws(), DrawList{End1});
  EXPECT_TRUE(DrawsRecord::Get().heroGets.empty());
}

TEST_F(ZhaoMuRewardPanelTest, TheBackgroundClosesOnlyAfterTheRevealAndSendsNothing) {
  // Fragments are used so that no hero-obtained screen delays the end of the reveal.
  UiObject screen = Show(Record("5|9301|30"), true);
  ASSERT_TRUE(screen.Find("BtnCloseBg").Click());
  RunFrames(2);
  // The press during the reveal is ignored and not remembered: the screen is still open until a
  // second press comes after blClose.
  EXPECT_TRUE(IsOpen(PANEL_ID::ZhaoMuRewardPanel));
  ASSERT_TRUE(RunUntil([&] { return Result() && Result()->blClose; }));
  ASSERT_TRUE(screen.Find("BtnCloseBg").Click());
  RunFrames(60);
  EXPECT_FALSE(IsOpen(PANEL_ID::ZhaoMuRewardPanel));
  // Unlike the skip button, the background only closes the screen. No settle is sent.
  EXPECT_TRUE(Draws().empty());
}

TEST_F(ZhaoMuRewardPanelTest, TheGiveUpQuestionComesWhileAReplacementIsWorthIt) {
  struct Case {
    const char* name;
    const char* drawn;
    int32_t tihuanNum;
    bool taggedToday;
    bool asked;
  };
  // The question needs a swap that can still be made and no tick for today. Each of the last three
  // rows takes away one of these conditions, and the settle then goes out at once.
  const Case cases[] = {
      {"swap available", "8|301|1", 1, false, true},
      {"ticked today", "8|301|1", 1, true, false},
      {"no replacement left", "8|301|1", 0, false, false},
      {"low quality", "8|201|1", 1, false, false},
  };
  for (const Case& c : cases) {
    // Written in each row, as local storage outlives the screen and the tick of one row would
    // silence the question in the next.
    localStorage::setItem(ZhaoMuPanel::ConfirmKey(), c.taggedToday ? TagConfirmPanel::GetDayTag() : "");
    UiObject screen = Show(Record(c.drawn, c.tihuanNum), false);
    ASSERT_TRUE(screen.Find("btnSkip").Click());
    RunFrames(3);
    EXPECT_EQ(IsOpen(PANEL_ID::TagConfirmPanel), c.asked) << c.name;
    if (c.asked) {
      auto* tag = ui->GetPanelComponentById<TagConfirmPanel>(PANEL_ID::TagConfirmPanel);
      EXPECT_EQ(tag->desc, "有替换次数可用，是否暂时放弃？");
      // On the skip button the left answer reads 取消; when a new draw is the reason for leaving, it
      // reads 继续替换, as the ten-draw case below checks.
      EXPECT_EQ(tag->strLeft, "取消");
      EXPECT_EQ(tag->strRight, "放弃");
      EXPECT_TRUE(Draws().empty()) << c.name;
      // Calls the answer directly and not through the button, so the test closes the question
      // itself.
      tag->cb();
      ui->Destroy(PANEL_ID::TagConfirmPanel);
      RunFrames(2);
    }
    // Asked or not, the row ends the same way: one End1 and a closed screen.
    EXPECT_EQ(Draws(), DrawList{End1}) << c.name;
    RunFrames(60);
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhaoMuRewardPanel)) << c.name;
  }
}

TEST_F(ZhaoMuRewardPanelTest, DrawsFromTheResultSettleFirstAndAreShownByTheRecruitmentScreen) {
  struct Case {
    const char* button;
    int32_t tickets;
    DrawList draws;
  };
  // The tickets match the draw exactly, 1 for the single and 10 for the ten, so no diamond
  // question comes between.
  const Case cases[] = {
      {"btnOne", 1, {End1, Start1}},
      {"btnTen", 10, {End1, Start2}},
  };
  for (const Case& c : cases) {
    models->packageModel->items.clear();
    Tickets(c.tickets);
    // The flag is static and keeps its value between rows. Lowering it here makes the later check
    // show that this press raised it.
    ZhaoMuPanel::canPlay = false;
    UiObject screen = Show(Record("5|9301|30"), false);
    ASSERT_TRUE(screen.Find(c.button).Click());
    RunFrames(2);
    // End1 comes first in both rows, since the result being left is a single one; only the second
    // entry follows the button.
    EXPECT_EQ(Draws(), c.draws) << c.button;
    EXPECT_TRUE(ZhaoMuPanel::canPlay) << c.button;
    RunFrames(60);
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhaoMuRewardPanel)) << c.button;
  }
}

// The tickets suffice, so the one thing holding the draw back is the unused replacement. After 放弃
// the settle and the ten-draw go out together.
TEST_F(ZhaoMuRewardPanelTest, ATenDrawFromAResultWorthSwappingAsksToKeepReplacing) {
  Tickets(10);
  UiObject screen = Show(Record("8|301|1", 1), false);
  ASSERT_TRUE(screen.Find("btnTen").Click());
  UiObject question = Shown(PANEL_ID::TagConfirmPanel);
  ASSERT_TRUE(question);
  auto* tag = question.get()->GetComponent<TagConfirmPanel>();
  EXPECT_EQ(tag->strLeft, "继续替换");
  EXPECT_EQ(tag->strRight, "放弃");
  EXPECT_TRUE(Draws().empty());
  tag->cb();
  RunFrames(2);
  EXPECT_EQ(Draws(), (DrawList{End1, Start2}));
}

// Results whose entries do not fit the one card: only what is there is shown, the rest logged,
// and the result can still be settled.
TEST_F(ZhaoMuRewardPanelTest, EntriesThatDoNotFitTheCardsAreBoundedAndLogged) {
  struct Case {
    const char* name;
    const char* drawn;
    bool cardShown;
    std::string name0;
    const char* logged;
  };
  // An empty record hides the card. Two entries for one card show only the first, 英雄301碎片. An id
  // without a row keeps the card but leaves its name blank.
  const Case cases[] = {
      {"no entry", "", false, "", "0 entries for 1 cards; spare cards hidden"},
      {"two entries", "5|9301|30#5|9999|1", true, "英雄301碎片", "entries past the last card not shown"},
      {"unknown hero", "8|777|1", true, "", "names hero 777, which has no hero row"},
      {"unknown item", "5|4444|1", true, "", "fragment item 4444, which has no item row"},
  };
  for (const Case& c : cases) {
    // Cleared for each row, so that a line logged by an earlier one cannot satisfy the check.
    log->Clear();
    UiObject screen = Show(Record(c.drawn), true);
    // The cards are played here, so a bad entry must still let the reveal come to its end. If it
    // did not, blClose would stay false and the skip could never settle the result.
    ASSERT_TRUE(RunUntil([&] { return Result() && Result()->blClose; })) << c.name;
    EXPECT_EQ(screen.Find("ZhaoMuRewardCell").Active(), c.cardShown) << c.name;
    if (c.cardShown) {
      EXPECT_EQ(screen.Find(Card("txtName")).Text(), c.name0) << c.name;
    }
    EXPECT_TRUE(log->Contains(c.logged)) << c.name;
    // Holds for hero 777 too: although the entry is of the hero kind, without a row there is
    // nobody to show.
    EXPECT_TRUE(DrawsRecord::Get().heroGets.empty()) << c.name;
    ASSERT_TRUE(screen.Find("btnSkip").Click());
    RunFrames(2);
    EXPECT_EQ(Draws(), DrawList{End1}) << c.name;
    RunFrames(60);
  }
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// The layer's own hero-obtained screen answers the result screen: it opens over the hero show
// with the drawn hero, and its close lets the result be settled.
class ZhaoMuRewardWithHeroGetTest : public DrawsTest {
 protected:
  // Makes the fixture use the real screen in place of the one that records its openings.
  bool RealHeroGet() const override { return true; }
};

TEST_F(ZhaoMuRewardWithHeroGetTest, ANewHeroOpensTheRealHeroObtainedScreenWhoseCloseLetsTheResultSettle) {
  // Called here because this fixture derives from DrawsTest and does not get the other one's
  // SetUp.
  Start();
  Respond(Record("8|301|1"));
  RunFrames(1);
  UiObject screen = Open(PANEL_ID::ZhaoMuRewardPanel);
  ASSERT_NE(Result(), nullptr);
  // No close callback is given, which Create accepts.
  Result()->Create(1, models->choujiangModel->GetZhaoMuVo(1), true, nullptr);
  ASSERT_TRUE(RunUntil([&] { return IsOpen(PANEL_ID::HeroGetPanel); }));
  auto* heroGet = ui->GetPanelByIntId(PANEL_ID::HeroGetPanel)->GetComponent<HeroGetPanel>();
  ASSERT_NE(heroGet, nullptr) << "the layer's own screen, not a recording one";
  // The panel counts as open before it has its hero, so the hero is waited for separately.
  ASSERT_TRUE(RunUntil([&] { return heroGet->staticHeroVo != nullptr; }));
  EXPECT_EQ(heroGet->staticHeroVo->id, kHero);
  EXPECT_EQ(heroGet->txtName->text, "英雄301");
  EXPECT_FALSE(Result()->blClose) << "the result waits for the hero-obtained screen";
  ui->Destroy(PANEL_ID::HeroGetPanel);
  // The real screen is closed through the panel manager, and its effect on the result may take
  // some frames, so this waits where the recorded version checks at once.
  ASSERT_TRUE(RunUntil([&] { return Result()->blClose; }));
}

}  // namespace
}  // namespace Veyrun::Testing
