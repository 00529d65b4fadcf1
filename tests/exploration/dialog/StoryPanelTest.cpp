// The full-screen story panel (25) as the exploration layer registers it: the story typed out,
// then its title line; the taps that complete and close it; and what its close hands over to,
// seen as the logic-server stand-in receives the requests and as the NPC card (1019, a fixture
// screen) is configured.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StoryFixture.h"

#include "exploration/ui/dialog/TanSuoFullStoryPanel.h"
#include "exploration/ui/dialog/TanSuoNPCEventPanel.h"
#include "framework/ui/PanelId.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/tweens/TypewriterEffect.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kStory = PANEL_ID::TanSuoFullStoryPanel;
// Doubles as the row whose story is shown and, in most tests, the NPC's first start task;
// kSecondStart only ever appears as a start task.
constexpr int32_t kNpc = 51;
constexpr int32_t kTask = 600;
constexpr int32_t kSecondStart = 601;

// The NPC card of the tests: what it was configured with.
struct CardCall {
  // The -1 defaults match what Create records for a null NPC or null row, so a card configured
  // without one can be told apart from a real id.
  int32_t npc = -1;
  // Kept for identity only: tests compare the address and never read through it, and it does not
  // keep the record alive.
  const TanSuoTaskVo* record = nullptr;
  int32_t row = -1;
};
class TestNPCCard : public TanSuoNPCEventPanel {
 public:
  // Records the arguments and does not call the base class, so nothing of the real card's own
  // Create runs in these tests.
  void Create(std::shared_ptr<const StaticTanSuoNPCVo> npc, std::shared_ptr<TanSuoTaskVo> record,
              std::shared_ptr<const StaticTanSuoTaskVo> row) override {
    calls.push_back({npc ? npc->id : -1, record.get(), row ? row->id : -1});
  }
  std::vector<CardCall> calls;
};

class StoryPanelTest : public StoryTest {
 public:
  void SetUp() override {
    StoryTest::SetUp();
    UsePrefab(PathOf(kStory));
    AddScreen(PANEL_ID::TanSuoNPCEventPanel, ScreenBuilder<TestNPCCard>({.name = "TanSuoNPCEventPanel",
                                                                         .intPanelId = PANEL_ID::TanSuoNPCEventPanel,
                                                                         .useDestroyTween = false}));
    StartWorld();
    // Has to precede the first OpenStory, or the sound played on opening would be missing from
    // `played`.
    RecordSounds();
    Connect();
  }

  // The panel open, configured by `configure` as its opener does.
  TanSuoFullStoryPanel* OpenStory(const std::function<void(TanSuoFullStoryPanel&)>& configure) {
    // Each call replaces `story` and `panel`, so Text(), Title() and Tap() address the latest
    // opening. A missing component gives null and skips `configure`; callers assert on the result.
    story = Open(kStory);
    panel = story ? story.get()->GetComponent<TanSuoFullStoryPanel>() : nullptr;
    EXPECT_NE(panel, nullptr);
    if (panel) configure(*panel);
    return panel;
  }
  std::string Text() const { return story.Find("txtDesc").Text(); }
  std::string Title() const { return story.Find("txtTitle").Text(); }
  bool Tap() const { return story.Find("btnSkip").Click(); }
  bool Closed() {
    // Waits for both the panel manager to drop the screen and the object itself to be gone.
    // `panel` is not reset here, so it must not be read again until the next OpenStory.
    return RunUntil([&] { return !ui->HadOpenPanel(kStory) && !story; });
  }
  std::vector<CardCall> Cards() const {
    // Empty means either that no card is open or that one is open but was never configured; a test
    // that must tell these apart also asks HadOpenPanel.
    auto* card = ui->GetPanelComponentById<TestNPCCard>(PANEL_ID::TanSuoNPCEventPanel);
    return card ? card->calls : std::vector<CardCall>{};
  }

  UiObject story;
  TanSuoFullStoryPanel* panel = nullptr;
};

