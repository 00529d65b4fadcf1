// The hero biography: pages by the window's height, the grey page buttons, the reading report
// of an open limited-event task on the last page, the red dot, the rarity look, the jump's way in
// and the report's way to a real logic server.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/HeroPackets.h"
#include "framework/tools/jump/JumpTool.h"
#include "models/exploration/WuJinModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Transform.h"
#include "support/ScriptedLogicServer.h"
#include "ui/hero/info/HeroInfoFixture.h"
#include "ui/hero/info/HeroZhuanJiPanel.h"

namespace Veyrun::Testing {
namespace {

// Opens a hero's biography with a story set by the test and checks its pages, look, red dot and
// reading reports. OpenBiography edits the hero's table row, then calls Create, on the same screen
// if one is open. A report depends on the event messages fed in and on reaching the last page; the
// dot also depends on the static XianDingZhaoMuPanelBase::nowModel and, for the second event, on
// the tower floor. Requests are read from captured packets or, in one test, from a scripted
// server.
constexpr Engine::Color kGrey{0, 0, 0, 1};
constexpr Engine::Color kWhite{1, 1, 1, 1};

// Parsing runs without exceptions: text that is not JSON gives a value that is not an object, and
// so 0, as does a packet without the field.
int32_t PktId(const std::string& text) {
  Json packet = Json::parse(text, nullptr, false);
  return packet.is_object() ? packet.value("pktId", 0) : 0;
}

// `lines` short lines joined by "$$".
std::string Story(int lines) {
  std::string story;
  // The separator goes before every line but the first: Story(3) is 第1行$$第2行$$第3行, and Story(0) is
  // empty.
  for (int i = 1; i <= lines; ++i) story += (i > 1 ? "$$第" : "第") + std::to_string(i) + "行";
  return story;
}

class HeroZhuanJiPanelTest : public HeroInfoTest {
 protected:
  void TearDown() override {
    server.reset();
    HeroInfoTest::TearDown();
  }
  StaticHeroVo* Row(int32_t id) {
    for (StaticHeroVo& row : tables->staticHeroPool->datapool)
      if (row.id == id) return &row;
    return nullptr;
  }
  // The biography of hero `id` with that story, opened and created.
  HeroZhuanJiPanel* OpenBiography(int32_t id, const std::string& story = "短故事") {
    StaticHeroVo* row = Row(id);
    if (!row) return nullptr;
    // Written into the pool's own row before Create gets it. The change lasts for the rest of the
    // test, but a later call without a story sets the short default again.
    row->juqing = story;
    row->cv = "声优" + std::to_string(id);
    // An open screen is kept and gets another Create, so repeated calls switch heroes or stories
    // on one screen.
    if (!screen) screen = Open(PANEL_ID::HeroZhuanJiPanel);
    auto* panel = screen ? screen.get()->GetComponent<HeroZhuanJiPanel>() : nullptr;
    if (panel) panel->Create(row);
    return panel;
  }
  void Close() {
    ui->Destroy(PANEL_ID::HeroZhuanJiPanel);
    ASSERT_TRUE(RunUntil([this] { return !ui->HadOpenPanel(PANEL_ID::HeroZhuanJiPanel); }));
    // Cleared so that the next OpenBiography opens a new screen.
    screen = {};
  }
  float TextY() const { return screen.Find("containerPanel/txtJuQing").get()->transform()->localPosition().y; }
  std::vector<Json> Reports() const { return Sent(35); }

