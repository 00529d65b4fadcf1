// The hymn menu: cards, total progress, whole-team attributes and card dots.

#include "features/collections/hymns/HymnsFixture.h"

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/engine/Debug.h"
#include "ui/hero/CommonShuXingComponent.h"

namespace Veyrun::Testing {
namespace {

using ZanGeMenuPanelTest = ZanGePanelTest;

// No hymn update has been sent, so the model has no hymn. The panel still has to show the four
// base attributes and hide the displays after them.
TEST_F(ZanGeMenuPanelTest, BeforeAnyHymnUpdateNoCardsAndBaseAttributesAtZero) {
  UiObject screen = Open(PANEL_ID::ZanGeMenuPanel);
  ASSERT_TRUE(screen);
  RunFrames(3);
  EXPECT_TRUE(Bars<ZanGeMenuBar>(screen).empty());
  EXPECT_EQ(screen.Find("txtTotalLevel").Text(), "0阶");
  auto* panel = screen.get()->GetComponent<ZanGeMenuPanel>();
  const int32_t base[] = {kAttack, 10, 18, 14};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(panel->shuxingComponents[i]->attType, base[i]) << i;
    EXPECT_TRUE(panel->shuxingComponents[i]->gameObject()->activeSelf()) << i;
  }
  EXPECT_FALSE(panel->shuxingComponents[4]->gameObject()->activeSelf());
}

TEST_F(ZanGeMenuPanelTest, ProgressZeroAddsNothingAndEitherFlagLightsTheCard) {
  UiObject screen = Open(PANEL_ID::ZanGeMenuPanel);
  RunFrames(2);
  // Entries exist but their levels add up to 0, so the total must be the same as without entries.
  Hymns({{kOwned, 0}, {kStranger, 0}});
  auto* panel = screen.get()->GetComponent<ZanGeMenuPanel>();
  EXPECT_EQ(screen.Find("txtTotalLevel").Text(), "0阶");
  EXPECT_FALSE(panel->shuxingComponents[4]->gameObject()->activeSelf()) << "level-0 entries of a hymn at progress 0";

  auto rows = Bars<ZanGeMenuBar>(screen);
  // A row holds two cards, so a single hymn makes one row with only cell0 in use.
  ASSERT_EQ(rows.size(), 1u);
  UiObject first(rows[0]->cell0->gameObject());
  // 9 is three heroes times the top level 3.
  EXPECT_EQ(first.Find("txtProgress").Text(), "0/9");
  EXPECT_FALSE(rows[0]->cell1->gameObject()->activeSelf()) << "one hymn: the second card is hidden";

  Bag(kStone, 5);
  Bag(kGem, 5);
  // Both owned heroes at the top: no hero can advance, skill 501 can (progress 6 reaches 4).
  Hymns({{kOwned, 3}, {kTop, 3}});
  // The card is looked up again after each update, so the checks do not rely on the same row
  // object lasting through a redraw.
  UiObject card(Bars<ZanGeMenuBar>(screen)[0]->cell0->gameObject());
  EXPECT_FALSE(Hymn()->heroTip);
  EXPECT_TRUE(Hymn()->skillTip);
  EXPECT_TRUE(card.Find("objTip").Active());
  // Names no hero, so 101 and 103 stay at level 3. With 501 now at its last row and 502 having
  // only one, neither flag is left to light the dot.
  Hymns({}, {{501, 2}});  // the skill at its top level too
  EXPECT_FALSE(UiObject(Bars<ZanGeMenuBar>(screen)[0]->cell0->gameObject()).Find("objTip").Active());
  // 101 goes to 2 and 103 keeps 3, which makes 5. Hero 101 is below the top, has ten stars and
  // both items are in stock, so the hero flag comes back.
  Hymns({{kOwned, 2}});
  EXPECT_EQ(screen.Find("txtTotalLevel").Text(), "5阶");
  EXPECT_TRUE(Hymn()->heroTip) << "hero 101 can advance again";
  EXPECT_TRUE(UiObject(Bars<ZanGeMenuBar>(screen)[0]->cell0->gameObject()).Find("objTip").Active());
  // Attributes outside the base four follow them, so crit takes the fifth display.
  EXPECT_EQ(panel->shuxingComponents[4]->attType, kCrit);
  ASSERT_TRUE(UiObject(Bars<ZanGeMenuBar>(screen)[0]->cell0->gameObject()).Click());
  UiObject hymn = Shown(PANEL_ID::ZanGePanel);
  ASSERT_TRUE(hymn);
  EXPECT_EQ(hymn.Find("txtProgress").Text(), "5/9");
}

// A null second slot is what stands for the hidden card of an odd count, and an empty list gives
// no row at all rather than a row of two nulls.
TEST(ZanGeMenuRows, TwoHymnsARowTheLastSecondSlotEmptyWhenOdd) {
  QunXingZanGeVo a, b, c;
  const auto rows = ZanGeMenuPanel::Rows({&a, &b, &c});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].first, &a);
  EXPECT_EQ(rows[0].second, &b);
  EXPECT_EQ(rows[1].first, &c);
  EXPECT_EQ(rows[1].second, nullptr);
  EXPECT_TRUE(ZanGeMenuPanel::Rows({}).empty());
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

TEST_F(ZanGeMenuPanelTest, HidesTheHomeCityWhileOpenAndDrawsNoMoreAttributesThanDisplays) {
  std::vector<bool> hidden;
  // Records each hide value in order, so the test sees both that the city is hidden and that it
  // comes back afterwards.
  const auto call = CallBackFunctionWithObject::Named(nullptr, "test.homecity", [&hidden](const Payload& value) {
    if (const bool* hide = value.As<bool>()) hidden.push_back(*hide);
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::OnHomecityHide, call);
  std::vector<std::string> logged;
  const int sink = Engine::Debug::AddSink([&](Engine::LogType, std::string_view text) {
    if (text.find("ZanGeMenuPanel") != std::string_view::npos) logged.emplace_back(text);
  });
  // Changed before the hymn update and the opening, so the totals are built from the new row. It
  // adds crit, 31, 32 and 33 to the four base attributes, eight in all. The six displays end at
  // 31, and 32 and 33 are left out with a log line.
  for (auto& row : tables->staticQunXingZanGeHeroPool->datapool)
    if (row.id == kOwned && row.level == 1)
      row.atts = {AttributeVo(kAttack, 1), AttributeVo(kCrit, 1), AttributeVo(31, 1), AttributeVo(32, 1),
                  AttributeVo(33, 1)};
  Hymns({{kOwned, 1}});
  UiObject screen = Open(PANEL_ID::ZanGeMenuPanel);
  RunFrames(3);
  auto* panel = screen.get()->GetComponent<ZanGeMenuPanel>();
  EXPECT_EQ(panel->shuxingComponents[5]->attType, 31) << "eight merged attributes, six displays";
  EXPECT_FALSE(logged.empty());
  ui->Destroy(PANEL_ID::ZanGeMenuPanel);
  // Lets the close finish, so that the false value has arrived before the list is compared.
  RunFrames(60);
  // The sink and the listener hold references to locals of this test, so both must be removed
  // before it returns.
  Engine::Debug::RemoveSink(sink);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::OnHomecityHide, call);
  EXPECT_EQ(hidden, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Veyrun::Testing
