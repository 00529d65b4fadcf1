#pragma once
// The first screen of the login scene: the start-up in order, from the logo to the start
// buttons. Logo 0.5 s (plus 1.5 s on an iPhone's first launch), then the server time, the
// review flag and the login address together; the asset system; the UI, the logo's end and,
// 1 s later, the device quality test, joined in CheckSplashFinish; the consent (iOS store
// build, once); the native SDK commands, the hot update and the SDK start-up; the package
// version; the script list, the update-finished step and the first tables. After a logout the
// scene runs the short path: UI, server time and package version only.
//
// The update-finished step waits for the UI when the version arrives first. Requests are
// routines of this object and stop with it; the setting "login.fixedUrl" keeps "login.url" and
// skips the login-address file. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun::Ui {
class Tweener;
}

namespace Veyrun {

class FirstPanelUI;
class QualityTestComponent;
class ServerListLoader;
class StaticServerListPool;

class FirstPanel : public BasePanel {
 public:
  static constexpr const char* kQualityTestPath = "Scene/QualityTest";
  static constexpr const char* kNetworkTip = "请检查网络连接。";
  static constexpr const char* kMusic = "bgm/julongzhigu";

  Engine::Ref<Ui::Tweener> objQuilo;
  Engine::Ref<Engine::GameObject> loginModel;
  std::shared_ptr<StaticServerListPool> staticServerListPool;
  Engine::Ref<QualityTestComponent> qualityTestComponent;
  int32_t nowQuality = 2;
  bool changeQuality = false;
  bool qualityCheckFinish = false;
  bool splashFinished = false;
  Engine::Ref<FirstPanelUI> firstPanelUI;
  bool updateOk = false;
  int32_t version = 1;
  std::string userName;

  void Awake() override;
  void Start() override;

  void StartGame();
  void OnSplashFinish(const Payload& obj);
  void CheckSplashFinish();
  void CheckQuality();
  void OnPrivateRulePanelClose();
  void OnHotfixUpdateProgress(int totalDownloadCount, int currentDownloadCount, int64_t totalDownloadBytes,
                              int64_t currentDownloadBytes);
  void OnHotfixUpdateFinish();
  void Init(const Payload& obj);
  void UpdateFinish(const Payload& obj);
  void CheckGongGao();
  void ChangeQuality();
  void CreateUI();
#if VEYRUN_DEV_TOOLS
  // The developer's login as `userName`, straight to the enter-game screen.
  void TestLogin();
#endif

  // The review-flag text: whether it names both flags, and the two.
  struct ReviewFlags {
    bool inReview = false;
    bool if18 = false;
  };
  static std::optional<ReviewFlags> ParseReviewFlags(std::string_view text);
  // The package-version text as a number; 1 when it is not a whole number.
  static int32_t ParsePackageVersion(std::string_view text);

 private:
  Engine::Routine CheckInReView();
  Engine::Routine GetNewVersion();
  Engine::Routine SendServerTimePkt();
  void GoOnline();
  void AfterAssets();
  void InitServerList();
  void AfterServerList();
  void Later(std::string_view operation, float delay, void (*step)(FirstPanel&, const Payload&));
  void Tip(const std::string& text);

  bool consentAsked_ = false;
  bool startedSdks_ = false;
  bool updateWaitsForUi_ = false;
  Engine::Ref<ServerListLoader> serverListLoader_;
};

}  // namespace Veyrun
