// The dialog script parser and the line text every dialog panel shows.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "exploration/ui/dialog/TanSuoDialogScript.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun::Testing {
namespace {

// Checks how a script string becomes lines with a speaker, a side and a text, and how a line's
// text is made ready for display. The speakers come from the art table, here ids 1 and 2, and the
// role name from the model set, so SetUp puts both in place before a test parses or renders
// anything.
class DialogScriptTest : public ScreenTest {
 public:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    tables = std::make_unique<StaticDataPool>();
    auto art = std::make_shared<StaticTanSuoArtResourcePool>();
    art->datapool.push_back({.id = 1, .name = "主角"});
    art->datapool.push_back({.id = 2, .name = "村长"});
    tables->staticTanSuoArtResourcePool = art;
    DataPool::instance->models->roleVo->roleName = "阿青";
  }

  void TearDown() override {
    ScreenTest::TearDown();
    tables.reset();
    modelLayer.End();
  }

  // Counts log lines, not matches: a line holding the part twice still counts once.
  size_t Warnings(const std::string& part) const {
    size_t n = 0;
    for (const Engine::LogLine& line : log->Lines())
      if (line.text.find(part) != std::string::npos) ++n;
    return n;
  }

  InstallScope modelLayer;
  std::unique_ptr<StaticDataPool> tables;
};

TEST_F(DialogScriptTest, LinesCarryTheirSpeakerSideAndText) {
  const std::vector<TanSuoDialogLine> lines = TanSuoDialogScript::Parse("1|0|你好#2|1|走吧#2|7|甲|乙");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].art->name, "主角");
  EXPECT_TRUE(lines[0].left);
  EXPECT_EQ(lines[0].text, "你好");
  EXPECT_EQ(lines[1].art->name, "村长");
  EXPECT_FALSE(lines[1].left);
  // Any side but "0" is the right one; a "|" inside the text stays.
  EXPECT_FALSE(lines[2].left);
  EXPECT_EQ(lines[2].text, "甲|乙");
  EXPECT_TRUE(TanSuoDialogScript::Parse("").empty());
}

TEST_F(DialogScriptTest, BadLinesAreSkippedAndNamedTheRestPlays) {
  const std::string script = "1|0#x|0|甲#99|1|乙#|0|丙#2|1|好";
  const std::vector<TanSuoDialogLine> lines = TanSuoDialogScript::Parse(script);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "好");
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Warnings("line " + std::to_string(i) + " of \"" + script + "\""), 1u) << i;
  EXPECT_EQ(Warnings("line 4 of"), 0u);
}

TEST_F(DialogScriptTest, TheRoleNameStandsForEveryAmpersandInTheNameColour) {
  // Half of 255 is 127.5, rounded up to 128, hence 80 as the green part of FF8000.
  const Engine::Color orange{1, 0.5f, 0, 1};
  EXPECT_EQ(TanSuoDialogScript::ShowText("&，&来了", orange), "[30304D][FF8000]阿青[-]，[FF8000]阿青[-]来了[-]");
  EXPECT_EQ(TanSuoDialogScript::ShowText("天黑了", orange), "[30304D]天黑了[-]");
}

TEST_F(DialogScriptTest, ARoleNameCannotOpenMarkup) {
  DataPool::instance->models->roleVo->roleName = "[ff0000]红";
  // An empty colour pair goes in after the opening bracket, so "[ff0000]" is no longer read as a
  // colour tag.
  EXPECT_EQ(TanSuoDialogScript::WithRoleName("是&"), "是[[ffffff][-]ff0000]红");
}

}  // namespace
}  // namespace Veyrun::Testing
