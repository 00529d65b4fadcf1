// The raid box: the claim, the open button once the box has appeared and the claim is answered,
// opening with the box item, the contents from the package notice, and the ways out when an
// answer never comes or the record names no box.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/FeaturesInstall.h"
#include "features/pve/boss_raid/ShouLingZhanBoxRewardPanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// The request's own keys: the envelope every packet carries is left out.
Json ProtocolKeys(Json packet) {
  // The packet is taken by value, so the captured original stays whole; erasing a key that is
  // absent does nothing.
  for (const char* key : {"pIn", "keyTime", "key", "gId", "gBtn", "fList", "sList", "seed"}) packet.erase(key);
  return packet;
}

constexpr int32_t kBox = PANEL_ID::ShouLingZhanBoxRewardPanel;
constexpr const char* kMe = "me";

// Here the list is empty on purpose: what counts is that a 1146 message arrives, because that
// answers the claim.
std::string BossList() { return Json{{"pd", 1146}, {"bossList", Json::array()}, {"a", 3}, {"b", 2}, {"c", 0}}.dump(); }

// Type 1 reports success and 2 a refusal. The request number names the packet being answered,
// which is how the screen tells its own notices from others.
std::string Notice(int32_t type, int32_t request, const std::string& rewards) {
  return Json{{"pd", 1004}, {"a", type}, {"b", 0}, {"c", rewards}, {"d", request}}.dump();
}

class ShouLingZhanBoxRewardPanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->tipData = std::make_shared<ResponseSuccessData>();
    models = DataPool::instance->models.get();
    models->roleVo->roleId = kMe;
    features = Features::Install();
    UsePrefab(PathOf(kBox));
    AddPublicPanels();
  }
  void TearDown() override {
    // Screens first, then the features and the models they use.
    ScreenTest::TearDown();
    features.End();
    modelLayer.End();
  }
  // Kept apart from SetUp, so each test calls it once before opening a box. Captured requests land
  // in `sent`, which Sends reads.
  void Start() {
    StartAssets(true);
    CreateManager();
    CreateSceneManager();
    CaptureSends();
    RunFrames(1);
  }
  // Boss 42 with the player's record holding `reward` (none when `reward` is null).
  static std::shared_ptr<ShouLingBossVo> Boss(const char* reward) {
    auto boss = std::make_shared<ShouLingBossVo>();
    boss->index = 42;
    // Null and an empty string are different cases: null leaves out the player's record, while ""
    // adds a record without a reward.
    if (reward) {
      auto me = std::make_shared<ShouLingChallengeRoleVo>();
      me->roleId = kMe;
      me->reward = reward;
      boss->challengeRoleVo.push_back(me);
    }
    return boss;
  }
  // Opens 290 for the boss as the raid screens do; the first frame has run.
  UiObject OpenBox(std::shared_ptr<ShouLingBossVo> boss) {
    // Create receives the boss as soon as the object exists and sends the claim, so the request
    // can be checked right after this returns.
    ui->CreateAsync(kBox, [boss](Engine::GameObject* go) {
      if (auto* box = go ? go->GetComponent<ShouLingZhanBoxRewardPanel>() : nullptr) box->Create(boss);
    });
    UiObject screen = Shown(kBox);
    return screen;
  }
  ShouLingZhanBoxRewardPanel* Box() const { return ui->GetPanelComponentById<ShouLingZhanBoxRewardPanel>(kBox); }
  // Returns the requests of one packet kind without the envelope, so a test can compare them with
  // a literal list.
  std::vector<Json> Sends(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(ProtocolKeys(std::move(packet)));
    }
    return out;
  }

  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
};

// Two conditions must both hold, and the cases let each be the last one: with the answer at frame
// 5 the box's 40 frames decide, with the answer at frame 60 the answer does.
TEST_F(ShouLingZhanBoxRewardPanelTest, TheOpenButtonWaitsForTheBoxToAppearAndForTheClaimsAnswer) {
  struct Case {
    const char* name;
    int answerFrame;  // frames after opening; the box appears after 0.666 s, 40 frames
    int shownFrame;   // the first frame the button shows, at most
  };
  const Case cases[] = {{"answer before the box appeared", 5, 41}, {"answer after", 60, 61}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Requests pile up across cases, and the comparison below expects exactly one claim.
    sent.clear();
    UiObject screen = OpenBox(Boss("5|20|1#4|7|3"));
    EXPECT_EQ(
        Sends(71),
        (std::vector<Json>{
            {{"pktId", 71}, {"operate", 7}, {"num", 0}, {"index", 42}, {"indexList", Json::array()}, {"bzId", 0}}}));
    EXPECT_FALSE(Box()->closeable);
    // Advances one frame at a time and sends the answer at its chosen frame; the bound of 80 ends
    // the loop if the button never shows.
    int frame = 0;
    for (; frame < 80 && !screen.Find("btnOpen").Active(); ++frame) {
      if (frame == c.answerFrame) Respond(BossList());
      RunFrames(1);
      // Neither case may show the button this early, even though the first has already been
      // answered.
      if (frame < 30) {
        EXPECT_FALSE(screen.Find("btnOpen").Active()) << "frame " << frame;
      }
    }
    // The lower bounds come to 30 for the early answer and 60 for the late one.
    EXPECT_GE(frame, std::max(c.answerFrame, 30));
    EXPECT_LE(frame, c.shownFrame);
    // A visible open button does not yet allow closing; the box has to be opened first.
    EXPECT_FALSE(Box()->closeable);
    ui->Destroy(kBox);
    RunFrames(2);
  }
}