  UiObject screen;
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(HeroZhuanJiPanelTest, AOnePageStoryIsOnItsLastPageAtOnceAndReportsTheOpenTask) {
  Start();
  CaptureSends();
  // Opens the second event from an hour ago until an hour from now, with task 7, the reading of
  // 131, at 0 completions and unclaimed. The report below depends on it.
  Respond(EventMessage(Opcodes::RESPONSE_XIANDINGZHAOMU2, -1, 1, {{7, 0, false}}));
  RunFrames(1);
  ASSERT_NE(OpenBiography(131), nullptr);
  EXPECT_EQ(screen.Find("txtPage").Text(), "1/1");
  EXPECT_EQ(ColorOf(screen.Find("btnBefore")), kGrey);
  EXPECT_EQ(ColorOf(screen.Find("btnNext")), kGrey);
  EXPECT_EQ(screen.Find("txtName").Text(), "英雄131");
  EXPECT_EQ(screen.Find("txtCV").Text(), "CV:声优131");
  // Opening alone has already reported, since the single page is also the last.
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].value("oprate", 0), 18);
  EXPECT_EQ(reports[0].value("id", 0), 131);
  ASSERT_TRUE(RunUntil([this] { return !Tips().empty(); }));
  EXPECT_EQ(Tips().back(), "看完英雄131的传记任务已完成");
}

TEST_F(HeroZhuanJiPanelTest, TheReadingIsReportedOnlyForAnOpenTaskOfThisHeroInAnOpenWindow) {
  struct Event {
    int64_t from, to;  // hours around now
    std::vector<Task> tasks;
  };
  struct Case {
    const char* name;
    Event first, second;
    bool reports;
  };
  const Event closed{-3, -2, {}};
  // One open event with the task undone is enough, whichever it is. The window's end is exclusive:
  // from -1 to 0 hours ends exactly at kNow and counts as over. Task 8 belongs to hero 132, and
  // task 9 names 131 but has another activeType, so neither causes a report.
  const Case cases[] = {
      {"second event open", closed, {-1, 1, {{7, 0, false}}}, true},
      {"first event open", {-1, 1, {{7, 0, false}}}, closed, true},
      {"task done in both", {-1, 1, {{7, 1, false}}}, {-1, 1, {{7, 1, false}}}, false},
      {"first done, second open", {-1, 1, {{7, 1, false}}}, {-1, 1, {{7, 0, false}}}, true},
      {"window over", closed, {-2, -1, {{7, 0, false}}}, false},
      {"window not begun", closed, {1, 2, {{7, 0, false}}}, false},
      {"window ends now", closed, {-1, 0, {{7, 0, false}}}, false},
      {"another hero's reading task", closed, {-1, 1, {{7, 1, false}, {8, 0, false}}}, false},
      {"another kind of task about the hero", closed, {-1, 1, {{7, 1, false}, {9, 0, false}}}, false},
  };
  Start();
  CaptureSends();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each message sets every task it lists and the window; earlier cases' tasks are marked done.
    auto send = [this](int32_t code, const Event& e) {
      std::vector<Task> tasks = {{7, 1, false}, {8, 1, false}, {9, 1, false}};
      // The case's tasks replace the done ones by id: for an open task 8 the message lists 7 done,
      // 8 open and 9 done.
      for (const Task& t : e.tasks)
        for (Task& held : tasks)
          if (held.id == t.id) held = t;
      Respond(EventMessage(code, e.from, e.to, tasks));
    };
    send(Opcodes::RESPONSE_XIANDINGZHAOMU, c.first);
    send(Opcodes::RESPONSE_XIANDINGZHAOMU2, c.second);
    RunFrames(1);
    // Drops what earlier cases sent, so the count below belongs to this opening.
    sent.clear();
    ASSERT_NE(OpenBiography(131), nullptr);
    EXPECT_EQ(Reports().size(), c.reports ? 1u : 0u);
  }
}

TEST_F(HeroZhuanJiPanelTest, PagesFollowTheLaidOutHeightOfTheStory) {
  struct Case {
    const char* name;
    std::string story;
    int pages;
  };
  // The window holds 20 lines of 28 wide characters.
  std::string wide;
  // Forty characters at 28 to a line wrap into two lines; after 19 short lines that makes 21, one
  // more than a page holds.
  for (int i = 0; i < 40; ++i) wide += "字";
  // Pages are rounded up, with at least one: 20 lines give 1, 21 give 2, 45 give 3, and an empty
  // story still reads 1/1.
  const Case cases[] = {
      {"empty story", "", 1},        {"one line", "短", 1},
      {"twenty lines", Story(20), 1}, {"twenty-one lines", Story(21), 2},
      {"a long line wraps", Story(19) + "$$" + wide, 2}, {"forty-five lines", Story(45), 3},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeroZhuanJiPanel* panel = OpenBiography(132, c.story);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->allPage, c.pages);
    EXPECT_EQ(screen.Find("txtPage").Text(), "1/" + std::to_string(c.pages));
  }
  OpenBiography(132, "第一行$$第二行");
  EXPECT_EQ(screen.Find("containerPanel/txtJuQing").Text(), "第一行\n第二行");
}

