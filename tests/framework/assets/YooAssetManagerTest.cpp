/*
 * Tests the asset manager from Init to unloading: which package answers a path, when callbacks
 * run, how loads are counted, and who holds a handle. Init tests start from published or shipped
 * folders and read the log, while the load tests share a fixture that first downloads both
 * packages, because bundles load only from the device. Most loads are then checked in both
 * settings of asyncOn, where the callback runs either inside the call or on a later frame. The
 * last tests cover refused server files, play modes that fail at once and the simulation mode.
 */
#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/services/StandIns.h"
#include "platform/assets/Manifest.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "support/assets/YooAssetTestSupport.h"

namespace Veyrun::Testing {
namespace {

using Kind = Assets::AssetKind;

// Turns an asset into text a check can print, with separate marks for a null asset and for one
// that is not text, so a failure shows which of the two came.
std::string TextOf(const Assets::Asset* asset) {
  if (!asset) return "<null>";
  const auto* text = asset->As<Assets::TextAsset>();
  return text ? text->text : "<not text>";
}

// Finds the first line that equals the text as a whole, not one that merely contains it; npos
// means there is none.
size_t IndexOf(const Engine::LogRecorder& log, const std::string& text) {
  auto lines = log.Lines();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].text == text) return i;
  return std::string::npos;
}

TEST_F(YooAssetTest, OnlineInitRunsEveryStepInOrderAndFetchesFromTheBundleUrl) {
  PublishStandard();
  CreateManager();
  // The hot-fix root is already set before Init runs.
  EXPECT_EQ(manager->pathStartHotfixString, kHotfixRoot);
  EXPECT_EQ(YooAssetManager::Instance.Get(), manager);

  EXPECT_EQ(InitAndWait(), std::optional<bool>(true));
  EXPECT_TRUE(manager->inited);
  EXPECT_EQ(manager->packageName, "DefaultPackage");

  // The default package goes through all three steps before the hot-fix package begins; a step out
  // of order breaks the comparison below.
  const std::vector<std::string> expected = {
      "资源包：DefaultPackage初始化成功！",     "DefaultPackage获取最新资源版本号成功: 5",
      "DefaultPackage本地资源版本号更新成功",   "资源包：HotfixPackage初始化成功！",
      "HotfixPackage获取最新资源版本号成功: 7", "HotfixPackage本地资源版本号更新成功",
  };
  size_t previous = 0;
  for (const auto& line : expected) {
    size_t at = IndexOf(*log, line);
    ASSERT_NE(at, std::string::npos) << line;
    // Equality is allowed for the first line, which may stand at index 0, where previous starts.
    EXPECT_GE(at, previous) << line;
    previous = at;
  }
  EXPECT_EQ(log->CountOf(Engine::LogType::Error), 0u);

  bool sawHotfixFile = false;
  // Compares only the start of the target, so a query after the file name does not matter. The
  // double slash belongs to the address as it is sent.
  for (const auto& target : server->RequestedTargets())
    if (target.rfind("/Orlen2/Test/1/VersionBundle//HotfixPackage/HotfixPackage_7.manifest", 0) == 0)
      sawHotfixFile = true;
  EXPECT_TRUE(sawHotfixFile);
  // Its bundle is not downloaded yet: version 7 waits to become active.
  EXPECT_EQ(manager->hotfixPackage->GetStagedVersion(), "7");
  EXPECT_EQ(manager->hotfixPackage->GetPackageVersion(), "");
}

