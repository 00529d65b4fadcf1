/*
 * Runs a signed asset package: chooses the manifest in use, fetches newer ones and loads assets
 * from bundles checked against it. Fetches run on one worker and checks of large bundles on
 * another; both leave their outcome behind a mutex and touch neither the active or staged manifest
 * nor the tables of loaded assets. Update applies the fetched results, then resolves queued loads
 * in order, then drives the downloaders. A new manifest stays staged until its bundles are on the
 * device and only then replaces the active one. Initialize has to succeed before versions,
 * manifest updates or loads can.
 */
#include "platform/assets/Package.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "platform/assets/Bundle.h"
#include "platform/assets/Crypto.h"
#include "platform/assets/Manifest.h"
#include "platform/assets/PathRules.h"
#include "platform/assets/detail/FileIo.h"
#include "platform/engine/Debug.h"

namespace Veyrun::Assets {
namespace {

namespace fs = std::filesystem;

// Cuts only the end, so the final newline of a version or signature file does not spoil the
// comparison; leading blanks stay.
std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

struct Config {
  std::string name;
  fs::path shippedDir;
  fs::path cacheDir;
  // Files here are named by their SHA-256, so versions that share a bundle share one file.
  fs::path bundlesDir;
  RemoteServices remote;
  Fetch fetch;
  std::string publicKey;
  uint32_t offset = 32;
};

// Verifies a manifest text against its signature and the package and version asked for.
std::shared_ptr<const Manifest> VerifyManifest(const Config& c, const std::string& text, const std::string& signature,
                                               const std::string& version, std::string* error) {
  // The signature is checked over the exact bytes before any parsing, so the parser sees only text
  // signed with the package's key.
  if (!VerifyHex(c.publicKey, text, Trim(signature))) {
    *error = "manifest signature does not verify";
    return nullptr;
  }
  auto m = ParseManifest(text, error);
  if (!m) {
    *error = "malformed manifest: " + *error;
    return nullptr;
  }
  // A valid signature does not say which manifest was asked for: one for version 1 served under
  // the file name of version 2 would still verify, and is refused here.
  if (m->packageName != c.name || m->version != version) {
    *error = "manifest is of " + m->packageName + " " + m->version + ", not " + c.name + " " + version;
    return nullptr;
  }
  return std::make_shared<const Manifest>(std::move(*m));
}

// A manifest from a local folder; null without a file, null and a reason when it is bad.
std::shared_ptr<const Manifest> LocalManifest(const Config& c, const fs::path& dir, const std::string& version,
                                              std::string* error) {
  // The version comes from a file and becomes part of a file name, so it is checked before a path
  // is built from it.
  if (!IsSafeToken(version)) {
    *error = "bad local version";
    return nullptr;
  }
  const std::string file = ManifestFileName(c.name, version);
  // The same 64 MiB limit that ParseManifest applies.
  auto text = detail::ReadFile(dir / file, uintmax_t{64} << 20);
  auto sig = detail::ReadFile(dir / SignatureFileName(file), 1024);
  if (!text || !sig) {
    *error = "missing " + file;
    return nullptr;
  }
  return VerifyManifest(c, *text, *sig, version, error);
}

// A bundle as the device holds it: read from the cache, else from the shipped files, checked
// against the manifest's size and SHA-256, then parsed; null with the reason otherwise. Touches
// only files and `c`, so it may run on the check worker.
std::shared_ptr<const ParsedBundle> OpenCheckedBundle(const Config& c, const BundleInfo& info, std::string* error) {
  std::vector<fs::path> candidates;
  // Cached copies are named by hash, shipped ones by bundle name. The cache comes first.
  if (auto p = ResolveUnder(c.bundlesDir, info.sha256)) candidates.push_back(*p);
  if (auto p = ResolveUnder(c.shippedDir, info.name)) candidates.push_back(*p);
  *error = "bundle " + info.name + " is not on the device";
  for (const auto& path : candidates) {
    std::error_code ec;
    if (!fs::exists(path, ec)) continue;
    auto data = detail::ReadFile(path, info.size);
    // The cheap size test comes before the hash, so a cut-off file is never hashed.
    if (!data || data->size() != info.size || Sha256Hex(*data) != info.sha256) {
      *error = "bundle " + info.name + " does not match its manifest size and SHA-256";
      // A damaged cached copy does not end the search, as the shipped one may still match. If
      // neither does, this message is the one returned.
      continue;
    }
    auto parsed = ParseBundle(std::move(*data), c.offset, error);
    if (!parsed) {
      *error = "bundle " + info.name + ": " + *error;
      // No further candidate is tried: the bytes already matched the SHA-256, so another matching
      // copy would hold the same bad index.
      return nullptr;
    }
    return std::make_shared<const ParsedBundle>(std::move(*parsed));
  }
  return nullptr;
}

// One thread running posted tasks in order, started with the first; Stop joins it after the task
// it is running, dropping the rest.
class TaskThread {
 public:
  ~TaskThread() { Stop(); }
  void Post(std::function<void()> task) {
    {
      std::lock_guard lock(mutex_);
      // A task posted after Stop is dropped, so the thread is never started again.
      if (stopping_) return;
      tasks_.push_back(std::move(task));
    }
    // `thread_` is used outside the lock, so Post and Stop must not be called from different
    // threads at once.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    wake_.notify_one();
  }
  // Blocks until the running task returns, which for a fetch can take as long as its timeouts
  // allow. A second call, as from the destructor, finds nothing to join.
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

