#pragma once
// One asset package, by name: its verified manifest, its loads and its downloads.
//
// Files: the shipped package lives in <shippedRoot>/<name>/ (read-only, never written), the
// cache in <cacheRoot>/<name>/ (saved manifests; downloaded bundles under "CacheFiles/", named
// by their SHA-256). A remote file is base + "/" + file name.
// A manifest or version is used only when its Ed25519 signature verifies against the public
// key and it names this package and the version asked for; otherwise the previous manifest
// stays. Bundles are read from the cache, else from the shipped files, and checked against the
// manifest's size and SHA-256 before use.
//
// A new version is staged, not used: loads keep the active manifest until every bundle the new
// one lists is on the device, verified. Then "<name>_staged.txt" is renamed over
// "<name>_active.txt" and the new manifest is active. A failed or cut download leaves the old
// version whole; the next start finds the staged version and its downloader fetches what is
// still missing.
//
// Main thread only. The owner calls Update() once per frame: it finishes network operations,
// completes asynchronous loads (always on a later Update than the one that started them, in the
// order they were started) and pumps the downloaders. Network work runs on the package's
// operation worker and the downloaders' pools, all joined when the package is destroyed; the
// fetch function is called from those threads. An asynchronous load from a bundle not yet open
// and larger than kInlineCheckBytes waits for the bundle's read and check on the package's check
// worker, so that no frame hashes it; the loads after it wait with it. Smaller bundles, and every
// synchronous load, are read and checked in the call.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/Operation.h"
#include "platform/assets/ResourceDownloader.h"

namespace Veyrun::Assets {

struct Manifest;

struct InitializeParameters {
  std::filesystem::path shippedRoot;
  std::filesystem::path cacheRoot;
  RemoteServices remoteServices;
  Fetch fetch;
  std::string publicKeyHex;    // the setting "assets.publicKey"
  uint32_t bundleOffset = 32;  // 32: online layout; 0: legacy and web
};

class Package {
 public:
  // The largest bundle an asynchronous load reads and checks on the main thread: its SHA-256
  // takes a small share of a frame.
  static constexpr uint64_t kInlineCheckBytes = 64 * 1024;

  explicit Package(std::string packageName);
  ~Package();
  Package(const Package&) = delete;
  Package& operator=(const Package&) = delete;

  const std::string& PackageName() const noexcept;

  // Reads the local manifest (cache first, then shipped) and finishes at once; fails for bad
  // parameters or a second call.
  std::shared_ptr<Operation> Initialize(InitializeParameters parameters);
  // Fetches "<name>_version.txt" and its signature (with "?t=<ms>" when appendTimeTicks).
  std::shared_ptr<VersionOperation> RequestPackageVersion(bool appendTimeTicks = true,
                                                          std::chrono::milliseconds timeout = std::chrono::seconds(60));
  // Fetches and verifies the manifest of `version`. The active version again stays active;
  // another is staged, and becomes active at once when the device holds all its bundles. Saved
  // in the cache, to be found at the next start, when savePackageVersion.
  std::shared_ptr<Operation> UpdatePackageManifest(const std::string& version, bool savePackageVersion = true,
                                                   std::chrono::milliseconds timeout = std::chrono::seconds(60));
  // The active manifest's version (the one loads use); "" without one.
  std::string GetPackageVersion() const;
  // The staged version waiting for its bundles; "" without one.
  std::string GetStagedVersion() const;
  bool IsInitialized() const noexcept;

  // Whether the current manifest lists the location (asset path, with or without extension).
  bool CheckLocationValid(std::string_view location) const;
  // Done before it returns.
  AssetHandlePtr LoadAssetSync(const std::string& location);
  // Done on a later Update().
  AssetHandlePtr LoadAssetAsync(const std::string& location, uint32_t priority = 0);
  // Drops every loaded asset that no unreleased handle holds, and bundles no asset needs.
  void UnloadUnusedAssets();
  // Unreleased handles of a location's asset (0 when not loaded); for diagnostics and tests.
  int ReferenceCount(std::string_view location) const;
  int LoadedAssetCount() const;
  // Unreleased handles of every loaded asset; for diagnostics and tests.
  int HeldHandleCount() const;
  // Async loads asked for and not yet done (waiting for an Update or for their bundle's check).
  int PendingLoadCount() const;
  // Bundle checks still running on the check worker; for hosts and tests that give the worker
  // its time.
  int RunningCheckCount() const;

  // Fetches the bundles of the staged manifest (else of the active one) that the device lacks;
  // when they are all in, the staged manifest becomes active, before the finished callback.
  ResourceDownloaderPtr CreateResourceDownloader(int maxConcurrency, int retries,
                                                 std::chrono::milliseconds timeout = std::chrono::seconds(60));

  void Update();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

// The packages of one owner, by name.
class PackageSet {
 public:
  Package* TryGetPackage(std::string_view name) const;
  // The package of that name, created when missing.
  Package& GetOrCreatePackage(const std::string& name);
  void SetDefaultPackage(std::string_view name);
  Package* DefaultPackage() const;
  // Update() of every package, in name order.
  void Update();

 private:
  std::map<std::string, std::unique_ptr<Package>, std::less<>> packages_;
  std::string default_;
};

}  // namespace Veyrun::Assets
