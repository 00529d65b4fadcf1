// The low-frame-rate prompt as the settings install registers it: opened by id alone it shows
// its text; OK applies the medium preset and closes it.

#include <string>

#include "QualityPromptFixture.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

constexpr const char* kText = "当前游戏帧数较低，是否降低画质以获得更好的体验？";

using QualityTestCheckConfirmPanelTest = QualityPromptTest;

TEST_F(QualityTestCheckConfirmPanelTest, OpenedByIdItShowsItsTextAndOkLowersToMedium) {
  Config().SetQualityHigh();
  Config().saveCount = 0;
  UiObject prompt = Open(kPrompt);
  ASSERT_TRUE(prompt);
  EXPECT_EQ(PathOf(kPrompt), "UI/SettingPanel/QualityTestCheckConfirmPanel");
  EXPECT_EQ(prompt.Find("txtDesc").Text(), kText);
  // Recorded from the screen's own output: it only detects change; the text is pinned above.
  ExpectDump(prompt, "QualityTestCheckConfirmPanel.txt");
  ASSERT_TRUE(prompt.Find("btnOK").Click());
  EXPECT_FLOAT_EQ(Config().renderScale, 0.8f);
  EXPECT_EQ(Config().msaa, 1);
  EXPECT_FALSE(Config().checkHDR);
  EXPECT_EQ(Config().saveCount, 1) << "the preset saves, once";
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(kPrompt); }));
}

TEST_F(QualityTestCheckConfirmPanelTest, CreateShowsTheTextAgainAndClosingChangesNothing) {
  UiObject prompt = Open(kPrompt);
  auto* screen = prompt.get()->GetComponent<QualityTestCheckConfirmPanel>();
  ASSERT_NE(screen, nullptr);
  screen->txtDesc->text.clear();
  screen->Create();
  EXPECT_EQ(prompt.Find("txtDesc").Text(), kText);
  ASSERT_TRUE(prompt.Find("btnClose").Click());
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(kPrompt); }));
  EXPECT_EQ(Config().saveCount, 0);
  EXPECT_FLOAT_EQ(Config().renderScale, 1.0f);
}

}  // namespace
}  // namespace Veyrun::Testing
