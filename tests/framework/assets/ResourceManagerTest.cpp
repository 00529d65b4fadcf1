/*
 * Checks where ResourceManager finds an asset: first in a bundle that the loaded manifest lists,
 * with a persistent copy ahead of the streaming one, then among the built-in resources. Tests
 * write the files, call LoadManifest, which has to come after the manifest is written, and load by
 * path. The sources hold different text or texture widths, so the result shows which one was used.
 * The later tests cover the picture getters and sprites, which come from a dynamic atlas or,
 * failing that, from the picture's own file.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LegacyBundleFixture.h"
#include "framework/assets/ResourceManager.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {
namespace {

using B = BundleResManager;
using R = ResourceManager;
using AssetPtr = std::shared_ptr<const Assets::Asset>;

class ResourceManagerTest : public Testing::LegacyBundleTest {
 protected:
  void SetUp() override {
    LegacyBundleTest::SetUp();
    manager = Engine::GameObject::Create("res")->AddComponent<ResourceManager>();
  }
  // Records every callback of one load.
  ResourceCallBack Recorder() {
    return [this](AssetPtr asset, const Payload& param) { calls.push_back(TextOf(asset) + "|" + param.AsString()); };
  }

  ResourceManager* manager = nullptr;
  std::vector<std::string> calls;
};

TEST_F(ResourceManagerTest, TheFirstComponentStaysTheInstance) {
  EXPECT_EQ(R::instance.Get(), manager);
  Engine::GameObject::Create("other")->AddComponent<ResourceManager>();
  EXPECT_EQ(R::instance.Get(), manager);
  EXPECT_EQ(B::persistentDataPath, Persistent().string());
  EXPECT_EQ(B::streamingAssetsPath, Streaming().string());
}

TEST_F(ResourceManagerTest, TheBundleComesBeforeTheBuiltInResource) {
  WriteManifest(Streaming(), {"ui/tip.ab"});
  WriteBundle(Streaming() / "ui/tip.ab", {Text("Assets/ui/tip.txt", "bundle")});
  WriteBuiltin("UI/Tip.txt", "builtin");
  B::LoadManifest();
  // The path "UI/Tip" reaches the bundle "ui/tip.ab": it is lowered and given the ending before
  // the lookup.
  EXPECT_EQ(TextOf(R::StartLoadResource("UI/Tip", Recorder(), "p")), "bundle");
  EXPECT_EQ(calls, std::vector<std::string>{"bundle|p"});
}

TEST_F(ResourceManagerTest, APersistentBundleIsReadOverTheStreamingOne) {
  WriteManifest(Streaming(), {"ui/tip.ab"});
  WriteBundle(Streaming() / "ui/tip.ab", {Text("tip.txt", "streaming")});
  WriteBundle(Persistent() / "ui/tip.ab", {Text("tip.txt", "persistent")});
  B::LoadManifest();
  EXPECT_EQ(TextOf(R::StartLoadResource("UI/Tip")), "persistent");
}

TEST_F(ResourceManagerTest, ANullFirstAssetCallsBackWithNullAndThenWithTheBuiltInResource) {
  WriteManifest(Streaming(), {"ui/tip.ab", "ui/empty.ab"});
  // The bundle opens, but its texture entry has no readable header, so the first asset comes out
  // null.
  WriteBundle(Streaming() / "ui/tip.ab", {{"tip.tex", Assets::AssetKind::Texture, "not a header"}});
  WriteBundle(Streaming() / "ui/empty.ab", {});
  WriteBuiltin("UI/Tip.txt", "builtin");
  B::LoadManifest();
  EXPECT_EQ(TextOf(R::StartLoadResource("UI/Tip", Recorder(), "p")), "builtin");
  // Callers must expect two callbacks for one load here: first null from the bundle, then the
  // built-in asset.
  EXPECT_EQ(calls, (std::vector<std::string>{"<none>|p", "builtin|p"}));
  calls.clear();
  EXPECT_FALSE(R::StartLoadResource("UI/Empty", Recorder()));
  // With no built-in file to fall back on, the null callback is the only one.
  EXPECT_EQ(calls, std::vector<std::string>{"<none>|"});
}

TEST_F(ResourceManagerTest, UnlistedOrMissingPathsComeFromBuiltInsOrYieldNull) {
  // The bundle is on disk, but without a manifest it is not listed and so not used.
  WriteBundle(Streaming() / "ui/tip.ab", {Text("tip.txt", "unlisted bundle")});
  WriteBuiltin("UI/Tip.txt", "builtin");
  EXPECT_EQ(TextOf(R::StartLoadResource("UI/Tip", Recorder())), "builtin");  // no manifest loaded
  EXPECT_FALSE(R::StartLoadResource("UI/Nothing", Recorder()));
  // The complete miss adds no callback, unlike an empty bundle, which calls back with null. A
  // caller that waits for the callback has to look at the returned pointer too.
  EXPECT_EQ(calls, std::vector<std::string>{"builtin|"});
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);  // a miss logs nothing
}

TEST_F(ResourceManagerTest, APathContainingDotAbIsTheBundleNameAsItIs) {
  // "ui/my.abc/icon" contains ".ab" inside "my.abc", so no ending is added, although the name does
  // not end in it. "UI/plain" gets the ending and "UI/plain.ab" keeps its own, so both reach the
  // same bundle.
  WriteManifest(Streaming(), {"ui/my.abc/icon", "ui/plain.ab"});
  WriteBundle(Streaming() / "ui/my.abc/icon", {Text("icon.txt", "kept")});
  WriteBundle(Streaming() / "ui/plain.ab", {Text("plain.txt", "suffixed")});
  B::LoadManifest();
  EXPECT_EQ(TextOf(R::StartLoadResource("UI/my.abc/icon")), "kept");
  EXPECT_EQ(TextOf(R::StartLoadResource("UI/plain")), "suffixed");
  EXPECT_EQ(TextOf(R::StartLoadResource("UI/plain.ab")), "suffixed");
}

TEST_F(ResourceManagerTest, BuiltInTemplatesAreFoundByTheirRegisteredPath) {
  Assets::PrefabRegistry::Register(
      "UI/Panel", [](Engine::Transform* parent) { return Engine::GameObject::Create("Panel", parent); });
  AssetPtr asset = R::StartLoadResource("UI/Panel");
  ASSERT_TRUE(asset && asset->As<Assets::PrefabAsset>());
  EXPECT_EQ(asset->As<Assets::PrefabAsset>()->Instantiate()->name(), "Panel");
  // The registry outlives the test, so the template is taken out again.
  Assets::PrefabRegistry::Unregister("UI/Panel");
}

TEST_F(ResourceManagerTest, BuiltInPathsOutsideTheFolderAreRefused) {
  WriteFile(root / "secret.txt", "secret");
  // With this link "up/secret" names a file above the built-in folder without any dots in the
  // path.
  std::filesystem::create_directory_symlink(root, root / "builtin" / "up");
  for (const std::string path : {"../secret", "/etc/passwd", "a\\..\\..\\secret", "UI/../../secret", "up/secret"}) {
    SCOPED_TRACE(path);
    // Without clearing, the refusal of an earlier path would satisfy the check for this one.
    log.Clear();
    EXPECT_FALSE(R::StartLoadResource(path));
    EXPECT_TRUE(log.Contains("refused"));
  }
}

TEST_F(ResourceManagerTest, LoadAllPrefersTheBundleAssetAndTakesEachNameOnce) {
  WriteManifest(Streaming(), {"picres/heroicon/1001_tx.ab", "picres/heroicon/note.ab", "picres/other/9.ab"});
  // The width marks the source: 8 for the bundle's 1001_tx, 4 for the built-in one of the same
  // name.
  WriteBundle(Streaming() / "picres/heroicon/1001_tx.ab", {Tex("Assets/PicRes/heroIcon/1001_tx.tex", 8, 8)});
  WriteBundle(Streaming() / "picres/heroicon/note.ab", {Text("note.txt", "not a texture")});
  WriteBundle(Streaming() / "picres/other/9.ab", {Tex("9.tex", 1, 1)});
  WriteBuiltinTex("picres/heroicon/1001_tx.tex", 4, 4);
  WriteBuiltinTex("picres/heroicon/1002_tx.tex", 2, 2);
  WriteBuiltinTex("picres/heroicon/sub/1003_tx.tex", 3, 3);
  WriteBuiltin("picres/heroicon/readme.txt", "text");
  B::LoadManifest();
  auto all = R::LoadAll("picres/heroicon", Assets::AssetKind::Texture);
  std::vector<std::string> got;
  for (const auto& a : all) got.push_back(AssetName(*a) + ":" + std::to_string(WidthOf(a)));
  // 1001_tx appears once, in its bundle version. The subfolder is searched too, while the two text
  // files and the bundle from picres/other are left out.
  EXPECT_EQ(got, (std::vector<std::string>{"1001_tx:8", "1002_tx:2", "1003_tx:3"}));
}

TEST_F(ResourceManagerTest, PictureGettersUseTheFoldersAndEndingsOfThePathBuilders) {
  WriteBuiltinTex("PicRes/heroIcon/1001_tx.tex", 6, 6);
  WriteBuiltinTex("PicRes/chenliepinsuipian/5sp.tex", 5, 5);
  WriteBuiltinTex("PicRes/Icon/duanwei/3.tex", 3, 3);
  WriteBuiltin("PicRes/itemIcon/gold.txt", "not a texture");
  // Each getter builds its own name: "1001" becomes 1001_tx, "5" becomes 5sp and the number 3
  // stays plain.
  EXPECT_EQ(WidthOf(R::GetHeroIcon("1001")), 6u);
  EXPECT_EQ(WidthOf(R::GetChenLiePinSuiPian("5")), 5u);
  EXPECT_EQ(WidthOf(R::GetDuanWei(3)), 3u);
  // The file exists but holds text, so asking for a picture gives null, just as the missing 1002
  // does below.
  EXPECT_FALSE(R::GetPublicIcon("gold"));
  EXPECT_FALSE(R::GetHeroIcon("1002"));
}

TEST_F(ResourceManagerTest, AHeroPortraitMissingFromTheAtlasIsLoggedAndBuiltFromItsFile) {
  WriteBuiltinTex("PicRes/heroIcon/1001_tx.tex", 3, 5);
  auto sprite = manager->GetHeroIconSprite("1001");
  // No atlas was loaded, so the lookup misses and logs once before the file is tried.
  EXPECT_EQ(log.Count("当前动态图集:1001  不存在"), 1u);
  ASSERT_TRUE(sprite);
  // Page -1 marks a sprite that lies on no atlas page. Its rectangle is then the whole 3 by 5
  // texture.
  EXPECT_EQ(sprite->page, -1);
  EXPECT_EQ(sprite->rect.x, 0);
  EXPECT_EQ(sprite->rect.y, 0);
  EXPECT_EQ(sprite->rect.width, 3);
  EXPECT_EQ(sprite->rect.height, 5);
  EXPECT_EQ(sprite->pivot, Engine::Vector2(0, 0));
  // The miss is logged in this case too, but without a file there is nothing to build from.
  EXPECT_FALSE(manager->GetHeroIconSprite("1002"));
  EXPECT_TRUE(log.Contains("当前动态图集:1002  不存在"));
}

TEST_F(ResourceManagerTest, SpritesComeFromTheFirstAtlasOfTheirFolder) {
  WriteBuiltinTex("PicRes/heroIcon/1001_tx.tex", 3, 5);
  WriteBuiltinTex("PicRes/skillIcon/s1.tex", 4, 4);
  // The hero folder is given twice and gets two separate atlases, at index 0 and 2, each with its
  // own sprite for the same name. The getter has to return the one from index 0.
  manager->LoadDynamicAtlas({"PicRes/heroIcon/", "PicRes/skillIcon/", "PicRes/heroIcon/"});
  ASSERT_EQ(manager->dynamicAtlas.size(), 3u);
  auto hero = manager->GetHeroIconSprite("1001");
  auto skill = manager->GetSkillIconSprite("s1");
  ASSERT_TRUE(hero && skill);
  EXPECT_EQ(hero->page, 0);
  EXPECT_EQ(hero, manager->dynamicAtlas[0]->GetRes("1001_tx"));
  EXPECT_NE(hero, manager->dynamicAtlas[2]->GetRes("1001_tx"));
  EXPECT_EQ(skill->name, "s1");
  EXPECT_FALSE(log.Contains("当前动态图集"));
  // The name exists in another folder's atlas, but the search is bound to the folder given.
  EXPECT_FALSE(manager->GetAtlasSprite("PicRes/none/", "1001_tx"));
}

TEST_F(ResourceManagerTest, APortraitTheAtlasCouldNotReadComesFromItsFile) {
  WriteBuiltinTex("PicRes/heroIcon/1001_tx.tex", 3, 5);
  // Written as not readable, so the atlas cannot copy its texels and leaves it out.
  WriteBuiltinTex("PicRes/heroIcon/1002_tx.tex", 2, 4, false);
  manager->LoadDynamicAtlas({"PicRes/heroIcon/"});
  // The double slash is part of the expected line: the folder is passed with its own slash at the
  // end.
  EXPECT_TRUE(log.Contains("[DynamicAtlas]:PicRes/heroIcon//1002_tx不可读"));
  auto sprite = manager->GetHeroIconSprite("1002");
  EXPECT_TRUE(log.Contains("当前动态图集:1002  不存在"));
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->page, -1);
  EXPECT_FALSE(sprite->atlasPage);
  EXPECT_EQ(sprite->rect.width, 2);
  EXPECT_EQ(sprite->rect.height, 4);
  // One unreadable picture does not spoil the atlas; its neighbour is still served from page 0.
  EXPECT_EQ(manager->GetHeroIconSprite("1001")->page, 0);
}

TEST_F(ResourceManagerTest, QualityFramesAndHeroMusic) {
  // Only 4, 5 and 6 have frames of their own. 3 and 7 sit just outside that range and, like 0, get
  // the common one.
  const std::pair<int, const char*> colors[] = {{4, "zise_kuang"},  {5, "chengse_kuang"}, {6, "fenhong_kuang"},
                                                {0, "lanse_kuang"}, {3, "lanse_kuang"},   {7, "lanse_kuang"}};
  for (const auto& [value, name] : colors) EXPECT_EQ(R::GetColor(value), name) << value;
  WriteBuiltin("music/Hero/h1.clip", "44100 1 4410\nsamples");
  ASSERT_TRUE(R::GetHeroMusic("h1"));
  EXPECT_EQ(R::GetHeroMusic("h1")->kind, Assets::AssetKind::AudioClip);
  // A missing clip gives null and, unlike a plain load that finds nothing, writes a log line with
  // its name.
  EXPECT_FALSE(R::GetHeroMusic("h2"));
  EXPECT_TRUE(log.Contains("Hero music error :h2"));
}

}  // namespace
}  // namespace Veyrun