 private:
  void Run() {
    while (true) {
      std::function<void()> task;
      {
        std::unique_lock lock(mutex_);
        // Testing the condition under the lock covers a task posted before the wait began as well
        // as a wake-up without cause.
        wake_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
        if (stopping_) return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      // Runs outside the lock, so Post does not wait for a task in progress.
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  bool stopping_ = false;
  std::thread thread_;
};

// A bundle check running on the check worker; its outcome is read on the main thread.
struct BundleCheck {
  // Guards the fields below. The `checks` map and the worker's task both own the object, so the
  // map may drop its entry while the check still runs.
  std::mutex mutex;
  bool done = false;
  std::shared_ptr<const ParsedBundle> bundle;
  std::string error;
};

}  // namespace

// Held by shared_ptr so that asset handles and downloaders can keep weak pointers to it: a handle
// released after the package is gone then does nothing.
struct Package::Impl : std::enable_shared_from_this<Package::Impl> {
  explicit Impl(std::string n) { config.name = std::move(n); }

  Config configValue() const { return config; }

  Config config;
  // A copy made once in Initialize and never changed after, so workers read it without a lock.
  // Null before that.
  std::shared_ptr<const Config> shared;  // what the worker reads
  bool initialized = false;
  // Null while no manifest has been accepted; loads then fail as not in the manifest.
  std::shared_ptr<const Manifest> active;
  // Kept after `active` moves on, because MissingFiles needs it to tell what the shipped files
  // hold.
  std::shared_ptr<const Manifest> shipped;
  // A newer manifest whose files are not all on the device yet; loads keep using `active`.
  std::shared_ptr<const Manifest> staged;
  bool stagedSaved = false;  // its version is in the staged file

  struct Loaded {
    std::shared_ptr<const Asset> asset;
    std::string bundleSha;
    // Handles that got this asset and have not released it. At 0 the asset stays loaded until
    // UnloadUnusedAssets.
    int refs = 0;
  };
  // With the hash in the key, a path whose bundle changed in an update gets a new entry while
  // older handles keep the old one.
  std::unordered_map<std::string, Loaded> assets;                                // key: bundle sha + "|" + asset path
  std::unordered_map<std::string, std::shared_ptr<const ParsedBundle>> bundles;  // key: sha
  std::deque<AssetHandlePtr> pendingLoads;
  std::vector<std::weak_ptr<ResourceDownloader>> downloaders;
  // Checks of bundles too large to check inside a frame, by sha, until a load takes the outcome.
  std::unordered_map<std::string, std::shared_ptr<BundleCheck>> checks;

  // The network operations run on one worker, the bundle checks on another, so that a check
  // never waits behind a slow server.
  TaskThread operations;
  TaskThread checker;
  std::mutex resultsMutex;
  std::vector<std::function<void()>> results;  // applied on the main thread

  void Post(std::function<void()> task) { operations.Post(std::move(task)); }
  void PostResult(std::function<void()> apply) {
    std::lock_guard lock(resultsMutex);
    results.push_back(std::move(apply));
  }
  // Must run before Impl is destroyed: `results` and its mutex are declared after the threads, so
  // they would go first while a task could still post to them.
  void StopWorker() {
    operations.Stop();
    checker.Stop();
  }

  // Main then fallback address; the fetch result of the first that answers 200.
  static FetchResult FetchFile(const Config& c, const std::string& file, const std::string& query,
                               std::chrono::milliseconds timeout) {
    FetchResult r;
    for (int i = 0; i < 2; ++i) {
      std::string url = (i == 0 ? c.remote.GetRemoteMainURL(file) : c.remote.GetRemoteFallbackURL(file)) + query;
      r = c.fetch ? c.fetch(url, timeout, nullptr) : FetchResult{false, 0, {}, "no fetch function"};
      // Other success codes such as 206 count as failures too and lead to the fallback address.
      if (r.ok && r.status == 200) return r;
    }
    // A 404 may arrive with `ok` set, so it is cleared here and callers need to test only that
    // flag. After two failures the error is the fallback's.
    r.ok = false;
    if (r.error.empty()) r.error = "status " + std::to_string(r.status);
    r.error = file + ": " + r.error;
    return r;
  }

  // The checked bundle: the one open, the outcome of a finished check, else checked here.
  std::shared_ptr<const ParsedBundle> GetBundle(const BundleInfo& info, std::string* error) {
    if (auto it = bundles.find(info.sha256); it != bundles.end()) return it->second;
    std::shared_ptr<const ParsedBundle> bundle;
    auto it = checks.find(info.sha256);
    // TakeCheck is false while the worker is still busy. A synchronous load cannot wait for the
    // next frame, so it does the whole check itself on this thread.
    if (it == checks.end() || !TakeCheck(*it->second, bundle, error)) bundle = OpenCheckedBundle(config, info, error);
    // A check still running lands nowhere; a failed one is not kept, so a later load tries again.
    checks.erase(info.sha256);
    if (bundle) bundles[info.sha256] = bundle;
    return bundle;
  }

  static bool TakeCheck(BundleCheck& check, std::shared_ptr<const ParsedBundle>& bundle, std::string* error) {
    std::lock_guard lock(check.mutex);
    if (!check.done) return false;
    // Moves the outcome out, so it can be taken once; GetBundle erases the entry right after.
    bundle = std::move(check.bundle);
    *error = std::move(check.error);
    return true;
  }

  // Whether an asynchronous load must wait for its bundle's check on the worker, which this
  // starts when needed. A load that will fail for another reason, or whose asset or bundle is
  // open, or whose bundle is small, does not wait.
  bool AwaitsCheck(const AssetHandle& handle) {
    if (!initialized || !active || !IsSafeLocation(handle.Location())) return false;
    const AssetInfo* info = active->FindLocation(handle.Location());
    const BundleInfo* bundleInfo = info ? active->FindBundle(info->bundle) : nullptr;
    if (!bundleInfo || bundles.count(bundleInfo->sha256) || assets.count(bundleInfo->sha256 + "|" + info->assetPath))
      return false;
    if (auto it = checks.find(bundleInfo->sha256); it != checks.end()) {
      std::lock_guard lock(it->second->mutex);
      // Once the check is done the load no longer waits, and Resolve collects the outcome through
      // GetBundle, be it a bundle or an error.
      return !it->second->done;
    }
    if (bundleInfo->size <= Package::kInlineCheckBytes) return false;
    auto check = std::make_shared<BundleCheck>();
    checks.emplace(bundleInfo->sha256, check);
    // The task takes its own copy of the bundle info and shares the config, since the active
    // manifest may be replaced while it runs.
    checker.Post([check, config = shared, info = *bundleInfo] {
      std::string error;
      auto bundle = OpenCheckedBundle(*config, info, &error);
      // Locked only to store the outcome. Holding it during the hashing would stall the main
      // thread each time it looks at `done`.
      std::lock_guard lock(check->mutex);
      check->bundle = std::move(bundle);
      check->error = std::move(error);
      check->done = true;
    });
    return true;
  }

  // This file and the staged one hold just a version; the manifest it names lies beside them with
  // its signature.
  fs::path ActiveFile() const { return config.cacheDir / (config.name + "_active.txt"); }
  fs::path StagedFile() const { return config.cacheDir / (config.name + "_staged.txt"); }

  // The bundles of `m` that neither the cache nor the shipped files hold.
  std::vector<DownloadFile> MissingFiles(const Manifest& m) const {
    std::vector<DownloadFile> files;
    std::unordered_map<std::string, bool> seen;
    for (const auto& b : m.bundles) {
      // Two bundle names with the same hash share one cached file, so it is fetched once.
      if (!seen.emplace(b.sha256, true).second) continue;
      auto target = ResolveUnder(config.bundlesDir, b.sha256);
      if (!target) continue;
      std::error_code ec;
      // Only presence and size are compared here; the hash is checked when the bundle is opened.
      if (fs::exists(*target, ec) && fs::file_size(*target, ec) == b.size) continue;
      if (shipped) {
        const BundleInfo* inShipped = shipped->FindBundle(b.name);
        auto path = ResolveUnder(config.shippedDir, b.name);
        // The name alone proves nothing, since "ui.bundle" may have other contents in a newer
        // version. The shipped manifest must list it with the same hash and size.
        if (inShipped && inShipped->sha256 == b.sha256 && inShipped->size == b.size && path && fs::exists(*path, ec) &&
            fs::file_size(*path, ec) == b.size)
          continue;
      }
      files.push_back(DownloadFile{b.name, b.size, b.sha256, *target});
    }
    return files;
  }

  void DropStaged() {
    // Also forgets the version on disk, so the next start does not take it up again. A missing
    // file is no error here.
    staged.reset();
    stagedSaved = false;
    std::error_code ec;
    fs::remove(StagedFile(), ec);
  }

  // The staged manifest becomes the active one in one rename of its version file, so a crash
  // leaves either the old version or the new one, never a mix.
  void Promote() {
    // Without a saved version there is nothing to rename: the switch then holds for this run, and
    // the next start begins from the files recorded before.
    if (stagedSaved) {
      std::error_code ec;
      fs::rename(StagedFile(), ActiveFile(), ec);
      // The switch in memory goes ahead even so. The staged file is still there, and Initialize
      // finds it complete and promotes it again.
      if (ec)
        Engine::Debug::LogError("Package " + config.name + ": cannot record version " + staged->version +
                                " as active; the next start switches again");
    }
    Engine::Debug::Log("Package " + config.name + ": version " + staged->version + " is complete and active");
    active = std::move(staged);
    staged.reset();
    stagedSaved = false;
  }

  void PromoteIfComplete() {
    if (staged && MissingFiles(*staged).empty()) Promote();
  }

  // A verified manifest from the server: the active one again, or one to stage until its
  // files are on the device.
  std::string Adopt(std::shared_ptr<const Manifest> manifest, bool save) {
    // The server names the version already in use, so a different one still waiting as staged is
    // given up. An empty return means success.
    if (active && active->version == manifest->version) {
      DropStaged();
      active = std::move(manifest);
      return {};
    }
    std::string error;
    // Written before `staged` changes, so a failed write leaves the previous staged manifest in
    // place.
    if (save && !detail::WriteFileAtomic(StagedFile(), manifest->version, &error)) return error;
    if (!save) {
      std::error_code ec;
      fs::remove(StagedFile(), ec);  // an older staged version must not come back at the next start
    }
    staged = std::move(manifest);
    stagedSaved = save;
    // When the new version needs no new bundle, it becomes active at once without a downloader.
    PromoteIfComplete();
    return {};
  }

  void Resolve(const AssetHandlePtr& handle) {
    const std::string& location = handle->Location();
    if (!initialized) return handle->Fail("package " + config.name + " is not initialised");
    if (!IsSafeLocation(location)) {
      // Not echoed: the caller logs the path it asked for, escaped.
      Engine::Debug::LogError("Package " + config.name + ": refused a location that could leave the package root");
      return handle->Fail("refused location");
    }
    const AssetInfo* info = active ? active->FindLocation(location) : nullptr;
    if (!info) return handle->Fail("not in the manifest: " + location);
    // Not null: Manifest::Index refuses an asset that names an unknown bundle.
    const BundleInfo* bundleInfo = active->FindBundle(info->bundle);
    const std::string key = bundleInfo->sha256 + "|" + info->assetPath;
    auto found = assets.find(key);
    if (found == assets.end()) {
      std::string error;
      auto bundle = GetBundle(*bundleInfo, &error);
      const BundleIndexEntry* entry = bundle ? bundle->Find(info->assetPath) : nullptr;
      std::optional<Asset> asset;
      if (bundle && !entry) error = "bundle " + bundleInfo->name + " does not hold " + info->assetPath;
      // The kind decides how the payload is decoded, so the bundle's index and the signed manifest
      // have to agree on it first.
      if (entry && entry->kind != info->kind) error = info->assetPath + " is not of the manifest's kind";
      if (entry && entry->kind == info->kind) {
        asset = DecodeAsset(info->assetPath, info->kind, bundle->Payload(*entry), &error);
        if (!asset) error = info->assetPath + ": " + error;
      }
      if (!asset) {
        Engine::Debug::LogError("Package " + config.name + ": cannot load " + location + ": " + error);
        return handle->Fail(error);
      }
      // Stored with a count of 0, as the increment below serves new and already loaded assets
      // alike.
      found =
          assets.emplace(key, Loaded{std::make_shared<const Asset>(std::move(*asset)), bundleInfo->sha256, 0}).first;
    }
    found->second.refs += 1;
    std::weak_ptr<Impl> weak = weak_from_this();
    // Each successful handle adds one and this callback takes one away. The key is captured by
    // value and looked up again, so no reference into the table has to stay valid.
    handle->Succeed(found->second.asset, [weak, key] {
      if (auto self = weak.lock())
        if (auto it = self->assets.find(key); it != self->assets.end()) it->second.refs -= 1;
    });
  }
};

Package::Package(std::string packageName) : impl_(std::make_shared<Impl>(std::move(packageName))) {}

Package::~Package() {
  // Downloads are cancelled before the workers are joined, as the join can block.
  for (auto& weak : impl_->downloaders)
    if (auto d = weak.lock()) d->Cancel();
  impl_->StopWorker();
}

const std::string& Package::PackageName() const noexcept { return impl_->config.name; }
bool Package::IsInitialized() const noexcept { return impl_->initialized; }

// Does all its work before returning, file reads included, so the operation comes back finished.
// Rejected shipped or cached manifests are only logged: it still succeeds, and the active version
// may then be empty.
std::shared_ptr<Operation> Package::Initialize(InitializeParameters p) {
  auto op = std::make_shared<Operation>();
  Impl& s = *impl_;
  const std::string& name = s.config.name;
  std::string error;
  auto key = FromHex(p.publicKeyHex);
  if (s.initialized)
    error = "already initialised";
  else if (!IsSafeToken(name))
    error = "bad package name";
  else if (p.shippedRoot.empty() || p.cacheRoot.empty())
    error = "shipped and cache roots are required";
  else if (!p.fetch)
    error = "no fetch function";
  else if (!key || key->size() != 32)
    error = "bad public key";
  if (!error.empty()) {
    Engine::Debug::LogError("Package " + name + ": initialisation failed: " + error);
    op->Finish(false, error);
    return op;
  }
  s.config.shippedDir = p.shippedRoot / name;
  s.config.cacheDir = p.cacheRoot / name;
  s.config.bundlesDir = s.config.cacheDir / "CacheFiles";
  s.config.remote = std::move(p.remoteServices);
  s.config.fetch = std::move(p.fetch);
  s.config.publicKey = p.publicKeyHex;
  s.config.offset = p.bundleOffset;
  // Taken after the last field is set; later changes to `config` would not reach the workers.
  s.shared = std::make_shared<const Config>(s.config);
  s.initialized = true;

  // Shipped: "<name>_version.txt" signed, then its manifest.
  const std::string versionFile = VersionFileName(name);
  auto version = detail::ReadFile(s.config.shippedDir / versionFile, 1024);
  auto versionSig = detail::ReadFile(s.config.shippedDir / SignatureFileName(versionFile), 1024);
  if (version) {
    std::string v = Trim(*version);
    // The signed text includes the package name, so another package's version file does not pass
    // here.
    if (!versionSig || !VerifyHex(s.config.publicKey, VersionSignedText(name, v), Trim(*versionSig)))
      Engine::Debug::LogError("Package " + name + ": the shipped version file is not signed correctly");
    else if (!(s.shipped = LocalManifest(s.config, s.config.shippedDir, v, &error)))
      Engine::Debug::LogError("Package " + name + ": shipped manifest rejected: " + error);
  }
  s.active = s.shipped;
  // Cache: the version whose files were all downloaded, and one still downloading.
  if (auto saved = detail::ReadFile(s.ActiveFile(), 1024)) {
    // The saved version carries no signature itself; LocalManifest verifies the manifest it names.
    // If that fails, the shipped one stays active.
    if (auto cached = LocalManifest(s.config, s.config.cacheDir, Trim(*saved), &error))
      s.active = cached;
    else
      Engine::Debug::LogError("Package " + name + ": cached manifest rejected: " + error);
  }
  if (auto saved = detail::ReadFile(s.StagedFile(), 1024)) {
    auto pending = LocalManifest(s.config, s.config.cacheDir, Trim(*saved), &error);
    if (!pending) {
      Engine::Debug::LogError("Package " + name + ": unfinished manifest rejected: " + error);
      s.DropStaged();
    } else if (s.active && s.active->version == pending->version) {
      s.DropStaged();
    } else {
      s.staged = pending;
      s.stagedSaved = true;
      // Covers a run that ended after the last file arrived but before the switch.
      s.PromoteIfComplete();
    }
  }
  op->Finish(true);
  return op;
}

std::shared_ptr<VersionOperation> Package::RequestPackageVersion(bool appendTimeTicks,
                                                                 std::chrono::milliseconds timeout) {
  auto op = std::make_shared<VersionOperation>();
  if (!impl_->initialized) {
    op->Finish(false, "package " + PackageName() + " is not initialised");
    return op;
  }
  std::string query;
  if (appendTimeTicks) {
    auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    // The changing number makes each address new, so HTTP caches on the way do not answer with an
    // old version.
    query = "?t=" + std::to_string(ms.count());
  }
  auto config = impl_->shared;
  // A raw pointer is enough: ~Package joins the worker before it lets go of Impl, and posted
  // results run only in Update, which holds Impl itself.
  Impl* self = impl_.get();
  impl_->Post([self, config, op, query, timeout] {
    const std::string file = VersionFileName(config->name);
    FetchResult text = Impl::FetchFile(*config, file, query, timeout);
    FetchResult sig = text.ok ? Impl::FetchFile(*config, SignatureFileName(file), query, timeout) : FetchResult{};
    std::string version = Trim(text.body), error;
    if (!text.ok)
      error = text.error;
    else if (!sig.ok)
      error = sig.error;
    else if (!IsSafeToken(version))
      error = "malformed version text";
    else if (!VerifyHex(config->publicKey, VersionSignedText(config->name, version), Trim(sig.body)))
      error = "version signature does not verify";
    // The operation is finished from Update, not here, so its completions run on the caller's
    // thread. An error leaves its version empty.
    self->PostResult([op, version, error, name = config->name] {
      if (!error.empty()) {
        Engine::Debug::LogError("Package " + name + ": version rejected: " + error);
        op->Finish(false, error);
        return;
      }
      op->SetVersion(version);
      op->Finish(true);
    });
  });
  return op;
}

std::shared_ptr<Operation> Package::UpdatePackageManifest(const std::string& version, bool savePackageVersion,
                                                          std::chrono::milliseconds timeout) {
  auto op = std::make_shared<Operation>();
  if (!impl_->initialized) {
    op->Finish(false, "package " + PackageName() + " is not initialised");
    return op;
  }
  // Checked before the version goes into a file name and an address.
  if (!IsSafeToken(version)) {
    Engine::Debug::LogError("Package " + PackageName() + ": manifest update refused the version \"" + version + "\"");
    op->Finish(false, "bad version");
    return op;
  }
  auto config = impl_->shared;
  Impl* self = impl_.get();
  impl_->Post([self, config, op, version, savePackageVersion, timeout] {
    const std::string file = ManifestFileName(config->name, version);
    FetchResult text = Impl::FetchFile(*config, file, {}, timeout);
    FetchResult sig = text.ok ? Impl::FetchFile(*config, SignatureFileName(file), {}, timeout) : FetchResult{};
    std::string error;
    std::shared_ptr<const Manifest> manifest;
    if (!text.ok)
      error = text.error;
    else if (!sig.ok)
      error = sig.error;
    else
      manifest = VerifyManifest(*config, text.body, sig.body, version, &error);
    // Manifest and signature reach the disk before Adopt writes the staged version file, so that
    // file does not name a manifest still to be written.
    if (manifest && savePackageVersion) {
      std::string writeError;
      if (!detail::WriteFileAtomic(config->cacheDir / file, text.body, &writeError) ||
          !detail::WriteFileAtomic(config->cacheDir / SignatureFileName(file), sig.body, &writeError)) {
        error = writeError;
        manifest.reset();
      }
    }
    self->PostResult([self, op, manifest, savePackageVersion, error, name = config->name]() mutable {
      // On success `error` becomes Adopt's result, empty unless the version could not be saved.
      if (manifest) error = self->Adopt(std::move(manifest), savePackageVersion);
      if (!error.empty()) {
        Engine::Debug::LogError("Package " + name + ": manifest rejected, the previous one is kept: " + error);
        op->Finish(false, error);
        return;
      }
      op->Finish(true);
    });
  });
  return op;
}

std::string Package::GetPackageVersion() const { return impl_->active ? impl_->active->version : std::string(); }

std::string Package::GetStagedVersion() const { return impl_->staged ? impl_->staged->version : std::string(); }

bool Package::CheckLocationValid(std::string_view location) const {
  return impl_->active && IsSafeLocation(location) && impl_->active->FindLocation(location) != nullptr;
}

AssetHandlePtr Package::LoadAssetSync(const std::string& location) {
  auto handle = std::make_shared<AssetHandle>(location);
  // Resolved at once, ahead of loads still queued, and a large bundle is read and hashed within
  // this call.
  impl_->Resolve(handle);
  return handle;
}

AssetHandlePtr Package::LoadAssetAsync(const std::string& location, uint32_t /*priority*/) {
  auto handle = std::make_shared<AssetHandle>(location);
  // Nothing is checked yet; even a refused location fails only when Update reaches it.
  impl_->pendingLoads.push_back(handle);
  return handle;
}

void Package::UnloadUnusedAssets() {
  auto& s = *impl_;
  // Assets go first, so a bundle whose last asset is dropped here is closed in the same call.
  std::erase_if(s.assets, [](const auto& entry) { return entry.second.refs <= 0; });
  std::erase_if(s.bundles, [&](const auto& entry) {
    for (const auto& [key, loaded] : s.assets)
      if (loaded.bundleSha == entry.first) return false;
    return true;
  });
}

int Package::ReferenceCount(std::string_view location) const {
  auto& s = *impl_;
  const AssetInfo* info = s.active ? s.active->FindLocation(location) : nullptr;
  if (!info) return 0;
  // Uses the active manifest's hash, so handles to the asset from a replaced bundle are not
  // counted; HeldHandleCount includes them.
  auto it = s.assets.find(s.active->FindBundle(info->bundle)->sha256 + "|" + info->assetPath);
  return it == s.assets.end() ? 0 : it->second.refs;
}

int Package::LoadedAssetCount() const { return static_cast<int>(impl_->assets.size()); }

int Package::HeldHandleCount() const {
  int held = 0;
  for (const auto& [key, loaded] : impl_->assets) held += loaded.refs;
  return held;
}

int Package::PendingLoadCount() const { return static_cast<int>(impl_->pendingLoads.size()); }

int Package::RunningCheckCount() const {
  int running = 0;
  for (const auto& [sha, check] : impl_->checks) {
    std::lock_guard lock(check->mutex);
    running += check->done ? 0 : 1;
  }
  return running;
}

ResourceDownloaderPtr Package::CreateResourceDownloader(int maxConcurrency, int retries,
                                                        std::chrono::milliseconds timeout) {
  auto& s = *impl_;
  // Switches first if the staged files are all there, so the target chosen next is up to date.
  s.PromoteIfComplete();
  const Manifest* target = s.staged ? s.staged.get() : s.active.get();
  std::vector<DownloadFile> files = target ? s.MissingFiles(*target) : std::vector<DownloadFile>{};
  auto downloader = std::make_shared<ResourceDownloader>(std::move(files), s.config.remote, s.config.fetch,
                                                         maxConcurrency, retries, timeout);
  std::weak_ptr<Impl> weak = impl_;
  // The weak pointer lets the downloader outlive the package.
  downloader->SetAllCachedCallback([weak] {
    if (auto self = weak.lock()) self->PromoteIfComplete();
  });
  std::erase_if(s.downloaders, [](const auto& w) { return w.expired(); });
  s.downloaders.push_back(downloader);
  return downloader;
}

void Package::Update() {
  auto keep = impl_;  // a completion may destroy the package
  auto& s = *keep;
  std::vector<std::function<void()>> results;
  {
    std::lock_guard lock(s.resultsMutex);
    // Swapped out so the results run without the lock: a worker can post meanwhile, and what it
    // posts waits for the next Update.
    results.swap(s.results);
  }
  for (auto& apply : results) apply();
  // In the order they were asked for: one waiting for its bundle's check holds back the later
  // ones. Loads that completions start wait for the next Update.
  for (size_t due = s.pendingLoads.size(); due > 0 && !s.pendingLoads.empty(); --due) {
    AssetHandlePtr handle = s.pendingLoads.front();
    if (s.AwaitsCheck(*handle)) break;
    // Removed before it is resolved, since a completion may change the queue. The local pointer
    // keeps the handle alive.
    s.pendingLoads.pop_front();
    s.Resolve(handle);
  }
  // Copied, because a completion may create a downloader and so change the list during the loop.
  auto downloaders = s.downloaders;
  for (auto& weak : downloaders)
    if (auto d = weak.lock()) d->Update();
}

Package* PackageSet::TryGetPackage(std::string_view name) const {
  auto it = packages_.find(name);
  return it == packages_.end() ? nullptr : it->second.get();
}

Package& PackageSet::GetOrCreatePackage(const std::string& name) {
  auto& slot = packages_[name];
  // A new name leaves an empty slot that is filled here; a known one returns the same package.
  // References stay valid when others are added, as the set holds pointers.
  if (!slot) slot = std::make_unique<Package>(name);
  return *slot;
}

void PackageSet::SetDefaultPackage(std::string_view name) { default_ = std::string(name); }

// Looked up by name on each call, so the default may be named before that package exists; the
// result is null until then.
Package* PackageSet::DefaultPackage() const { return TryGetPackage(default_); }

void PackageSet::Update() {
  for (auto& [name, package] : packages_) package->Update();
}

}  // namespace Veyrun::Assets
