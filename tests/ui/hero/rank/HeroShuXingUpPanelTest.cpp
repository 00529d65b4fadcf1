// The attribute gain popup: slots, eviction of the oldest rising rows, settled rows, closing
// with the last row, row texts and the sound.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/hero/rank/HeroGainPopupsFixture.h"
#include "ui/hero/rank/HeroShuXingUpBar.h"

namespace Veyrun::Testing {
namespace {

// The helpers read the popup from two sides. Its bars list holds the rows still rising, while the
// children of tsContainer also include evicted rows whose script is gone, so the two can differ: 8
// against 10 after five gains follow five.
class HeroShuXingUpPanelTest : public HeroGainPopupsTest {
 protected:
  // With no argument the popup opens on an empty list, which plays the sound but adds no row. If
  // the popup is already open, the same one gets another Create. The callback holds its own copy
  // of the gains.
  HeroShuXingUpPanel* Popup(const std::vector<AttributeVo>& first = {}) {
    return OpenPopup<HeroShuXingUpPanel>(PANEL_ID::HeroShuXingUpPanel,
                                         [first](HeroShuXingUpPanel& p) { p.Create(first, ""); });
  }
  // n gains of life, amounts from + 1 on.
  static std::vector<AttributeVo> Gains(int n, int from = 0) {
    std::vector<AttributeVo> gains;
    // Running amounts give each row its own text, so Texts can tell them apart: Gains(5, 5) yields
    // +6 to +10.
    for (int i = 0; i < n; ++i) gains.emplace_back(10, from + i + 1);
    return gains;
  }
  // The slot a row was placed in, from its authored height.
  static int SlotOf(const HeroShuXingUpPanel& popup, const HeroShuXingUpBar& row) {
    // Read from the tween's start, not the current position, so the answer stays the same while
    // the row rises. Slot 3 starts at −3 × height, and rounding removes the float error of the
    // division.
    return static_cast<int>(std::lround(-row.tweenPosition.Get()->from.y / popup.height));
  }
  static std::vector<int> Slots(const HeroShuXingUpPanel& popup, const std::vector<HeroShuXingUpBar*>& rows) {
    std::vector<int> slots;
    for (HeroShuXingUpBar* row : rows) slots.push_back(SlotOf(popup, *row));
    return slots;
  }
  // Oldest first: evictions take rows from the front and new rows are appended.
  static std::vector<HeroShuXingUpBar*> Rising(const HeroShuXingUpPanel& popup) {
    std::vector<HeroShuXingUpBar*> rows;
    for (const auto& ref : popup.bars) rows.push_back(ref.Get());
    return rows;
  }
  // The rows' texts under the container, scripts gone or not, in creation order.
  static std::vector<std::string> Texts(const HeroShuXingUpPanel& popup) {
    std::vector<std::string> texts;
    Engine::Transform* box = popup.tsContainer.Get();
    for (int i = 0; i < box->childCount(); ++i)
      texts.push_back(UiObject(box->GetChild(i)->gameObject()).Find("fitWidgets/txtAtt").Text());
    return texts;
  }
};

TEST_F(HeroShuXingUpPanelTest, TwelveGainsOnAnEmptyPopupAreShownWholeTheExtraRowsInSlotZero) {
  HeroShuXingUpPanel* popup = Popup();
  ASSERT_NE(popup, nullptr);
  // The limit is 8 rising rows, so 0 + 12 − 8 = 4 evictions run before the rows are added. Each
  // lowers the playing count even though the list is empty: −4 + 12 = 8, while twelve rows are in
  // fact rising.
  popup->Create(Gains(12), "");
  EXPECT_EQ(popup->nowPlayingNum, 8) << "four evictions found nothing, then twelve rows rose";
  EXPECT_EQ(popup->nowShowNum, 12);
  std::vector<HeroShuXingUpBar*> rows = Rising(*popup);
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(Slots(*popup, rows), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0}));
  // Rows 8 to 11 found no free slot and each took over slot 0, so its entry refers to the last of
  // them.
  EXPECT_EQ(popup->barIndexs[0].Get(), rows[11]);
  EXPECT_EQ(popup->barIndexs[7].Get(), rows[7]);
  RunFrames(1);
  EXPECT_EQ(popup->tsContainer.Get()->childCount(), 12);
}

