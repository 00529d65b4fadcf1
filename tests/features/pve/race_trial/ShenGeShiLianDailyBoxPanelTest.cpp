// The race trial's daily reward panel, the big box panel and the menu map's markers: the four
// daily rewards with and without the exhibit bonus, the breakthrough total, the claim and its
// refusal, and which big box the marker announces.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/pve/race_trial/RaceTrialFixture.h"
#include "features/pve/race_trial/ShenGeShiLianDailyBoxPanel.h"
#include "features/pve/race_trial/ShenGeShiLianTrackingCells.h"
#include "framework/prefab/Prefab.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/hero/AttributeVo.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Checks how the daily panel, the big box panel and the map markers turn the trial progress into
// rewards and hints. Each test feeds a trial response first, then opens the panel or builds the
// marker and reads its cells through the helpers. The panels are also sent further responses while
// open, since they must follow the model without being reopened. The tables come from the fixture,
// so expected counts are 15 per stage of the type's own item and one breakthrough item per stage.
class ShenGeShiLianDailyBoxPanelTest : public RaceTrialTest {
 protected:
  ShenGeShiLianDailyBoxPanel* Box() const {
    return ui->GetPanelComponentById<ShenGeShiLianDailyBoxPanel>(PANEL_ID::ShenGeShiLianDailyBoxPanel);
  }
  // The four daily rewards as "id×count".
  std::vector<std::string> Rewards() const {
    std::vector<std::string> out;
    for (const auto& ref : Box()->dropItems) {
      const DropItem* cell = ref.Get();
      // An empty cell becomes a dash, which keeps it apart from a reward whose count is 0.
      out.push_back(cell && cell->dropVo ? std::to_string(cell->dropVo->itemId) + "×" +
                                               std::to_string(cell->dropVo->itemNum)
                                         : "-");
    }
    return out;
  }
  int64_t TuPo() const {
    const DropItem* cell = Box()->dropTuPo.Get();
    // Gives -1 for an empty cell or another item, so a wrong item cannot pass as a correct total.
    return cell && cell->dropVo && cell->dropVo->itemId == 10023 ? cell->dropVo->itemNum : -1;
  }
  // A marker built from its description and shown by its layer (Init), after its first frame.
  template <class T>
  T* Marker(const Prefab::Node& node) {
    Engine::GameObject* go = Prefab::Build::Tree(node.name(), node, nullptr);
    T* marker = go ? go->GetComponent<T>() : nullptr;
    // Init comes before the first frame, and a marker may hide itself there; the pointer stays
    // valid until the caller destroys the object.
    if (marker) marker->Init(nullptr, nullptr);
    RunFrames(1);
    return marker;
  }
};

// Stage 3 of type 1 gives 15 × 3 = 45. The types missing from the response still fill their cells,
// each with its own item and count 0, so the row keeps four entries.
TEST_F(ShenGeShiLianDailyBoxPanelTest, OneClearedTypeGivesItsStageRewardAndZeroCountsOfTheOthers) {
  Respond(Trial({{1, 3, true}}));
  RunFrames(1);
  UiObject screen = Open(PANEL_ID::ShenGeShiLianDailyBoxPanel);
  ASSERT_TRUE(screen);
  EXPECT_EQ(Rewards(), (std::vector<std::string>{"10024×45", "10025×0", "10026×0", "10027×0"}));
  EXPECT_EQ(TuPo(), 3);
  EXPECT_TRUE(Box()->btnLingQu.Get()->activeSelf());
  EXPECT_FALSE(Box()->btnYiLingQu.Get()->activeSelf());
  ExpectDump(screen, "features/pve/race_trial_daily_box.txt");  // only detects change; values pinned above
  // Claimed today: the mark replaces the button on the next response.
  Respond(Trial({{1, 3, true}}, {}, true));
  RunFrames(2);
  EXPECT_FALSE(Box()->btnLingQu.Get()->activeSelf());
  EXPECT_TRUE(Box()->btnYiLingQu.Get()->activeSelf());
}

// Type 2 is closed today but its cleared stage still counts, for its own reward and for the total
// of 3 + 1 = 4.
TEST_F(ShenGeShiLianDailyBoxPanelTest, TheExhibitBonusScalesAndTruncatesTheDailyRewardsButNotTheBreakthroughTotal) {
  models->chenLiePinModel->attributeVos.push_back(AttributeVo(121, 50));  // +50 %
  Respond(Trial({{1, 3, true}, {2, 1, false}}));
  RunFrames(1);
  ASSERT_TRUE(Open(PANEL_ID::ShenGeShiLianDailyBoxPanel));
  // 45 × 1.5 = 67.5 → 67; 15 × 1.5 = 22.5 → 22; zero stays zero.
  EXPECT_EQ(Rewards(), (std::vector<std::string>{"10024×67", "10025×22", "10026×0", "10027×0"}));
  EXPECT_EQ(TuPo(), 4);
}

