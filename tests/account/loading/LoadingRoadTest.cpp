// From the logic server's login answer to the main scene: the answer loads "PreLoadScene", whose
// screen enters the world once; the stand-in ends the start sequence, and the main scene comes
// with ChangeScene. The login object of the login scene goes with the switch.

#include <algorithm>
#include <chrono>
#include <thread>

#include "LoadingTestSupport.h"
#include "account/entry/LoginModels.h"
#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "ui/common/dialogs/WaitingPanel.h"

namespace Veyrun::Testing {
namespace {

class LoadingRoadTest : public LoadingTest {};

TEST_F(LoadingRoadTest, TheLoginAnswerLeadsThroughTheLoadingSceneIntoTheMainScene) {
  Start();
  Engine::SceneManager::DontDestroyOnLoad(assets->gameObject());
  Engine::GameObject::Create("LoginModels")->AddComponent<LoginModels>();
  RunFrames(1);
  ASSERT_NE(LoginModels::instance.Get(), nullptr);
  Engine::Ref<Engine::GameObject> loginObject(LoginModels::instance->gameObject());

  server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
    ScriptedLogicServer::Reply reply;
    Json j = Json::parse(text, nullptr, false);
    const int pktId = j.is_object() ? j.value("pktId", -100) : -100;
    if (pktId == 0) reply.texts = {R"({"pd":1006,"a":1999999000,"b":"k2"})", R"({"pd":1000,"a":true,"roleName":"R"})"};
    if (pktId == 2) reply.texts = {R"({"pd":1139})"};
    return reply;
  });
  std::vector<std::string> changes;
  EventCenter::instance().AddListener(GameEventTypeDefine::ChangeScene,
                                      CallBackFunctionWithObject::Named(nullptr, "changes", [&](const Payload& p) {
                                        changes.push_back(p.AsString());
                                      }));
  // The scenes that hold a waiting indicator once built: the loading screen enters the world.
  std::vector<std::string> waiting;
  const int loaded = Engine::SceneManager::AddSceneLoadedListener([&](Engine::Scene& scene) {
    Engine::GameObject* indicator = Engine::GameObject::Find("WaitingPanel");
    if (indicator && indicator->GetComponent<WaitingPanel>()) waiting.push_back(scene.name());
  });
  main->loginName = "player01";
  DataPool::instance->logicIp = "127.0.0.1";
  DataPool::instance->logicPort = server->port();
  main->LinkServer(false);

  ASSERT_TRUE(EntryTest::RunUntil([&] { return ActiveScene() == "MainScene"; }));
  Engine::SceneManager::RemoveSceneLoadedListener(loaded);
  EXPECT_EQ(waiting, std::vector<std::string>{"PreLoadScene"}) << "its indicator stays behind with its scene";
  EXPECT_EQ(changes, std::vector<std::string>{"MainScene"});
  EXPECT_FALSE(loginObject.Alive()) << "handed back and gone with the switch";
  ASSERT_NE(Loading(), nullptr) << "the loading screen outlives the switch";
  EXPECT_TRUE(Loading()->blStartPacketEnd);

  // The start requests follow the end of the start sequence.
  ASSERT_TRUE(server->WaitFor([&] { return PktIds().size() >= 3; }));
  // A second world entry would be on the wire by now.
  for (int i = 0; i < 10; ++i) {
    RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const std::vector<int> ids = PktIds();
  ASSERT_GE(ids.size(), 3u);
  EXPECT_EQ(ids[0], 0);
  EXPECT_EQ(ids[1], 2);
  EXPECT_EQ(std::ranges::count(ids, 2), 1) << "the world is entered exactly once";
  EXPECT_EQ(ids[2], 29) << "then the start requests";
}

}  // namespace
}  // namespace Veyrun::Testing
