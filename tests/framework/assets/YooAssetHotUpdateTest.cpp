#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/services/StandIns.h"
#include "platform/engine/Player.h"
#include "support/assets/YooAssetTestSupport.h"

namespace Veyrun::Testing {
namespace {

class YooAssetHotUpdateTest : public YooAssetTest {
 protected:
  static constexpr const char* kHotfixBundleUrl =
      "/Orlen2/Test/1/VersionBundle/HotfixPackage/HotfixPackage_main.bundle";

  void SetUp() override {
    YooAssetTest::SetUp();
    PublishStandard();
    CreateManager();
    ASSERT_EQ(InitAndWait(), std::optional<bool>(true));
    log->Clear();
  }
  void Check() {
    manager->CheckHotfixUpdateDate(
        [this](int totalCount, int currentCount, int64_t totalBytes, int64_t currentBytes) {
          progress.push_back({totalCount, currentCount, totalBytes, currentBytes});
        },
        [this] { ++finished; });
  }
  std::filesystem::path CachedHotfixFiles() const { return CacheDir("HotfixPackage") / "CacheFiles"; }
  bool HotfixCached() const {
    std::error_code ec;
    return std::filesystem::exists(CachedHotfixFiles(), ec) && !std::filesystem::is_empty(CachedHotfixFiles(), ec);
  }

  struct Progress {
    int totalCount, currentCount;
    int64_t totalBytes, currentBytes;
  };
  std::vector<Progress> progress;
  int finished = 0;
};

TEST_F(YooAssetHotUpdateTest, DownloadsReportProgressThenFinishOnceAndAreCached) {
  Check();
  EXPECT_EQ(finished, 0);
  ASSERT_TRUE(PumpUntil([&] { return finished > 0; }));
  ASSERT_FALSE(progress.empty());
  const Progress& last = progress.back();
  EXPECT_EQ(last.totalCount, 1);
  EXPECT_EQ(last.currentCount, 1);
  EXPECT_GT(last.totalBytes, 0);
  EXPECT_EQ(last.currentBytes, last.totalBytes);
  EXPECT_FALSE(UIManagerSeam::standIn().confirm.has_value());
  EXPECT_TRUE(HotfixCached());
  Engine::Player::RunFrames(10);
  EXPECT_EQ(finished, 1);

  // Everything cached: finished inside the call, no question even when asked to ask.
  manager->hotfixTip = true;
  progress.clear();
  Check();
  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(progress.empty());
  EXPECT_FALSE(UIManagerSeam::standIn().confirm.has_value());
}

TEST_F(YooAssetHotUpdateTest, TipOrReviewAsksOnceAndWaitsForConfirm) {
  struct Case {
    bool hotfixTip;
    bool inReview;
  };
  for (Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.hotfixTip ? "hotfixTip" : "inReview");
    std::filesystem::remove_all(CachedHotfixFiles());
    StandIns::ResetAll();
    finished = 0;
    manager->hotfixTip = c.hotfixTip;
    main->inReview = c.inReview;
    server->ResetCounts();
    Check();
    auto& ui = UIManagerSeam::standIn();
    ASSERT_TRUE(ui.confirm.has_value());
    EXPECT_TRUE(ui.confirmOneButton);
    EXPECT_EQ(ui.confirm->strTitle, "提示");
    EXPECT_EQ(ui.confirm->strOK, "确认");
    EXPECT_EQ(ui.confirm->strCancel, "取消");
    EXPECT_TRUE(ui.confirm->exceptGuide);
    EXPECT_EQ(ui.confirm->desc.rfind("检测到", 0), 0u);
    EXPECT_NE(ui.confirm->desc.find("大小的资源，即将开始下载！"), std::string::npos);
    Engine::Player::RunFrames(300);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(server->RequestCount(kHotfixBundleUrl), 0);
    ui.PressConfirmOK();
    ASSERT_TRUE(PumpUntil([&] { return finished > 0; }));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(HotfixCached());
  }
}

TEST_F(YooAssetHotUpdateTest, FailedFileShowsOneTipFinishesOnceAndCachesNothing) {
  server->SetNotFound(kHotfixBundleUrl);
  Check();
  ASSERT_TRUE(PumpUntil([&] { return finished > 0; }));
  Engine::Player::RunFrames(10);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(server->RequestCount(kHotfixBundleUrl), 4);
  EXPECT_EQ(UIManagerSeam::standIn().tips, std::vector<std::string>{"更新下载失败"});
  EXPECT_FALSE(HotfixCached());
}

TEST_F(YooAssetHotUpdateTest, SilentDownloadLogsAndRespectsTheSwitch) {
  int calls = 0;
  manager->slienceDownload = false;
  manager->StartSlienceDownload([&](int, int, int64_t, int64_t) { ++calls; }, [&] { ++calls; });
  Engine::Player::RunFrames(30);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(log->Contains("start to download"));

  manager->slienceDownload = true;
  int finishedAll = 0;
  manager->StartSlienceDownload(nullptr, [&] { ++finishedAll; });
  EXPECT_TRUE(log->Contains("start to download DefaultPackage:1"));
  ASSERT_TRUE(PumpUntil([&] { return finishedAll > 0; }));
  EXPECT_TRUE(log->Contains("DefaultPackage:download Succeed"));

  manager->StartSlienceDownload(nullptr, [&] { ++finishedAll; });
  EXPECT_EQ(finishedAll, 2);
  EXPECT_TRUE(log->Contains("DefaultPackage:noneed to download"));
}

}  // namespace
}  // namespace Veyrun::Testing
