#pragma once
// The pay road over the features' install, the real models, the native bridge and its recording
// native layer, the real attribution object (its pay log in the test store), the main screen's
// panel manager with its payment mask, and a crystal pack table of fixture rows. Role 10086 is
// logged in on server 5 (10.0.0.7, pay port 9100).

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/ads/ADSDKManager.h"
#include "account/sdk/QuickSDKManager.h"
#include "base/InstallScope.h"
#include "base/LocalStorage.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "features/FeaturesInstall.h"
#include "features/economy/pay/CheckPaymentPanels.h"
#include "features/economy/pay/ChongZhiJieJing.h"
#include "features/economy/pay/ChongZhiMethodPanel.h"
#include "framework/native/MobileMessageTool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/PublicPanels.h"
#include "framework/ui/SceneManagers.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "models/services/IFangChenMiHelper.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/native/NativeLayer.h"
#include "platform/ui/Panel.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun::Testing {

class PayRoadTest : public ScreenTest {
 protected:
  static constexpr const char* kRoleId = "10086";
  // Out-of-range ids first and between; pack 6 is free.
  static constexpr const char* kPacks =
      "id,rmb,jiejing,zensong,desc,icon,qudaoId\r\n"
      "7,648,6480,1000,d7,i7,q7\r\n"
      "1,6,60,0,d1,i1,q1\r\n"
      "0,1,10,0,d0,i0,q0\r\n"
      "2,12,120,12,d2,i2,q2\r\n"
      "3,30,300,30,d3,i3,q3\r\n"
      "4,68,680,68,d4,i4,q4\r\n"
      "5,128,1280,128,d5,i5,q5\r\n"
      "6,0,0,0,d6,i6,q6\r\n";

  void SetUp() override {
    ScreenTest::SetUp();
    MobileMessageTool::Install(bridge);
    QuickSDKManager::DropInstance();
    // The stand-in outlives the tests' seam resets.
    Caps() = {};
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    models->roleVo->roleId = kRoleId;
    features = Features::Install();
    for (int32_t id : {PANEL_ID::ChongZhiMethodPanel, PANEL_ID::CheckPaymentConfirmPanel, PANEL_ID::CheckPaymentPanel})
      UsePrefab(PathOf(id));
    AddPublicPanels();
    StartAssets();
    manager = CreateManager<MainSceneManager>("MainUIRoot");
    MakePayMask();
    CaptureSends();
    Server("10.0.0.7", 9100);
    UsePacks(kPacks);
    Engine::GameObject* ads = Engine::GameObject::Create("ADSDKManager");
    ads->AddComponent<ADSDKManager>();
    RunFrames(1);
    Native::NativeLayer::Reset();
  }
  void TearDown() override {
    Caps() = {};
    ScreenTest::TearDown();
    QuickSDKManager::DropInstance();
    tables.reset();
    features.End();
    modelLayer.End();
    bridge.End();
  }

  void Server(const std::string& ip, int32_t payport) {
    auto row = std::make_shared<StaticServerListVo>();
    row->serverId = 5;
    row->ip = ip;
    row->payport = payport;
    main->serverVo = row;
  }
  void UsePacks(const char* csv) {
    tables.reset();
    tables = std::make_unique<StaticDataPool>();
    auto packs = std::make_shared<StaticChongZhiJieJingPool>();
    packs->AddData(StaticDataPool::LoadData(csv));
    tables->staticChongZhiJieJingPool = packs;
  }
  // The crystal list as the install registered it, started.
  ChongZhiJieJingComponent* MakeList() {
    Engine::GameObject* made = Assets::PrefabRegistry::Instantiate(ChongZhiJieJingComponent::kPrefabPath);
    if (!made) return nullptr;
    listObject = UiObject(made);
    RunFrames(1);
    return made->GetComponent<ChongZhiJieJingComponent>();
  }
  // Bar i of the list made by MakeList.
  UiObject Bar(int i) const { return listObject.Find("grid/chongZhiJieJingBar" + std::to_string(i)); }

  // The label of purchase n's pay-log entry ("" without one).
  static std::string PayLogLabel(int n = 1) {
    const std::string info = localStorage::getItem(ADSDKManager::PayLogInfoKey(kRoleId, n));
    const size_t first = info.find("ABCDE");
    if (first == std::string::npos) return {};
    const size_t second = info.find("ABCDE", first + 5);
    return info.substr(first + 5, second == std::string::npos ? std::string::npos : second - first - 5);
  }
  // The native commands sent, as "name:argument".
  static std::vector<std::string> Commands() {
    std::vector<std::string> out;
    for (const Native::Command& c : Native::NativeLayer::SentCommands()) out.push_back(c.name + ":" + c.argument);
    return out;
  }
  static ModelServices::FangChenMiHelperStandIn& Caps() { return ModelServices::FangChenMiHelperSeam::standIn(); }
  // The native layer's message call on the entry object.
  static void Deliver(const std::string& text) {
    Native::NativeLayer::DeliverToObject("GameMain", "GetMobileMessage", text);
  }

  bool MaskShown() const { return payMask && payMask->gameObject()->activeSelf(); }

  InstallScope bridge;
  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
  MainSceneManager* manager = nullptr;
  std::unique_ptr<StaticDataPool> tables;
  UiObject listObject;
  Ui::Panel* payMask = nullptr;

 private:
  void MakePayMask() {
    Engine::GameObject* panel = Engine::GameObject::Create("MainPanel");
    auto* mainPanel = panel->AddComponent<MainPanelBase>();
    manager->mainPanel = Engine::Ref<MainPanelBase>(mainPanel);
    Engine::GameObject* mask = Engine::GameObject::Create("payRect", panel->transform());
    payMask = mask->AddComponent<Ui::Panel>();
    mainPanel->payRect = Engine::Ref<Ui::Panel>(payMask);
    mask->SetActive(false);
  }
};

}  // namespace Veyrun::Testing
