/*
 * Exercises the synchronous helpers of Tools on small object trees built under one root: searching
 * and clearing children, and changing layers, colliders and particle systems. The later tests
 * create copies from registered templates and read text from a built-in resource directory.
 * Templates and that directory are set globally rather than on the fixture, so the teardown resets
 * them for the next test. Destruction and log output are checked too, since some helpers act only
 * at the end of a frame or report failure by a log line.
 */
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/assets/ResourceManager.h"
#include "framework/tools/Tools.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

namespace fs = std::filesystem;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// A null parent gives an object at the top of the scene, outside the tree under test.
GameObject* Make(const char* name, GameObject* parent) {
  return GameObject::Create(name, parent ? parent->transform() : nullptr);
}

class ToolsObjectsTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = Make("Root", nullptr);
  }
  void TearDown() override {
    // Runs after every test, including those that registered neither path.
    for (const char* path : {"Effect/Boom", "Data/Prefab"}) Assets::PrefabRegistry::Unregister(path);
    BuiltinResources::SetRoot({});
    EngineTest::TearDown();
  }
  GameObject* root = nullptr;
};

TEST_F(ToolsObjectsTest, FindChildPrefersADirectChildAndElseSearchesInChildOrder) {
  GameObject* a = Make("A", root);
  GameObject* b = Make("B", root);
  Make("Target", a);  // deeper than the direct one below
  GameObject* direct = Make("Target", root);
  // Lies two levels below A, while B holds a "Deep" as a direct child. The search must still
  // return this one, because it finishes A's whole subtree before it turns to B.
  GameObject* deepInA = Make("Deep", Make("A1", a));
  Make("Deep", b);
  EXPECT_EQ(Tools::FindChild(root->transform(), "Target"), direct->transform());
  EXPECT_EQ(Tools::FindChild(root->transform(), "Deep"), deepInA->transform());
  EXPECT_EQ(Tools::FindChild(root->transform(), "None"), nullptr);
  // The search covers descendants only, so the starting object's own name does not match.
  EXPECT_EQ(Tools::FindChild(root->transform(), "Root"), nullptr);
}

TEST_F(ToolsObjectsTest, ClearTransFormChildDestroysChildrenAtTheEndOfTheFrame) {
  Make("Keep", nullptr);
  Make("C1", Make("C0", root));
  Make("C2", root);
  Tools::ClearTransFormChild(root->transform());
  // The children are still attached right after the call; code that counts them in the same frame
  // sees the old number. C1 is a grandchild and not part of the 2.
  EXPECT_EQ(root->transform()->childCount(), 2);
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_EQ(root->transform()->childCount(), 0);
  EXPECT_NE(GameObject::Find("Keep"), nullptr);
}

TEST_F(ToolsObjectsTest, ChangeMaskLayerReachesEveryDescendantInactiveIncluded) {
  GameObject* child = Make("Child", root);
  GameObject* grand = Make("Grand", child);
  child->SetActive(false);
  GameObject* outside = Make("Outside", nullptr);
  Tools::ChangeMaskLayer(root->transform(), 5);
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(child->layer(), 5);
  EXPECT_EQ(grand->layer(), 5);
  EXPECT_EQ(outside->layer(), 0);
}

TEST_F(ToolsObjectsTest, BoxCollidersSwitchOnlyOnActiveObjects) {
  auto* own = root->AddComponent<Engine::BoxCollider>();
  auto* active = Make("Active", root)->AddComponent<Engine::BoxCollider>();
  GameObject* hidden = Make("Hidden", root);
  auto* inactive = Make("Under", hidden)->AddComponent<Engine::BoxCollider>();
  hidden->SetActive(false);

  Tools::DisEnabelBoxCollider(root);
  EXPECT_FALSE(own->enabled);
  EXPECT_FALSE(active->enabled);
  EXPECT_TRUE(inactive->enabled);

  // Set to the opposite of what the next call would write, so an unchanged value proves the
  // inactive object was skipped in this direction as well.
  inactive->enabled = false;
  Tools::EnabelBoxCollider(root);
  EXPECT_TRUE(own->enabled);
  EXPECT_TRUE(active->enabled);
  EXPECT_FALSE(inactive->enabled);
}