TEST_F(ShenGeShiLianDailyBoxPanelTest, AClaimWithNothingClearedTipsAndSendsNothingElseItAsksThenSendsOperateFour) {
  Respond(Trial({{1, 0, true}}));
  RunFrames(1);
  ASSERT_TRUE(Open(PANEL_ID::ShenGeShiLianDailyBoxPanel));
  // Earlier traffic is dropped, so the checks for operate 4 see only what the claim sends.
  sent.clear();
  Box()->Claim();
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"当前没有可以领取的奖励"});
  EXPECT_FALSE(ui->HasConfirmPanel());
  EXPECT_TRUE(Sent(56).empty());
  // The same open panel now has two cleared stages, so the claim goes on to the dialog instead of
  // the tip.
  Respond(Trial({{1, 2, true}}));
  RunFrames(2);
  Box()->Claim();
  RunFrames(3);
  ASSERT_TRUE(ui->HasConfirmPanel());
  auto* confirm = dynamic_cast<TestConfirmPanel*>(ui->nowConfirmPanel.Get());
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->request.desc, "每日奖励每天只能领取一次，是否确定领取");
  EXPECT_TRUE(Sent(56).empty()) << "nothing before the confirm";
  ui->PressConfirmOK();
  RunFrames(40);
  const std::vector<Json> claims = Sent(56);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].value("operate", 0), 4);
  EXPECT_EQ(claims[0].value("id", 99), 0);
  // Confirming sends the claim and closes the panel; the captured link gives no answer, so the
  // closing does not wait for one.
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShenGeShiLianDailyBoxPanel));
}

// The table order is 5, 3, 10, so the first row wins over the smaller 3. Opened boxes are named in
// the response by their stage count.
TEST_F(ShenGeShiLianDailyBoxPanelTest, TheBigBoxMarkerNamesTheFirstUnopenedBoxInTableOrder) {
  struct Case {
    const char* what;
    std::vector<int32_t> opened;
    bool shown;
    std::string text;
  };
  const Case cases[] = {
      {"none opened: the first row though a later one needs fewer", {}, true, "总计通过5关试炼后可开启"},
      {"the first opened", {5}, true, "总计通过3关试炼后可开启"},
      {"every box opened: the last row, hidden", {5, 3, 10}, false, "总计通过10关试炼后可开启"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Respond(Trial({{1, 2, true}}, c.opened));
    RunFrames(1);
    auto* marker = Marker<ShenGeShiLianBoxTrackingCell>(ShenGeShiLianBoxTrackingCell::Describe());
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->gameObject()->activeSelf(), c.shown);
    EXPECT_EQ(marker->txtNum.Get()->text, c.text);
    // Each case builds its own marker, so the old one is removed before the next response arrives.
    Engine::GameObject::Destroy(marker->gameObject());
    RunFrames(1);
  }
  // With no row at all the marker has nothing to name: it must hide itself and write the log line.
  tables->staticShenGeShiLianBoxPool->datapool.clear();
  auto* marker = Marker<ShenGeShiLianBoxTrackingCell>(ShenGeShiLianBoxTrackingCell::Describe());
  ASSERT_TRUE(marker);
  EXPECT_FALSE(marker->gameObject()->activeSelf());
  EXPECT_TRUE(log->Contains("ShenGeShiLianBoxTrackingCell: the big box table Config/ShenGeShiLianBox is empty"));
}

// Type 1 has progress but is closed, type 2 is open, and type 4 is not in the response at all, so
// only type 2 shows the notice.
TEST_F(ShenGeShiLianDailyBoxPanelTest, TheMenuMarkerNoticesAnOpenTypeAndTheBigBoxPanelTheStagesMissing) {
  Respond(Trial({{1, 2, false}, {2, 1, true}}));
  RunFrames(1);
  for (int32_t t : {1, 2, 4}) {
    auto* marker = Marker<ShenGeShiLianMenuTrackingCell>(ShenGeShiLianMenuTrackingCell::Describe(t));
    ASSERT_TRUE(marker);
    marker->Create({});
    EXPECT_EQ(marker->objTip.Get()->activeSelf(), t == 2) << t;
    Engine::GameObject::Destroy(marker->gameObject());
  }
  UiObject screen = Open(PANEL_ID::ShenGeShiLianBoxPanel);
  ASSERT_TRUE(screen);
  auto* box = screen.get()->GetComponent<ShenGeShiLianBoxPanel>();
  // The first row needs 5 stages. Cleared stages are summed over the types, closed ones included,
  // and the reward is 5 × 1000.
  box->Create(&tables->staticShenGeShiLianBoxPool->datapool[0]);
  EXPECT_EQ(box->txtTotalLevel.Get()->text, "5");
  EXPECT_EQ(box->txtLevel.Get()->text, "2");  // 5 − (2 + 1)
  EXPECT_EQ(box->dropItems[0].Get()->dropVo->itemNum, 5000);
}

}  // namespace
}  // namespace Veyrun::Testing
