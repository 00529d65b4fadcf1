/*
 * Drives ActivePool from the caller's side and checks which object comes back, which objects stay
 * parked and what is logged. A fixture registers one template whose builder counts its copies, and
 * a helper records if and when a request's callback ran. Loads finish in later frames, so tests
 * run frames between a request and its checks, while a parked copy or an already loaded template
 * answers within the call. The last two tests turn to ResloadPool's cache and to the entry object
 * that owns both pools.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "core/GameMain.h"
#include "framework/pools/ActivePool.h"
#include "framework/pools/PoolEntryObjects.h"
#include "platform/assets/PrefabRegistry.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

// SetUp adds a builder for this path, so it loads after some frames.
constexpr const char* kHit = "Effects/BattleFX/HitFx";
// No test gives this path a builder, so a request for it fails and leaves a log line.
constexpr const char* kMissing = "Effects/BattleFX/NoSuchFx";

class ActivePoolTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The builder runs once per copy made, so the counter tells building from reuse: a request
    // answered by a parked copy leaves it as it was. Names follow it, HitFx1 and then HitFx2.
    AddPrefab(kHit, [this](Engine::Transform* parent) {
      ++copies;
      return Engine::GameObject::Create("HitFx" + std::to_string(copies), parent);
    });
    StartAssets();
    CreateManager();
    pools = std::make_unique<ActivePool>();
    holder = Engine::GameObject::Create("Holder")->transform();
  }
  void TearDown() override {
    // The pools go first, while what the base fixture set up still stands.
    pools.reset();
    ScreenTest::TearDown();
  }

  // GetResAsync with a recording callback; what reached it and whether it came before returning.
  struct Answer {
    // Stays false when the request fails or its pool is dropped, which is how tests see that no
    // callback came.
    bool called = false;
    bool beforeReturn = false;
    // A Ref tests false once its object is destroyed, so it can still be read after frames have
    // run.
    Engine::Ref<Engine::GameObject> go;
    std::string param;
  };
  // Makes a request with fixed position, scale and payload, so a test can check that they reached
  // the copy. A null parent means the holder.
  std::shared_ptr<Answer> Request(const std::string& url, bool staticPool = false,
                                  Engine::Transform* parent = nullptr) {
    auto answer = std::make_shared<Answer>();
    // Shared and captured by value because the callback may run frames after this function has
    // returned, when a reference to a local would dangle.
    auto returned = std::make_shared<bool>(false);
    pools->GetResAsync(
        url, parent ? parent : holder, {1, 2, 3}, {2, 2, 2}, Payload("p"),
        [answer, returned](Engine::GameObject* go, const Payload& param) {
          answer->called = true;
          // A callback made inside GetResAsync still reads false here and records true; one made
          // by a finished load reads the true set after the call and records false.
          answer->beforeReturn = !*returned;
          answer->go = go;
          answer->param = param.AsString();
        },
        staticPool);
    *returned = true;
    return answer;
  }
  // An object that no pool built, so a test can park it without loading a template.
  Engine::GameObject* Loose(const std::string& name) { return Engine::GameObject::Create(name, holder); }

  std::unique_ptr<ActivePool> pools;
  Engine::Transform* holder = nullptr;
  int copies = 0;
};

TEST_F(ActivePoolTest, ReturnedCopiesComeBackFirstInFirstOutWithoutALoad) {
  Engine::GameObject* a = Loose("A");
  Engine::GameObject* b = Loose("B");
  // No template is registered under this path, so only the parked objects can answer the requests
  // below.
  pools->PutRes("Effects/Fresh", a, false);
  pools->PutRes("Effects/Fresh", b, false);
  // Parking switches the object off and moves it under the ui object; the request has to undo both
  // and then place it.
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), ui->transform());
  auto first = Request("Effects/Fresh");
  EXPECT_TRUE(first->called);
  EXPECT_TRUE(first->beforeReturn);
  EXPECT_EQ(first->go.Get(), a);
  EXPECT_EQ(first->param, "p");
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), holder);
  EXPECT_EQ(a->transform()->localPosition(), (Engine::Vector3{1, 2, 3}));
  EXPECT_EQ(a->transform()->localScale(), (Engine::Vector3{2, 2, 2}));
  EXPECT_EQ(Request("Effects/Fresh")->go.Get(), b);
  // Both requests were met from the parked objects, so no load was started.
  EXPECT_EQ(assets->loadingCount, 0);
}

TEST_F(ActivePoolTest, ATemplateLoadsOnceAndCopiesFollowAtOnce) {
  auto first = Request(kHit);
  EXPECT_FALSE(first->called);
  ASSERT_TRUE(RunUntil([&] { return first->called; }));
  ASSERT_TRUE(first->go);
  EXPECT_EQ(first->go->transform()->parent(), holder);
  BasePool& pool = *pools->dicArray.at(kHit);
  EXPECT_EQ(pool.assetHandles.size(), 1u);
  auto second = Request(kHit);
  EXPECT_TRUE(second->beforeReturn);
  // The pool keeps the loaded template, so the second request builds a new copy within the call:
  // copies goes from 1 to 2 while the asset handles stay at 1.
  EXPECT_NE(second->go.Get(), first->go.Get());
  EXPECT_EQ(copies, 2);
  EXPECT_EQ(pool.assetHandles.size(), 1u);
}

// Requests made while a load is running are not joined to it: each starts its own load and adds
// its own handle, and the pool must release both.
TEST_F(ActivePoolTest, TwoRequestsDuringALoadMakeTwoLoadsWhoseHandlesClearReleases) {
  auto a = Request(kHit);
  auto b = Request(kHit);
  ASSERT_TRUE(RunUntil([&] { return a->called && b->called; }));
  EXPECT_NE(a->go.Get(), b->go.Get());
  // Copied out first, since ClearRes drops the pool that lists them and the handles are asked
  // about afterwards.
  std::vector<Assets::AssetHandlePtr> handles = pools->dicArray.at(kHit)->assetHandles;
  ASSERT_EQ(handles.size(), 2u);
  pools->ClearRes(false);
  EXPECT_TRUE(pools->dicArray.empty());
  for (const auto& h : handles) EXPECT_FALSE(h->IsValid());
  // Copies handed out are the callers'.
  EXPECT_TRUE(a->go);
}

TEST_F(ActivePoolTest, ClearKeepsStaticPoolsUnlessAskedAndDestroysParkedCopies) {
  Engine::GameObject* kept = Loose("Kept");
  Engine::GameObject* gone = Loose("Gone");
  // References rather than raw pointers, because both objects are tested after they may have been
  // destroyed.
  Engine::Ref<Engine::GameObject> keptRef(kept), goneRef(gone);
  pools->PutRes("Effects/UIFX/ZuanShi", kept, true);
  pools->PutRes("Effects/UIFX/NumberEftFxTxt", gone, false);
  pools->ClearRes(false);
  // One frame passes before the references are read, so that a destruction put off to the end of
  // the frame has happened.
  RunFrames(1);
  EXPECT_TRUE(pools->dicArray.count("Effects/UIFX/ZuanShi"));
  EXPECT_FALSE(pools->dicArray.count("Effects/UIFX/NumberEftFxTxt"));
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(goneRef);
  // The flag counts only when the pool is made.
  pools->PutRes("Effects/UIFX/ZuanShi", Loose("More"), false);
  EXPECT_TRUE(pools->dicArray.at("Effects/UIFX/ZuanShi")->staticPool);
  pools->ClearRes(true);
  RunFrames(1);
  EXPECT_TRUE(pools->dicArray.empty());
  EXPECT_FALSE(keptRef);
}

TEST_F(ActivePoolTest, AMissingTemplateIsOneLineAWarningOnlyWhenNoCodeRegistersIt) {
  constexpr const char* kUnshipped = "Effects/BattleFX/Unshipped";
  // Registered in code but not added through AddPrefab, so the asynchronous load still fails. This
  // is the case logged as an error; a path with no registration at all gets a warning.
  Assets::PrefabRegistry::Register(
      kUnshipped, [](Engine::Transform* parent) { return Engine::GameObject::Create("Unshipped", parent); });
  for (auto [url, expected] :
       {std::pair{kMissing, Engine::LogType::Warning}, std::pair{kUnshipped, Engine::LogType::Error}}) {
    SCOPED_TRACE(url);
    log->Clear();
    auto answer = Request(url);
    // A failed load never calls back, so there is nothing to wait for and a fixed number of frames
    // is run instead.
    RunFrames(10);
    EXPECT_FALSE(answer->called);
    std::vector<Engine::LogLine> lines;
    for (const auto& line : log->Lines())
      if (line.text.find(url) != std::string::npos) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the line must begin with the path.
    EXPECT_EQ(lines[0].text.rfind(std::string(url) + " no url res", 0), 0u) << lines[0].text;
    EXPECT_EQ(lines[0].type, expected);
  }
  Assets::PrefabRegistry::Unregister(kUnshipped);
}

// A failure is not remembered. The pool entry stays in dicArray without a bundle or handles, so
// the second request tries again and the count of log lines goes from 1 to 2.
TEST_F(ActivePoolTest, AMissingTemplateIsLoggedAndTriedAgainNextTime) {
  auto a = Request(kMissing);
  RunFrames(10);
  EXPECT_FALSE(a->called);
  EXPECT_EQ(log->Count(std::string(kMissing) + " no url res"), 1u);
  auto b = Request(kMissing);
  RunFrames(10);
  EXPECT_FALSE(b->called);
  EXPECT_EQ(log->Count(std::string(kMissing) + " no url res"), 2u);
  EXPECT_EQ(pools->dicArray.at(kMissing)->bundle, nullptr);
  EXPECT_TRUE(pools->dicArray.at(kMissing)->assetHandles.empty());

  // The synchronous form calls back with null and returns null; a template that appears later is found.
  bool called = false;
  Engine::GameObject* got = pools->GetRes(
      "Effects/Builtin/Spark", holder, {}, {1, 1, 1}, {},
      [&](Engine::GameObject* go, const Payload&) {
        called = true;
        EXPECT_EQ(go, nullptr);
      },
      false);
  EXPECT_EQ(got, nullptr);
  EXPECT_TRUE(called);
  EXPECT_TRUE(log->Contains("Effects/Builtin/Spark no url res"));
  Assets::PrefabRegistry::Register(
      "Effects/Builtin/Spark", [](Engine::Transform* parent) { return Engine::GameObject::Create("Spark", parent); });
  // The same call now finds the template without a frame in between, and a null callback is
  // accepted.
  got = pools->GetRes("Effects/Builtin/Spark", holder, {}, {1, 1, 1}, {}, nullptr, false);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->transform()->parent(), holder);
  Assets::PrefabRegistry::Unregister("Effects/Builtin/Spark");
}

TEST_F(ActivePoolTest, BadReturnsAreRefusedAndLogged) {
  Engine::GameObject* a = Loose("A");
  pools->PutRes(kHit, a, false);
  // Parking one object twice would let two callers receive it, so the second return is refused and
  // the list stays at one entry.
  pools->PutRes(kHit, a, false);
  EXPECT_TRUE(log->Contains("given back twice"));
  EXPECT_EQ(pools->dicArray.at(kHit)->goList.size(), 1u);
  pools->PutRes(kHit, nullptr, false);
  Engine::GameObject* doomed = Loose("Doomed");
  // No frame runs after this, yet the return is already refused as destroyed. With the null one
  // above, that makes the two lines counted below.
  Engine::Object::Destroy(doomed);
  pools->PutRes(kHit, doomed, false);
  EXPECT_EQ(log->Count("is null or destroyed"), 2u);
  EXPECT_EQ(pools->dicArray.at(kHit)->goList.size(), 1u);
  // No path: the object is destroyed instead.
  Engine::Ref<Engine::GameObject> loose(Loose("Loose"));
  pools->PutRes("", loose.Get(), false);
  RunFrames(1);
  EXPECT_FALSE(loose);
}

TEST_F(ActivePoolTest, ParkedCopiesThatWentWithTheirSceneAreSkipped) {
  Engine::GameObject* a = Loose("A");
  Engine::GameObject* b = Loose("B");
  pools->PutRes("Effects/Fresh", a, false);
  pools->PutRes("Effects/Fresh", b, false);
  // Destroyed while parked, so the pool still lists it. The request must pass over it and hand out
  // B, which leaves the list empty.
  Engine::Object::Destroy(a);
  RunFrames(1);
  auto answer = Request("Effects/Fresh");
  EXPECT_EQ(answer->go.Get(), b);
  EXPECT_TRUE(pools->dicArray.at("Effects/Fresh")->goList.empty());
  EXPECT_TRUE(log->Contains("went with their scene"));
}

TEST_F(ActivePoolTest, ACopyWhoseParentWentDuringTheLoadIsParked) {
  Engine::Transform* doomed = Engine::GameObject::Create("Doomed")->transform();
  auto a = Request(kHit, false, doomed);
  // The parent goes while the load is still running. The finished copy then has no place to go, so
  // it is parked and the callback is not made.
  Engine::Object::Destroy(doomed->gameObject());
  RunFrames(10);
  EXPECT_FALSE(a->called);
  EXPECT_TRUE(log->Contains("went during its load"));
  ASSERT_EQ(pools->dicArray.at(kHit)->goList.size(), 1u);
  const int before = copies;
  auto b = Request(kHit);
  // The parked copy serves this request within the call, without another build.
  EXPECT_TRUE(b->beforeReturn);
  EXPECT_EQ(copies, before);
}

// The load ends after its pool is gone; it must neither call back nor bring the entry back into
// dicArray.
TEST_F(ActivePoolTest, APoolDroppedDuringItsLoadIgnoresTheLoad) {
  auto a = Request(kHit);
  pools->ClearRes(false);
  RunFrames(10);
  EXPECT_FALSE(a->called);
  EXPECT_TRUE(pools->dicArray.empty());
}

TEST_F(ActivePoolTest, ResloadPoolCachesBuiltinAssetsAndFailuresUntilCleared) {
  ResloadPool cache;
  EXPECT_EQ(ResloadPool::instance, &cache);
  EXPECT_EQ(cache.Load("Effects/Builtin/Glow"), nullptr);
  Assets::PrefabRegistry::Register(
      "Effects/Builtin/Glow", [](Engine::Transform* parent) { return Engine::GameObject::Create("Glow", parent); });
  // The earlier failure is cached, so registering the template changes nothing until ClearRes
  // forgets it. Afterwards repeated loads return the same asset pointer.
  EXPECT_EQ(cache.Load("Effects/Builtin/Glow"), nullptr);
  cache.ClearRes();
  const Assets::Asset* glow = cache.Load("Effects/Builtin/Glow");
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(cache.Load("Effects/Builtin/Glow"), glow);
  Assets::PrefabRegistry::Unregister("Effects/Builtin/Glow");
}

class PoolEntryObjectsTest : public EntryTest {};

TEST_F(PoolEntryObjectsTest, TheEntryObjectOwnsThePoolsOfTheFactory) {
  InstallScope scope;
  // Installed before Boot, so that the entry object is made with the concrete pool types which the
  // casts below look for.
  PoolEntryObjects::Install(scope);
  Boot();
  auto* pools = dynamic_cast<ActivePool*>(main->activePool.get());
  ASSERT_NE(pools, nullptr);
  EXPECT_EQ(ActivePool::instance, pools);
  EXPECT_NE(dynamic_cast<ResloadPool*>(main->resloadPool.get()), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
