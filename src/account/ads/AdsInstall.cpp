#include "account/ads/AdsInstall.h"

#include <memory>

#include "account/ads/ADSDKManager.h"
#include "account/ads/HuaWeiADSDKManager.h"
#include "account/ads/TalkingDataManager.h"
#include "account/ads/TapADSDKManager.h"
#include "account/loading/ILoginReport.h"
#include "account/sdk/IRegisterReports.h"
#include "core/services/IEntryObjects.h"
#include "framework/native/INativeCallbackTargets.h"
#include "models/services/ADSDKManager.h"
#include "models/services/HuaWeiADSDKManager.h"
#include "models/services/TapADSDKManager.h"
#include "platform/engine/GameObject.h"
#include "ui/common/widgets/NotichFit.h"

namespace Veyrun::Account {
namespace {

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
  void InitAdManagers() override {
    if (TapADSDKManager* tap = TapADSDKManager::Instance.Get()) tap->Init();
    if (HuaWeiADSDKManager* store = HuaWeiADSDKManager::Instance.Get()) store->Init();
  }
};

// The factory installed before, with the analytics facade added.
class AnalyticsEntryObjects final : public IEntryObjects {
 public:
  IEntryObjects* inner = nullptr;
  std::unique_ptr<ServiceObject> CreateStaticDataPool() override {
    return inner ? inner->CreateStaticDataPool() : IEntryObjects::CreateStaticDataPool();
  }
  std::unique_ptr<ServiceObject> CreateActivePool() override {
    return inner ? inner->CreateActivePool() : IEntryObjects::CreateActivePool();
  }
  std::unique_ptr<ServiceObject> CreateResloadPool() override {
    return inner ? inner->CreateResloadPool() : IEntryObjects::CreateResloadPool();
  }
  std::unique_ptr<ITalkingDataManager> CreateTalkingDataManager() override {
    return std::make_unique<TalkingDataManager>();
  }
};

PayReports payReports;
TapPayReports tapPayReports;
StorePayReports storePayReports;
Registrations registrations;
LoginReports loginReports;
NativeTargets nativeTargets;
AnalyticsEntryObjects entryObjects;

}  // namespace

void InstallAds() {
  ModelServices::ADSDKManager::Set(&payReports);
  ModelServices::TapADSDKManager::Set(&tapPayReports);
  ModelServices::HuaWeiADSDKManager::Set(&storePayReports);
  RegisterReports::Set(&registrations);
  LoginReport::Set(&loginReports);
  NativeCallbackTargetsSeam::Set(&nativeTargets);
  if (EntryObjectsSeam::Current() != &entryObjects) {
    entryObjects.inner = EntryObjectsSeam::Current();
    EntryObjectsSeam::Set(&entryObjects);
  }
}

void UninstallAds() {
  if (EntryObjectsSeam::Current() == &entryObjects) EntryObjectsSeam::Set(entryObjects.inner);
  entryObjects.inner = nullptr;
  if (NativeCallbackTargetsSeam::Current() == &nativeTargets) NativeCallbackTargetsSeam::Set(nullptr);
  if (LoginReport::Current() == &loginReports) LoginReport::Set(nullptr);
  if (RegisterReports::Current() == &registrations) RegisterReports::Set(nullptr);
  if (ModelServices::HuaWeiADSDKManager::Current() == &storePayReports) ModelServices::HuaWeiADSDKManager::Set(nullptr);
  if (ModelServices::TapADSDKManager::Current() == &tapPayReports) ModelServices::TapADSDKManager::Set(nullptr);
  if (ModelServices::ADSDKManager::Current() == &payReports) ModelServices::ADSDKManager::Set(nullptr);
}

Engine::GameObject* CreateAdManagers() {
  if (ADSDKManager* existing = ADSDKManager::Instance.Get()) return existing->gameObject();
  Engine::GameObject* object = Engine::GameObject::Create("ADSDKManager");
  object->AddComponent<ADSDKManager>();
  object->AddComponent<HuaWeiADSDKManager>();
  object->AddComponent<TapADSDKManager>();
  return object;
}

}  // namespace Veyrun::Account
