/*
 * Takes a package from signed files on a fake server to loaded assets, and checks what happens
 * when any stage gets bad input. A manifest update only stages a version; it becomes the current
 * one when all its bundles are cached, and until then the previous version keeps serving loads.
 * Operations, downloads and asynchronous loads finish through Update, which Pump calls repeatedly.
 * The fixture's server, shipped and cache folders outlive a Package object, so replacing that
 * object acts as an application restart. Loaded assets are counted by the handles that hold them.
 */
#include <gtest/gtest.h>

#include <thread>

#include "AssetTestSupport.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Manifest.h"
#include "platform/assets/Package.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/EngineFixture.h"

namespace Veyrun::Assets {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Testing::FakeServer;
using Testing::TempDir;

constexpr const char* kText = "Assets/PackageResources/Tables/hero.csv";
constexpr const char* kBytes = "Assets/PackageResources/Data/blob.bytes";
constexpr const char* kPrefab = "Assets/PackageResources/UI/MainPanel.prefab";

// Builds the same two bundles for each version, so two versions differ only where a test edits the
// result. The table text must stay the first entry of the first bundle, because the version
// upgrade test changes it by index.
PackageSource Source(std::string version, uint32_t offset = 32, std::string leading = std::string(32, '\xff')) {
  PackageSource s{"Pkg", std::move(version), offset, std::move(leading), {}};
  // The length of 3 is given for the bytes because the data starts with a zero, which would
  // otherwise end the string at once.
  s.bundles.push_back(
      {"tables.bundle",
       {{kText, AssetKind::Text, "id,name\n1,甲\n"}, {kBytes, AssetKind::Bytes, std::string("\0\1\2", 3)}}});
  // The prefab's payload is the key its builder is registered under, not object data. The other
  // payloads start with a text header line, followed by sprite names or raw data.
  s.bundles.push_back(
      {"ui.bundle",
       {{kPrefab, AssetKind::Prefab, "UI/MainPanel"},
        {"Assets/PackageResources/Atlas/common.atlas", AssetKind::SpriteAtlas, "common\nbtn_ok\nbtn_no\n"},
        {"Assets/PackageResources/Audio/click.clip", AssetKind::AudioClip, "44100 2 22050\nxx"},
        {"Assets/PackageResources/Tex/bg.tex", AssetKind::Texture, "4 2\nPIXELS"}}});
  return s;
}

// Calls Update until the condition holds, for at most 5000 passes of at least 1 ms each. If the
// condition already holds, Update is not called at all.
template <class Done>
bool Pump(Package& package, Done done) {
  for (int i = 0; i < 5000 && !done(); ++i) {
    package.Update();
    std::this_thread::sleep_for(1ms);
  }
  // Asked once more so that a condition met by the very last Update still counts as success.
  return done();
}

class PackageTest : public Veyrun::Testing::EngineTest {
 protected:
  // The builder is registered under the same key that the prefab entry carries as its payload;
  // without it, the loaded prefab would have nothing to instantiate. Version v1 is on the server
  // before each test body starts, but no package object exists yet.
  void SetUp() override {
    EngineTest::SetUp();
    PrefabRegistry::Register("UI/MainPanel", [](Engine::Transform* parent) {
      auto* root = Engine::GameObject::Create("MainPanel", parent);
      Engine::GameObject::Create("Title", root->transform());
      return root;
    });
    Publish(Source("v1"));
  }
  // The package goes first, while the engine is still up. The registry is static and shared
  // between tests, so its builders are cleared here.
  void TearDown() override {
    package.reset();
    PrefabRegistry::Clear();
    EngineTest::TearDown();
  }
  void Publish(const PackageSource& source) {
    std::string error;
    ASSERT_TRUE(WritePackage(source, server.path(), Testing::TestKey().privateKeyHex, &error)) << error;
  }
  // The offset has to equal the one the bundles were published with. The same server address is
  // given twice, so both entries reach the one fake server.
  InitializeParameters Params(uint32_t offset = 32) {
    return {shipped.path(), cache.path(), {fake.base(), fake.base()}, fake.fetch(), Testing::TestKey().publicKeyHex,
            offset};
  }
  // Initialise and bring the package to `version` from the server.
  void Start(const std::string& version = "v1", uint32_t offset = 32) {
    package = std::make_unique<Package>("Pkg");
    // Initialisation is already complete when the call returns, so it needs no pumping, unlike the
    // manifest update that follows.
    ASSERT_EQ(package->Initialize(Params(offset))->Status(), OperationStatus::Succeed);
    auto op = package->UpdatePackageManifest(version);
    ASSERT_TRUE(Pump(*package, [&] { return op->IsDone(); }));
    ASSERT_EQ(op->Status(), OperationStatus::Succeed) << op->Error();
  }
  // Fetches whatever the staged or current version still lacks. With no retries, a single failed
  // fetch fails the test at once. Finishing this is also what turns a staged version into the
  // current one.
  void DownloadAll() {
    auto d = package->CreateResourceDownloader(10, 0);
    d->BeginDownload();
    ASSERT_TRUE(Pump(*package, [&] { return d->IsDone(); }));
    ASSERT_EQ(d->Status(), OperationStatus::Succeed) << d->Error();
  }

