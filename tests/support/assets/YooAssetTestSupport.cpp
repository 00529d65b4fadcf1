/*
 * Gives each test its own temporary folder, key pair and local server, and points the settings at
 * them. A test writes signed packages under the served folder, creates the manager, then drives it
 * by stepping the engine until its callback arrives. Publishing has to come after SetUp, since the
 * key and folder are made there.
 */
#include "support/assets/YooAssetTestSupport.h"

#include <unistd.h>
#include <chrono>
#include <thread>

#include "base/Settings.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"

namespace Veyrun::Testing {

namespace fs = std::filesystem;

void YooAssetTest::SetUp() {
  EntryTest::SetUp();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  // Parameterized tests have slashes in their names, which would otherwise add folder levels:
  // "A/B" with "C/0" gives "A_B_C_0".
  for (char& c : name)
    if (c == '/') c = '_';
  // The process id keeps test processes running at the same time out of each other's folders.
  temp = fs::temp_directory_path() / ("veyrun-yoo-" + std::to_string(::getpid())) / name;
  fs::remove_all(temp);
  fs::create_directories(temp / "cdn");
  key = *Assets::GenerateKeyPair();
  server = std::make_unique<UpdateServer>(temp / "cdn");
  log = std::make_unique<Engine::LogRecorder>();
  layers_ = InstallLayers();
  Boot();
  main->platId = 0;
  main->packageVersion = 1;
  Settings& s = Settings::Current();
  s.Set("url.cdn", server->url() + "/");
  s.Set("url.testCdn", server->url() + "/");
  s.Set("assets.publicKey", key.publicKeyHex);
  s.Set("assets.shippedRoot", (temp / "shipped").string());
  s.Set("assets.cacheRoot", (temp / "cache").string());
}

void YooAssetTest::TearDown() {
  manager = nullptr;
  Engine::Player::ResetEngine();  // the packages join their threads before the server stops
  server.reset();
  log.reset();
  // With an error code the removal does not throw, so the rest of the teardown still runs.
  std::error_code ec;
  fs::remove_all(temp, ec);
  EntryTest::TearDown();
  layers_.End();
}

// The "1" is the packageVersion set in SetUp; the two have to change together.
fs::path YooAssetTest::RemoteDir(const std::string& package) const {
  return temp / "cdn" / "Orlen2" / "Test" / "1" / "VersionBundle" / package;
}
fs::path YooAssetTest::ShippedDir(const std::string& package) const { return temp / "shipped" / package; }
fs::path YooAssetTest::CacheDir(const std::string& package) const { return temp / "cache" / package; }

Assets::PackageSource YooAssetTest::Source(const std::string& package, const std::string& version,
                                           const std::vector<std::pair<std::string, std::string>>& texts) const {
  Assets::PackageSource source;
  source.packageName = package;
  source.version = version;
  // The offset equals the number of leading bytes.
  source.offset = 32;
  source.leading = std::string(32, '\xA5');
  Assets::BundleSource bundle;
  bundle.name = package + "_main.bundle";
  for (const auto& [path, text] : texts) bundle.entries.push_back({path, Assets::AssetKind::Text, text});
  source.bundles.push_back(std::move(bundle));
  return source;
}

void YooAssetTest::Write(const Assets::PackageSource& source, const fs::path& dir) const {
  std::string error;
  // A failed ASSERT returns from this function only; the caller carries on.
  ASSERT_TRUE(Assets::WritePackage(source, dir, key.privateKeyHex, &error)) << error;
}

void YooAssetTest::PublishStandard() {
  const std::string buff = kBuff;
  Write(Source("DefaultPackage", "5",
               {{kDefaultRoot + buff + ".txt", "default bar"},
                {std::string(kDefaultRoot) + "OnlyDefault.txt", "only default"},
                {std::string(kDefaultRoot) + "Tables/a.txt", "table a"},
                {std::string(kDefaultRoot) + "Tables/b.txt", "table b"}}),
        RemoteDir("DefaultPackage"));
  // The buff bar is in both packages with different text, so a test can tell which one answered.
  Write(Source("HotfixPackage", "7",
               {{kHotfixRoot + buff + ".txt", "hotfix bar"},
                {std::string(kHotfixRoot) + "OnlyHotfix.txt", "only hotfix"}}),
        RemoteDir("HotfixPackage"));
}

YooAssetManager* YooAssetTest::CreateManager(YooAssetManager::SceneSettings settings) {
  manager = Engine::GameObject::Create("YooAsset")->AddComponent<YooAssetManager>(settings);
  return manager;
}

// Empty when no callback came before PumpUntil gave up.
std::optional<bool> YooAssetTest::InitAndWait() {
  std::optional<bool> status;
  int calls = 0;
  manager->Init([&](bool ok) {
    status = ok;
    ++calls;
  });
  PumpUntil([&] { return status.has_value(); });
  EXPECT_LE(calls, 1);
  return status;
}

// 5000 rounds of at least 2 ms are about 10 s of real time, but 5000/60, about 83 s, of engine
// time.
bool YooAssetTest::PumpUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 5000; ++i) {
    if (done()) return true;
    Engine::Player::Step(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Sees what the last step changed.
  return done();
}

}  // namespace Veyrun::Testing