TEST_F(StoryPanelTest, TheStoryTypesOutThenItsTitleLineAndMarksTheEnd) {
  AddTask(kTask).talks = "雾散之前，#港口没有一盏灯。|——守灯人";
  auto npc = Npc(kNpc, {});
  ASSERT_TRUE(OpenStory([&](TanSuoFullStoryPanel& p) { p.Create(npc, nullptr, Task(kTask)); }));
  EXPECT_EQ(played, std::vector<std::string>{"TanSuo_SoundEffects/44-jqwz"});
  EXPECT_EQ(Title(), "") << "the title waits for the text";
  EXPECT_FALSE(panel->ifEnd);
  const std::string typing = Text();
  // Sizes are in bytes, which is enough here: "#" and the newline replacing it take one byte each,
  // so a smaller size means the text is still incomplete.
  EXPECT_LT(typing.size(), std::string("雾散之前，\n港口没有一盏灯。").size());

  ASSERT_TRUE(RunUntil([&] { return panel->ifEnd; }));
  EXPECT_EQ(Text(), "雾散之前，\n港口没有一盏灯。") << "\"#\" is a line break";
  EXPECT_EQ(Title(), "——守灯人");
  // The stored talk has its line break already converted but keeps the bar; the split at the bar
  // shows only in the two labels.
  EXPECT_EQ(panel->nowTalk, "雾散之前，\n港口没有一盏灯。|——守灯人");
  EXPECT_TRUE(ui->HadOpenPanel(kStory)) << "typed out, it waits for a tap";
}

TEST_F(StoryPanelTest, ATapCompletesTextAndTitleTogetherAndTheNextClosesAndStartsTheChain) {
  AddTask(kTask).talks = "很久很久以前，这里是一片海。|——旅人手记";
  auto npc = Npc(kNpc, {kTask, kSecondStart});
  ASSERT_TRUE(OpenStory([&](TanSuoFullStoryPanel& p) { p.Create(npc, nullptr, Task(kTask)); }));
  RunFrames(2);
  ASSERT_NE(Text(), "很久很久以前，这里是一片海。") << "the story is short enough to type within two frames";

  ASSERT_TRUE(Tap());
  EXPECT_EQ(Text(), "很久很久以前，这里是一片海。");
  EXPECT_EQ(Title(), "——旅人手记");
  EXPECT_TRUE(panel->ifEnd);
  // Gives a close wrongly begun by the first tap some frames to show; checking at once could pass
  // merely because it had not been processed yet.
  RunFrames(3);
  EXPECT_TRUE(ui->HadOpenPanel(kStory)) << "the completing tap does not close";
  // An empty result is conclusive, because the sentinel is sent after anything the tap could have
  // sent and has already arrived.
  EXPECT_TRUE(RequestsSoFar().empty()) << "nothing is started before the close";

  ASSERT_TRUE(Tap());
  ASSERT_TRUE(Closed());
  EXPECT_EQ(RequestsSoFar(), (std::vector<WorldRequest>{{10, kNpc}})) << "the NPC's chain starts (operate 10)";
  EXPECT_TRUE(Cards().empty());
}

