/*
 * Checks the resource-download screen and the small download button against a package download
 * that is held open by a delayed server answer. Tests drive the screen by stepping frames,
 * changing reachability, clicking, or calling its handlers directly, and read the result from its
 * visible objects, the confirm dialog, the captured sends and the downloader's pausing flag.
 * HotFix slots replace downloader methods where a test needs exact byte counts or wants to count
 * restarts.
 */
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "core/services/IUIManager.h"
#include "core/services/StandIns.h"
#include "framework/assets/IPlayerFacts.h"
#include "framework/assets/PackageDownloader.h"
#include "framework/panels/CheckDownloadPanel.h"
#include "framework/panels/DownloadButton.h"
#include "platform/engine/Application.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "support/assets/YooAssetTestSupport.h"

namespace Veyrun::Testing {
namespace {

using Engine::Application;
using Engine::GameObject;
using Engine::NetworkReachability;

TEST(CheckDownloadPanelTexts, ZipByteAndColours) {
  struct Case {
    int64_t bytes;
    const char* text;
  };
  // Units are cut, not rounded: 1536 bytes is 1.5KB and gives 1KB, and 1048575, one byte short of
  // 1MB, gives 1023KB.
  for (const Case& c : {Case{0, "0B"}, Case{1023, "1023B"}, Case{1024, "1KB"}, Case{1536, "1KB"},
                        Case{1048575, "1023KB"}, Case{1048576, "1MB"}, Case{5242880, "5MB"}})
    EXPECT_EQ(CheckDownloadPanel::ZipByte(c.bytes), c.text) << c.bytes;
  EXPECT_EQ(CheckDownloadPanel::ColorHex({1, 0, 0, 1}), "ff0000");
  // Alpha has no part in the text: a half-transparent green still gives six digits.
  EXPECT_EQ(CheckDownloadPanel::ColorHex({0, 1, 0, 0.5f}), "00ff00");
}

// The screen over a download of the default package (published on the update server only)
// whose bundle answer is held back, so it stays running.
class CheckDownloadPanelTest : public YooAssetTest {
 protected:
  // The order matters: the package is published before the manager initialises from it, and the
  // 30-second delay is set before the download starts, or the bundle could arrive at once and
  // finish the download.
  void SetUp() override {
    YooAssetTest::SetUp();
    PlayerFactsSeam::standIn() = {};
    PublishStandard();
    CreateManager();
    ASSERT_EQ(InitAndWait(), std::optional<bool>(true));
    server->SetDelay(BundlePath(), std::chrono::seconds(30));
    downloader = PackageDownloader::Instance();
    downloader->CreateDownloader();
    downloader->StartDownload();
    CaptureSends();
  }
  void TearDown() override {
    server->Stop();
    YooAssetTest::TearDown();
  }
  std::string BundlePath() const {
    return "/" + std::filesystem::relative(RemoteDir("DefaultPackage") / "DefaultPackage_main.bundle", server->root())
                     .generic_string();
  }
  CheckDownloadPanel* Open() {
    GameObject* go = Prefab::Build::Tree(CheckDownloadPanel::kPrefabPath, CheckDownloadPanel::Describe(), nullptr);
    screen = go->GetComponent<CheckDownloadPanel>();
    Engine::Player::Step(1.0 / 60.0);
    return screen;
  }
  static bool Shown(const Engine::Ref<GameObject>& go) { return go && go->activeSelf(); }
  static void Frame() { Engine::Player::Step(1.0 / 60.0); }