TEST_F(HeroShuXingUpPanelTest, ABatchOfFiveOnFiveRisingEvictsTheTwoOldestAndFillsTheLowestFreeSlots) {
  HeroShuXingUpPanel* popup = Popup(Gains(5));
  ASSERT_NE(popup, nullptr);
  std::vector<HeroShuXingUpBar*> old = Rising(*popup);
  Engine::Ref<HeroShuXingUpBar> first(old[0]), second(old[1]), third(old[2]);
  // 5 rising + 5 new − 8 = 2 evictions. They free slots 0 and 1, the three older rows keep 2 to 4,
  // and the new ones take 0, 1, 5, 6 and 7.
  popup->Create(Gains(5, 5), "");
  std::vector<HeroShuXingUpBar*> rows = Rising(*popup);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0], third.Get()) << "the two oldest left the rising rows at once";
  EXPECT_EQ(Slots(*popup, {rows.begin() + 3, rows.end()}), (std::vector<int>{0, 1, 5, 6, 7}));
  EXPECT_EQ(popup->nowPlayingNum, 8);
  EXPECT_TRUE(first) << "an evicted row's script goes at the end of the frame";
  RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_TRUE(third);
  // 5 + 5 − 2: an evicted row stops counting as shown although its object is still under the
  // container.
  EXPECT_EQ(popup->nowShowNum, 8);
  // The evicted rows' objects stay and keep rising with the popup.
  EXPECT_EQ(Texts(*popup), (std::vector<std::string>{"生命+1", "生命+2", "生命+3", "生命+4", "生命+5", "生命+6",
                                                     "生命+7", "生命+8", "生命+9", "生命+10"}));
  Engine::GameObject* evicted = popup->tsContainer.Get()->GetChild(0)->gameObject();
  const float y = evicted->transform()->localPosition().y;
  RunFrames(10);
  EXPECT_GT(evicted->transform()->localPosition().y, y);
  // A reference that turns false once the widget is destroyed, so the later assertion separates a
  // row that faded from one that is gone.
  Engine::Ref<Ui::Widget> look(evicted->GetComponent<Ui::Widget>());
  EXPECT_EQ(look->alpha(), 1.0f);
  RunFrames(60);  // past the fade's start, before the popup's last rows go
  ASSERT_TRUE(look) << "it stays with the popup";
  EXPECT_LT(look->alpha(), 1.0f) << "it fades out";
}

TEST_F(HeroShuXingUpPanelTest, ASettledRowKeepsItsSlotButNoLongerCountsAgainstTheLimit) {
  HeroShuXingUpPanel* popup = Popup(Gains(3));
  ASSERT_NE(popup, nullptr);
  const HeroShuXingUpBar& layout = *Rising(*popup)[0];
  ASSERT_LT(layout.finishTime, layout.destroyTime);
  // Seconds to frames at 60 per second, rounded up, with two frames to spare; a finishTime of 0.5
  // would give 32. The next assertion makes sure the rows are settled but not yet destroyed at
  // that point.
  const int settle = static_cast<int>(std::ceil(layout.finishTime * 60)) + 2;
  ASSERT_LT(settle, static_cast<int>(layout.destroyTime * 60));
  RunFrames(settle);
  EXPECT_EQ(popup->nowPlayingNum, 0);
  EXPECT_TRUE(popup->bars.empty());
  EXPECT_EQ(popup->nowShowNum, 3);
  // 0 rising + 8 − 8 leaves nothing to evict. The settled rows still hold slots 0 to 2, so five
  // rows take 3 to 7 and the last three fall back to slot 0.
  popup->Create(Gains(8, 3), "");
  std::vector<HeroShuXingUpBar*> rows = Rising(*popup);
  ASSERT_EQ(rows.size(), 8u) << "no eviction: the settled rows do not rise";
  EXPECT_EQ(Slots(*popup, rows), (std::vector<int>{3, 4, 5, 6, 7, 0, 0, 0}));
  EXPECT_EQ(popup->nowShowNum, 11);
  RunFrames(1);
  EXPECT_EQ(popup->nowShowNum, 11);
}

TEST_F(HeroShuXingUpPanelTest, ClosesWhenItsLastRowIsDestroyedByItsTimer) {
  HeroShuXingUpPanel* popup = Popup(Gains(1));
  ASSERT_NE(popup, nullptr);
  const float destroyTime = Rising(*popup)[0]->destroyTime;
  // Half a lifetime between the two rows keeps their timers well apart, which leaves a span where
  // only the second is alive.
  RunFrames(static_cast<int>(destroyTime * 60) / 2);
  popup->Create(Gains(1, 1), "");
  // The first row goes; the second holds the popup open.
  ASSERT_TRUE(RunUntil([popup] { return popup->nowShowNum == 1; }));
  EXPECT_TRUE(IsOpen(PANEL_ID::HeroShuXingUpPanel));
  // A row ended by its own timer takes its object along, unlike an evicted one, whose text would
  // still be listed here.
  EXPECT_EQ(Texts(*popup), (std::vector<std::string>{"生命+2"}));
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::HeroShuXingUpPanel); }));
  EXPECT_EQ(popup->nowShowNum, 0);
}

