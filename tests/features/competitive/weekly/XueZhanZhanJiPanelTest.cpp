// The battle records: asked for on opening, hidden until the answer, locked records first and then
// the higher order number (equal records in the server's order), a refresh at the same scroll
// position, and a record without its keys skipped or kept at its defaults.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/weekly/bracket/XueZhanBracketFixture.h"
#include "platform/ui/Panel.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

using B = XueZhanZhanJiBar;

// Feeds hand-made record lists to the records screen and checks the order, the drawn rows and the
// scroll position. Each test starts the screens, opens the panel through OpenRecords, which makes
// it send its request, and then answers with a packet from Answer. The order is read from the
// model's cells, which the answer fills, and the look from the row components on the screen.
class XueZhanZhanJiPanelTest : public XueZhanBracketTest {
 protected:
  struct Rec {
    const char* name;
    bool suo;
    int32_t index;
    // A record is a win unless told otherwise: 1 lights the win mark, 2 the lose mark.
    int32_t winCamp = 1;
  };
  static Json Answer(const std::vector<Rec>& records) {
    Json list = Json::array();
    // Only name, winner, lock and order number vary. The power in `e`, 123456789012, is beyond 32
    // bits, so a narrower field on its way to the label would show.
    for (const Rec& r : records)
      list.push_back({{"a", kHeroB}, {"b", r.name}, {"c", 10}, {"d", "x"}, {"e", 123456789012LL},
                      {"f", 1500}, {"g", r.winCamp}, {"h", 0}, {"i", r.suo}, {"j", r.index}});
    return Json{{"pd", Opcodes::RESPONSE_XUEZHAN_ZHANJI}, {"a", list}};
  }
  UiObject OpenRecords() {
    UiObject screen = Open(PANEL_ID::XueZhanZhanJiPanel);
    RunFrames(2);
    return screen;
  }
  // Reads the model and not the rows, so the whole order is checked however many rows are drawn.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& record : models->xueZhanZhanJiModel->cells) out.push_back(record->roleName);
    return out;
  }
  EndlessScrollView* List(const UiObject& screen) {
    return screen.get()->GetComponent<XueZhanZhanJiPanel>()->scrollView.Get();
  }
};

TEST_F(XueZhanZhanJiPanelTest, OpeningAsksForTheRecordsAndAnEmptyAnswerShowsAnEmptyVisibleList) {
  Start();
  UiObject screen = OpenRecords();
  ASSERT_TRUE(screen);
  const std::vector<Json> asked = Sent(Opcodes::REQUEST_XUEZHAN_ZHANJI);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("operate", 0), 1);
  // The fallback is -1 because 0 is the expected value; a missing key must not pass for it.
  EXPECT_EQ(asked[0].value("index", -1), 0);
  EXPECT_FALSE(screen.Find("scrollView").Active());
  Respond(Answer({}).dump());
  RunFrames(2);
  EXPECT_TRUE(screen.Find("scrollView").Active());
  EXPECT_TRUE(screen.get()->GetComponentsInChildren<B>(false).empty());
}

TEST_F(XueZhanZhanJiPanelTest, LockedRecordsComeFirstThenTheHigherOrderAndEqualRecordsKeepTheServersOrder) {
  Start();
  UiObject screen = OpenRecords();
  // Locked are d (4) and b (1); then come c (5) and the three with 3 in the order sent: a, e, f.
  // That f is a loss does not move it.
  Respond(Answer({{"a", false, 3}, {"b", true, 1}, {"c", false, 5}, {"d", true, 4}, {"e", false, 3},
                  {"f", false, 3, 2}})
              .dump());
  RunFrames(3);
  EXPECT_EQ(Names(), (std::vector<std::string>{"d", "b", "c", "a", "e", "f"}));
  std::vector<B*> rows = screen.get()->GetComponentsInChildren<B>(false);
  ASSERT_FALSE(rows.empty());
  for (B* row : rows) {
    const XueZhanZhanJiVo& vo = *row->xueZhanZhanJiVo;
    EXPECT_EQ(row->objLock->activeSelf(), vo.suo) << vo.roleName;
    EXPECT_EQ(row->objWin->activeSelf(), vo.winCamp == 1) << vo.roleName;
    EXPECT_EQ(row->objLose->activeSelf(), vo.winCamp == 2) << vo.roleName;
    EXPECT_EQ(row->txtJiFen->text, "1500");
    EXPECT_EQ(row->txtZhanLi->text, "123456789012");
  }
  // The icon's picture arrives some frames after the row is drawn, so the test waits for it.
  ASSERT_TRUE(RunUntil([&] { return !rows[0]->imgIcon->mainTexture.empty(); }));
  EXPECT_EQ(rows[0]->imgIcon->mainTexture, "PicRes/heroIcon/pb_tx");
}

TEST_F(XueZhanZhanJiPanelTest, ARefreshKeepsTheScrollPosition) {
  Start();
  UiObject screen = OpenRecords();
  std::vector<Rec> many;
  for (int i = 0; i < 20; ++i) many.push_back({"n", false, i});
  Respond(Answer(many).dump());
  RunFrames(3);
  EndlessScrollView* list = List(screen);
  list->MoveToOffset({0, -300});
  RunFrames(2);
  const Engine::Vector2 before = list->panel->clipOffset();
  // Without this guard a list that never moved would pass the comparison below with 0 on both
  // sides.
  ASSERT_NE(before.y, 0.0f);
  Respond(Answer(many).dump());
  RunFrames(3);
  EXPECT_FLOAT_EQ(list->panel->clipOffset().y, before.y);
}

TEST_F(XueZhanZhanJiPanelTest, AnUnreadableRecordIsSkippedAndAMissingOptionalKeyKeepsItsDefault) {
  Start();
  UiObject screen = OpenRecords();
  Json answer = Answer({{"a", false, 1}});
  answer["a"].push_back("no record");
  // An object lacking most keys is still a record: its order number 2 puts it before "a" with 1,
  // and its missing points read 0. The bare string above is dropped.
  answer["a"].push_back({{"b", "short"}, {"j", 2}});
  Respond(answer.dump());
  RunFrames(3);
  EXPECT_EQ(Names(), (std::vector<std::string>{"short", "a"}));
  EXPECT_EQ(models->xueZhanZhanJiModel->cells[0]->jifen, 0);
  EXPECT_TRUE(screen.Find("scrollView").Active());
}

}  // namespace
}  // namespace Veyrun::Testing
