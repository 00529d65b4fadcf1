// The common screens as the panel manager opens them from the asset package, driven and read
// through the screen test driver; each opened screen's dump is compared with its golden text.

#include <string>

#include <gtest/gtest.h>

#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "framework/ui/IRewardDisplay.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/Transform.h"
#include "support/screens/ScreenFixture.h"
#include "ui/UiInstall.h"
#include "ui/common/UiCommon.h"
#include "ui/common/rewards/GetRewardTips.h"

namespace Veyrun::Testing {
namespace {

class CommonScreensTest : public ScreenTest {
 protected:
  // The prefabs are named before StartAssets, and the manager comes last, when the assets it opens
  // panels from are available. GetRewardBar is listed too, because the reward window shows its
  // items inside such a bar.
  void SetUp() override {
    ScreenTest::SetUp();
    uiLayer = UiLayer::Install();
    for (const char* path :
         {UiCommon::kConfirmPanelPath, UiCommon::kTipsPanelPath, UiCommon::kPaoMaDengPanelPath,
          UiCommon::kGetRewardPanelPath, UiCommon::kGetRewardLightPanelPath, "UI/PublicPanel/GetRewardBar"})
      UsePrefab(path);
    StartAssets();
    CreateManager();
  }
  // Undoes the setup in reverse: the UI layer ends before the screen fixture it was installed on.
  void TearDown() override {
    uiLayer.End();
    ScreenTest::TearDown();
  }
  InstallScope uiLayer;
};

TEST_F(CommonScreensTest, ConfirmCancelRunsItsCallbackOnceAndTheDialogGoes) {
  int cancels = 0;
  ConfirmRequest request;
  request.desc = "确定离开吗?";
  request.Cancel = CallBackFunctionWithObject::Named(nullptr, "cancel", [&](const Payload&) { ++cancels; });
  ui->CreateConfirmPanel(request);
  UiObject dialog = Shown(PANEL_ID::ConfirmPanel);
  EXPECT_EQ(dialog.Find("lbTitle").Text(), "提示");
  EXPECT_EQ(dialog.Find("lbDesc").Text(), "确定离开吗?");
  EXPECT_TRUE(dialog.Find("btnCancel").Click());
  // The frame lets the destruction finish, after which the UiObject tests false and the manager no
  // longer counts the panel as open.
  RunFrames(1);
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ConfirmPanel));
  EXPECT_FALSE(dialog);
}

TEST_F(CommonScreensTest, OneButtonConfirmDump) {
  ConfirmRequest request;
  request.desc = "网络已断开\n请重新连接";
  ui->CreateConfirmPanel(request);
  // The one-button form is requested right after the dialog, before the test has fetched it, and
  // must show in the dialog that Shown returns.
  ui->SetConfirmOneButton();
  UiObject dialog = Shown(PANEL_ID::ConfirmPanel);
  EXPECT_FALSE(dialog.Find("btnCancel").Active());
  EXPECT_TRUE(dialog.Find("btnOK/Label").Visible());
  ExpectDump(dialog, "ConfirmPanel-one-button.txt");
}

TEST_F(CommonScreensTest, TipDumpThenItFloatsAway) {
  ui->CreateTipsPanel("[ff0000]金币[-]+10");
  // A tip is found as a child of tipsTrans instead of by panel id, so the test runs frames until
  // one appears there.
  ASSERT_TRUE(RunUntil([&] { return ui->tipsTrans->childCount() > 0; }, 60));
  UiObject tip(ui->tipsTrans->GetChild(0)->gameObject());
  EXPECT_EQ(tip.Find("lbDesc").Text(), "[ff0000]金币[-]+10");
  // Dumped before the tip starts to move, so the golden text doesn't depend on how far it has
  // risen.
  ExpectDump(tip, "TipsPanel.txt");
  // Without this frame there might be no tween yet, and the wait for tweens to end could finish
  // before the rise had begun.
  RunFrames(1);  // its first frame starts the move up
  EXPECT_TRUE(RunUntilTweensEnd());
  EXPECT_NEAR(tip.get()->transform()->localPosition().y, 350, 0.01);
  RunFrames(40);
  EXPECT_FALSE(tip);
}

TEST_F(CommonScreensTest, MarqueeDump) {
  ui->CreatePaoMaDengPanel("停服维护公告");
  // The marquee is looked up by object name under center, once it has appeared there.
  ASSERT_TRUE(RunUntil([&] { return ui->center->Find("PaoMaDengPanel") != nullptr; }, 60));
  UiObject marquee(ui->center->Find("PaoMaDengPanel")->gameObject());
  EXPECT_EQ(marquee.Find("container/lbDesc").Text(), "停服维护公告");
  ExpectDump(marquee, "PaoMaDengPanel.txt");
}

TEST_F(CommonScreensTest, RewardWindowDumpListsTheCombinedRewards) {
  main->dataPool->tipData = std::make_shared<ResponseSuccessData>();
  // Set before DropItem, which reads its rewards from here. The two entries starting "1|0" merge
  // to 5 + 5 = 10, so the rows read 10 and 3 and the third slot must stay inactive.
  main->dataPool->tipData->param2 = "1|0|5#2|0|3#1|0|5";
  RewardDisplaySeam::Get().DropItem(3, 1);
  UiObject window = Shown(GetRewardTips::kGetRewardPanel);
  // The rows are read after two more frames, so that the window's contents are in place for both
  // the checks and the dump.
  RunFrames(2);
  const std::string row = "widgetDrops/GetRewardBar/container/";
  EXPECT_EQ(window.Find(row + "DropItem0/objItem/nameContainer/txtNum").Text(), "10");
  EXPECT_EQ(window.Find(row + "DropItem1/objItem/nameContainer/txtNum").Text(), "3");
  EXPECT_FALSE(window.Find(row + "DropItem2").Active());
  ExpectDump(window, "GetRewardPanel.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
