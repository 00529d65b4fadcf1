/*
 * Registers a prefab builder, instantiates it under various parents, and records what the
 * components see when their creation callbacks run. The builder attaches a component first and
 * sets its value afterwards, so callbacks have to wait until the whole object is built. Further
 * cases copy an instance through the engine and ask for prefabs that yield nothing. Builders live
 * in a static registry, which is filled before and cleared after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"
#include "support/EngineFixture.h"

namespace Veyrun::Assets {
namespace {

// Records what its creation callbacks saw of the authored value.
class Probe final : public Engine::Behaviour {
 public:
  int authored = 0;
  // Stays at -1 until the callback runs. A 0 would mean that it ran before the value was set, so
  // the two faults can be told apart.
  int seenInAwake = -1;
  int seenInOnEnable = -1;
  void Awake() override { seenInAwake = authored; }
  void OnEnable() override { seenInOnEnable = authored; }
};

class PrefabRegistryTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PrefabRegistry::Register("UI/Probe", [](Engine::Transform* parent) {
      auto* root = Engine::GameObject::Create("Probe", parent);
      root->transform()->SetLocalPosition({1, 2, 3});
      // The value is assigned after AddComponent returns. If Awake ran inside that call, the probe
      // would record 0 instead of 7.
      root->AddComponent<Probe>()->authored = 7;
      auto* child = Engine::GameObject::Create("Child", root->transform());
      child->AddComponent<Probe>()->authored = 9;
      return root;
    });
  }
  void TearDown() override {
    PrefabRegistry::Clear();
    EngineTest::TearDown();
  }
};

TEST_F(PrefabRegistryTest, CreationCallbacksSeeAuthoredValues) {
  auto* parent = Engine::GameObject::Create("Parent");
  // A parent away from the origin shows which position is kept. Preserving the world position on
  // attachment would turn the local x of 1 into -99.
  parent->transform()->SetPosition({100, 0, 0});
  Engine::GameObject* made = PrefabRegistry::Instantiate("UI/Probe", parent->transform());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parent(), parent);
  ASSERT_EQ(parent->children().size(), 1u);  // the staging object is gone
  EXPECT_EQ(made->transform()->localPosition(), Engine::Vector3(1, 2, 3));
  // Root and child carry different values, 7 and 9, so each probe is compared with its own.
  for (auto* probe : made->GetComponentsInChildren<Probe>()) {
    EXPECT_EQ(probe->seenInAwake, probe->authored) << probe->gameObject()->name();
    EXPECT_EQ(probe->seenInOnEnable, probe->authored) << probe->gameObject()->name();
  }
}

TEST_F(PrefabRegistryTest, RootInstanceAndInactiveParent) {
  Engine::GameObject* root = PrefabRegistry::Instantiate("UI/Probe");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->parent(), nullptr);
  // A leftover staging object at the top of the scene would make this 2.
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->rootCount(), 1u);
  EXPECT_EQ(root->GetComponent<Probe>()->seenInAwake, 7);

  auto* hidden = Engine::GameObject::Create("Hidden");
  hidden->SetActive(false);
  Engine::GameObject* later = PrefabRegistry::Instantiate("UI/Probe", hidden->transform());
  auto* probe = later->GetComponent<Probe>();
  EXPECT_EQ(probe->seenInAwake, -1);  // wakes when its parent is shown
  hidden->SetActive(true);
  EXPECT_EQ(probe->seenInAwake, 7);
}

TEST_F(PrefabRegistryTest, APrefabsCopyIsATemplateThatBuildsThePrefabAgain) {
  Engine::GameObject* original = PrefabRegistry::Instantiate("UI/Probe");
  ASSERT_NE(original, nullptr);
  // Position and active state are changed on the instance only; the copy below must show neither,
  // because it is built from the prefab again.
  original->transform()->SetLocalPosition({9, 9, 9});
  original->SetActive(false);  // held as a template
  auto* parent = Engine::GameObject::Create("Parent");
  // The single spawn counted below is then the copy's own.
  Engine::Journal::Clear();  // the record goes, the templates stay
  Engine::GameObject* copy = Engine::Instantiate(original, parent->transform(), {4, 5, 6});
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, original);
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(copy->transform()->localPosition(), Engine::Vector3(4, 5, 6));
  // The copy's callbacks ran with the authored value in place, just as for a direct instantiation.
  EXPECT_EQ(copy->GetComponent<Probe>()->seenInAwake, 7);
  ASSERT_EQ(Engine::Journal::Spawns().size(), 1u);
  // A copy of the copy is the prefab once more.
  EXPECT_NE(Engine::Instantiate(copy, nullptr, {}), nullptr);
}

TEST_F(PrefabRegistryTest, UnknownPathAndEmptyBuilderGiveNull) {
  PrefabRegistry::Register("UI/Nothing", [](Engine::Transform*) { return nullptr; });
  EXPECT_EQ(PrefabRegistry::Instantiate("UI/Missing"), nullptr);
  EXPECT_EQ(PrefabRegistry::Instantiate("UI/Nothing"), nullptr);
  // Neither failure may leave an object behind in the scene, including one made before the builder
  // returned null.
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->rootCount(), 0u);
}

}  // namespace
}  // namespace Veyrun::Assets
