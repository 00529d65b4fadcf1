/*
 * Connects the seams that other layers call to the SDK managers, through small adapter classes
 * that hold no data of their own. InstallSdk points each seam at one of the file's static
 * adapters. A call then goes from the seam to an adapter and on to the manager, which is looked up
 * at call time, so a manager dropped and made again is picked up without installing again. Some
 * adapters call another seam instead of a manager, and so follow whatever is installed there.
 * ForgetSdkBridges, run at the end of the scope, removes the managers' state.
 */
#include "account/sdk/SdkInstall.h"

#include <array>
#include <string_view>
#include <utility>

#include "account/ads/ADSDKManager.h"
#include "account/ads/AdsInstall.h"
#include "account/ads/HuaWeiADSDKManager.h"
#include "account/ads/TapADSDKManager.h"
#include "account/entry/LoginModels.h"
#include "account/first/IFirstSdkCalls.h"
#include "account/sdk/IQuickSDKLogin.h"
#include "account/sdk/ITapTapSDKManager.h"
#include "account/sdk/QuickEventHandle.h"
#include "account/sdk/QuickSDKManager.h"
#include "account/sdk/QuilorSDKHelper.h"
#include "account/sdk/TapTapSDKManager.h"
#include "base/InstallScope.h"
#include "core/services/IAccountServices.h"
#include "models/services/IQuickSDKManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"

namespace Veyrun::Account {
namespace {

// The real-name query belongs to the maker's SDK; the rest to the channel-aggregation SDK.
class ChannelSdk final : public IQuickSDKLogin {
 public:
  // Each call asks for Instance() afresh instead of keeping a reference, which would dangle after
  // ForgetSdkBridges drops the manager.
  void Init() override { ::Veyrun::QuickSDKManager::Instance().Init(); }
  void Login() override { ::Veyrun::QuickSDKManager::Instance().Login(); }
  void DoSwitchAccount() override { ::Veyrun::QuickSDKManager::Instance().DoSwitchAccount(); }
  void RealNameQuery() override { QuilorSDKHelper::Instance().RealNameQuery(); }
  void Logout() override { ::Veyrun::QuickSDKManager::Instance().Logout(); }
};

// The component lives on an object of its own, kept across scene loads, made by Init.
class GamesPlatformSdk final : public ITapTapSDKManager {
 public:
  void Init() override {
    ::Veyrun::TapTapSDKManager* manager = ::Veyrun::TapTapSDKManager::Instance.Get();
    // A second Init finds the existing component and reuses it, so there is no second object.
    if (!manager) {
      Engine::GameObject* object = Engine::GameObject::Create("TapTapSDKManager");
      // Without this a scene change would destroy the object, and with it the login state and any
      // routine running on it.
      Engine::SceneManager::DontDestroyOnLoad(object);
      manager = object->AddComponent<::Veyrun::TapTapSDKManager>();
    }
    manager->Init();
  }
  void ForceUpdate() override {
    // Only Init creates the component. Before it, or after ForgetSdkBridges, this call and the
    // ones below find none and do nothing.
    if (auto* manager = ::Veyrun::TapTapSDKManager::Instance.Get()) manager->ForceUpdate();
  }
  void Login() override {
    if (auto* manager = ::Veyrun::TapTapSDKManager::Instance.Get()) manager->Login();
  }
  void Logout() override {
    if (auto* manager = ::Veyrun::TapTapSDKManager::Instance.Get()) manager->Logout();
  }
  void StartAntiAddiction(AntiAddictionFinish onAntiFinish) override {
    // The callback is moved into the manager. With no component it is released without being
    // called, so a caller must not count on an answer.
    if (auto* manager = ::Veyrun::TapTapSDKManager::Instance.Get())
      manager->StartAntiAddiction(std::move(onAntiFinish));
  }
};

class AccountSdkServices final : public IAccountServices {
 public:
  // Goes through the seam, so it reaches whichever implementation is installed at that moment.
  void TapTapLogout() override { TapTapSDKManagerSeam::Get().Logout(); }
  void QuickSdkExit() override { ::Veyrun::QuickSDKManager::Instance().Exit(); }
  void DestroyLoginModels() override { LoginModels::DestroyInstance(); }
  // Finds the handler by the exact, case-sensitive operation name and calls it on the current
  // helper. `text` is passed on unread; each handler checks it itself.
  void QuilorSdkResult(std::string_view operation, std::string_view text) override {
    using Handler = void (QuilorSDKHelper::*)(std::string_view);
    // The size must equal the number of rows. Too small does not compile, but too large leaves a
    // row with an empty name and a null handler, which an empty `operation` would match and call.
    static constexpr std::array<std::pair<std::string_view, Handler>, 6> kResults = {{
        {"OnSDKLoginResult", &QuilorSDKHelper::OnSDKLoginResult},
        {"OnSDKPayResult", &QuilorSDKHelper::OnSDKPayResult},
        {"OnSDKExitResult", &QuilorSDKHelper::OnSDKExitResult},
        {"OnSDKChargeResult", &QuilorSDKHelper::OnSDKChargeResult},
        {"OnSDKExtendResult", &QuilorSDKHelper::OnSDKExtendResult},
        {"OnSDKRealNameResult", &QuilorSDKHelper::OnSDKRealNameResult},
    }};
    for (const auto& [name, handler] : kResults) {
      if (name == operation) {
        (QuilorSDKHelper::Instance().*handler)(text);
        // Leaving on the first match keeps the error line below for names that are not in the
        // table.
        return;
      }
    }
    Engine::Debug::LogError("account: unknown channel SDK result " + std::string(operation) + "; ignored");
  }
  void QuickSdkCreateRole() override { ::Veyrun::QuickSDKManager::Instance().CreateRole(); }
  void QuickSdkEnterGame() override { ::Veyrun::QuickSDKManager::Instance().EnterGame(); }
};

// The first screen's start-up calls. The attribution reporters' object is made by the first
// start-up call that needs it: the login scene has nothing else that makes it.
class FirstSdk final : public IFirstSdkCalls {
  template <class R>
  static R* Reporter() {
    // An existing reporter is used as it is. Otherwise the shared object is made and asked for the
    // component, which may be absent; that is why callers test the pointer.
    if (R* reporter = R::Instance.Get()) return reporter;
    return CreateAdManagers()->GetComponent<R>();
  }

