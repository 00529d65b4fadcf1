// The achievement list of one group (108): which records it shows and in what order, the three
// row states, a claim that changes nothing until 1085, and a title among the rewards.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/packets/CollectionPackets.h"
#include "features/collections/titles/ChengJiuButton.h"
#include "framework/prefab/Prefab.h"
#include "features/collections/titles/TitlesFixture.h"
#include "platform/ui/Widget.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// What a row shows: its record id and "claimable", "progress" or "claimed" ("" for a mix).
std::pair<int32_t, std::string> RowOf(ChengJiuBar* bar) {
  const bool button = bar->btnLingQu->activeSelf();
  const bool notDone = bar->objWeiWanCheng->activeSelf();
  // A claimed row shows neither object. Both at once gives "", which no test expects, so a mixed
  // row fails the comparison.
  const std::string state = button && !notDone ? "claimable" : notDone && !button ? "progress" : !button ? "claimed" : "";
  // Id 0 stands for a row without a record and matches no expected id.
  return {bar->chengJiuVo ? bar->chengJiuVo->id : 0, state};
}

class ChengJiuPanelTest : public TitlesTest {
 protected:
  // The group is passed after opening, and the frames let the rows build. Callers may ignore a
  // null result: without a screen Rows is empty and the comparison fails.
  ChengJiuPanel* OpenGroup(int32_t group) {
    screen = Open(PANEL_ID::ChengJiuPanel);
    auto* panel = screen ? screen.get()->GetComponent<ChengJiuPanel>() : nullptr;
    if (panel) panel->Create(group);
    RunFrames(3);
    return panel;
  }
  std::vector<std::pair<int32_t, std::string>> Rows() {
    std::vector<std::pair<int32_t, std::string>> out;
    for (ChengJiuBar* bar : Bars<ChengJiuBar>(screen)) out.push_back(RowOf(bar));
    return out;
  }
  // The screen opened last, which Rows reads; it is stale after DestroyInt until OpenGroup runs
  // again.
  UiObject screen;
};

// Records are (id, num, claimed) with target 10.
struct Case {
  const char* name;
  // Ids count from 1 within a case; the loop adds the case's base to these and to the expected
  // ones.
  std::vector<std::tuple<int32_t, int32_t, bool>> records;
  std::vector<std::pair<int32_t, std::string>> shown;
};

// Claimable records come first and then those in progress, both by rising id. Claimed ones follow
// by falling id, and only in the places left of six. With three unclaimed, three places remain,
// and of the claimed 4 to 13 they go to 13, 12 and 11.
TEST_F(ChengJiuPanelTest, ShowsTheUnclaimedFirstThenFillsSixRowsWithTheLastClaimed) {
  // Record 3 is the only unclaimed one at the target of 10, so it must pass 1 and 2 although its
  // id is higher.
  std::vector<std::tuple<int32_t, int32_t, bool>> threeAndTen = {{1, 3, false}, {2, 7, false}, {3, 10, false}};
  for (int32_t id = 4; id <= 13; ++id) threeAndTen.emplace_back(id, 10, true);
  std::vector<std::tuple<int32_t, int32_t, bool>> sevenClaimable, allClaimed;
  for (int32_t id = 1; id <= 7; ++id) sevenClaimable.emplace_back(8 - id, 10, false);  // arrive highest first
  for (int32_t id = 1; id <= 8; ++id) allClaimed.emplace_back(id, 10, true);
  // With seven claimable the cut at six still applies: 7 drops out, and arriving first does not
  // save it.
  const std::vector<Case> cases = {
      {"three unclaimed, ten claimed",
       threeAndTen,
       {{3, "claimable"}, {1, "progress"}, {2, "progress"}, {13, "claimed"}, {12, "claimed"}, {11, "claimed"}}},
      {"seven claimable",
       sevenClaimable,
       {{1, "claimable"}, {2, "claimable"}, {3, "claimable"}, {4, "claimable"}, {5, "claimable"}, {6, "claimable"}}},
      {"all claimed",
       allClaimed,
       {{8, "claimed"}, {7, "claimed"}, {6, "claimed"}, {5, "claimed"}, {4, "claimed"}, {3, "claimed"}}},
      {"two unclaimed, one claimed",
       {{1, 9, false}, {2, 0, false}, {3, 10, true}},
       {{1, "progress"}, {2, "progress"}, {3, "claimed"}}},
      {"above the target is claimable",
       {{1, 9, false}, {2, 15, false}},
       {{2, "claimable"}, {1, "progress"}}},
  };
  std::vector<std::pair<int32_t, int32_t>> all;
  // Achievements replaces the whole table, so the rows of all the groups are built before the
  // loop. Thirteen ids for each group cover the largest case: group 2 gets 201 to 213.
  for (int32_t g = 1; g <= static_cast<int32_t>(cases.size()); ++g)
    for (int32_t id = 1; id <= 13; ++id) all.emplace_back(g * 100 + id, g);
  Achievements(all);
  int32_t group = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++group;
    // Each case in its own category and id range, as the model keeps every record it got.
    const int32_t base = group * 100;
    std::vector<Json> records;
    for (const auto& [id, num, claimed] : c.records) records.push_back(Record(base + id, num, claimed));
    RespondChengJiu(records);
    OpenGroup(group);
    std::vector<std::pair<int32_t, std::string>> expected;
    for (const auto& [id, state] : c.shown) expected.emplace_back(base + id, state);
    EXPECT_EQ(Rows(), expected);
    // Closes the list so that the next case starts from a newly opened screen.
    ui->DestroyInt(PANEL_ID::ChengJiuPanel);
    RunFrames(2);
  }
}

