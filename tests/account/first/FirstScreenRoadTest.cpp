#include <algorithm>

#include "support/JsonInstances.h"

#include "FirstScreenTestSupport.h"
#include "account/loading/LoadingInstall.h"
#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/IModelFactory.h"
#include "framework/ui/SceneManagers.h"
#include "models/ModelFactory.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"
#include "support/ScriptedLogicServer.h"
#include "tables/StaticDataPool.h"
#include "tables/login/ServerTables.h"
#include "ui/common/dialogs/WaitingPanel.h"
#include "ui/main/MainPanel.h"
#include "ui/main/MainScene.h"
#include "ui/main/UiMainInstall.h"

namespace Veyrun::Testing {
namespace {

// From the first screen with a saved account to the main scene, against the three stand-ins.
class FirstScreenRoadTest : public FirstScreenTest {
 protected:
  void SetUp() override {
    FirstScreenTest::SetUp();
    modelLayer = Models::Install();
    pool->Init();
    pool->key = kKeyCode;
    if (!StaticDataPool::instance) tables = std::make_unique<StaticDataPool>();
    Account::RegisterLoadingScenes();
    mainLayer = UiMain::Install();
    Engine::SceneManager::RegisterScene("MainScene", [](Engine::Scene&) { UiMain::BuildMainScene(); });
    // The asset system lives for the process, as the entry object's does.
    Engine::SceneManager::DontDestroyOnLoad(assets->gameObject());
    logic = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, ScriptedLogicServer::LoginRoad());
  }
  void TearDown() override {
    logic.reset();
    FirstScreenTest::TearDown();
    mainLayer.End();
    modelLayer.End();
    tables.reset();
  }

  // The index of the first request whose path ends with `suffix`; -1 when none.
  int IndexOf(const std::vector<std::string>& paths, std::string_view suffix) const {
    auto it = std::find_if(paths.begin(), paths.end(), [&](const std::string& p) { return p.ends_with(suffix); });
    return it == paths.end() ? -1 : static_cast<int>(it - paths.begin());
  }

  std::vector<int> PktIds() const {
    std::vector<int> ids;
    for (const std::string& text : logic->Received()) {
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -100) != -1) ids.push_back(j.value("pktId", -100));
    }
    return ids;
  }

  std::unique_ptr<StaticDataPool> tables;
  std::unique_ptr<ScriptedLogicServer> logic;
  InstallScope modelLayer;
  InstallScope mainLayer;
};