 public:
  // Uses the seam set by InstallSdk, so the games-platform component is created by the adapter's
  // Init and not here.
  void TapTapInit() override { TapTapSDKManagerSeam::Get().Init(); }
  void QuickInit() override { QuickSDKLoginSeam::Get().Init(); }
  void ADInit() override {
    if (auto* reporter = Reporter<::Veyrun::ADSDKManager>()) reporter->Init();
  }
  void HuaWeiADTestInit() override {
    if (auto* reporter = Reporter<::Veyrun::HuaWeiADSDKManager>()) reporter->TestInit();
  }
  void TapADTestInit() override {
    if (auto* reporter = Reporter<::Veyrun::TapADSDKManager>()) reporter->TestInit();
  }
  void TapTapForceUpdate() override { TapTapSDKManagerSeam::Get().ForceUpdate(); }
};

class LevelReport final : public IQuickSDKManager {
 public:
  void LevelUp() override { ::Veyrun::QuickSDKManager::Instance().LevelUp(); }
};

// The seams store plain addresses of these objects. Static lifetime keeps the addresses valid for
// any scope that ends before the program does.
ChannelSdk channelSdk;
GamesPlatformSdk gamesPlatformSdk;
AccountSdkServices accountSdkServices;
LevelReport levelReport;
FirstSdk firstSdk;

}  // namespace

void ForgetSdkBridges() {
  // The handle is reached through the manager, so it has to be destroyed before DropInstance takes
  // the manager away.
  if (auto* handle = ::Veyrun::QuickSDKManager::Instance().handler.Get()) Engine::Object::Destroy(handle->gameObject());
  ::Veyrun::QuickSDKManager::DropInstance();
  QuilorSDKHelper::DropInstance();
  // This object is kept across scene loads, so no scene change would remove it; it has to be
  // destroyed by name here.
  if (auto* manager = ::Veyrun::TapTapSDKManager::Instance.Get()) Engine::Object::Destroy(manager->gameObject());
}

void InstallSdk(InstallScope& scope) {
  // Last of the undos: the bridges' state goes once the seams no longer hand them out.
  scope.OnEnd(&ForgetSdkBridges);
  // From here on calls reach the adapters. Setting a seam starts no SDK: the managers are first
  // touched when someone calls through.
  scope.Set<QuickSDKLoginSeam>(&channelSdk);
  scope.Set<TapTapSDKManagerSeam>(&gamesPlatformSdk);
  scope.Set<AccountSeam>(&accountSdkServices);
  scope.Set<ModelServices::QuickSDKManagerSeam>(&levelReport);
  scope.Set<FirstSdkCallsSeam>(&firstSdk);
}

}  // namespace Veyrun::Account