  TempDir server, shipped, cache;
  FakeServer fake{server.path()};
  std::unique_ptr<Package> package;
  Engine::LogRecorder log;
};

TEST_F(PackageTest, VersionThenManifestThenSyncLoadsOfEveryKind) {
  package = std::make_unique<Package>("Pkg");
  ASSERT_EQ(package->Initialize(Params())->Status(), OperationStatus::Succeed);
  auto version = package->RequestPackageVersion();
  ASSERT_TRUE(Pump(*package, [&] { return version->IsDone(); }));
  ASSERT_EQ(version->PackageVersion(), "v1") << version->Error();
  auto op = package->UpdatePackageManifest(version->PackageVersion());
  ASSERT_TRUE(Pump(*package, [&] { return op->IsDone(); }));
  // Nothing is on the device yet: v1 waits for its bundles and lists nothing meanwhile.
  EXPECT_EQ(package->GetPackageVersion(), "");
  EXPECT_EQ(package->GetStagedVersion(), "v1");
  EXPECT_FALSE(package->CheckLocationValid(kText));
  DownloadAll();
  ASSERT_EQ(package->GetPackageVersion(), "v1");
  EXPECT_EQ(package->GetStagedVersion(), "");

  // The extension may be left out of a location; the handle still reports the full path with .csv.
  auto text = package->LoadAssetSync("Assets/PackageResources/Tables/hero");
  ASSERT_TRUE(text->IsDone());
  ASSERT_NE(text->Get<TextAsset>(), nullptr) << text->Error();
  EXPECT_EQ(text->Get<TextAsset>()->text, "id,name\n1,甲\n");
  EXPECT_EQ(text->AssetPath(), kText);
  EXPECT_EQ(package->LoadAssetSync(kBytes)->Get<BytesAsset>()->bytes, std::string("\0\1\2", 3));

  auto prefab = package->LoadAssetSync("Assets/PackageResources/UI/MainPanel");
  ASSERT_NE(prefab->Get<PrefabAsset>(), nullptr) << prefab->Error();
  Engine::GameObject* made = prefab->Get<PrefabAsset>()->Instantiate();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->transform()->Find("Title"), nullptr);

  auto atlas = package->LoadAssetSync("Assets/PackageResources/Atlas/common");
  // The first line of the atlas payload is its own name and must not turn up among the sprites.
  EXPECT_EQ(atlas->Get<SpriteAtlasAsset>()->spriteNames, (std::vector<std::string>{"btn_ok", "btn_no"}));
  // 22050 samples at 44100 per second last 0.5 seconds; the 2 channels do not enter into the
  // length.
  EXPECT_DOUBLE_EQ(package->LoadAssetSync("Assets/PackageResources/Audio/click")->Get<AudioClipAsset>()->length(), 0.5);
  EXPECT_EQ(package->LoadAssetSync("Assets/PackageResources/Tex/bg")->Get<TextureAsset>()->width, 4u);
}

TEST_F(PackageTest, AsyncLoadCompletesOnALaterUpdateNotInTheCall) {
  Start();
  DownloadAll();
  int calls = 0;
  auto handle = package->LoadAssetAsync("Assets/PackageResources/Tables/hero");
  handle->OnCompleted([&](AssetHandle& h) {
    ++calls;
    EXPECT_NE(h.Get<TextAsset>(), nullptr);
  });
  // Everything is already cached, yet the handle must stay unfinished until Update runs, so a
  // caller can attach its callback first.
  EXPECT_FALSE(handle->IsDone());
  EXPECT_EQ(calls, 0);
  package->Update();
  EXPECT_EQ(calls, 1);
  int later = 0;
  handle->OnCompleted([&](AssetHandle&) { ++later; });  // already done: runs at once
  EXPECT_EQ(later, 1);
}

