#pragma once
// Shared vocabulary of the asset-package layer: asset kinds and records, operation status, the
// fetch function the owner supplies (HTTP or a test fake) and the remote service addresses.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Assets {

enum class AssetKind : uint8_t { Text = 1, Bytes = 2, Prefab = 3, Texture = 4, SpriteAtlas = 5, AudioClip = 6 };

// "text", "bytes", "prefab", "texture", "atlas", "audio" — the names used in manifests.
std::string_view KindName(AssetKind kind);
std::optional<AssetKind> KindFromName(std::string_view name);

struct TextAsset {
  std::string text;
};
struct BytesAsset {
  std::string bytes;
};
// An object template is code: the asset names a path registered in PrefabRegistry.
struct PrefabAsset {
  std::string prefabPath;
  // Builds the object tree under `parent` (a root of the active scene when null); null and a
  // logged error when the path is no longer registered.
  Engine::GameObject* Instantiate(Engine::Transform* parent = nullptr) const;
};
struct TextureAsset {
  uint32_t width = 0;
  uint32_t height = 0;
  std::string pixels;
  // Whether the pixels may be read back (copied into an atlas); false when packed as "<w> <h> 0".
  bool readable = true;
};
struct SpriteAtlasAsset {
  std::string name;
  std::vector<std::string> spriteNames;
};
struct AudioClipAsset {
  uint32_t frequency = 0;
  uint32_t channels = 0;
  uint32_t samples = 0;
  std::string data;
  double length() const { return frequency ? static_cast<double>(samples) / frequency : 0.0; }
};

struct Asset {
  AssetKind kind = AssetKind::Bytes;
  std::string assetPath;  // full path as packed, extension included
  std::variant<TextAsset, BytesAsset, PrefabAsset, TextureAsset, SpriteAtlasAsset, AudioClipAsset> value;

  template <class T>
  const T* As() const noexcept {
    return std::get_if<T>(&value);
  }
};

enum class OperationStatus { None, Processing, Succeed, Failed };

struct FetchResult {
  bool ok = false;
  int status = 0;
  std::string body;
  std::string error;
};
// How a fetch in flight is cut short from another thread: the fetch names its interrupt for the
// time it runs, and Stop() runs it (at once when the interrupt comes after the stop).
class FetchStop {
 public:
  void Stop() {
    std::function<void()> interrupt;
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
      interrupt = interrupt_;
    }
    if (interrupt) interrupt();
  }
  bool Stopped() const { return stopped_.load(); }
  // Null clears it once the fetch has returned.
  void OnStop(std::function<void()> interrupt) {
    bool already;
    {
      std::lock_guard lock(mutex_);
      interrupt_ = interrupt;
      already = stopped_;
    }
    if (already && interrupt) interrupt();
  }

 private:
  std::atomic<bool> stopped_{false};
  std::mutex mutex_;
  std::function<void()> interrupt_;
};

// Called on worker threads, several at once: it must be thread-safe. `stop`, when given, may cut
// the fetch short; it then fails.
using Fetch = std::function<FetchResult(const std::string& url, std::chrono::milliseconds timeout, FetchStop* stop)>;

// Main and fallback base address; a file's address is base + "/" + file name.
struct RemoteServices {
  std::string mainBase;
  std::string fallbackBase;
  std::string GetRemoteMainURL(std::string_view fileName) const;
  std::string GetRemoteFallbackURL(std::string_view fileName) const;
};

}  // namespace Veyrun::Assets
