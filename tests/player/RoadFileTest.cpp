// A road's file: one step a line, texts in quotes, the account name put in, roads walked inside
// roads, and every line that is no step named with its file and number.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "player/road/RoadFile.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun::PlayerHost {
namespace {

namespace fs = std::filesystem;
using Kind = RoadStep::Kind;

// The road is named "walk", which steps carry as their file and errors start with. The pair fills
// {login} and {password}. The folder matters only to texts with a `road` line.
bool Read(const std::string& text, Road& road, std::string* error, const fs::path& folder = {}) {
  return ReadRoad("walk", text, folder, {"veyrun", "secret"}, road, error);
}

TEST(RoadFileTest, EachKindOfStepReadsItsArguments) {
  Road road;
  std::string error;
  ASSERT_TRUE(Read("# a comment\n"
                   "\n"
                   "tap UIRoot/Center/0: TanSuoSmallTaskBar3\n"
                   "type UIRoot/LoginPanel/roleName \"{login} \\\"1\\\" {password}\"\n"
                   "see MainUIRoot/MainPanel\n"
                   "label A/b \"两行\\n文字\"\n"
                   "limit 90\n"
                   "screen -93\n"
                   "closed 92\r\n"
                   "scene MainScene\n"
                   "log \"LoginManager: server 1 (本地) chosen\"\n"
                   "answer \"确认\"\n"
                   "guide\n"
                   "guide btnZhaoMu\n"
                   "walk 12 -3\n"
                   "wait 0.5\n"
                   "cut after 32\n"
                   "touch 3DSceneManager/Scenes/ZhaoMuScene/card0/tc/card/btnInfo\n"
                   "hold UIRoot/Center/0: HeroPanel/btnTiSheng 1.5\n",
                   road, &error))
      << error;
  // Nineteen lines give sixteen steps: the comment, the blank line and `limit` make none.
  ASSERT_EQ(road.steps.size(), 16u);
  const RoadStep& tap = road.steps[0];
  EXPECT_EQ(tap.kind, Kind::Tap);
  // A path is not quoted and runs to the end of the line, so the blank after the colon belongs to
  // it.
  EXPECT_EQ(tap.target, "UIRoot/Center/0: TanSuoSmallTaskBar3");
  // Comments and blank lines count, so the number matches what an editor shows.
  EXPECT_EQ(tap.lineNumber, 3);
  EXPECT_EQ(tap.file, "walk");
  // 30 seconds is the limit of a step with no `limit` line before it.
  EXPECT_EQ(tap.limit, 30);
  EXPECT_EQ(road.steps[1].target, "UIRoot/LoginPanel/roleName");
  // Placeholders are filled in and escaped quotes undone in `text` alone; `line` keeps {password}
  // as a placeholder, so printing the step does not show the value.
  EXPECT_EQ(road.steps[1].text, "veyrun \"1\" secret");
  EXPECT_EQ(road.steps[1].line, "type UIRoot/LoginPanel/roleName \"{login} \\\"1\\\" {password}\"") << "as written";
  EXPECT_EQ(road.steps[3].text, "两行\n文字");
  EXPECT_EQ(road.steps[4].kind, Kind::Screen);
  EXPECT_EQ(road.steps[4].id, -93);
  EXPECT_EQ(road.steps[4].limit, 90) << "a limit holds for the steps after it";
  // This line ends in \r\n, and the carriage return must not spoil the number.
  EXPECT_EQ(road.steps[5].id, 92);
  EXPECT_EQ(road.steps[6].target, "MainScene");
  EXPECT_EQ(road.steps[7].target, "LoginManager: server 1 (本地) chosen");
  EXPECT_EQ(road.steps[8].target, "确认");
  // A guide may go without a name, leaving the target empty, where a bare `tap` is an error.
  EXPECT_EQ(road.steps[9].target, "");
  EXPECT_EQ(road.steps[10].target, "btnZhaoMu");
  EXPECT_EQ(road.steps[11].x, 12);
  EXPECT_EQ(road.steps[11].y, -3);
  EXPECT_EQ(road.steps[12].seconds, 0.5);
  EXPECT_EQ(road.steps[13].kind, Kind::Cut);
  EXPECT_EQ(road.steps[13].target, "after");
  // A cut spreads over two fields: the word before or after goes into `target`, the request code
  // into `id`.
  EXPECT_EQ(road.steps[13].id, 32);
  EXPECT_EQ(road.steps[14].kind, Kind::Touch);
  EXPECT_EQ(road.steps[14].target, "3DSceneManager/Scenes/ZhaoMuScene/card0/tc/card/btnInfo");
  EXPECT_EQ(road.steps[15].kind, Kind::Hold);
  // The last word is the number of seconds and everything before it is the path, so blanks inside
  // the path do no harm.
  EXPECT_EQ(road.steps[15].target, "UIRoot/Center/0: HeroPanel/btnTiSheng") << "a path with a blank";
  EXPECT_EQ(road.steps[15].seconds, 1.5);
}

TEST(RoadFileTest, ALineThatIsNoStepIsNamedWithItsNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"tap A\njump B\n", "walk line 2: no step starts with \"jump\": jump B"},
      {"tap\n", "walk line 1: a path is missing: tap"},
      {"type A/b veyrun\n", "walk line 1: a text in double quotes must end the line: type A/b veyrun"},
      {"type \"veyrun\"\n", "walk line 1: a path is missing before the text: type \"veyrun\""},
      {"log \"a\\q\"\n", "walk line 1: the quoted text is not one string"},
      {"log \"\"\n", "walk line 1: the text is empty"},
      {"screen ninety\n", "walk line 1: a panel id (a whole number) is missing: screen ninety"},
      {"scene Main Scene\n", "walk line 1: one name is missing"},
      {"walk 3\n", "walk line 1: a cell (X Y, two whole numbers) is missing: walk 3"},
      {"wait -1\n", "walk line 1: a number of seconds is missing: wait -1"},
      {"hold A/btnTiSheng\n", "walk line 1: a path and a number of seconds are missing: hold A/btnTiSheng"},
      {"limit 0\n", "walk line 1: a number of seconds above 0 is missing: limit 0"},
      {"cut during 32\n", "walk line 1: \"before\" or \"after\" and a request code (a whole number) are missing"},
      {"cut before\n", "walk line 1: \"before\" or \"after\" and a request code (a whole number) are missing"},
      {"# nothing but this\n", "walk: no step"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Road road;
    std::string error;
    EXPECT_FALSE(Read(c.text, road, &error));
    // rfind from position 0 matches only at the start, so an expected text may leave out the end
    // of the message.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(RoadFileTest, ARoadWalksTheRoadsItNamesInPlace) {
  Testing::TempFolder folder("veyrun-road-file");
  const fs::path& dir = folder.path();
  // The stream is a temporary, closed at the end of the statement, so the file is complete on disk
  // before the road is read.
  std::ofstream(dir / "login.road") << "limit 5\ntap First\n";
  // A road that names itself would be read without end; the depth limit of 8 turns that into an
  // error.
  std::ofstream(dir / "loop.road") << "tap Again\nroad loop\n";
  Road road;
  std::string error;
  ASSERT_TRUE(Read("tap Before\nroad login\ntap After\n", road, &error, dir)) << error;
  // The `road` line makes no step of its own: the steps of login.road take its place between
  // Before and After.
  ASSERT_EQ(road.steps.size(), 3u);
  EXPECT_EQ(road.steps[1].target, "First");
  // A step keeps the name of the file it was written in, not of the road that called it.
  EXPECT_EQ(road.steps[1].file, "login");
  EXPECT_EQ(road.steps[1].limit, 5);
  EXPECT_EQ(road.steps[2].limit, 30) << "a road's limit ends with it";

  EXPECT_FALSE(Read("road missing\n", road, &error, dir));
  // What follows the parenthesis is left open, as it is not part of what this test fixes.
  EXPECT_EQ(error.rfind("walk line 1: no road missing (", 0), 0u) << error;
  EXPECT_FALSE(Read("road loop\n", road, &error, dir));
  // Searched for anywhere in the message, because the error arises several roads down and the text
  // before it is not fixed here.
  EXPECT_NE(error.find("roads walk each other deeper than 8"), std::string::npos) << error;
}

TEST(RoadFileTest, TheShippedRoadsRead) {
  // These roads are only read, not walked: a misspelt step or a missing inner road shows up here
  // without starting the game.
  for (const char* name : {kDefaultRoad, kLoginRoad, "first-session-faults"}) {
    SCOPED_TRACE(name);
    Road road;
    std::string error;
    EXPECT_TRUE(LoadRoad(name, RoadFolder(), {"veyrun", "secret"}, road, &error)) << error;
  }
}

}  // namespace
}  // namespace Veyrun::PlayerHost

#endif