TEST_F(ToolsObjectsTest, ScaleParticleSystemScalesEverySystemAndTheRoot) {
  // Starts at 3 to show that the root's scale is overwritten, not multiplied: with factor 0.5 it
  // ends as (0.5, 0.5, 1), where multiplying would give 1.5. The objects with a particle system
  // are multiplied instead, so (1, 2, 4) becomes (0.5, 1, 2).
  root->transform()->SetLocalScale({3, 3, 3});
  GameObject* fx = Make("Fx", root);
  fx->transform()->SetLocalScale({1, 2, 4});
  auto* ps = fx->AddComponent<Engine::ParticleSystem>();
  ps->startSize = 2;
  ps->startSpeed = 10;
  ps->startRotation = 90;
  GameObject* off = Make("Off", root);
  auto* hidden = off->AddComponent<Engine::ParticleSystem>();
  off->SetActive(false);

  Tools::ScaleParticleSystem(root, 0.5f);
  EXPECT_FLOAT_EQ(ps->startSize, 1);
  EXPECT_FLOAT_EQ(ps->startSpeed, 5);
  EXPECT_FLOAT_EQ(ps->startRotation, 45);
  EXPECT_EQ(fx->transform()->localScale(), Vector3(0.5f, 1, 2));
  // Inactive objects are scaled too, unlike with the box colliders.
  EXPECT_FLOAT_EQ(hidden->startSize, 0.5f);
  EXPECT_EQ(off->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(root->transform()->localScale(), Vector3(0.5f, 0.5f, 1));

  // Without any particle system in the tree even the root keeps its scale.
  GameObject* plain = Make("Plain", nullptr);
  plain->transform()->SetLocalScale({2, 2, 2});
  Tools::ScaleParticleSystem(plain, 0.5f);
  EXPECT_EQ(plain->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(ToolsObjectsTest, CreateGameObjectPlacesABuiltInTemplateOrLogsItsAbsence) {
  Assets::PrefabRegistry::Register("Effect/Boom", [](Transform* parent) {
    GameObject* go = GameObject::Create("Boom", parent);
    // The template brings its own position and rotation so that the checks below show both being
    // replaced: the position by the argument, the rotation by identity.
    go->transform()->SetLocalPosition({9, 9, 9});
    go->transform()->SetLocalRotation(Engine::Quaternion::Euler(90, 0, 0));
    return go;
  });
  root->transform()->SetPosition({10, 0, 0});
  GameObject* copy = Tools::CreateGameObject("Effect/Boom", root->transform(), {1, 2, 3}, {2, 2, 2});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform()->parent(), root->transform());
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(copy->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(copy->transform()->localRotation(), Engine::Quaternion::identity());

  Engine::LogRecorder log;
  EXPECT_EQ(Tools::CreateGameObject("Effect/Nope", root->transform(), {}, Vector3::one()), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].type, Engine::LogType::Log);
  EXPECT_EQ(log.Lines()[0].text, "url:Effect/Nope不存在");
  // A name from a table or a script can neither start a line of its own nor show a secret.
  log.Clear();
  // The value after "token=" is masked and the newline is written as a backslash and an n, so the
  // message stays a single line.
  EXPECT_EQ(Tools::CreateGameObject("Effect/N?token=SECRET\nTools: forged", root->transform(), {}, Vector3::one()),
            nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "url:Effect/N?token=<hidden>\\nTools: forged不存在");

  Assets::Asset boom{Assets::AssetKind::Prefab, "Effect/Boom", Assets::PrefabAsset{"Effect/Boom"}};
  EXPECT_EQ(Tools::CreateGameObjectByObject(nullptr, root->transform(), {}, Vector3::one()), nullptr);
  GameObject* byObject = Tools::CreateGameObjectByObject(&boom, root->transform(), {4, 0, 0}, Vector3::one());
  ASSERT_NE(byObject, nullptr);
  EXPECT_EQ(byObject->transform()->localPosition(), Vector3(4, 0, 0));
  // Here the position is in world space. The root stands at x = 10, so the copy ends at world x =
  // 4, whereas the call before it put its copy at local x = 4.
  GameObject* atWorld = Tools::CreateGameObjectByObjectPosition(&boom, root->transform(), {4, 0, 0}, Vector3::one());
  ASSERT_NE(atWorld, nullptr);
  EXPECT_EQ(atWorld->transform()->parent(), root->transform());
  EXPECT_EQ(atWorld->transform()->position(), Vector3(4, 0, 0));
  // The same path that CreateGameObject just resolved yields null here.
  EXPECT_EQ(Tools::CreateGameObjectAbsulate("Effect/Boom", root->transform(), {}, Vector3::one()), nullptr);
}

TEST_F(ToolsObjectsTest, LoadDataSplitsABuiltInTextAtEveryNewline) {
  std::string pattern = (fs::temp_directory_path() / "veyrun-loaddata-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  fs::create_directories(dir / "Data");
  // Binary mode writes the bytes as given. The three newlines make four pieces: the carriage
  // return stays on the first, the blank line is kept, and the final newline leaves an empty last
  // entry.
  std::ofstream(dir / "Data" / "lines.txt", std::ios::binary) << "a\r\n\nb\n";
  BuiltinResources::SetRoot(dir);
  Assets::PrefabRegistry::Register("Data/Prefab", [](Transform* parent) { return GameObject::Create("P", parent); });

  EXPECT_EQ(Tools::LoadData("Data/lines"), (std::vector<std::string>{"a\r", "", "b", ""}));
  EXPECT_EQ(Tools::LoadData("Data/missing"), std::nullopt);
  // The path resolves to a template, not a text, and gives nullopt just as a missing path does.
  EXPECT_EQ(Tools::LoadData("Data/Prefab"), std::nullopt);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace Veyrun