class YooAssetLoadTest : public YooAssetTest {
 protected:
  void SetUp() override {
    YooAssetTest::SetUp();
    PublishStandard();
    CreateManager();
    ASSERT_EQ(InitAndWait(), std::optional<bool>(true));
    // Bundles load from the device only: bring both packages' files into the cache first.
    int finished = 0;
    // The two downloads cover different packages, hot-fix first and default second, and both raise
    // one counter. The wait for 2 also ensures that neither callback outlives this local.
    manager->CheckHotfixUpdateDate(nullptr, [&] { ++finished; });
    manager->StartSlienceDownload(nullptr, [&] { ++finished; });
    ASSERT_TRUE(PumpUntil([&] { return finished == 2; }));
    log->Clear();
  }
  // Form with the handle: the asset and the location actually loaded.
  std::pair<std::string, std::string> LoadWithHandle(const std::string& path) {
    // Stays empty until the callback runs, so a load that never answers gives <no callback> and
    // not a null asset.
    std::optional<std::pair<std::string, std::string>> got;
    manager->LoadAsync(path, Kind::Text, YooAssetManager::OnAssetHandle([&](const Assets::Asset* a, auto h) {
                         got = {TextOf(a), h ? h->Location() : "<no handle>"};
                       }));
    PumpUntil([&] { return got.has_value(); });
    return got.value_or(std::pair<std::string, std::string>{"<no callback>", ""});
  }
};

TEST_F(YooAssetLoadTest, HotfixPackageWinsWhenItsManifestListsThePath) {
  // kBuff is in both packages with different texts, and the location proves which one was read.
  // OnlyDefault shows the fall back to the default package when the hot-fix manifest does not list
  // the path.
  auto [text, location] = LoadWithHandle(kBuff);
  EXPECT_EQ(text, "hotfix bar");
  EXPECT_EQ(location, std::string(kHotfixRoot) + kBuff);
  EXPECT_EQ(LoadWithHandle("OnlyDefault").first, "only default");
  EXPECT_EQ(LoadWithHandle("OnlyHotfix").first, "only hotfix");
  EXPECT_EQ(log->CountOf(Engine::LogType::Error), 0u);
}

TEST_F(YooAssetLoadTest, PathInNeitherPackageIsNullWithOneLineNamingTheDefaultLocation) {
  const std::string missing = "UI/TanSuoPanel/TanSuoBuffPanel/Nothing";
  EXPECT_EQ(LoadWithHandle(missing).first, "<null>");
  // Two packages were searched, but only one line is logged, and it names the default root.
  EXPECT_EQ(log->Count("资源不存在："), 1u);
  EXPECT_TRUE(log->Contains("资源不存在：Assets/PackageResources/" + missing));
}

TEST_F(YooAssetLoadTest, AnotherKindArrivesAsNullWithoutTheMissingLine) {
  // An optional around the pointer keeps apart a callback that brought null and one that never
  // came.
  std::optional<const Assets::Asset*> got;
  manager->LoadAsync("OnlyDefault", Kind::Bytes, YooAssetManager::OnAsset([&](const Assets::Asset* a) { got = a; }));
  PumpUntil([&] { return got.has_value(); });
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got, nullptr);
  // The path exists and only the kind differs, so the line for a path that does not exist would be
  // misleading here.
  EXPECT_EQ(log->Count("资源不存在："), 0u);
  EXPECT_EQ(manager->Load("OnlyDefault", Kind::Bytes), nullptr);
}

TEST_F(YooAssetLoadTest, SyncLoadReadsTheDefaultPackageAlone) {
  // Even for a path the hot-fix package replaces, Load returns the default text. Code that needs
  // the hot-fix version has to use LoadAsync.
  EXPECT_EQ(TextOf(manager->Load(kBuff, Kind::Text)), "default bar");
  EXPECT_EQ(manager->Load("OnlyHotfix", Kind::Text), nullptr);
  EXPECT_EQ(manager->LoadText("OnlyDefault"), std::optional<std::string>("only default"));
  EXPECT_EQ(manager->LoadText("OnlyHotfix"), std::nullopt);
  EXPECT_EQ(manager->loadingCount, 0);
  EXPECT_EQ(log->Lines().size(), 0u);  // no counting, no log
}

