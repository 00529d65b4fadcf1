/*
 * Checks which social features and settings panel PlatConfig offers for a platform, and the
 * Chinese names LanguageTool gives for numbers. The first needs a booted game, whose entry object
 * holds the platform and review flag; the second needs no fixture.
 */
#include <string>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "framework/native/MobileMessageTool.h"
#include "framework/tools/PlatConfig.h"
#include "framework/tools/text/LanguageTool.h"
#include "support/EntryFixture.h"

namespace Veyrun::Testing {
namespace {

class PlatConfigTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    // Installed before Boot, so the native bridge is in place when the game starts.
    MobileMessageTool::Install(bridge);
    Boot();
  }
  void TearDown() override {
    // Undone before the base teardown, in the reverse order of SetUp.
    bridge.End();
    MobileMessageTool::Reset();
    EntryTest::TearDown();
  }
  InstallScope bridge;
};

TEST_F(PlatConfigTest, AnswersFollowThePlatformTheReviewFlagAndTheNativeAnswers) {
  struct Case {
    int32_t platId;
    bool inReview;
    bool qqInstalled;
    bool showQQ;
    bool showShare;
    const char* setPanel;
  };
  // On platform 2 a missing QQ hides only the QQ entry, while sharing stays.
  for (const Case& c : {Case{0, false, true, true, true, ""}, Case{2, false, true, true, true, ""},
                        Case{2, false, false, false, true, ""}, Case{3, false, true, false, false, "3"},
                        Case{6, false, true, false, false, "3"}, Case{1, true, true, true, false, "2"}}) {
    SCOPED_TRACE("platform " + std::to_string(c.platId) + (c.inReview ? " in review" : ""));
    main->platId = c.platId;
    main->inReview = c.inReview;
    MobileMessageTool::ifQQinstalled = c.qqInstalled;
    EXPECT_EQ(PlatConfig::ShowQQ(), c.showQQ);
    EXPECT_EQ(PlatConfig::ShowWeiXin(), c.platId <= 2);
    EXPECT_EQ(PlatConfig::ShowShare(), c.showShare);
    EXPECT_EQ(PlatConfig::LoadSetPanelIndex(), c.setPanel);
  }
}

// Map 26 has no name and gets a fixed fallback text, while unnamed dungeon numbers give an empty
// string, as does a language other than 0.
TEST(LanguageToolTest, NamesForLanguageZeroOnly) {
  EXPECT_EQ(LanguageTool::GetMapName(4, 0), "希 望 城");
  EXPECT_EQ(LanguageTool::GetMapName(25, 0), "血狮王庭");
  EXPECT_EQ(LanguageTool::GetMapName(26, 0), "未知地区");
  EXPECT_EQ(LanguageTool::GetMapName(4, 1), "");
  EXPECT_EQ(LanguageTool::GetFuBenName(6, 0), "血精副本");
  EXPECT_EQ(LanguageTool::GetFuBenName(7, 0), "");
  EXPECT_EQ(LanguageTool::GetTeShuFuBenName(3, 0), "恶魔副本");
  EXPECT_EQ(LanguageTool::GetTeShuFuBenName(4, 0), "");
  EXPECT_EQ(LanguageTool::GetTeShuFuBenName(1, 2), "");
}

}  // namespace
}  // namespace Veyrun::Testing
