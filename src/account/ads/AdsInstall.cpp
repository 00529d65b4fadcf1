/*
 * Connects the advertising reporters to the interfaces through which other code calls them. The
 * adapters keep no state: for a report they look up the reporter's Instance and forward to it, or
 * drop the call if there is none. InstallAds registers the adapters, and CreateAdManagers makes
 * the object whose components fill those Instances. The two can run in either order, but a report
 * made before the components exist is lost, not queued.
 */
#include "account/ads/AdsInstall.h"

#include <memory>

#include "account/ads/ADSDKManager.h"
#include "account/ads/HuaWeiADSDKManager.h"
#include "account/ads/TalkingDataManager.h"
#include "account/ads/TapADSDKManager.h"
#include "account/loading/ILoginReport.h"
#include "account/sdk/IRegisterReports.h"
#include "base/InstallScope.h"
#include "core/services/IEntryObjects.h"
#include "framework/native/INativeCallbackTargets.h"
#include "models/services/IADSDKManager.h"
#include "models/services/IHuaWeiADSDKManager.h"
#include "models/services/ITapADSDKManager.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/widgets/NotichFit.h"

namespace Veyrun::Account {
namespace {

// Looks up the manager at each call instead of keeping a pointer, so it stays valid when the
// manager is destroyed or made again.
class PayReports final : public IADSDKManager {
 public:
  void ReportPay(std::string_view orderId, std::string_view payChannel, const StaticChongZhiJieJingVo& row) override {
    if (ADSDKManager* manager = ADSDKManager::Instance.Get()) manager->ReportPay(orderId, payChannel, row);
  }
};

class TapPayReports final : public ITapADSDKManager {
 public:
  void ReportPay(const StaticChongZhiJieJingVo& row) override {
    if (TapADSDKManager* manager = TapADSDKManager::Instance.Get()) manager->ReportPay(row);
  }
};

class StorePayReports final : public IHuaWeiADSDKManager {
 public:
  void ReportPay(const StaticChongZhiJieJingVo& row) override {
    if (HuaWeiADSDKManager* manager = HuaWeiADSDKManager::Instance.Get()) manager->ReportPay(row);
  }
};

// The two calls reach different components: the general one goes to ADSDKManager, the store one to
// HuaWeiADSDKManager.
class Registrations final : public IRegisterReports {
 public:
  void ReportRegister() override {
    if (ADSDKManager* manager = ADSDKManager::Instance.Get()) manager->ReportRegister();
  }
  void ReportStoreRegister() override {
    if (HuaWeiADSDKManager* manager = HuaWeiADSDKManager::Instance.Get()) manager->ReportRegister();
  }
};

class LoginReports final : public ILoginReport {
 public:
  void ReportLogin() override {
    if (ADSDKManager* manager = ADSDKManager::Instance.Get()) manager->ReportLogin();
  }
};

class NativeTargets final : public INativeCallbackTargets {
 public:
  void ForceSetNotch(int32_t height) override { NotichFit::ForceSetNotch(height); }
  // Starts the tap and store reporters only; ADSDKManager::Init is not part of this call.
  void InitAdManagers() override {
    if (TapADSDKManager* tap = TapADSDKManager::Instance.Get()) tap->Init();
    if (HuaWeiADSDKManager* store = HuaWeiADSDKManager::Instance.Get()) store->Init();
  }
};

// The factory installed before (none: the interface's own answers), with the analytics facade added.
class AnalyticsEntryObjects final : public IEntryObjects {
 public:
  // The earlier factory is borrowed, not owned, and has to outlive this object.
  explicit AnalyticsEntryObjects(IEntryObjects* previous) : previous_(previous) {}
  std::unique_ptr<ServiceObject> CreateStaticDataPool() override {
    // The qualified name calls the base version directly. Without it the call would be dispatched
    // back to this override and recurse without end. The next two methods follow the same pattern.
    return previous_ ? previous_->CreateStaticDataPool() : IEntryObjects::CreateStaticDataPool();
  }
  std::unique_ptr<ServiceObject> CreateActivePool() override {
    return previous_ ? previous_->CreateActivePool() : IEntryObjects::CreateActivePool();
  }
  std::unique_ptr<ServiceObject> CreateResloadPool() override {
    return previous_ ? previous_->CreateResloadPool() : IEntryObjects::CreateResloadPool();
  }
  // The one product that is not passed on: the earlier factory is not asked, even if it has a
  // facade of its own.
  std::unique_ptr<ITalkingDataManager> CreateTalkingDataManager() override {
    return std::make_unique<TalkingDataManager>();
  }

 private:
  IEntryObjects* const previous_;
};

// The seams are given plain pointers to these adapters. Static storage keeps them alive beyond the
// end of a scope, which local objects in InstallAds would not be.
PayReports payReports;
TapPayReports tapPayReports;
StorePayReports storePayReports;
Registrations registrations;
LoginReports loginReports;
NativeTargets nativeTargets;

}  // namespace

void InstallAds(InstallScope& scope) {
  scope.Set<ModelServices::ADSDKManagerSeam>(&payReports);
  scope.Set<ModelServices::TapADSDKManagerSeam>(&tapPayReports);
  scope.Set<ModelServices::HuaWeiADSDKManagerSeam>(&storePayReports);
  scope.Set<RegisterReportsSeam>(&registrations);
  scope.Set<LoginReportSeam>(&loginReports);
  scope.Set<NativeCallbackTargetsSeam>(&nativeTargets);
  // Wraps instead of setting, because the factory already in place still has to supply the three
  // pools.
  scope.Wrap<EntryObjectsSeam, AnalyticsEntryObjects>();
}

Engine::GameObject* CreateAdManagers() {
  // Checking one reporter is enough, since all three are added to the same object. A repeated call
  // returns that object and adds no second set of components.
  if (ADSDKManager* existing = ADSDKManager::Instance.Get()) return existing->gameObject();
  Engine::GameObject* object = Engine::GameObject::Create("ADSDKManager");
  object->AddComponent<ADSDKManager>();
  object->AddComponent<HuaWeiADSDKManager>();
  object->AddComponent<TapADSDKManager>();
  return object;
}

}  // namespace Veyrun::Account