TEST_F(YooAssetLoadTest, AsyncOnDecidesWhetherTheCallbackRunsInsideTheCall) {
  struct Case {
    bool asyncOn;
    bool forceAsync;
    bool insideCall;
  };
  // The callback runs inside the call only if both flags are off; either one alone moves it to a
  // later frame.
  for (Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(testing::Message() << "asyncOn " << c.asyncOn << " forceAsync " << c.forceAsync);
    manager->asyncOn = c.asyncOn;
    std::optional<std::string> got;
    manager->LoadAsync(kBuff, Kind::Text,
                       YooAssetManager::OnAssetHandle([&](const Assets::Asset* a, auto) { got = TextOf(a); }), false,
                       c.forceAsync);
    EXPECT_EQ(got.has_value(), c.insideCall);
    // One frame is enough for the deferred case. In the immediate case it shows that the value
    // does not change afterwards.
    Engine::Player::Step(1.0 / 60.0);
    EXPECT_EQ(got, std::optional<std::string>("hotfix bar"));
  }
  // The text helper follows the same rule.
  manager->asyncOn = false;
  // The outer optional tells whether the callback ran, the inner one whether there was a text.
  std::optional<std::optional<std::string>> text;
  manager->LoadTextAsync(kBuff, [&](std::optional<std::string> t) { text = t; });
  EXPECT_EQ(text, std::optional<std::optional<std::string>>(std::string("hotfix bar")));
}

TEST_F(YooAssetLoadTest, BlockingCountReturnsToZeroFoundOrNot) {
  for (bool async : {true, false}) {
    manager->asyncOn = async;
    int done = 0;
    Payload param(int64_t{9});
    manager->LoadAsync(kBuff, Kind::Text, YooAssetManager::OnAsset([&](const Assets::Asset*) { ++done; }), true);
    // A path that is not found still completes, with null and the caller's param unchanged.
    // Without that completion the blocking count would never come back down.
    manager->LoadAsync("Missing", Kind::Text,
                       YooAssetManager::OnAssetParam([&](const Assets::Asset* a, const Payload& p) {
                         EXPECT_EQ(a, nullptr);
                         EXPECT_EQ(p.AsInt(), 9);
                         ++done;
                       }),
                       param, true);
    manager->LoadAsync("OnlyDefault", Kind::Text,
                       YooAssetManager::OnAssetParamHandle([&](const Assets::Asset* a, const Payload&, auto h) {
                         EXPECT_EQ(TextOf(a), "only default");
                         EXPECT_TRUE(h && h->IsValid());
                         ++done;
                       }),
                       param, true);
    // Only here are the counts visible between call and completion; with asyncOn off, the three
    // loads are already over at this point.
    if (async) {
      EXPECT_EQ(manager->loadingBlockCount, 3);
      EXPECT_EQ(manager->loadingCount, 3);
    }
    PumpUntil([&] { return done == 3; });
    EXPECT_EQ(done, 3);
    EXPECT_EQ(manager->loadingBlockCount, 0);
    EXPECT_EQ(manager->loadingCount, 0);
  }
}