TEST_F(HeroZhuanJiPanelTest, PagingMovesTheTextAndReportsEachTimeTheLastPageIsReached) {
  Start();
  CaptureSends();
  Respond(EventMessage(Opcodes::RESPONSE_XIANDINGZHAOMU2, -1, 1, {{7, 0, false}}));
  RunFrames(1);
  ASSERT_NE(OpenBiography(131, Story(45)), nullptr);
  // Taken on page one, so later positions are checked as offsets and do not depend on where the
  // layout puts the text.
  const float top = TextY();
  EXPECT_EQ(screen.Find("txtPage").Text(), "1/3");
  EXPECT_EQ(ColorOf(screen.Find("btnBefore")), kGrey);
  EXPECT_EQ(ColorOf(screen.Find("btnNext")), kWhite);
  EXPECT_TRUE(Reports().empty());

  ASSERT_TRUE(screen.Find("btnNext").Click());
  EXPECT_EQ(screen.Find("txtPage").Text(), "2/3");
  // Each page raises y by 400, the height of the 20 lines the window holds.
  EXPECT_FLOAT_EQ(TextY(), top + 400);
  EXPECT_EQ(ColorOf(screen.Find("btnBefore")), kWhite);
  EXPECT_EQ(ColorOf(screen.Find("btnNext")), kWhite);
  EXPECT_TRUE(Reports().empty());

  screen.Find("btnNext").Click();
  EXPECT_EQ(screen.Find("txtPage").Text(), "3/3");
  EXPECT_FLOAT_EQ(TextY(), top + 800);
  EXPECT_EQ(ColorOf(screen.Find("btnNext")), kGrey);
  EXPECT_EQ(Reports().size(), 1u);

  screen.Find("btnNext").Click();  // beyond the last page: nothing
  EXPECT_EQ(screen.Find("txtPage").Text(), "3/3");
  EXPECT_EQ(Reports().size(), 1u);

  // Back and forward again before the server marks the task done: reported again.
  screen.Find("btnBefore").Click();
  EXPECT_EQ(screen.Find("txtPage").Text(), "2/3");
  screen.Find("btnNext").Click();
  EXPECT_EQ(Reports().size(), 2u);

  // Two clicks lead from page 3 to page 1; the other two must do nothing.
  for (int i = 0; i < 4; ++i) screen.Find("btnBefore").Click();
  EXPECT_EQ(screen.Find("txtPage").Text(), "1/3");
  EXPECT_FLOAT_EQ(TextY(), top);
  EXPECT_EQ(ColorOf(screen.Find("btnBefore")), kGrey);

  // Opened again for another hero, the screen starts at the first page.
  screen.Find("btnNext").Click();
  OpenBiography(132, Story(45));
  EXPECT_EQ(screen.Find("txtPage").Text(), "1/3");
  EXPECT_FLOAT_EQ(TextY(), top);
}

TEST_F(HeroZhuanJiPanelTest, RibbonAndNameColourFollowTheRarity) {
  Start();
  // Rarity 7 is outside the table: the asset's look stays.
  ASSERT_NE(OpenBiography(999), nullptr);
  // Checked before the other heroes, because the screen is reused and a ribbon set by one of them
  // could still be there.
  EXPECT_EQ(screen.Find("imgColor").SpriteName(), "");
  EXPECT_EQ(ColorOf(screen.Find("txtName")), kWhite);
  struct Case {
    int32_t hero;
    const char* ribbon;
    int r, g, b;
  };
  const Case cases[] = {{111, "ZHUANJI_12", 97, 114, 162},
                        {121, "ZHUANJI_14", 130, 97, 162},
                        {131, "ZHUANJI_13", 168, 135, 56},
                        {141, "ZHUANJI_13", 168, 135, 56}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hero);
    ASSERT_NE(OpenBiography(c.hero), nullptr);
    EXPECT_EQ(screen.Find("imgColor").SpriteName(), c.ribbon);
    EXPECT_EQ(ColorOf(screen.Find("txtName")), (Engine::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1}));
  }
}