TEST_F(FirstScreenRoadTest, SavedAccountToTheMainScene) {
  main->platId = 1;
  main->loadServerFromServer = true;
  main->applicationId = "com.example.road";
  Serve("loginurl.txt", login.url() + "\n");
  ServePackageFile("packageVersion.txt", "1");
  ServePackageFile("config.txt", "0\r\n");
  ServePackageFile("pbz.abc", "坏、词");
  ServePackageFile("1/gonggao.txt", "欢迎\r\n");
  ServePackageFile("1/ServerUrlConfig.csv", "appid,serverUrl,adTag\r\ncom.example.road,Road.csv\r\n");
  ServePackageFile("1/ServerList/Road.csv",
                   "platId,serverId,serverName,ip,port,payport,gameName,noteName,zhanquId\n0,7,S7,"
                   "127.0.0.1," +
                       std::to_string(logic->port()) + ",9100,g,n,1\n");
  Store::PlayerPrefs::SetString("roleData", R"({"userName":"alice","serverId":7,"openId":""})");
  login.Queue("/", LoginServer::LoginSuccess("alice", R"("year":20,"serverIds":[7],"levels":[1],"names":["R"])"));

  PlaceFirstScreen();
  ASSERT_TRUE(AwaitStartButtons());
  ASSERT_EQ(first->staticServerListPool->serverList.size(), 1u);
  ASSERT_TRUE(Shown(Ui()->btnStart));
  ASSERT_TRUE(UiObject(Ui()->btnStart.Get()).Click());
  std::vector<std::string> scenes;
  const int loaded =
      Engine::SceneManager::AddSceneLoadedListener([&](Engine::Scene& scene) { scenes.push_back(scene.name()); });
  std::vector<std::string> changes;
  EventCenter::instance().AddListener(GameEventTypeDefine::ChangeScene,
                                      CallBackFunctionWithObject::Named(nullptr, "changes", [&](const Payload& p) {
                                        changes.push_back(p.AsString());
                                      }));
  ASSERT_TRUE(Await([&] { return !changes.empty(); }));
  Engine::SceneManager::RemoveSceneLoadedListener(loaded);
  EXPECT_EQ(changes, std::vector<std::string>{"MainScene"});
  EXPECT_EQ(scenes, (std::vector<std::string>{"PreLoadScene", "MainScene"}));
  // The main scene's manager holds the main panel, which starts on the scene's first frame.
  ASSERT_TRUE(Await([] {
    MainSceneManager* manager = MainSceneManager::mainSceneInstance.Get();
    auto* panel = manager ? dynamic_cast<MainPanel*>(manager->mainPanel.Get()) : nullptr;
    return panel && panel->started();
  }));

  // The login server: the clock first, then the account (the role record follows the game login).
  // Nothing on the road waits for the clock's answer.
  ASSERT_TRUE(login.WaitForRequests("/ServerTime", 1));
  std::vector<std::string> loginPaths;
  for (const auto& request : login.Requests()) loginPaths.push_back(request.path);
  ASSERT_GE(loginPaths.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(loginPaths.begin(), loginPaths.begin() + 2),
            (std::vector<std::string>{"/ServerTime", "/"}));
  EXPECT_EQ(login.Requests("/").front().Value("nickName"), "alice");
  // The update server: the address file before the version, the version before the server list.
  const std::vector<std::string> paths = CdnPaths();
  const int address = IndexOf(paths, "/Orlen2/loginurl.txt");
  const int version = IndexOf(paths, "/packageVersion.txt");
  const int choice = IndexOf(paths, "/1/ServerUrlConfig.csv");
  const int list = IndexOf(paths, "/1/ServerList/Road.csv");
  const int maintenance = IndexOf(paths, "/config.txt");
  ASSERT_GE(address, 0);
  EXPECT_LT(address, version);
  EXPECT_LT(version, choice);
  EXPECT_LT(choice, list);
  EXPECT_LT(list, maintenance);
  // The logic server: the login, then the world entered exactly once. The main scene does not
  // wait for the server to have read the world login.
  ASSERT_TRUE(logic->WaitFor([&] { return std::ranges::count(PktIds(), Opcodes::REQUEST_LOGIN_WORLD) >= 1; }));
  const std::vector<int> ids = PktIds();
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(ids[0], 0);
  EXPECT_EQ(ids[1], Opcodes::REQUEST_LOGIN_WORLD);
  EXPECT_EQ(std::ranges::count(ids, Opcodes::REQUEST_LOGIN_WORLD), 1);
  EXPECT_EQ(main->serverVo->serverId, 7);

  // The numbered requests wait on the main scene's waiting indicator; the stand-in acknowledges
  // none, so its spinner shows once they have waited 5 s.
  Engine::GameObject* indicator = Engine::GameObject::Find("WaitingPanel");
  WaitingPanel* waiting = indicator ? indicator->GetComponent<WaitingPanel>() : nullptr;
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(indicator->transform()->parent(), MainSceneManager::mainSceneInstance->transform());
  EXPECT_GT(DataPool::instance->waitPktIndex, DataPool::instance->responsePktIndex);
  EXPECT_FALSE(waiting->objWait->activeSelf());
  RunFrames(6 * 60);
  EXPECT_TRUE(waiting->objWait->activeSelf());
}

}  // namespace
}  // namespace Veyrun::Testing