TEST_F(YooAssetLoadTest, ListLoadKeysByRequestedPath) {
  for (bool async : {true, false}) {
    SCOPED_TRACE(async ? "async" : "sync");
    manager->asyncOn = async;
    // Six requests but five different paths, since Tables/a comes twice. Tables/b.txt names the
    // file with its ending, which is not the form a path is asked in, so it comes back as null.
    const std::vector<std::string> paths = {"Tables/a", "Tables/b", "Tables/a", kBuff, "Tables/b.txt", "Missing"};
    std::optional<YooAssetManager::AssetMap> result;
    size_t handleCount = 0;
    std::vector<float> progress;
    manager->LoadAsync(
        paths, Kind::Text,
        [&](const YooAssetManager::AssetMap& map, const std::vector<Assets::AssetHandlePtr>& handles) {
          result = map;
          handleCount = handles.size();
        },
        [&](float p) { progress.push_back(p); }, true);
    // Counted per request and not per different path, so the repeated Tables/a counts twice.
    EXPECT_EQ(manager->loadingBlockCount, async ? 6 : 0);
    PumpUntil([&] { return result.has_value(); });
    ASSERT_TRUE(result.has_value());
    std::map<std::string, std::string> texts;
    for (const auto& [k, v] : *result) texts[k] = TextOf(v);
    const std::map<std::string, std::string> expected = {{"Tables/a", "table a"},
                                                         {"Tables/b", "table b"},
                                                         {kBuff, "hotfix bar"},
                                                         {"Tables/b.txt", "<null>"},
                                                         {"Missing", "<null>"}};
    EXPECT_EQ(texts, expected);
    // The map has five entries but the list has six handles: the repeated path and the two that
    // were not found have their own places.
    EXPECT_EQ(handleCount, paths.size());
    // One report per request, found or not, and the last one is exactly 1.
    ASSERT_EQ(progress.size(), paths.size());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(manager->loadingCount, 0);
    EXPECT_EQ(manager->loadingBlockCount, 0);
  }
}

TEST_F(YooAssetLoadTest, EmptyListAnswersAtOnce) {
  bool called = false;
  // With no load to complete, nothing later could trigger the callback, so it has to run inside
  // the call or a waiting caller would hang.
  manager->LoadAsync(std::vector<std::string>{}, Kind::Text,
                     [&](const YooAssetManager::AssetMap& map, const std::vector<Assets::AssetHandlePtr>& handles) {
                       called = map.empty() && handles.empty();
                     });
  EXPECT_TRUE(called);
  EXPECT_EQ(manager->loadingCount, 0);
}

TEST_F(YooAssetLoadTest, UnloadUnusedAssetsKeepsHeldHandles) {
  Assets::AssetHandlePtr held;
  // Makes both callbacks run inside their calls, so the handles are settled before the unload.
  manager->asyncOn = false;
  manager->LoadAsync("Tables/a", Kind::Text,
                     YooAssetManager::OnAssetHandle([&](const Assets::Asset*, auto h) { held = std::move(h); }));
  // This callback gives its handle back at once, while the one above moves it out and keeps it;
  // that is the only difference between the two assets at the unload.
  manager->LoadAsync("Tables/b", Kind::Text,
                     YooAssetManager::OnAssetHandle([&](const Assets::Asset*, auto h) { h->Release(); }));
  manager->UnloadUnusedAssets();
  EXPECT_EQ(manager->resourcePackage->LoadedAssetCount(), 1);
  EXPECT_EQ(held->Get<Assets::TextAsset>()->text, "table a");
}