TEST_F(HeroShuXingUpPanelTest, RowTextsNarrowTheAmountAndCarryThePrefix) {
  struct Case {
    int32_t code;
    double amount;
    const char* prefix;
    const char* text;
    const char* icon;
  };
  // 0.125 is exact in binary, so 0.13 shows that the tie rounds up; rounding ties to even would
  // give 0.12.
  const Case cases[] = {
      {10, 1520, "", "生命+1520", "SXXQ_H3"},
      {10, 0.1, "", "生命+0.10", "SXXQ_H3"},
      {10, 2.3, "", "生命+2.30", "SXXQ_H3"},
      {13, 0.125, "", "攻击+0.13%", "SXXQ_H9"},
      {20, 2.5, "全体", "全体暴击率+2.5%", "SXXQ_H12"},
      {21, 15, "全体基础", "全体基础暴击伤害+15%", "SXXQ_H10"},
  };
  HeroShuXingUpPanel* popup = Popup();
  ASSERT_NE(popup, nullptr);
  for (const Case& c : cases) {
    // Six rows stay below the limit of 8, so no eviction interferes, and the newest row is the
    // last in the list.
    popup->Create({AttributeVo(c.code, c.amount)}, c.prefix);
    UiObject row(popup->bars.back().Get()->gameObject());
    EXPECT_EQ(row.Find("fitWidgets/txtAtt").Text(), c.text) << c.code << " " << c.amount;
    EXPECT_EQ(row.Find("fitWidgets/imgIcon").SpriteName(), c.icon) << c.code;
  }
}

TEST_F(HeroShuXingUpPanelTest, EveryCallPlaysTheSoundAndAnEmptyOneAddsNothing) {
  HeroShuXingUpPanel* popup = Popup();
  ASSERT_NE(popup, nullptr);
  // The popup was opened with an empty list, so this one sound comes from a call that added no
  // row.
  EXPECT_EQ(sounds, (std::vector<std::string>{"UI/32-jh-sx@1"}));
  EXPECT_EQ(popup->tsContainer.Get()->childCount(), 0);
  EXPECT_EQ(popup->nowShowNum, 0);
  popup->Create(Gains(2), "");
  EXPECT_EQ(sounds.size(), 2u);
  RunFrames(5);
  EXPECT_TRUE(IsOpen(PANEL_ID::HeroShuXingUpPanel));
}

TEST_F(HeroShuXingUpPanelTest, APopupClosedFromOutsideLeavesTheOneThatReplacedIt) {
  HeroShuXingUpPanel* old = Popup(Gains(2));
  ASSERT_NE(old, nullptr);
  // Destroy takes effect later, so the old popup still exists when the new one is created. This
  // reference tells when it is really gone.
  Engine::Ref<HeroShuXingUpPanel> oldRef(old);
  // As the rank-up result does when it starts; then a new gain arrives in the same frame.
  ui->Destroy(PANEL_ID::HeroShuXingUpPanel);
  HeroShuXingUpPanel* next = nullptr;
  ui->CreateAsync(PANEL_ID::HeroShuXingUpPanel, [&next](Engine::GameObject* go) {
    next = go->GetComponent<HeroShuXingUpPanel>();
    next->Create({AttributeVo(10, 7)}, "");
  });
  ASSERT_NE(next, nullptr) << "placed at once: loads are synchronous here";
  ASSERT_TRUE(RunUntil([&] { return next != nullptr && !oldRef; }));
  // The old rows go together with their popup, and a close they ask for by panel id would hit the
  // new one. Two more frames give such a close time to show.
  RunFrames(2);
  EXPECT_TRUE(IsOpen(PANEL_ID::HeroShuXingUpPanel)) << "the old popup's rows must not close the new popup";
  EXPECT_EQ(ui->GetPanelByIntId(PANEL_ID::HeroShuXingUpPanel), next->gameObject());
  EXPECT_EQ(next->nowShowNum, 1);
}

// Opening by id while the popup is open must not build a second one: the manager returns the same
// object, and the three new rows continue in slots 2 to 4.
TEST_F(HeroShuXingUpPanelTest, TheOpenPopupTakesASecondCreateThroughTheManager) {
  HeroShuXingUpPanel* popup = Popup(Gains(2));
  ASSERT_NE(popup, nullptr);
  HeroShuXingUpPanel* again = Popup(Gains(3, 2));
  EXPECT_EQ(again, popup);
  EXPECT_EQ(popup->nowShowNum, 5);
  EXPECT_EQ(Slots(*popup, Rising(*popup)), (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace Veyrun::Testing
