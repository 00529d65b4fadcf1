#pragma once
// A login scene with the asset manager, signed packages built per test and served by a local
// update server at the address the manager derives for platform 0, package version 1.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/InstallScope.h"
#include "framework/assets/YooAssetManager.h"
#include "platform/assets/Crypto.h"
#include "platform/assets/PackageWriter.h"
#include "platform/engine/Debug.h"
#include "support/EntryFixture.h"
#include "support/UpdateServer.h"

namespace Veyrun::Testing {

class YooAssetTest : public EntryTest {
 public:
  static constexpr const char* kBuff = "UI/TanSuoPanel/TanSuoBuffPanel/TanSuoBuffSelfBar";
  static constexpr const char* kHotfixRoot = "Assets/HotfixResources2/Plat_Test/1/";
  static constexpr const char* kDefaultRoot = "Assets/PackageResources/";

  void SetUp() override;
  void TearDown() override;
  // Runs after the process reset and before the entry object boots: layers install here, and
  // the scope returned ends with the test.
  virtual InstallScope InstallLayers() { return {}; }

  // The update server's folder of a package.
  std::filesystem::path RemoteDir(const std::string& package) const;
  std::filesystem::path ShippedDir(const std::string& package) const;
  std::filesystem::path CacheDir(const std::string& package) const;
  // Text assets, one bundle; bytes 0..31 of the bundle hold junk.
  Assets::PackageSource Source(const std::string& package, const std::string& version,
                               const std::vector<std::pair<std::string, std::string>>& texts) const;
  void Write(const Assets::PackageSource& source, const std::filesystem::path& dir) const;
  // The usual pair: the buff bar in both, "OnlyDefault" and "OnlyHotfix".
  void PublishStandard();

  YooAssetManager* CreateManager(YooAssetManager::SceneSettings settings = {});
  // Init and frames until the callback; its status.
  std::optional<bool> InitAndWait();
  // Frames (with a short real pause for the network threads) until `done`, at most ~10 s.
  bool PumpUntil(const std::function<bool()>& done);

  std::filesystem::path temp;
  Assets::KeyPair key;
  std::unique_ptr<UpdateServer> server;
  std::unique_ptr<Engine::LogRecorder> log;
  YooAssetManager* manager = nullptr;

 private:
  InstallScope layers_;
};

}  // namespace Veyrun::Testing