TEST_F(PackageTest, ReleasedAssetsAreUnloadedHeldOnesStay) {
  Start();
  DownloadAll();
  auto a = package->LoadAssetSync(kText);
  auto b = package->LoadAssetSync(kText);
  auto c = package->LoadAssetSync(kBytes);
  // Two loads of the same path share one loaded asset, and each handle adds one reference.
  EXPECT_EQ(package->ReferenceCount(kText), 2);
  // If the second Release counted too, the reference held by b would be lost and the text unloaded
  // while still in use.
  a->Release();
  a->Release();  // once only
  EXPECT_EQ(package->ReferenceCount(kText), 1);
  c.reset();  // destruction releases too
  package->UnloadUnusedAssets();
  // The bytes asset lost its only handle and is gone; the text is kept by b alone.
  EXPECT_EQ(package->LoadedAssetCount(), 1);
  b->Release();
  package->UnloadUnusedAssets();
  EXPECT_EQ(package->LoadedAssetCount(), 0);
}

TEST_F(PackageTest, AnyLeadingBytesOpenWithOffset32AndLegacyBundlesWithOffset0) {
  struct Case {
    uint32_t offset;
    std::string leading;
  };
  // The leading block is ignored whatever it contains: zeros, plain text, or the 12 + 20 = 32
  // bytes that open with a format-like VYBUNDL1. The last case has no leading block and starts at
  // byte 0.
  for (const Case& c : {Case{32, std::string(32, '\0')}, Case{32, "garbage that is exactly 32 bytes"},
                        Case{32, std::string("VYBUNDL1\x7f\x7f\x7f\x7f") + std::string(20, '\x80')}, Case{0, ""}}) {
    SCOPED_TRACE(c.offset);
    // A folder pair per case keeps a bundle cached or published by an earlier case from answering
    // for this one, as package name and version are the same each time.
    TempDir s2, c2;
    FakeServer f2(s2.path());
    std::string error;
    ASSERT_TRUE(WritePackage(Source("v1", c.offset, c.leading), s2.path(), Testing::TestKey().privateKeyHex, &error));
    Package p("Pkg");
    p.Initialize(
        {shipped.path(), c2.path(), {f2.base(), f2.base()}, f2.fetch(), Testing::TestKey().publicKeyHex, c.offset});
    auto op = p.UpdatePackageManifest("v1");
    ASSERT_TRUE(Pump(p, [&] { return op->IsDone(); }));
    auto d = p.CreateResourceDownloader(2, 0);
    d->BeginDownload();
    ASSERT_TRUE(Pump(p, [&] { return d->IsDone(); }));
    auto h = p.LoadAssetSync(kText);
    ASSERT_NE(h->Get<TextAsset>(), nullptr) << h->Error();
    EXPECT_EQ(h->Get<TextAsset>()->text, "id,name\n1,甲\n");
  }
}