TEST_F(HeroZhuanJiPanelTest, TheDotShowsTheSecondEventsOpenReadingTask) {
  enum class Current { None, First, Second };
  struct Case {
    const char* name;
    Current current;
    int32_t tower;
    int64_t from, to;
    Task task;
    bool shown;
  };
  // The task comes from the second event's message in every row, while the current event decides
  // whether it may show. None hides it, First shows it even at floor 0, and Second needs a floor
  // above 50, so 50 hides the dot and 51 shows it. A task that is done, already claimed or about
  // hero 132 shows nothing.
  const Case cases[] = {
      {"no event screen", Current::None, 100, -1, 1, {7, 0, false}, false},
      {"first event: the tower does not matter", Current::First, 0, -1, 1, {7, 0, false}, true},
      {"second event at floor 50", Current::Second, 50, -1, 1, {7, 0, false}, false},
      {"second event at floor 51", Current::Second, 51, -1, 1, {7, 0, false}, true},
      {"window over", Current::First, 0, -2, -1, {7, 0, false}, false},
      {"task done", Current::First, 0, -1, 1, {7, 1, false}, false},
      {"reward taken", Current::First, 0, -1, 1, {7, 0, true}, false},
      {"another hero's task", Current::First, 0, -1, 1, {8, 0, false}, false},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied so that a task from an earlier case cannot decide this one; the message below lists
    // a single task.
    models->xianDingZhaoMu2Model->taskList.clear();
    models->xianDingZhaoMu2Model->dailyTask.clear();
    Respond(EventMessage(Opcodes::RESPONSE_XIANDINGZHAOMU2, c.from, c.to, {c.task}));
    RunFrames(1);
    models->wujinModel->nowLevel = c.tower;
    // Set before the biography is opened, so that the dot is worked out from this case's event.
    // The fixture resets this static around each test.
    XianDingZhaoMuPanelBase::nowModel = c.current == Current::None    ? nullptr
                                    : c.current == Current::First ? models->xianDingZhaoMuModel.get()
                                                                  : models->xianDingZhaoMu2Model.get();
    ASSERT_NE(OpenBiography(131), nullptr);
    EXPECT_EQ(screen.Find("ptTask").Active(), c.shown);
  }
}

TEST_F(HeroZhuanJiPanelTest, TheDotFollowsTheEventMessages) {
  Start();
  XianDingZhaoMuPanelBase::nowModel = models->xianDingZhaoMuModel.get();
  Respond(EventMessage(Opcodes::RESPONSE_XIANDINGZHAOMU2, -1, 1, {{7, 0, false}}));
  RunFrames(1);
  ASSERT_NE(OpenBiography(131), nullptr);
  EXPECT_TRUE(screen.Find("ptTask").Active());
  // The screen stays open here: the message alone has to remove the dot.
  Respond(EventMessage(Opcodes::RESPONSE_XIANDINGZHAOMU2, -1, 1, {{7, 1, false}}));
  RunFrames(1);
  EXPECT_FALSE(screen.Find("ptTask").Active());
  Respond(EventMessage(Opcodes::RESPONSE_XIANDINGZHAOMU2, -1, 1, {{7, 0, false}}));
  RunFrames(1);
  EXPECT_TRUE(screen.Find("ptTask").Active()) << "1220 refreshes the dot as 1219 does";
  Close();
  Respond(EventMessage(Opcodes::RESPONSE_XIANDINGZHAOMU, -1, 1, {}));
  RunFrames(1);  // a closed screen has let go of its listeners
}

TEST_F(HeroZhuanJiPanelTest, AJumpOpensTheBiographyOfThatHero) {
  StaticHeroVo row;
  row.id = 1001, row.color = 2, row.name = "伊芙", row.icon = "h1001", row.juqing = "她来自北方$$后来去了南方", row.cv = "某某";
  tables->staticHeroPool->datapool.push_back(row);
  Start();
  JumpTool::Jump(76, 1001);
  ASSERT_TRUE(RunUntil([this] { return ui->HadOpenPanel(PANEL_ID::HeroZhuanJiPanel); }));
  RunFrames(2);
  // The jump opened this screen, so it is looked up by panel id; the screen member is still empty.
  UiObject opened(ui->GetPanelComponentById<HeroZhuanJiPanel>(PANEL_ID::HeroZhuanJiPanel)->gameObject());
  EXPECT_EQ(opened.Find("txtName").Text(), "伊芙");
  EXPECT_EQ(opened.Find("containerPanel/txtJuQing").Text(), "她来自北方\n后来去了南方");
  EXPECT_EQ(opened.Find("txtCV").Text(), "CV:某某");
  EXPECT_EQ(opened.Find("imgColor").SpriteName(), "ZHUANJI_14");
}