TEST_F(ChengJiuPanelTest, ARowShowsItsRecordAndAClaimWaitsForTheAnswer) {
  Achievements({{101, 3}, {102, 3}});
  // Progress is shown as it came, not cut at the target: 12 of 10 stays "12/10", and 4 of 10 fills
  // the bar to 0.4.
  RespondChengJiu({Record(101, 12, false), Record(102, 4, false)});
  OpenGroup(3);
  std::vector<ChengJiuBar*> bars = Bars<ChengJiuBar>(screen);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0]->txtDesc->text, "成就101");
  EXPECT_EQ(bars[0]->txtProgress->text, "12/10");
  EXPECT_EQ(bars[1]->txtProgress->text, "4/10");
  EXPECT_FLOAT_EQ(bars[1]->imgProgress->fillAmount, 0.4f);

  ASSERT_TRUE(UiObject(bars[0]->btnLingQu.Get()).Click());
  const std::vector<Json> claims = Sent(ChengJiuPacket().pktId);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0]["id"], 101);
  // Gives a change made too early the time to appear before the rows are compared.
  RunFrames(3);
  EXPECT_EQ(Rows(), (std::vector<std::pair<int32_t, std::string>>{{101, "claimable"}, {102, "progress"}}))
      << "nothing changes before the answer";

  // Only 101 is in the answer, and 102 keeps its state. Now claimed, 101 drops behind the record
  // still in progress.
  RespondChengJiu({Record(101, 12, true)});
  EXPECT_EQ(Rows(), (std::vector<std::pair<int32_t, std::string>>{{102, "progress"}, {101, "claimed"}}));
}

TEST_F(ChengJiuPanelTest, ATitleAmongTheRewardsShowsItsBadgeInTheRewardCell) {
  // The reward text holds two entries split by "#", the first being title 1. They fill cells 0 and
  // 1, and cell 2 is the first spare one.
  Achievements({{101, 3}}, 10, "28|1|1#1|0|100");
  RespondChengJiu({Record(101, 1, false)});
  OpenGroup(3);
  std::vector<ChengJiuBar*> bars = Bars<ChengJiuBar>(screen);
  ASSERT_EQ(bars.size(), 1u);
  // Cell 2 is read below, so at least three cells must exist before any is indexed.
  ASSERT_GE(bars[0]->dropItems.size(), 3u);
  DropItem* titleCell = bars[0]->dropItems[0].Get();
  // The badge loads after the row is drawn, so wait for it before taking the first one.
  ASSERT_TRUE(RunUntil([&] { return !Badges(titleCell->widgetChengHao->transform()).empty(); }));
  ChengHaoComponent* badge = Badges(titleCell->widgetChengHao->transform())[0];
  EXPECT_FALSE(badge->objLevel->activeSelf()) << "a title as a reward shows no level";
  EXPECT_TRUE(bars[0]->dropItems[1]->gameObject()->activeSelf());
  EXPECT_FALSE(bars[0]->dropItems[2]->gameObject()->activeSelf()) << "spare cells are hidden";
}

