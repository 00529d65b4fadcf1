// The login scene's surviving object: kept across scene loads until the loading screen hands it
// back, then gone with the next load; logout destroys it.

#include <gtest/gtest.h>

#include "account/entry/LoginModels.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Player.h"
#include "support/EntryFixture.h"

namespace Veyrun::Testing {
namespace {

// Boots a player into a login scene that creates the surviving object, then follows that object
// through scene loads, hand-back and logout. Each load is followed by one player step before
// anything is checked. The object's end is seen in two places: a reference taken beforehand, and
// LoginModels::instance, which must be empty again.
class LoginModelsTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    for (const char* name : {"PreLoadScene", "MainScene"})
      Engine::SceneManager::RegisterScene(name, [](Engine::Scene&) {});
    Engine::SceneManager::RegisterScene(
        "LoginScene", [](Engine::Scene&) { Engine::GameObject::Create("LoginModels")->AddComponent<LoginModels>(); });
    Engine::Player::Boot("LoginScene");
    Engine::Player::Step(1.0 / 60.0);
  }
  void Load(const char* scene) {
    Engine::SceneManager::LoadSceneNow(scene);
    Engine::Player::Step(1.0 / 60.0);
  }
};

TEST_F(LoginModelsTest, ItOutlivesSceneLoadsUntilHandedBack) {
  LoginModels* models = LoginModels::instance.Get();
  ASSERT_NE(models, nullptr);
  // Taken while the object lives, because the reference can still be asked about it after the
  // object is gone, which a bare pointer cannot.
  Engine::Ref<Engine::GameObject> object(models->gameObject());
  Load("PreLoadScene");
  ASSERT_TRUE(object.Alive());
  EXPECT_EQ(LoginModels::instance.Get(), models);
  // Handing back destroys nothing by itself; it only ends the protection, so the next load takes
  // the object along.
  models->HandBack();
  EXPECT_TRUE(object.Alive()) << "until the next scene is activated";
  Load("MainScene");
  EXPECT_FALSE(object.Alive());
  EXPECT_EQ(LoginModels::instance.Get(), nullptr);
}

TEST_F(LoginModelsTest, LogoutDestroysIt) {
  Engine::Ref<Engine::GameObject> object(LoginModels::instance->gameObject());
  LoginModels::DestroyInstance();
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_FALSE(object.Alive());
  EXPECT_EQ(LoginModels::instance.Get(), nullptr);
  LoginModels::DestroyInstance();  // nothing left: nothing happens
}

}  // namespace
}  // namespace Veyrun::Testing