// What the close hands over to, by the task row's finish kind and whether the task is held.
TEST_F(StoryPanelTest, TheCloseHandsOverByTheFinishKind) {
  struct Case {
    const char* label;
    std::vector<int32_t> npcTasks;
    bool held;  // a live task record was given
    int32_t finishType;
    // Operate 10 entries are written with kNpc and get the case's own NPC id before the
    // comparison.
    std::vector<WorldRequest> requests;
    bool card;
  };
  const Case cases[] = {
      {"chain not held: started only", {kTask, kSecondStart}, false, 0, {{10, kNpc}}, false},
      {"chain not held, kind 6: started, then each start task finished in order",
       {kTask, kSecondStart},
       false,
       6,
       {{10, kNpc}, {4, kTask}, {4, kSecondStart}},
       false},
      {"held, kind 0: the NPC card with the same three", {kTask}, true, 0, {}, true},
      {"held, kind 1: the task is reported", {kTask}, true, 1, {{4, kTask}}, false},
      {"held, kind 2: nothing", {kTask}, true, 2, {}, false},
      {"no start tasks, kind 1: reported", {}, false, 1, {{4, kTask}}, false},
  };
  // Raised before each use, so the six cases run with ids 52 to 57. NPC rows pile up in the pool
  // across cases, and distinct ids keep them and their requests apart.
  int32_t npcId = kNpc;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Counts earlier sentinels too. The first case leaves {10, 52} and its sentinel, so the second
    // starts from index 2 and sees only its own requests.
    const size_t before = Requests().size();
    // Removes the previous case's rows, which have the same ids. Clearing keeps the reserved
    // capacity, so `row` stays valid when the second AddTask appends.
    taskPool->datapool.clear();
    StaticTanSuoTaskVo& row = AddTask(kTask);
    row.talks = "故事|署名";
    row.finishType = c.finishType;
    AddTask(kSecondStart);
    auto npc = Npc(++npcId, c.npcTasks);
    auto record = c.held ? std::make_shared<TanSuoTaskVo>() : nullptr;
    if (record) record->id = kTask;
    ASSERT_TRUE(OpenStory([&](TanSuoFullStoryPanel& p) { p.Create(npc, record, Task(kTask)); }));
    ASSERT_TRUE(Tap());
    // No frames are needed between the taps: the first completes text and title at once, the
    // second closes.
    ASSERT_TRUE(Tap());
    ASSERT_TRUE(Closed());
    if (c.card) {
      ASSERT_TRUE(RunUntil([&] { return !Cards().empty(); }));
    }
    const std::vector<WorldRequest> sent = RequestsSoFar(before);
    std::vector<WorldRequest> expected = c.requests;
    for (WorldRequest& r : expected)
      if (r.operate == 10) r.id = npcId;
    EXPECT_EQ(sent, expected);
    if (c.card) {
      ASSERT_EQ(Cards().size(), 1u);
      EXPECT_EQ(Cards()[0].npc, npcId);
      EXPECT_EQ(Cards()[0].record, record.get());
      EXPECT_EQ(Cards()[0].row, kTask);
      // Cards() reads the live component, so a card left open would carry its recorded call into
      // the next case, which expects none.
      ui->Destroy(PANEL_ID::TanSuoNPCEventPanel);
      ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::TanSuoNPCEventPanel); }));
    } else {
      EXPECT_TRUE(Cards().empty());
    }
  }
}

TEST_F(StoryPanelTest, AReplayedOrDefaultStoryDoesNothingOnClose) {
  // The start task and finish kind 1 are bait: with the task row passed in, this NPC's close would
  // start the chain, as the table above shows. Here one opener gives only a text and the other a
  // null row, which falls back to the NPC's default talk.
  auto npc = Npc(kNpc, {kTask}, "灯塔的故事|——无名");
  AddTask(kTask).finishType = 1;
  const std::function<void(TanSuoFullStoryPanel&)> openers[] = {
      [&](TanSuoFullStoryPanel& p) { p.CreateTalk("重温的故事|——回忆"); },
      [&](TanSuoFullStoryPanel& p) { p.Create(npc, nullptr, nullptr); },
  };
  const char* texts[] = {"重温的故事", "灯塔的故事"};
  for (size_t i = 0; i < std::size(openers); ++i) {
    SCOPED_TRACE(texts[i]);
    ASSERT_TRUE(OpenStory(openers[i]));
    ASSERT_TRUE(Tap());
    EXPECT_EQ(Text(), texts[i]);
    ASSERT_TRUE(Tap());
    ASSERT_TRUE(Closed());
  }
  RunFrames(5);
  EXPECT_TRUE(RequestsSoFar().empty());
  EXPECT_TRUE(Cards().empty());
  // Also rules out a card that was opened but never configured, which the empty Cards() would not
  // reveal.
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::TanSuoNPCEventPanel));
}

TEST_F(StoryPanelTest, AStoryWithoutABarIsShownWholeWithoutATitleAndLogged) {
  AddTask(kTask).talks = "没有署名的故事#第二行";
  auto npc = Npc(kNpc, {});
  ASSERT_TRUE(
      OpenStory([&](TanSuoFullStoryPanel& p) { p.Create(npc, std::make_shared<TanSuoTaskVo>(), Task(kTask)); }));
  // The message quotes the talk as the row holds it, with "#" still unconverted, and is logged
  // once per opening.
  EXPECT_EQ(log->Count("story \"没有署名的故事#第二行\" has no \"|\""), 1u);
  ASSERT_TRUE(RunUntil([&] { return panel->ifEnd; })) << "an empty title still ends";
  EXPECT_EQ(Text(), "没有署名的故事\n第二行");
  EXPECT_EQ(Title(), "");
  ASSERT_TRUE(Tap());
  ASSERT_TRUE(Closed());
}

}  // namespace
}  // namespace Veyrun::Testing