TEST_F(ChengJiuPanelTest, ARecordWithoutARowIsLeftOutAndLogged) {
  Achievements({{101, 3}});
  RespondChengJiu({Record(101, 1, false), Record(555, 1, false)});
  // Cleared after the answer, so the entry checked below has to come from drawing the list, not
  // from receiving the record.
  log->Clear();
  OpenGroup(3);
  EXPECT_EQ(Rows(), (std::vector<std::pair<int32_t, std::string>>{{101, "progress"}}));
  EXPECT_TRUE(log->Contains("achievement record 555 has no Config/ChengJiu row"));
}

TEST_F(ChengJiuPanelTest, AnUnreadableRecordIsSkippedAndTheListRedrawsFromTheRest) {
  Achievements({{101, 3}, {102, 3}});
  RespondChengJiu({Record(101, 2, false)});
  OpenGroup(3);
  ASSERT_EQ(Rows(), (std::vector<std::pair<int32_t, std::string>>{{101, "progress"}}));
  // In turn: a bare string, an object without an id, a good record, and a known id with a num that
  // is no number. The good one comes after two bad ones, so a bad entry must not end the reading.
  // The last must not touch 101, which stays at 2.
  RespondChengJiu({Json("junk"), Json{{"num", 10}}, Record(102, 10, false), Json{{"id", 101}, {"num", "many"}}});
  EXPECT_EQ(Rows(), (std::vector<std::pair<int32_t, std::string>>{{102, "claimable"}, {101, "progress"}}));
  EXPECT_EQ(ModelOf(&ModelSet::chengjiuModel)->GetChengJiuVo(101)->num, 2) << "the record keeps what it held";
}

TEST_F(ChengJiuPanelTest, TheButtonsDotFollowsItsGroupAndATapOpensTheGroup) {
  Achievements({{101, 3}, {102, 3}, {201, 4}});
  // 201 has reached its target but belongs to group 4, while the button's own record, 101, is at 4
  // of 10.
  RespondChengJiu({Record(101, 4, false), Record(201, 10, false)});
  using namespace Prefab;
  // The button is built here on its own, without a screen around it. The collider gives the tap an
  // area to hit, and Bind connects the dot's node to the field the checks read.
  const Node description = Node("btnChengJiu")
                               .Add(Widget().Size(100, 100))
                               .Add(BoxCollider({100, 100, 0}))
                               .Add(Script<ChengJiuButton>([](ChengJiuButton& b) { b.groupId = 3; }))
                               .Children({Node("redpoint").Add(Sprite().Size(20, 20)).Bind(&ChengJiuButton::redpoint)});
  Engine::GameObject* go = Build::Tree("btnChengJiu", description, nullptr);
  ASSERT_NE(go, nullptr);
  RunFrames(2);
  auto* button = go->GetComponent<ChengJiuButton>();
  EXPECT_FALSE(button->redpoint->activeSelf()) << "another group's claimable record does not count";
  // Now group 3 has a claimable record, 10 of 10, and the dot lights. The same record sent as
  // claimed puts it out again.
  RespondChengJiu({Record(101, 10, false)});
  EXPECT_TRUE(button->redpoint->activeSelf());
  RespondChengJiu({Record(101, 10, true)});
  EXPECT_FALSE(button->redpoint->activeSelf());

  ASSERT_TRUE(UiObject(go).Click());
  UiObject list = Shown(PANEL_ID::ChengJiuPanel);
  ASSERT_TRUE(list);
  EXPECT_EQ(list.get()->GetComponent<ChengJiuPanel>()->groupId, 3);
  // Destruction needs a frame to finish, so the answer below arrives when the button is gone.
  Engine::Object::Destroy(go);
  RunFrames(1);
  RespondChengJiu({Record(102, 10, false)});  // no listener left behind on a destroyed button
}

}  // namespace
}  // namespace Veyrun::Testing