TEST(BundleFormat, ShortOrBadBundlesAreRefusedWithAReason) {
  // The damaged copies below come from this one valid file, so each of them differs from a
  // readable bundle in a single respect.
  std::string good = EncodeBundle({{"a/b.txt", AssetKind::Text, "hello"}}, 32);
  std::string hugeCount = good;
  // Byte 40 lies 8 bytes past the 32-byte prefix. With 0xff in it the entry count becomes at least
  // 255, while the file holds one entry.
  hugeCount[32 + 8] = '\xff';
  std::string outside = good;
  // Counting back from the end skips the 5 bytes of "hello" and then the 8-byte size before them.
  // The size now claims at least 127 bytes where only 5 follow.
  outside[good.size() - 5 - 8] = '\x7f';  // data size
  // EncodeBundle writes this path without complaint, so it is the parser that has to refuse a path
  // leading out of the package.
  std::string badPath = EncodeBundle({{"../x", AssetKind::Text, "x"}}, 32);
  struct Case {
    const char* name;
    std::string file;
  };
  // 31 bytes is one short of the prefix. 40 bytes leaves 8 after it that are no header, and
  // cutting at 45 leaves 13, too few for the entry.
  for (const Case& c :
       {Case{"short", std::string(31, 'x')}, Case{"no header", std::string(40, 'x')}, Case{"count", hugeCount},
        Case{"outside", outside}, Case{"path", badPath}, Case{"truncated", good.substr(0, 45)}}) {
    std::string error;
    EXPECT_FALSE(ParseBundle(c.file, 32, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
  std::string error;
  // Shows that the untouched file parses, so the refusals above come from the damage and not from
  // the base file.
  EXPECT_TRUE(ParseBundle(good, 32, &error)) << error;
}

TEST_F(PackageTest, ACorruptCachedBundleFailsTheLoadWithALoggedReason) {
  Start();
  DownloadAll();
  // Overwrite the cached file with the same size: the hash check catches it.
  const BundleInfo* info = nullptr;
  std::string text = *detail::ReadFile(server.path() / ManifestFileName("Pkg", "v1"));
  auto manifest = ParseManifest(text, nullptr);
  // Points into the manifest, which therefore has to stay in scope while info is used.
  info = manifest->FindBundle("tables.bundle");
  std::string junk(info->size, 'j');
  ASSERT_TRUE(detail::WriteFileAtomic(cache.path() / "Pkg" / "CacheFiles" / info->sha256, junk, nullptr));
  // This is the first load from the bundle, so the file is opened and checked now, after it was
  // overwritten.
  auto h = package->LoadAssetSync(kText);
  EXPECT_EQ(h->Status(), OperationStatus::Failed);
  EXPECT_TRUE(log.Contains("does not match its manifest size and SHA-256"));
}

// A bundle above kInlineCheckBytes, its text a little larger.
constexpr const char* kBig = "Assets/PackageResources/Maps/big.txt";
// Built once and shared, because the package source and the comparisons need the same large text.
const std::string& BigText() {
  static const std::string text = [] {
    // Three times the inline limit keeps the bundle clearly on the side that is checked by the
    // worker.
    std::string t(Package::kInlineCheckBytes * 3, 'm');
    // A different last character makes a text that lost or shifted its end compare unequal.
    t.back() = '!';
    return t;
  }();
  return text;
}
PackageSource WithBigBundle() {
  PackageSource s = Source("v1");
  s.bundles.push_back({"big.bundle", {{kBig, AssetKind::Text, BigText()}}});
  return s;
}

// An asynchronous load from a large bundle waits for the bundle's check on the worker, never on
// the Update that found it unopened; the loads asked for after it complete after it, in order.
TEST_F(PackageTest, ALargeBundleIsCheckedOffTheUpdateAndLaterLoadsWaitBehindIt) {
  Publish(WithBigBundle());
  Start();
  DownloadAll();
  std::vector<std::string> completed;
  auto big = package->LoadAssetAsync(kBig);
  // This text sits in a small bundle that could be checked at once; it is held back only by the
  // order of the requests.
  auto small = package->LoadAssetAsync(kText);
  big->OnCompleted([&](AssetHandle&) { completed.push_back("big"); });
  small->OnCompleted([&](AssetHandle&) { completed.push_back("small"); });
  package->Update();
  EXPECT_FALSE(big->IsDone()) << "checked inside the Update";
  EXPECT_FALSE(small->IsDone()) << "completed before the load asked for first";
  // Both loads still count as pending, the one being checked and the one queued behind it.
  EXPECT_EQ(package->PendingLoadCount(), 2);
  // Waiting for the second load is enough, since it cannot complete before the first.
  ASSERT_TRUE(Pump(*package, [&] { return small->IsDone(); }));
  EXPECT_EQ(completed, (std::vector<std::string>{"big", "small"}));
  EXPECT_EQ(package->PendingLoadCount(), 0);
  EXPECT_EQ(package->RunningCheckCount(), 0);
  ASSERT_NE(big->Get<TextAsset>(), nullptr) << big->Error();
  EXPECT_EQ(big->Get<TextAsset>()->text, BigText());
  // Open now: the next load from it completes on the next Update.
  auto again = package->LoadAssetAsync(kBig);
  package->Update();
  EXPECT_TRUE(again->IsValid());
}

TEST_F(PackageTest, ACorruptLargeBundleFailsItsLoadsAfterTheCheckAndIsCheckedAgainLater) {
  Publish(WithBigBundle());
  Start();
  DownloadAll();
  auto manifest = ParseManifest(*detail::ReadFile(server.path() / ManifestFileName("Pkg", "v1")), nullptr);
  const BundleInfo* info = manifest->FindBundle("big.bundle");
  const fs::path cached = cache.path() / "Pkg" / "CacheFiles" / info->sha256;
  // Kept so that the very same bytes can be put back after the failure.
  const std::string good = *detail::ReadFile(cached);
  // The size stays as the manifest says, so only the hash can give the damage away. It has to
  // happen before the first load, because an opened bundle is not read again for each load.
  ASSERT_TRUE(detail::WriteFileAtomic(cached, std::string(info->size, 'j'), nullptr));
  auto first = package->LoadAssetAsync(kBig);
  auto second = package->LoadAssetAsync(kBig);
  ASSERT_TRUE(Pump(*package, [&] { return second->IsDone(); }));
  EXPECT_EQ(first->Status(), OperationStatus::Failed);
  EXPECT_EQ(second->Status(), OperationStatus::Failed);
  // Each load logs its own failure, even though both wait on the same bundle.
  EXPECT_EQ(log.Count("does not match its manifest size and SHA-256"), 2u);
  // The failure is not remembered: once the file is whole again, a load reads it afresh.
  ASSERT_TRUE(detail::WriteFileAtomic(cached, good, nullptr));
  auto later = package->LoadAssetAsync(kBig);
  ASSERT_TRUE(Pump(*package, [&] { return later->IsDone(); }));
  EXPECT_TRUE(later->IsValid()) << later->Error();
}

// A synchronous load cannot wait: it checks the bundle itself, even while the worker checks it
// for an asynchronous load, which then completes from the bundle opened.
TEST_F(PackageTest, ASynchronousLoadDuringALargeBundlesCheckChecksItInTheCall) {
  Publish(WithBigBundle());
  Start();
  DownloadAll();
  auto async = package->LoadAssetAsync(kBig);
  package->Update();
  auto sync = package->LoadAssetSync(kBig);
  ASSERT_TRUE(sync->IsValid()) << sync->Error();
  EXPECT_EQ(sync->Get<TextAsset>()->text.size(), BigText().size());
  package->Update();
  // One Update is enough here: the bundle was opened by the synchronous load, so the worker's
  // result is no longer needed.
  EXPECT_TRUE(async->IsValid()) << async->Error();
  // Both handles refer to the same loaded asset, which was not loaded twice.
  EXPECT_EQ(package->ReferenceCount(kBig), 2);
}

// Each case alters what the server holds for version "v2"; the package must keep "v1".
TEST_F(PackageTest, BadManifestsAreRejectedAndThePreviousOneKept) {
  Start();
  DownloadAll();
  const auto key = Testing::TestKey().privateKeyHex;
  const std::string file = ManifestFileName("Pkg", "v2");
  // Signs with the key the package expects, so the signature passes and the refusal has to come
  // from a check on the content.
  auto writeSigned = [&](const std::string& text) {
    detail::WriteFileAtomic(server.path() / file, text, nullptr);
    detail::WriteFileAtomic(server.path() / SignatureFileName(file), *SignHex(key, text), nullptr);
  };
  // Names the package and version inside the manifest freely, while the file on the server is
  // still called after Pkg and v2.
  auto manifestOf = [&](std::string package, std::string version) {
    PackageSource s = Source(version);
    s.packageName = package;
    return EncodeManifest(BuildManifest(s, nullptr));
  };
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  // Each case breaks one thing: the signature is absent, does not fit the text or comes from a
  // foreign key, the signed content names another package or version, or the text cannot be
  // parsed. The malformed one lists an asset in none.bundle, which no line of it declares.
  const Case cases[] = {
      {"unsigned", [&] { detail::WriteFileAtomic(server.path() / file, manifestOf("Pkg", "v2"), nullptr); }},
      {"bad signature",
       [&] {
         writeSigned(manifestOf("Pkg", "v2"));
         // The text grows by a line after signing, so the signature on the server belongs to the
         // shorter text.
         detail::WriteFileAtomic(server.path() / file, manifestOf("Pkg", "v2") + "asset\tx\ttables.bundle\ttext\n",
                                 nullptr);
       }},
      {"other key",
       [&] {
         std::string t = manifestOf("Pkg", "v2");
         detail::WriteFileAtomic(server.path() / file, t, nullptr);
         // This signature does fit the text but was made with a newly generated key, so only the
         // comparison with the configured public key can refuse it.
         detail::WriteFileAtomic(server.path() / SignatureFileName(file), *SignHex(GenerateKeyPair()->privateKeyHex, t),
                                 nullptr);
       }},
      {"other package", [&] { writeSigned(manifestOf("Other", "v2")); }},
      {"other version", [&] { writeSigned(manifestOf("Pkg", "v1")); }},
      {"malformed",
       [&] { writeSigned("VEYRUN-MANIFEST 1\npackage\tPkg\nversion\tv2\nasset\ta\tnone.bundle\ttext\n"); }},
      {"not a manifest", [&] { writeSigned("hello"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    // A manifest or signature left by an earlier case must not reach this one. Files that are not
    // there are no problem, and the error code keeps other failures from throwing.
    fs::remove(server.path() / file, ec);
    fs::remove(server.path() / SignatureFileName(file), ec);
    c.arrange();
    // The same message is expected in every case, so an earlier one must not satisfy the check
    // below.
    log.Clear();
    auto op = package->UpdatePackageManifest("v2");
    ASSERT_TRUE(Pump(*package, [&] { return op->IsDone(); }));
    EXPECT_EQ(op->Status(), OperationStatus::Failed);
    EXPECT_EQ(package->GetPackageVersion(), "v1");
    EXPECT_TRUE(package->CheckLocationValid(kText));
    EXPECT_TRUE(log.Contains("manifest rejected, the previous one is kept"));
  }
  // And a restart still comes up with the saved v1.
  package = std::make_unique<Package>("Pkg");
  package->Initialize(Params());
  // No Update or request has run since the restart, so the version comes from what was saved on
  // the device.
  EXPECT_EQ(package->GetPackageVersion(), "v1");
}

// v2 changes the table text and adds a bundle. Bundles are fetched in manifest order, one at a
// time, so the changed one is cached before the added one fails.
TEST_F(PackageTest, ANewVersionIsUsedOnlyOnceAllItsBundlesAreCachedAndAStartResumesIt) {
  Start();
  DownloadAll();
  PackageSource v2 = Source("v2");
  // New text gives tables.bundle a new hash, so the cached v1 file cannot stand in for it, and v1
  // stays loadable next to it.
  v2.bundles[0].entries[0].payload = "id,name\n2,乙\n";
  v2.bundles.push_back({"extra.bundle", {{"Assets/PackageResources/Extra/new.txt", AssetKind::Text, "new"}}});
  Publish(v2);
  // A failed load returns its error in angle brackets, so a mismatch prints the reason instead of
  // an empty string.
  auto text = [&] {
    auto h = package->LoadAssetSync(kText);
    return h->Get<TextAsset>() ? h->Get<TextAsset>()->text : "<" + h->Error() + ">";
  };
  // Only the Package object is replaced; the cache folder remains, so anything known afterwards
  // was read back from disk.
  auto restart = [&] {
    package = std::make_unique<Package>("Pkg");
    ASSERT_EQ(package->Initialize(Params())->Status(), OperationStatus::Succeed);
  };
  // One fetch at a time keeps the manifest order. The finished downloader is returned so that the
  // caller can read its status and counts.
  auto download = [&] {
    auto d = package->CreateResourceDownloader(1, 0);
    d->BeginDownload();
    EXPECT_TRUE(Pump(*package, [&] { return d->IsDone(); }));
    return d;
  };

  fake.Corrupt("extra.bundle");
  auto op = package->UpdatePackageManifest("v2");
  ASSERT_TRUE(Pump(*package, [&] { return op->IsDone(); }));
  ASSERT_EQ(op->Status(), OperationStatus::Succeed) << op->Error();
  EXPECT_EQ(package->GetStagedVersion(), "v2");
  EXPECT_EQ(download()->Status(), OperationStatus::Failed);
  // The first pass checks the running package and the second a restarted one. The restart at the
  // end of each pass also leaves a freshly started package for the resumed download.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start ? "after a restart" : "before a restart");
    EXPECT_EQ(package->GetPackageVersion(), "v1");
    EXPECT_EQ(package->GetStagedVersion(), "v2");
    // The changed table bundle is already cached at this point, but a load must not mix v2 content
    // into v1.
    EXPECT_EQ(text(), "id,name\n1,甲\n");
    EXPECT_FALSE(package->CheckLocationValid("Assets/PackageResources/Extra/new"));
    restart();
  }

  // The next start asks only for what is still missing.
  fake.Heal("extra.bundle");
  // Taken after the failed attempt, so a repeated fetch of the table bundle would raise it.
  const int tablesFetched = fake.requestsFor("tables.bundle");
  auto d = download();
  EXPECT_EQ(d->Status(), OperationStatus::Succeed) << d->Error();
  // The table bundle survived from the failed attempt and ui.bundle did not change from v1, which
  // leaves extra.bundle alone.
  EXPECT_EQ(d->TotalDownloadCount(), 1);
  EXPECT_EQ(fake.requestsFor("tables.bundle"), tablesFetched);
  // The switch to v2 happened without another manifest update, because the staged manifest was
  // restored by the restart.
  EXPECT_EQ(package->GetPackageVersion(), "v2");
  EXPECT_EQ(package->GetStagedVersion(), "");
  EXPECT_EQ(text(), "id,name\n2,乙\n");
  restart();
  EXPECT_EQ(package->GetPackageVersion(), "v2");
  EXPECT_TRUE(package->CheckLocationValid("Assets/PackageResources/Extra/new"));
}

TEST_F(PackageTest, AVersionFileSignedForAnotherPackageIsRejected) {
  package = std::make_unique<Package>("Pkg");
  package->Initialize(Params());
  // The version file itself is left as it was. The new signature is made with the right key but
  // covers the name Other, so the package name must be part of what is verified.
  detail::WriteFileAtomic(server.path() / "Pkg_version.txt.sig",
                          *SignHex(Testing::TestKey().privateKeyHex, VersionSignedText("Other", "v1")), nullptr);
  auto op = package->RequestPackageVersion();
  ASSERT_TRUE(Pump(*package, [&] { return op->IsDone(); }));
  EXPECT_EQ(op->Status(), OperationStatus::Failed);
  EXPECT_EQ(op->PackageVersion(), "");
}

TEST_F(PackageTest, LocationsThatCouldEscapeNeverLoad) {
  Start();
  DownloadAll();
  // Covers parent steps, absolute and drive paths, backslashes, empty and dot segments, and the
  // empty location. The entry with a zero byte needs its length of 3, or it would be cut to plain
  // "a".
  for (const std::string& bad : std::vector<std::string>{"../secret", "Assets/../../etc/passwd", "/etc/passwd", "C:/x",
                                                         "a\\b", std::string("a\0b", 3), "", "a//b", "./a"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(package->CheckLocationValid(bad));
    auto h = package->LoadAssetSync(bad);
    EXPECT_EQ(h->Status(), OperationStatus::Failed);
  }
  EXPECT_FALSE(package->UpdatePackageManifest("../v1")->Status() == OperationStatus::Succeed);
}

TEST_F(PackageTest, ShippedPackageLoadsWithoutDownloadAndIsNeverWritten) {
  std::string error;
  // The shipped folder holds one subfolder per package, named after it.
  ASSERT_TRUE(WritePackage(Source("v1"), shipped.path() / "Pkg", Testing::TestKey().privateKeyHex, &error));
  // With write permission removed, an attempt to create or replace a file in this folder fails
  // instead of passing unnoticed.
  fs::permissions(shipped.path() / "Pkg", fs::perms::owner_read | fs::perms::owner_exec);
  package = std::make_unique<Package>("Pkg");
  package->Initialize(Params());
  EXPECT_EQ(package->GetPackageVersion(), "v1");
  EXPECT_EQ(package->CreateResourceDownloader(10, 0)->TotalDownloadCount(), 0);
  EXPECT_NE(package->LoadAssetSync(kText)->Get<TextAsset>(), nullptr);
  // Version, manifest and bundles all come from the shipped folder, so not even the version file
  // is requested.
  EXPECT_EQ(fake.requests(), 0);
  // Write permission is given back so that the temporary folder can be deleted.
  fs::permissions(shipped.path() / "Pkg", fs::perms::owner_all);
}

}  // namespace
}  // namespace Veyrun::Assets
