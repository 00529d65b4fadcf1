/*
 * Exercises scene loading and the object tree: which objects outlive a load, how parenting changes
 * coordinates, and how lookup and sibling order behave. LoadScene only asks for a change that the
 * end of the next player step carries out, while LoadSceneNow acts before it returns. Refused
 * operations are checked twice, by the state left unchanged and by the warning or message caught
 * in a LogRecorder made beforehand.
 */
#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "support/EngineFixture.h"

namespace Veyrun::Engine {
namespace {

using SceneTest = Testing::EngineTest;

TEST_F(SceneTest, SingleModeLoadDestroysAllButTheKeptObjectsAtTheEndOfTheFrame) {
  // The builder runs when the scene is loaded, not at registration; the object it creates is the
  // proof looked for after the step.
  SceneManager::RegisterScene("Next", [](Scene&) { GameObject::Create("fromNext"); });
  Ref<GameObject> kept(GameObject::Create("kept"));
  Ref<GameObject> dropped(GameObject::Create("dropped"));
  SceneManager::DontDestroyOnLoad(kept.Get());
  SceneManager::LoadScene("Next");
  EXPECT_TRUE(dropped) << "a load takes effect at the end of the frame";
  Player::Step(0.01);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Next");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  EXPECT_NE(GameObject::Find("fromNext"), nullptr);
  EXPECT_TRUE(SceneManager::IsKeptAcrossLoads(kept.Get()));
}

TEST_F(SceneTest, AnUnknownSceneLoadsEmptyWithAWarning) {
  LogRecorder rec;
  SceneManager::LoadSceneNow("Nowhere");
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Nowhere");
  EXPECT_TRUE(rec.Contains("'Nowhere' has no builder"));
}

TEST_F(SceneTest, OnlyRootObjectsCanBeKept) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root->transform());
  LogRecorder rec;
  // The refusal leaves the child unmarked and gives exactly one warning.
  SceneManager::DontDestroyOnLoad(child);
  EXPECT_FALSE(SceneManager::IsKeptAcrossLoads(child));
  EXPECT_EQ(rec.CountOf(LogType::Warning), 1u);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPositionAndRefusesCycles) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  a->transform()->SetLocalPosition({10, 0, 0});
  b->transform()->SetLocalPosition({1, 2, 3});
  b->transform()->SetParent(a->transform());
  EXPECT_EQ(b->transform()->position(), (Vector3{1, 2, 3}));
  // The local position is recomputed so the object does not move: 1 - 10 = -9 on x, with y and z
  // unchanged as the parent has 0 there.
  EXPECT_EQ(b->transform()->localPosition(), (Vector3{-9, 2, 3}));
  EXPECT_EQ(a->transform()->Find("b"), b->transform());
  LogRecorder rec;
  // b is already a child of a, so this would close a loop; a stays a root.
  a->transform()->SetParent(b->transform());
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_TRUE(rec.Contains("own descendant"));
}

TEST_F(SceneTest, FindWalksPathsAndSkipsInactiveObjects) {
  GameObject* root = GameObject::Create("UI");
  GameObject* panel = GameObject::Create("Panel", root->transform());
  GameObject::Create("Button", panel->transform());
  EXPECT_NE(GameObject::Find("UI/Panel/Button"), nullptr);
  EXPECT_NE(GameObject::Find("Button"), nullptr);
  // Only the panel is switched off. The button's own flag is untouched, yet it is no longer found
  // by path or by bare name, because an inactive ancestor hides it.
  panel->SetActive(false);
  EXPECT_EQ(GameObject::Find("UI/Panel/Button"), nullptr);
  EXPECT_EQ(GameObject::Find("Button"), nullptr);
}

TEST_F(SceneTest, SiblingOrderCanBeChanged) {
  GameObject* root = GameObject::Create("root");
  for (const char* name : {"x", "y", "z"}) GameObject::Create(name, root->transform());
  // Moving x to the end shifts the others down: x, y, z becomes y, z, x.
  root->transform()->GetChild(0)->SetAsLastSibling();
  EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name(), "y");
  EXPECT_EQ(root->transform()->GetChild(2)->gameObject()->name(), "x");
  EXPECT_EQ(root->transform()->GetChild(2)->GetSiblingIndex(), 2);
}

}  // namespace
}  // namespace Veyrun::Engine