// The reward's first entry "5|20|1" supplies the request's recordId 20 and num 1; the second entry
// is not sent.
TEST_F(ShouLingZhanBoxRewardPanelTest, OpeningUsesTheBoxItemAndOnlyItsNoticeShowsTheContents) {
  Start();
  UiObject screen = OpenBox(Boss("5|20|1#4|7|3"));
  // Without this answer to the claim the open button would stay hidden.
  Respond(BossList());
  ASSERT_TRUE(RunUntil([&] { return screen.Find("btnOpen").Active(); }, 60));
  ASSERT_TRUE(screen.Find("btnOpen").Click());
  EXPECT_EQ(Sends(3), (std::vector<Json>{{{"pktId", 3}, {"operate", 3}, {"recordId", 20}, {"num", 1}}}));
  // Hiding the button on the click prevents a second opening request while the first is pending.
  EXPECT_FALSE(screen.Find("btnOpen").Active());

  // Another request's success is not this box's.
  Respond(Notice(1, 71, "4|9|9"));
  RunFrames(5);
  EXPECT_FALSE(screen.Find("groupItem").Active());
  EXPECT_FALSE(Box()->closeable);

  Respond(Notice(1, 3, "4|30|2#4|31|5"));
  RunFrames(5);
  EXPECT_TRUE(screen.Find("groupItem").Active());
  EXPECT_TRUE(Box()->closeable);
  std::vector<std::string> shown;
  // Cells that are inactive or hold no item are skipped, so the list is what the player sees:
  // "4|30|2" becomes "30x2".
  for (const auto& cell : Box()->dropItems)
    if (cell->gameObject()->activeSelf() && cell->dropVo)
      shown.push_back(std::to_string(cell->dropVo->itemId) + "x" + std::to_string(cell->dropVo->itemNum));
  EXPECT_EQ(shown, (std::vector<std::string>{"30x2", "31x5"}));
  EXPECT_EQ(Sends(3).size(), 1u);
}

// Each way out is tried at the stage it can strike, while the claim or the opening is pending. In
// all of them the screen becomes closable and the open button stays hidden.
TEST_F(ShouLingZhanBoxRewardPanelTest, AnAnswerThatNeverComesReleasesTheScreen) {
  struct Case {
    const char* name;
    bool opened;  // the open button was pressed first
    int how;      // 0 refusal notice, 1 disconnect, 2 ten seconds
    const char* logged;
  };
  const Case cases[] = {
      {"claim refused", false, 0, "the server refused request 71"},
      {"opening refused", true, 0, "the server refused request 3"},
      {"disconnect while opening", true, 1, "the connection dropped"},
      {"claim unanswered", false, 2, "no answer within 10 s"},
      {"opening unanswered", true, 2, "no answer within 10 s"},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiObject screen = OpenBox(Boss("5|20|1"));
    if (c.opened) {
      Respond(BossList());
      ASSERT_TRUE(RunUntil([&] { return screen.Find("btnOpen").Active(); }, 60));
      ASSERT_TRUE(screen.Find("btnOpen").Click());
    }
    RunFrames(2);
    // Confirms that the screen is still waiting, so the later change is due to the failure and not
    // to the setup.
    ASSERT_FALSE(Box()->closeable);
    if (c.how == 0)
      Respond(Notice(2, c.opened ? 3 : 71, ""));
    else if (c.how == 1)
      EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError);
    if (c.how == 2) {
      // With the 2 frames above this makes 592, just short of the 600 in 10 s; the next 20 reach
      // 612 and pass it.
      RunFrames(590);
      EXPECT_FALSE(Box()->closeable) << "still waiting before 10 s";
      RunFrames(20);
    } else {
      RunFrames(3);
    }
    EXPECT_TRUE(Box()->closeable);
    EXPECT_TRUE(log->Contains(c.logged));
    EXPECT_FALSE(screen.Find("btnOpen").Active());
    ui->Destroy(kBox);
    RunFrames(2);
  }
}

// The claim is answered in each case, so a timeout is not what frees the screen. In the last one a
// box does follow, but the first entry alone decides.
TEST_F(ShouLingZhanBoxRewardPanelTest, NoBoxToOpenLeavesTheButtonHiddenAndTheScreenClosable) {
  struct Case {
    const char* name;
    const char* reward;  // null: no record of the player
    const char* logged;
  };
  const Case cases[] = {
      {"no record", nullptr, "no participant record of the player on boss 42"},
      {"empty reward", "", "names no box item first"},
      {"diamonds first", "3|0|100#5|20|1", "names no box item first"},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiObject screen = OpenBox(Boss(c.reward));
    Respond(BossList());
    // Longer than the 40 frames the box takes to appear, so a button that was going to show would
    // be visible by now.
    RunFrames(60);
    EXPECT_FALSE(screen.Find("btnOpen").Active());
    EXPECT_TRUE(Box()->closeable);
    EXPECT_TRUE(log->Contains(c.logged));
    ui->Destroy(kBox);
    RunFrames(2);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