// The forms without a handle lend the asset for their completion (Load: for the caller's call)
// and release the handle then: the asset stays loaded, unheld, until UnloadUnusedAssets drops it.
TEST_F(YooAssetLoadTest, FormsWithoutAHandleReleaseItWhenTheCompletionReturns) {
  const std::string location = std::string(kDefaultRoot) + "Tables/a.txt";
  Assets::Package& package = *manager->resourcePackage;
  for (bool async : {false, true}) {
    SCOPED_TRACE(async ? "async" : "sync");
    manager->asyncOn = async;
    // Filled by the first form only, so the expected list has a single entry.
    std::vector<int> refsInCompletion;
    std::optional<std::string> texts[3];
    manager->LoadAsync("Tables/a", Kind::Text, YooAssetManager::OnAsset([&](const Assets::Asset* a) {
                         refsInCompletion.push_back(package.ReferenceCount(location));
                         texts[0] = TextOf(a);
                       }));
    manager->LoadAsync(
        "Tables/a", Kind::Text,
        YooAssetManager::OnAssetParam([&](const Assets::Asset* a, const Payload&) { texts[1] = TextOf(a); }),
        Payload(int64_t{1}));
    manager->LoadTextAsync("Tables/a", [&](std::optional<std::string> t) { texts[2] = t; });
    ASSERT_TRUE(PumpUntil([&] { return texts[0] && texts[1] && texts[2]; }));
    for (const auto& text : texts) EXPECT_EQ(text, std::optional<std::string>("table a"));
    EXPECT_EQ(refsInCompletion, std::vector<int>{1}) << "held while the completion runs";
    // No reference is left, and yet the asset stays loaded: releasing only makes it eligible, and
    // UnloadUnusedAssets does the removal.
    EXPECT_EQ(package.ReferenceCount(location), 0);
    EXPECT_EQ(package.LoadedAssetCount(), 1) << "loaded until the next unload";
    manager->UnloadUnusedAssets();
    EXPECT_EQ(package.LoadedAssetCount(), 0);
  }
  const Assets::Asset* lent = manager->Load("Tables/a", Kind::Text);
  EXPECT_EQ(TextOf(lent), "table a");
  EXPECT_EQ(package.ReferenceCount(location), 0);
  EXPECT_EQ(manager->LoadText("Tables/b"), std::optional<std::string>("table b"));
  // Another load in between does not invalidate the lent pointer; the unload below does, so it is
  // not read after that.
  EXPECT_EQ(TextOf(lent), "table a") << "valid until the next unload";
  manager->UnloadUnusedAssets();
  EXPECT_EQ(package.LoadedAssetCount(), 0);
}

// A parsed load: the parse runs off the main thread, the completions on it, in the order of the
// loads, each on an Update after its parse; a missing asset reaches the parse as null.
TEST_F(YooAssetLoadTest, ParsedLoadsParseOnTheWorkerAndCompleteInOrderOnTheMainThread) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> done;
  // Raised on the worker and read here, hence atomic.
  std::atomic<int> offMain{0};
  for (const char* path : {"Tables/a", "Missing", "Tables/b"}) {
    manager->LoadParsedAsync<std::string>(
        path, Kind::Text,
        [&](const Assets::Asset* a) {
          if (std::this_thread::get_id() != mainThread) ++offMain;
          return TextOf(a) + "!";
        },
        [&](std::string parsed) {
          EXPECT_EQ(std::this_thread::get_id(), mainThread);
          done.push_back(std::move(parsed));
        });
  }
  EXPECT_TRUE(done.empty());
  EXPECT_TRUE(manager->LoadsInFlight());
  // In flight until the last completion has run, through the load, the parse and the hand-back.
  ASSERT_TRUE(PumpUntil([&] { return done.size() == 3 || !manager->LoadsInFlight(); }));
  EXPECT_EQ(done, (std::vector<std::string>{"table a!", "<null>!", "table b!"}));
  // Three, so the parse for the path that was not found runs on the worker too.
  EXPECT_EQ(offMain.load(), 3);
  EXPECT_EQ(manager->ParsesInFlight(), 0u);
  EXPECT_FALSE(manager->LoadsInFlight());
  EXPECT_EQ(manager->resourcePackage->HeldHandleCount(), 0) << "each handle went with its completion";
}

// A manager destroyed while a parse waits runs no completion and releases the handle.
TEST_F(YooAssetLoadTest, AParseStillPendingWhenTheManagerGoesCompletesNever) {
  std::promise<void> release;
  // A shared future can be copied, so the parse holds its own copy of the gate.
  std::shared_future<void> gate = release.get_future().share();
  bool completed = false;
  manager->LoadParsedAsync<int>(
      "Tables/a", Kind::Text,
      [gate](const Assets::Asset*) {
        gate.wait();
        return 1;
      },
      [&](int) { completed = true; });
  // loadingCount at 0 means the load is over, and the one parse in flight is held at the gate.
  // That is the state in which the manager has to go.
  ASSERT_TRUE(PumpUntil([&] { return manager->ParsesInFlight() == 1 && manager->loadingCount == 0; }));
  // Opened before the destruction, so the manager cannot hang if it waits for its worker. No frame
  // runs in between, so the completion gets no Update to run on.
  release.set_value();
  Engine::Object::DestroyImmediate(manager->gameObject());
  // The pointer is dead after DestroyImmediate; clearing it keeps later code from using it.
  manager = nullptr;
  // One more frame gives a completion that was wrongly kept the chance to run and be noticed.
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_FALSE(completed);
}

