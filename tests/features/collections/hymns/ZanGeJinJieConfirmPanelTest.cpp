// The hymn advance confirms: what they show, the stock check, the send and the lock.

#include "features/collections/hymns/HymnsFixture.h"

#include "features/economy/bag/ItemGetMethodPanel.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/UIManager.h"

namespace Veyrun::Testing {
namespace {

using ZanGeJinJieConfirmPanelTest = ZanGePanelTest;

// The update names no hero, so hero 101 has no entry and must count as level 0.
TEST_F(ZanGeJinJieConfirmPanelTest, LevelZeroWithoutEntryShowsLevelsBarsAndPrice) {
  Hymns({});
  ZanGeJinJieConfirmPanel::Open(kOwned, Hymn());
  UiObject screen = Shown(PANEL_ID::ZanGeJinJieConfirmPanel);
  ASSERT_TRUE(screen);
  RunFrames(5);
  EXPECT_EQ(screen.Find("txtLevel1").Text(), "0阶");
  EXPECT_EQ(screen.Find("txtLevel2").Text(), "1阶");
  auto bars = screen.get()->GetComponentsInChildren<ZanGeJinJieConfirmBar>(false);
  // Four base attributes plus crit, the one further attribute in the level-1 row.
  ASSERT_EQ(bars.size(), 5u);
  // Base four first, 0 where the row lacks them; the level-1 row adds 10 attack and 1.5 crit.
  const int32_t codes[] = {kAttack, 10, 18, 14, kCrit};
  for (size_t i = 0; i < bars.size(); ++i) EXPECT_EQ(bars[i]->attributeVoNow.attLogic, codes[i]) << i;
  EXPECT_EQ(UiObject(bars[0]->gameObject()).Find("txtAttValueNow").Text(), "+0");
  EXPECT_EQ(UiObject(bars[0]->gameObject()).Find("txtAttValuetNext").Text(), "+10");
  EXPECT_EQ(UiObject(bars[4]->gameObject()).Find("txtAttValuetNext").Text(), "+1.5");
  EXPECT_EQ(UiObject(bars[4]->gameObject()).Find("txtAttValueNow").Text(), "+0") << "the level-0 row lacks crit";
  EXPECT_TRUE(screen.Find("needResource").Active());
  auto* panel = screen.get()->GetComponent<ZanGeJinJieConfirmPanel>();
  // The panel keeps the row of the current level, because that is the row that holds the price.
  ASSERT_NE(panel->nowVo, nullptr);
  EXPECT_EQ(panel->nowVo->level, 0) << "the price of leaving level 0";
}

TEST_F(ZanGeJinJieConfirmPanelTest, ShortSecondItemOpensItsSourceAndSendsNothing) {
  // The first price item is covered and the second is not, so the check has to go on past the
  // first item and name the one that is missing.
  Bag(kStone, 5);
  Hymns({});
  ZanGeJinJieConfirmPanel::Open(kOwned, Hymn());
  UiObject screen = Shown(PANEL_ID::ZanGeJinJieConfirmPanel);
  ASSERT_TRUE(screen.Find("btnTuPo").Click());
  UiObject source = Shown(PANEL_ID::ItemGetMethodPanel);
  ASSERT_TRUE(source);
  EXPECT_EQ(source.get()->GetComponent<ItemGetMethodPanel>()->dropVo.itemId, kGem);
  EXPECT_TRUE(Sent(Opcodes::REQUEST_QunXingZanGeHero).empty());
}

TEST_F(ZanGeJinJieConfirmPanelTest, SendLocksUntilAnswerNoticeOrTimeOut) {
  // One of each would be enough for the price, so stock cannot be what stops the second tap.
  Bag(kStone, 5);
  Bag(kGem, 5);
  Hymns({});
  ZanGeJinJieConfirmPanel::Open(kOwned, Hymn());
  UiObject screen = Shown(PANEL_ID::ZanGeJinJieConfirmPanel);
  auto* panel = screen.get()->GetComponent<ZanGeJinJieConfirmPanel>();
  ASSERT_TRUE(screen.Find("btnTuPo").Click());
  RunFrames(2);
  // The click result is left unchecked, since only the number of packets sent matters here.
  screen.Find("btnTuPo").Click();
  RunFrames(2);
  auto out = Sent(Opcodes::REQUEST_QunXingZanGeHero);
  ASSERT_EQ(out.size(), 1u) << "a second tap does nothing";
  EXPECT_EQ(out[0]["heroId"], kOwned);
  // 0 asks for a single advance of this hero, while the one-key button of the hymn screen sends 1.
  EXPECT_EQ(out[0]["operate"], 0);
  EXPECT_FALSE(panel->closeable);
  // While closeable is false the manager refuses to destroy the panel, and the 60 frames that
  // follow show that no delayed close happens either.
  EXPECT_FALSE(ui->DestroyTopPanel()) << "the back key does not close a waiting confirm";
  RunFrames(60);
  EXPECT_TRUE(screen);

  // Another request's refusal changes nothing; this one's releases the lock.
  Respond(R"({"pd":1004,"a":2,"b":0,"c":"","d":55})");
  RunFrames(2);
  EXPECT_FALSE(panel->closeable);
  // The two notices differ only in "d", 55 before and 54 here, so that field alone ties a refusal
  // to the waiting request.
  Respond(R"({"pd":1004,"a":2,"b":0,"c":"","d":54})");
  RunFrames(2);
  EXPECT_TRUE(panel->closeable);
  Hymns({{kOwned, 1}});
  // Gives the closing time to finish. The handle turns false once the panel is gone.
  RunFrames(60);
  EXPECT_FALSE(screen) << "any hymn update closes the confirm";
}

TEST_F(ZanGeJinJieConfirmPanelTest, TimeOutReleasesTheLock) {
  Bag(kStone, 5);
  Bag(kGem, 5);
  Hymns({});
  // Progress is 0 and level 1 needs 4, yet the confirm opens and sends. The progress check belongs
  // to the skill row's button on the hymn screen, not to this panel.
  ZanGeSkillJinJieConfirmPanel::Open(501, Hymn());
  UiObject screen = Shown(PANEL_ID::ZanGeSkillJinJieConfirmPanel);
  auto* panel = screen.get()->GetComponent<ZanGeSkillJinJieConfirmPanel>();
  ASSERT_TRUE(screen.Find("btnTuPo").Click());
  RunFrames(2);
  auto out = Sent(Opcodes::REQUEST_QunXingZanGeSkill);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]["skillId"], 501);
  EXPECT_EQ(screen.Find("txtLevel1").Text(), "0阶");
  // Sixty frames count as one second. After nine seconds the lock still holds, and two more
  // seconds pass the limit of ten.
  RunFrames(9 * 60);
  EXPECT_FALSE(panel->closeable);
  RunFrames(2 * 60);
  EXPECT_TRUE(panel->closeable) << "ten seconds without an answer";
  EXPECT_TRUE(ui->DestroyTopPanel()) << "the back key closes it again";
}