  PackageDownloader* downloader = nullptr;
  CheckDownloadPanel* screen = nullptr;
};

TEST_F(CheckDownloadPanelTest, ShowsSizeProgressAndSpeed) {
  VEYRUN_HOTFIX_SLOT_(&PackageDownloader::GetTotalDownloadBytes).Fill([](PackageDownloader*) {
    return int64_t{3145728};
  });
  int64_t bytes = 0;
  // Both replacements read bytes through a reference, so assigning it later moves the byte count
  // and the progress together; 1572864 of 3145728 is half.
  VEYRUN_HOTFIX_SLOT_(&PackageDownloader::GetCurrentDownloadBytes).Fill([&](PackageDownloader*) { return bytes; });
  VEYRUN_HOTFIX_SLOT_(&PackageDownloader::GetProgress).Fill([&](PackageDownloader*) {
    return static_cast<float>(bytes) / 3145728.0f;
  });
  Open();
  EXPECT_EQ(screen->txtSize->text, "有3MB资源需要下载，下载完成后即可畅玩所有游戏内容。");
  // The 62nd frame takes the first sample, measured from the screen's opening.
  const float opened = screen->lastCalculateTime;
  // Open ran frame 1 and this loop runs 2 to 61, so the sample is still to come. The next frame is
  // the 62nd: 62/60 s is about 1.033 s, and 1572864 bytes over it give about 1522126 bytes per
  // second.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(screen->showSpeed, 0);
  bytes = 1572864;
  Frame();
  const float interval = screen->lastCalculateTime - opened;
  EXPECT_NEAR(interval, 62.0 / 60.0, 1e-4);
  EXPECT_EQ(screen->showSpeed, static_cast<int64_t>(1572864.0 / interval));
  // 524288 / 1024 gives 512KB/s, and the 1.5MB loaded so far shows as 1MB.
  screen->ShowProgress(0.5f, 524288);
  EXPECT_EQ(screen->txtProgress->text,
            "[ff0000]下载中[-][00ff00]1MB/3MB(50%)[-] [ff0000]下载速度：[-][00ff00]512KB/s[-]");
  EXPECT_TRUE(Shown(screen->btnPause));
  EXPECT_FALSE(Shown(screen->btnResume));
}

TEST_F(CheckDownloadPanelTest, ForcedModeHoldsThePlayerUntilSuccess) {
  Open();
  int entered = 0;
  screen->InitForce([&] { ++entered; });
  EXPECT_FALSE(Shown(screen->btnCloseBgs[0]));
  EXPECT_TRUE(Shown(screen->objForce));
  EXPECT_TRUE(Shown(screen->objOldAccount));

  // A failure keeps the close button hidden and opens a dialog whose Cancel restarts the download
  // just as OK does, so neither answer lets the player out.
  screen->OnDownloadFinish(false);
  auto& ui = UIManagerSeam::standIn();
  ASSERT_TRUE(ui.confirm.has_value());
  EXPECT_EQ(ui.confirm->desc, "下载失败，请检查网络后重试");
  EXPECT_FALSE(Shown(screen->btnCloseBgs[0]));
  int restarts = 0;
  VEYRUN_HOTFIX_SLOT_(&PackageDownloader::StartDownload).Fill([&](PackageDownloader*) { ++restarts; });
  ui.PressConfirmCancel();
  EXPECT_EQ(restarts, 1);
  screen->OnDownloadFinish(false);
  ui.PressConfirmOK();
  EXPECT_EQ(restarts, 2);

  screen->OnDownloadFinish(true);
  EXPECT_TRUE(Shown(screen->btnCloseBgs[0]));
  EXPECT_TRUE(Shown(screen->btnEnter));
  // The click alone does not run the callback, even after 60 frames; destroying the screen does.
  Ui::Events::Click(screen->btnEnter.Get());
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(entered, 0);  // closing goes through the panel manager, which destroys it
  Engine::Object::Destroy(screen->gameObject());
  Frame();
  EXPECT_EQ(entered, 1);
}

TEST_F(CheckDownloadPanelTest, ClaimSendsTheDownloadReward) {
  Open();
  // A reward value of 0 shows the claim button and 1 swaps it for the claimed mark; OnLingQu has
  // to be called again for a changed value to show here.
  PlayerFactsSeam::standIn().downloadReward = 0;
  screen->OnLingQu({});
  ASSERT_TRUE(Shown(screen->btnLingQu));
  sent.clear();
  screen->BtnClick(screen->btnLingQu.Get());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(R"("pktId":35)"), std::string::npos) << sent[0];
  EXPECT_NE(sent[0].find(R"("oprate":19,"id":0)"), std::string::npos) << sent[0];
  PlayerFactsSeam::standIn().downloadReward = 1;
  screen->OnLingQu({});
  EXPECT_FALSE(Shown(screen->btnLingQu));
  EXPECT_TRUE(Shown(screen->ObjYiLingQu));
}

TEST_F(CheckDownloadPanelTest, ResumingOnCarrierDataAsksFirst) {
  Open();
  Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  // The carrier network is noticed during a frame, which pauses the download. The resume button
  // then opens the dialog and changes nothing until OK, which also ticks the box and stores the
  // choice.
  Frame();
  ASSERT_TRUE(downloader->pausing);
  screen->BtnClick(screen->btnResume.Get());
  auto& ui = UIManagerSeam::standIn();
  ASSERT_TRUE(ui.confirm.has_value());
  EXPECT_EQ(ui.confirm->desc, "检测到您正在使用移动网络，恢复下载将会消耗流量，是否恢复下载？");
  EXPECT_TRUE(downloader->pausing);
  ui.PressConfirmOK();
  EXPECT_FALSE(downloader->pausing);
  EXPECT_TRUE(screen->checkBoxYiDong->value());
  EXPECT_EQ(localStorage::getItem("AllowDownloadYiDongXiaZai"), "true");
}

TEST_F(CheckDownloadPanelTest, TickingTheBoxOnCarrierDataResumesAtOnce) {
  Open();
  Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  Frame();
  ASSERT_TRUE(downloader->pausing);
  // Ticking resumes within the call, while unticking pauses no earlier than the next frame.
  screen->checkBoxYiDong->Set(true);
  EXPECT_FALSE(downloader->pausing);
  screen->checkBoxYiDong->Set(false);
  EXPECT_FALSE(downloader->pausing);
  Frame();
  EXPECT_TRUE(downloader->pausing);
}

TEST_F(CheckDownloadPanelTest, TheButtonShowsTheDownloadsState) {
  GameObject* go = GameObject::Create("DownloadButton");
  auto* button = go->AddComponent<DownloadButton>();
  auto child = [&](const char* name) { return Engine::Ref<GameObject>(GameObject::Create(name, go->transform())); };
  button->objPause = child("pause");
  button->objAcive = child("active");
  button->objReward = child("reward");
  button->txtProgress = Engine::Ref<Ui::Label>(child("label")->AddComponent<Ui::Label>());
  int changes = 0;
  button->onActiveChange = [&] { ++changes; };
  float progress = 0.437f;
  VEYRUN_HOTFIX_SLOT_(&PackageDownloader::GetProgress).Fill([&](PackageDownloader*) { return progress; });
  struct Case {
    const char* name;
    bool finished, paused;
    int32_t reward;
    bool visible, showsReward, showsPause, showsActive;
    const char* label;
  };
  // The cases share one button and run in order. 0.437 is cut to 43%, a finished download shows
  // 100% whatever the progress says, and a claimed reward hides the button. That case comes last,
  // so the button is hidden once and changes ends at 2.
  for (const Case& c : {Case{"running", false, false, 0, true, false, false, true, "43%"},
                        Case{"paused", false, true, 0, true, false, true, false, "43%"},
                        Case{"finished", true, false, 0, true, true, false, true, "100%"},
                        Case{"claimed", true, false, 1, false, true, false, true, "100%"}}) {
    SCOPED_TRACE(c.name);
    downloader->downloadFinish = c.finished;
    downloader->pausing = c.paused;
    PlayerFactsSeam::standIn().downloadReward = c.reward;
    Frame();
    EXPECT_EQ(go->activeSelf(), c.visible);
    EXPECT_EQ(button->objReward->activeSelf(), c.showsReward);
    EXPECT_EQ(button->objPause->activeSelf(), c.showsPause);
    EXPECT_EQ(button->objAcive->activeSelf(), c.showsActive);
    EXPECT_EQ(button->txtProgress->text, c.label);
  }
  EXPECT_EQ(changes, 2);  // once on start, once on hiding
  // The downloader is the shared one from Instance(), so the finished flag forced above is taken
  // back.
  downloader->downloadFinish = false;
}

}  // namespace
}  // namespace Veyrun::Testing