// Bad input of the update server: the layer refuses it, the shipped manifest stays, Init fails.
TEST_F(YooAssetTest, BadVersionOrManifestKeepsThePreviousManifest) {
  struct Case {
    const char* name;
    std::function<void(YooAssetTest&)> spoil;
    const char* line;
  };
  // A valid key pair that is not the one the test packages are signed with, so its signatures are
  // well formed but must not be accepted.
  auto other = *Assets::GenerateKeyPair();
  // Writes the text and its signature together. The cases about content sign with t.key, so the
  // signature check passes and the content itself has to be refused.
  auto signAs = [](const std::filesystem::path& file, const std::string& text, const std::string& privateKey) {
    std::ofstream(file, std::ios::binary) << text;
    std::ofstream(file.string() + ".sig", std::ios::binary) << *Assets::SignHex(privateKey, text);
  };
  // Builds a complete, well-formed manifest for any package name and version, so a refusal can
  // only come from the name, the version or the key.
  auto manifestText = [](YooAssetTest& t, const std::string& package, const std::string& version) {
    return Assets::EncodeManifest(Assets::BuildManifest(t.Source(package, version, {{"Assets/x.txt", "x"}}), nullptr));
  };
  const std::string dir = "HotfixPackage";
  const Case cases[] = {
      {"version unsigned",
       [](YooAssetTest& t) { std::filesystem::remove(t.RemoteDir("HotfixPackage") / "HotfixPackage_version.txt.sig"); },
       "HotfixPackage获取最新资源版本号失败: "},
      {"version signed by another key",
       [&](YooAssetTest& t) { signAs(t.RemoteDir(dir) / "HotfixPackage_version.txt", "7", other.privateKeyHex); },
       "HotfixPackage获取最新资源版本号失败: "},
      {"manifest unsigned",
       [](YooAssetTest& t) { std::filesystem::remove(t.RemoteDir("HotfixPackage") / "HotfixPackage_7.manifest.sig"); },
       "HotfixPackage本地资源版本号更新失败"},
      {"manifest signed by another key",
       [&](YooAssetTest& t) {
         signAs(t.RemoteDir(dir) / "HotfixPackage_7.manifest", manifestText(t, "HotfixPackage", "7"),
                other.privateKeyHex);
       },
       "HotfixPackage本地资源版本号更新失败"},
      {"manifest malformed",
       [&](YooAssetTest& t) {
         // Correctly signed, but the bundle line is cut short, so the refusal has to come from
         // reading the manifest.
         signAs(t.RemoteDir(dir) / "HotfixPackage_7.manifest", "VEYRUN-MANIFEST 1\nbundle\tx\n", t.key.privateKeyHex);
       },
       "HotfixPackage本地资源版本号更新失败"},
      {"manifest of another package",
       [&](YooAssetTest& t) {
         signAs(t.RemoteDir(dir) / "HotfixPackage_7.manifest", manifestText(t, "DefaultPackage", "7"),
                t.key.privateKeyHex);
       },
       "HotfixPackage本地资源版本号更新失败"},
      {"manifest of another version",
       [&](YooAssetTest& t) {
         // Says version 6 inside a file named for version 7. Both are signed with the right key,
         // so only comparing the two catches it.
         signAs(t.RemoteDir(dir) / "HotfixPackage_7.manifest", manifestText(t, "HotfixPackage", "6"),
                t.key.privateKeyHex);
       },
       "HotfixPackage本地资源版本号更新失败"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty cache and a freshly published server, which also restores the
    // file the case before it changed.
    std::filesystem::remove_all(temp / "cache");
    std::filesystem::remove_all(temp / "cdn" / "Orlen2");
    PublishStandard();
    // Version 1 ships with the game and is what must remain in use when version 7 is refused.
    Write(Source("HotfixPackage", "1", {{std::string(kHotfixRoot) + "OnlyHotfix.txt", "shipped hotfix"}}),
          ShippedDir("HotfixPackage"));
    c.spoil(*this);
    log->Clear();
    CreateManager();
    // One bad package makes Init report false, although the default package updated normally, as
    // the log check below shows.
    EXPECT_EQ(InitAndWait(), std::optional<bool>(false));
    // The version lines are matched only up to the colon, since the reason after it differs from
    // case to case.
    EXPECT_TRUE(log->Contains(c.line));
    EXPECT_TRUE(log->Contains("DefaultPackage本地资源版本号更新成功"));
    EXPECT_EQ(manager->hotfixPackage->GetPackageVersion(), "1");
    manager->asyncOn = false;
    std::string text;
    manager->LoadTextAsync("OnlyHotfix", [&](std::optional<std::string> t) { text = t.value_or("<null>"); });
    // The manager still answers after a failed Init, here with the shipped text.
    EXPECT_EQ(text, "shipped hotfix");
    Engine::Object::Destroy(manager->gameObject());
    // Lets the destroyed manager go before the next case creates another.
    Engine::Player::Step(1.0 / 60.0);
  }
}

TEST_F(YooAssetTest, OfflineAndUnknownModesFailAtOnce) {
  // The cast passes the numbers straight through as play modes, so a value without a name of its
  // own can reach Init too.
  for (int mode : {1, 7}) {
    CreateManager({static_cast<EPlayMode>(mode), true, false});
    // Cleared after the creation, so the single error counted below comes from Init.
    log->Clear();
    std::optional<bool> status;
    manager->Init([&](bool ok) { status = ok; });
    // No frame is pumped: the callback has to run inside Init, or a caller waiting for the status
    // would wait for nothing.
    EXPECT_EQ(status, std::optional<bool>(false));
    EXPECT_EQ(log->CountOf(Engine::LogType::Error), 1u);
    EXPECT_FALSE(manager->inited);
  }
}

#ifdef VEYRUN_DEV_TOOLS
TEST_F(YooAssetTest, SimulationReadsTheLocalFoldersWithoutRequests) {
  // The packages are written only to the shipped folders, and nothing is published, so the texts
  // below cannot come from the server.
  Write(Source("DefaultPackage", "2", {{std::string(kDefaultRoot) + "OnlyDefault.txt", "local"}}),
        ShippedDir("DefaultPackage"));
  Write(Source("HotfixPackage", "3", {{std::string(kHotfixRoot) + "OnlyHotfix.txt", "local hotfix"}}),
        ShippedDir("HotfixPackage"));
  CreateManager({EPlayMode::EditorSimulateMode, false, false});
  EXPECT_EQ(InitAndWait(), std::optional<bool>(true));
  EXPECT_TRUE(log->Contains("模拟资源包：DefaultPackage初始化成功！"));
  EXPECT_TRUE(log->Contains("模拟资源包：HotfixPackage初始化成功！"));
  // Zero requests in total, not just none for bundles: neither a version nor a manifest is asked
  // for.
  EXPECT_EQ(server->RequestCount(), 0);
  EXPECT_EQ(manager->LoadText("OnlyDefault"), std::optional<std::string>("local"));
  std::string text;
  // The answer is read without pumping a frame, so with these settings the callback runs inside
  // the call.
  manager->LoadTextAsync("OnlyHotfix", [&](std::optional<std::string> t) { text = t.value_or("<null>"); });
  EXPECT_EQ(text, "local hotfix");
}
#endif

}  // namespace
}  // namespace Veyrun::Testing