TEST_F(HeroZhuanJiPanelTest, AJumpToAHeroWithoutARowIsLoggedAndLeavesTheScreenEmpty) {
  Start();
  // No row has id 4242: the screen opens all the same, and its empty name shows that no hero was
  // filled in.
  JumpTool::Jump(76, 4242);
  ASSERT_TRUE(RunUntil([this] { return ui->HadOpenPanel(PANEL_ID::HeroZhuanJiPanel); }));
  RunFrames(2);
  EXPECT_TRUE(log->Contains("HeroZhuanJiJump: hero 4242 has no hero row"));
  UiObject opened(ui->GetPanelComponentById<HeroZhuanJiPanel>(PANEL_ID::HeroZhuanJiPanel)->gameObject());
  EXPECT_EQ(opened.Find("txtName").Text(), "");
}

// The golden only detects a change of the screen's tree; the values are pinned by the tests above.
TEST_F(HeroZhuanJiPanelTest, TheSecondPageOfAThreePageStory) {
  Start();
  ASSERT_NE(OpenBiography(121, Story(45)), nullptr);
  screen.Find("btnNext").Click();
  ExpectDump(screen, "hero/info/HeroZhuanJiPanel-page-2.txt");
}

// The report reaches a real logic server, whose 1220 marking the task done takes the dot away
// and ends the reports.
TEST_F(HeroZhuanJiPanelTest, TheReportGoesToTheServerAndItsTaskUpdateEndsIt) {
  Start();
  server = std::make_unique<ScriptedLogicServer>();
  server->SetScript([](int, const std::string& text) {
    ScriptedLogicServer::Reply reply;
    Json packet = Json::parse(text, nullptr, false);
    // Only the reading report of 131 is answered, with task 7 marked done; other requests get an
    // empty reply.
    if (packet.is_object() && packet.value("pktId", 0) == 35 && packet.value("oprate", 0) == 18 &&
        packet.value("id", 0) == 131)
      reply.texts.push_back(EventMessage(Opcodes::RESPONSE_XIANDINGZHAOMU2, -1, 1, {{7, 1, false}}));
    return reply;
  });
  LinkTo(*server);
  XianDingZhaoMuPanelBase::nowModel = models->xianDingZhaoMuModel.get();
  server->Send(0, EventMessage(Opcodes::RESPONSE_XIANDINGZHAOMU2, -1, 1, {{7, 0, false}}));
  // The list starts empty, so an entry in it means the message has come over the link and been
  // handled.
  ASSERT_TRUE(EntryTest::RunUntil([this] { return !models->xianDingZhaoMu2Model->dailyTask.empty(); }));
  // Twenty-one lines make two pages, so opening does not report yet and the click on btnNext does.
  ASSERT_NE(OpenBiography(131, Story(21)), nullptr);
  EXPECT_TRUE(screen.Find("ptTask").Active());
  screen.Find("btnNext").Click();
  // The dot goes once the server's answer to the report has come back, so from here on the task is
  // done in the model.
  ASSERT_TRUE(EntryTest::RunUntil([this] { return !screen.Find("ptTask").Active(); }));
  EXPECT_EQ(models->xianDingZhaoMu2Model->dailyTask[0]->complateTimes, 1);
  // Reaches the last page a second time, which would send another report if the task were still
  // open.
  screen.Find("btnBefore").Click();
  screen.Find("btnNext").Click();
  // A later request on the same connection: once it is there, a second report would be too.
  QingYiPacket marker;
  GameMain::instance.Get()->Send(marker);
  ASSERT_TRUE(EntryTest::RunUntil([this] {
    for (const std::string& text : server->Received(0))
      if (PktId(text) == 319) return true;
    return false;
  }));
  int reports = 0;
  for (const std::string& text : server->Received(0))
    if (PktId(text) == 35) ++reports;
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace Veyrun::Testing
