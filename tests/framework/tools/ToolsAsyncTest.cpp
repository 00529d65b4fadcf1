/*
 * Drives the callback-based creators in Tools against a simulated package, where the asset load
 * finishes in a later frame than the call. The fixture registers one template whose builder
 * records what it made, so a test can tell a template that was never built from one that was built
 * and then destroyed. A test requests an object, pumps frames until its callback has run, and then
 * checks the object passed, the manager's counters and the log. The null-parent test has no
 * callback to wait for and runs a fixed number of frames instead.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/tools/Tools.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "support/assets/YooAssetTestSupport.h"

namespace Veyrun::Testing {
namespace {

#ifdef VEYRUN_DEV_TOOLS
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// A simulated default package holding the template "Effect/Boom", loaded asynchronously.
class ToolsAsyncTest : public YooAssetTest {
 protected:
  // Order matters: the packages are written and the template is registered before the manager is
  // created and initialised. The log is cleared last, so start-up lines do not count in a test's
  // checks.
  void SetUp() override {
    YooAssetTest::SetUp();
    Assets::PackageSource source = Source("DefaultPackage", "1", {});
    source.bundles[0].entries.push_back(
        {std::string(kDefaultRoot) + "Effect/Boom.prefab", Assets::AssetKind::Prefab, "Effect/Boom"});
    Write(source, ShippedDir("DefaultPackage"));
    Write(Source("HotfixPackage", "1", {}), ShippedDir("HotfixPackage"));
    // The builder captures this, so the registration must not outlive the fixture; TearDown
    // removes it.
    Assets::PrefabRegistry::Register("Effect/Boom", [this](Transform* parent) {
      GameObject* go = GameObject::Create("Boom", parent);
      built = Engine::Ref<GameObject>(go);
      builds += 1;
      return go;
    });
    CreateManager({EPlayMode::EditorSimulateMode, true, false});
    ASSERT_EQ(InitAndWait(), std::optional<bool>(true));
    parent = GameObject::Create("Parent");
    log->Clear();
  }
  void TearDown() override {
    Assets::PrefabRegistry::Unregister("Effect/Boom");
    YooAssetTest::TearDown();
  }

  GameObject* parent = nullptr;
  // Held as a Ref so that a test can still ask whether the object lives after it was destroyed.
  Engine::Ref<GameObject> built;
  int builds = 0;
};

TEST_F(ToolsAsyncTest, PlacesTheCopyUnderTheParentWhenTheLoadCompletes) {
  int calls = 0;
  GameObject* copy = nullptr;
  Tools::CreateGameObjectAsync(
      "Effect/Boom", parent->transform(), {1, 2, 3}, {2, 2, 2},
      [&](GameObject* go) {
        ++calls;
        copy = go;
      },
      true);
  // A count of 1 here shows the load is still running after the call returned; it must be back at
  // 0 once the callback has run.
  EXPECT_EQ(manager->loadingBlockCount, 1);
  ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
  EXPECT_EQ(calls, 1);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(copy->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(manager->loadingBlockCount, 0);
}

TEST_F(ToolsAsyncTest, ANullParentLoadsNothingAndNeverCallsBack) {
  int calls = 0;
  Tools::CreateGameObjectAsync("Effect/Boom", nullptr, {}, Vector3::one(), [&](GameObject*) { ++calls; });
  Tools::CreateGameObjectAsync2("Effect/Boom", nullptr, {}, Vector3::one(),
                                [&](GameObject*, std::shared_ptr<Assets::AssetHandle>) { ++calls; });
  EXPECT_EQ(manager->loadingCount, 0);
  // Gives a load started by mistake the chance to call back, so the zero counts below are not just
  // the result of checking too early.
  Engine::Player::RunFrames(10);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(builds, 0);
}

TEST_F(ToolsAsyncTest, AMissingAssetCallsBackWithNullAndLogsThePlainMessage) {
  // The optional tells "not called yet" from "called with null", which a plain pointer starting at
  // null could not.
  std::optional<GameObject*> got;
  Tools::CreateGameObjectAsync("Effect/Nope", parent->transform(), {}, Vector3::one(),
                               [&](GameObject* go) { got = go; });
  ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
  EXPECT_EQ(*got, nullptr);
  size_t plain = 0;
  // Counts only plain log lines with exactly this text, so whatever else the failed load logs does
  // not matter.
  for (const auto& line : log->Lines())
    if (line.text == "url:Effect/Nope不存在" && line.type == Engine::LogType::Log) ++plain;
  EXPECT_EQ(plain, 1u);

  std::optional<GameObject*> got2;
  std::shared_ptr<Assets::AssetHandle> handle;
  Tools::CreateGameObjectAsync2("Effect/Nope", parent->transform(), {}, Vector3::one(),
                                [&](GameObject* go, std::shared_ptr<Assets::AssetHandle> h) {
                                  got2 = go;
                                  handle = std::move(h);
                                });
  ASSERT_TRUE(PumpUntil([&] { return got2.has_value(); }));
  EXPECT_EQ(*got2, nullptr);
  // The handle arrives even though the object is null.
  EXPECT_NE(handle, nullptr);
}

TEST_F(ToolsAsyncTest, AParentDestroyedMeanwhileGetsNoCopy) {
  const struct { bool immediate; } cases[] = {{true}, {false}};
  for (const auto& c : cases) {
    GameObject* doomed = GameObject::Create("Doomed");
    std::optional<GameObject*> got;
    std::shared_ptr<Assets::AssetHandle> handle;
    Tools::CreateGameObjectAsync2(
        "Effect/Boom", doomed->transform(), {}, Vector3::one(),
        [&](GameObject* go, std::shared_ptr<Assets::AssetHandle> h) {
          got = go;
          handle = std::move(h);
        },
        false, true);
    // The parent has to die between the request and its completion, so the case would prove
    // nothing if the callback had already run.
    ASSERT_FALSE(got.has_value()) << "the load completed inside the call";
    if (c.immediate)
      Engine::Object::DestroyImmediate(doomed);
    else
      Engine::Object::Destroy(doomed);  // still pending when the load completes in this frame
    log->Clear();
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); })) << c.immediate;
    EXPECT_EQ(*got, nullptr) << c.immediate;
    EXPECT_NE(handle, nullptr) << c.immediate;
    EXPECT_EQ(log->CountOf(Engine::LogType::Error), 1u) << c.immediate;
    // One more frame lets a destruction put off to the end of the frame take effect before the
    // reference is asked.
    Engine::Player::Step(1.0 / 60.0);
    EXPECT_FALSE(built.Alive()) << c.immediate;
  }
  EXPECT_EQ(builds, 2);  // each copy was made and destroyed again
  EXPECT_EQ(parent->transform()->childCount(), 0);
}
#endif

}  // namespace
}  // namespace Veyrun::Testing