// Code 30 is second in one list and third in the other, so pairing by position would set it
// against 50. Pair is called without any screen, so this needs no fixture.
TEST(ZanGeJinJieConfirmBarPair, PairsByCodeNotByPosition) {
  const std::vector<AttributeVo> now{{12, 1}, {30, 2}, {40, 3}};
  const std::vector<AttributeVo> next{{12, 5}, {50, 7}, {30, 6}};
  const auto pairs = ZanGeJinJieConfirmBar::Pair(now, next);
  struct Want {
    int32_t code;
    double before, after;
  };
  // The current attributes come first in their own order, then the codes found only in the next
  // list. 40 drops out and ends at 0, and 50 is new and starts at 0.
  const Want want[] = {{12, 1, 5}, {30, 2, 6}, {40, 3, 0}, {50, 0, 7}};
  ASSERT_EQ(pairs.size(), std::size(want));
  for (size_t i = 0; i < pairs.size(); ++i) {
    // Both halves carry the code, even the one filled in with 0, so a bar can name its attribute
    // from either.
    EXPECT_EQ(pairs[i].first.attLogic, want[i].code) << i;
    EXPECT_EQ(pairs[i].second.attLogic, want[i].code) << i;
    EXPECT_DOUBLE_EQ(pairs[i].first.attValue, want[i].before) << i;
    EXPECT_DOUBLE_EQ(pairs[i].second.attValue, want[i].after) << i;
  }
}

}  // namespace
}  // namespace Veyrun::Testing
