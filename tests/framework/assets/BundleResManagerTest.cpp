/*
 * Checks how bundles and single assets are found across two roots, a writable persistent one and
 * the shipped streaming one, and what is returned and logged when something is absent, damaged or
 * badly named. A typical test writes a manifest and bundle files, calls LoadManifest, and then
 * asks by name, since the manifest decides which bundles LoadAssetBundle can find. The manager's
 * lists and cache are static, so the loaded state carries over between calls within a test. The
 * last part drives the loader that spreads its work over frames and needs the player to run before
 * it finishes.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LegacyBundleFixture.h"
#include "framework/assets/AsyncResLoader.h"
#include "framework/assets/BundleResManager.h"
#include "framework/assets/PathHelper.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"

namespace Veyrun {
namespace {

using B = BundleResManager;

// The base fixture supplies the two roots, the file writers and the log that the tests read.
class BundleResManagerTest : public Testing::LegacyBundleTest {};

// Both copies hold the same asset name and differ in their text, so the text tells which file was
// opened. The request in capitals also shows that bundle names are lowered before the lookup, and
// that an asset can be found by its bare name without folder or extension.
TEST_F(BundleResManagerTest, ALegacyBundleOpensAtOffsetZeroAndThePersistentCopyWins) {
  WriteManifest(Streaming(), {"ui/a.ab"});
  WriteBundle(Streaming() / "ui/a.ab", {Text("Assets/Res/ui/a.txt", "shipped")});
  WriteBundle(Persistent() / "ui/a.ab", {Text("Assets/Res/ui/a.txt", "updated")});
  B::LoadManifest();
  auto bundle = B::LoadAssetBundle("UI/A.ab");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{"Assets/Res/ui/a.txt"});
  EXPECT_EQ(TextOf(bundle->LoadFirstAsset()), "updated");
  EXPECT_EQ(TextOf(bundle->LoadAsset("a")), "updated");
  EXPECT_EQ(B::LoadAssetBundle("ui/a.ab"), bundle);  // cached
}

// The two manifests are not merged: once the persistent one is read, old.ab from the shipped one
// does not appear in the list.
TEST_F(BundleResManagerTest, TheManifestInThePersistentRootIsReadBeforeTheShippedOne) {
  WriteManifest(Streaming(), {"old.ab"});
  WriteManifest(Persistent(), {"new.ab"});
  B::LoadManifest();
  EXPECT_EQ(B::bundleStrings, std::vector<std::string>{"new.ab"});
  EXPECT_EQ(B::GetAssetBundleManifestPath(), (Persistent() / "AssetBundle").string());
}

// LoadAssetBundle consults the manifest first, while LoadAssetBundleImmediate goes straight to the
// file, so the same name fails in one and opens in the other.
TEST_F(BundleResManagerTest, AnUnlistedBundleIsNotFoundEvenWhenItsFileExists) {
  WriteManifest(Streaming(), {"listed.ab"});
  WriteBundle(Streaming() / "other.ab", {Text("x.txt", "x")});
  B::LoadManifest();
  EXPECT_FALSE(B::LoadAssetBundle("other.ab"));
  EXPECT_TRUE(B::LoadAssetBundleImmediate("other.ab"));  // the file itself is fine
}

TEST_F(BundleResManagerTest, WithoutAManifestEveryLookupFindsNothingAndTheMissIsLogged) {
  B::LoadManifest();
  // With no manifest in either root, the message names the streaming path, the last place looked.
  EXPECT_TRUE(log.Contains("-->总清单文件未加载成功，路径是：" + (Streaming() / "AssetBundle").string()));
  EXPECT_FALSE(B::assetBundleManifest);
  EXPECT_FALSE(B::LoadAssetBundle("anything.ab"));
  EXPECT_TRUE(B::LoadPath("ui").empty());
  EXPECT_FALSE(B::LoadRes("ui/a", "a", Assets::AssetKind::Text));
}

TEST_F(BundleResManagerTest, AnAbsentManifestIsAWarningAndOneThatDoesNotReadAnError) {
  const std::string path = (Streaming() / "AssetBundle").string();
  // The order matters: the absent case must run before the corrupt one writes its file, which then
  // stays on disk.
  for (bool corrupt : {false, true}) {
    SCOPED_TRACE(corrupt ? "corrupt" : "absent");
    if (corrupt) {
      std::filesystem::create_directories(Streaming());
      std::ofstream(path, std::ios::binary) << "not a bundle";
    }
    // Cleared per pass, otherwise the warning from the first would be counted in the second.
    log.Clear();
    B::LoadManifest();
    EXPECT_FALSE(B::assetBundleManifest);
    size_t found = 0;
    for (const auto& line : log.Lines()) {
      if (line.text.find("-->总清单文件未加载成功，路径是：" + path) == std::string::npos) continue;
      ++found;
      EXPECT_EQ(line.type, corrupt ? Engine::LogType::Error : Engine::LogType::Warning) << line.text;
    }
    // The failure must be reported once, not once per root or per step.
    EXPECT_EQ(found, 1u);
  }
}

TEST_F(BundleResManagerTest, TwoManifestLoadsListNamesTwiceButLookupsAreUnaffected) {
  WriteManifest(Streaming(), {"ui/a.ab", "ui/b.ab", "uix.ab", "UI/c.ab"});
  for (const char* name : {"ui/a.ab", "ui/b.ab", "uix.ab"}) WriteBundle(Streaming() / name, {Text("t.txt", name)});
  B::LoadManifest();
  B::LoadManifest();
  // Four names loaded twice give 4 × 2 = 8 entries, as a second load appends to the list instead
  // of replacing it.
  EXPECT_EQ(B::bundleStrings.size(), 8u);
  auto found = B::LoadPath("ui");
  // LoadPath matches a folder, not a bare prefix, so uix.ab is left out, and the doubled list does
  // not return a bundle twice.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->name(), "ui/a.ab");
  EXPECT_EQ(found[1]->name(), "ui/b.ab");
  EXPECT_TRUE(B::LoadPath("UI").empty());  // "UI/c.ab" is listed but can never be found
}

TEST_F(BundleResManagerTest, DependenciesAreLoadedWithTheirBundle) {
  // In a manifest line the bundle's own name comes first and its dependencies follow, separated by
  // tabs. shared/base.ab is listed but has no file.
  WriteManifest(Streaming(), {"hero.ab\tshared/tex.ab\tshared/base.ab", "shared/tex.ab", "shared/base.ab"});
  WriteBundle(Streaming() / "hero.ab", {Text("hero.txt", "h")});
  WriteBundle(Streaming() / "shared/tex.ab", {Text("tex.txt", "t")});
  B::LoadManifest();
  EXPECT_TRUE(B::LoadAssetBundle("hero.ab"));
  EXPECT_TRUE(B::assetBundles.count("shared/tex.ab"));
  EXPECT_FALSE(B::assetBundles.count("shared/base.ab"));  // missing file: left out, no failure
}

TEST_F(BundleResManagerTest, ABadBundleFailsToLoadWithTheReasonLogged) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  // One valid bundle is the source for the damaged ones, so a case differs from it in a single
  // respect and reaches the check it is meant for.
  std::string good = Assets::EncodeBundle({Text("a.txt", "abc")}, 0);
  std::string tooManyEntries = good;
  // The magic takes the first 8 bytes and the entry count starts right after it, so changing byte
  // 8 inflates the count far beyond what the file can hold.
  tooManyEntries[8] = '\x7f';
  const Case cases[] = {
      {"shorter than its header", "VYB", "bad bundle header"},
      {"wrong magic", "XXXXXXXX" + good.substr(8), "bad bundle header"},
      {"count beyond the file", tooManyEntries, "bad entry count"},
      {"index cut short", good.substr(0, 32), "truncated index"},
      {"payload cut off", good.substr(0, good.size() - 2), "outside the bundle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases reuse the name bad.ab, so the loader's state from the previous case has to go
    // before the next file is tried.
    ResetLoader();
    log.Clear();
    WriteManifest(Streaming(), {"bad.ab"});
    WriteFile(Streaming() / "bad.ab", c.bytes);
    B::LoadManifest();
    EXPECT_FALSE(B::LoadAssetBundle("bad.ab"));
    EXPECT_TRUE(log.Contains("does not open as a bundle"));
    EXPECT_TRUE(log.Contains(c.reason));
  }
}

TEST_F(BundleResManagerTest, ABadManifestBundleCountsAsNoManifest) {
  // These 8 bytes are a valid magic with nothing after it, so reading gets past the header check
  // and stops at the missing entry count.
  WriteFile(Streaming() / "AssetBundle", "VYBUNDL1");
  B::LoadManifest();
  EXPECT_FALSE(B::assetBundleManifest);
  EXPECT_TRUE(log.Contains("-->总清单文件未加载成功，路径是："));
  EXPECT_TRUE(log.Contains("bad entry count"));
}

TEST_F(BundleResManagerTest, NamesThatWouldLeaveTheirRootAreRefused) {
  // A valid bundle really exists at this place, so a null result below comes from the name being
  // refused and not from an absent file.
  WriteFile(root / "secret.ab", Assets::EncodeBundle({Text("s.txt", "secret")}, 0));
  // The names cover climbing out with dots, absolute paths, a backslash and an embedded zero byte.
  // That last one needs its explicit length of 6, because a plain literal would end at the zero
  // and become just "a".
  const std::string names[] = {"../../secret.ab",         "/etc/passwd",           "ui\\a.ab",
                               std::string("a\0b.ab", 6), "ui/../../../secret.ab", (root / "secret.ab").string()};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    log.Clear();
    EXPECT_FALSE(B::LoadAssetBundleImmediate(name));
    // The path functions signal a refusal with an empty string, where the loading call returns
    // null.
    EXPECT_EQ(B::GetAssetBundleFilePath(name), "");
    EXPECT_EQ(B::GetFilePath(name), "");
    EXPECT_TRUE(log.Contains("refused"));
  }
}

TEST_F(BundleResManagerTest, ALinkLeadingOutOfTheRootIsRefused) {
  WriteFile(root / "outside" / "x.ab", Assets::EncodeBundle({Text("s.txt", "secret")}, 0));
  // The name ui/x.ab is harmless in itself and the file can be reached; the refusal depends on
  // where the link resolves to, so checking the name's text alone would not be enough.
  std::filesystem::create_directory_symlink(root / "outside", Persistent() / "ui");
  WriteManifest(Streaming(), {"ui/x.ab"});
  B::LoadManifest();
  EXPECT_FALSE(B::LoadAssetBundle("ui/x.ab"));
  EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(BundleResManagerTest, AManifestLineWithABadNameIsSkippedAndTheRestKept) {
  // The second line has a good name of its own but a bad dependency, and that drops the whole
  // line. Two lines are skipped and one remains.
  WriteManifest(Streaming(), {"../../secret.ab", "ok.ab\t../dep.ab", "fine.ab"});
  B::LoadManifest();
  EXPECT_EQ(B::bundleStrings, std::vector<std::string>{"fine.ab"});
  EXPECT_EQ(log.Count("skipped"), 2u);
}

TEST_F(BundleResManagerTest, FilePathsPreferThePersistentRoot) {
  WriteFile(Persistent() / "AssetBundle_FileList.json", "{}");
  EXPECT_EQ(B::GetFilePath(std::string(PathHelper::FILELISTNAME)),
            (Persistent() / "AssetBundle_FileList.json").string());
  // Other.json exists in neither root: the streaming path is the answer by default, without a
  // check that the file is there. GetFilePath keeps the capitals, while the bundle variant below
  // lowers them.
  EXPECT_EQ(B::GetFilePath("Other.json"), (Streaming() / "Other.json").string());
  EXPECT_EQ(B::GetAssetBundleFilePath("UI/X.ab"), (Streaming() / "ui/x.ab").string());
}

TEST_F(BundleResManagerTest, LoadResAndLoadPrefabFindNamedAssets) {
  Assets::PrefabRegistry::Register(
      "UI/Panel", [](Engine::Transform* parent) { return Engine::GameObject::Create("Panel", parent); });
  WriteManifest(Streaming(), {"ui/icons.ab", "ui/panel.ab"});
  WriteBundle(Streaming() / "ui/icons.ab", {Text("Assets/ui/a.txt", "A"), Tex("Assets/ui/b.tex", 2, 2)});
  // A prefab entry's bytes are the key of a registered builder, so the builder above must be
  // registered under the same text.
  WriteBundle(Streaming() / "ui/panel.ab", {{"Assets/ui/Panel.prefab", Assets::AssetKind::Prefab, "UI/Panel"}});
  B::LoadManifest();
  EXPECT_EQ(WidthOf(B::LoadRes("UI/icons", "b", Assets::AssetKind::Texture)), 2u);
  // The name matches but the kind does not, and that counts as not found.
  EXPECT_FALSE(B::LoadRes("ui/icons", "b", Assets::AssetKind::Text));
  // GetPrefab looks in the cache alone; it finds Panel after LoadPrefab has put it there and loses
  // it again with UnloadAll.
  EXPECT_FALSE(B::GetPrefab("Panel"));
  auto prefab = B::LoadPrefab("ui/panel.ab", "Panel");
  ASSERT_TRUE(prefab);
  EXPECT_EQ(B::GetPrefab("Panel"), prefab);
  B::UnloadAll();
  EXPECT_TRUE(B::assetBundles.empty());
  EXPECT_FALSE(B::GetPrefab("Panel"));
  // The builder lives in the registry, not in the manager, so it is removed separately.
  Assets::PrefabRegistry::Unregister("UI/Panel");
}

// --- The asynchronous loader

class AsyncResLoaderTest : public Testing::LegacyBundleTest {
 protected:
  // The base must set up first, as the loader is a component on an engine object. Adding it also
  // makes it the shared Instance.
  void SetUp() override {
    LegacyBundleTest::SetUp();
    loader = Engine::GameObject::Create("loader")->AddComponent<AsyncResLoader>();
  }
  AsyncResLoader* loader = nullptr;
};

TEST_F(AsyncResLoaderTest, AnEmptyListFinishesOnTheNextFrameWithProgressStillZero) {
  EXPECT_EQ(AsyncResLoader::Instance.Get(), loader);
  int finished = 0;
  auto request = loader->LoadResources({}, nullptr, [&] { ++finished; });
  // The request is handed back unfinished even with nothing to load; completion comes from the
  // frame loop, so callers can store it before the callback runs.
  EXPECT_FALSE(request->isDone);
  Engine::Player::RunFrames(1);
  EXPECT_TRUE(request->isDone);
  EXPECT_EQ(finished, 1);
  // Progress rises per loaded item, so an empty list ends at 0. Test isDone for completion, not a
  // progress of 1.
  EXPECT_EQ(request->progress, 0.0f);
}

TEST_F(AsyncResLoaderTest, AListLoadsInOrderReportsProgressAndKeepsNullForFailures) {
  WriteManifest(Streaming(), {"a.ab", "broken.ab"});
  WriteBundle(Streaming() / "a.ab", {Text("a.txt", "from bundle")});
  WriteFile(Streaming() / "broken.ab", "junk");
  WriteBuiltin("c.txt", "built in");
  B::LoadManifest();
  std::vector<float> progress;
  // The three names take different routes: "A" is lowered and found in a.ab, "broken" is listed
  // but does not open, and "c" is in no bundle and comes from the built-in files.
  auto request = loader->LoadResources(
      {"A", "broken", "c"}, [&](float p) { progress.push_back(p); }, nullptr);
  Engine::Player::RunFrames(5);
  ASSERT_TRUE(request->isDone);
  ASSERT_EQ(request->objects.size(), 3u);
  EXPECT_EQ(TextOf(request->objects[0]), "from bundle");
  // A failed item keeps its place as null, so results still line up with the requested names, and
  // it moves progress on from 1/3 to 2/3 like the others.
  EXPECT_FALSE(request->objects[1]);
  EXPECT_EQ(TextOf(request->objects[2]), "built in");
  EXPECT_EQ(progress, (std::vector<float>{1.0f / 3, 2.0f / 3, 1.0f}));
  EXPECT_TRUE(B::assetBundles.count("a.ab"));
}

TEST_F(AsyncResLoaderTest, ASingleLoadCallsBackOnALaterFrame) {
  WriteBuiltin("ui/x.txt", "x");
  // A starting value that no load produces tells "not called yet" from a call with an empty
  // result.
  std::string got = "unset";
  loader->LoadResource("ui/x", [&](std::shared_ptr<const Assets::Asset> a) { got = TextOf(a); });
  EXPECT_EQ(got, "unset");
  Engine::Player::RunFrames(1);
  EXPECT_EQ(got, "x");
}

}  // namespace
}  // namespace Veyrun
