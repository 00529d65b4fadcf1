#pragma once
// What the script runtime needs of the asset loader. Script text reaches the environment only
// through this interface: the asset layer behind it verifies its packages, so only verified
// text ever runs.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {

class IScriptAssets {
 public:
  using TextDone = std::function<void(std::optional<std::string> text)>;
  virtual ~IScriptAssets() = default;
  // Synchronous, default package only (require).
  virtual std::optional<std::string> LoadText(std::string_view path) = 0;
  // Hot-fix package first, then the default one. Answers exactly once, on the main thread,
  // inside the call or on a later frame.
  virtual void LoadTextAsync(std::string_view path, TextDone onDone) = 0;
  // Synchronous resource loads: the asset's path when it exists and is an atlas / a texture.
  virtual std::optional<std::string> LoadAtlas(std::string_view path) = 0;
  virtual std::optional<std::string> LoadTexture(std::string_view path) = 0;
};

class MemoryScriptAssets;
using ScriptAssetsSeam = Seam<IScriptAssets, MemoryScriptAssets>;
extern template class Seam<IScriptAssets, MemoryScriptAssets>;

// The stand-in: assets from in-memory maps, answered now or when told to.
class MemoryScriptAssets final : public IScriptAssets {
 public:
  enum class Answer { Now, Later };

  std::map<std::string, std::string, std::less<>> texts;        // default package
  std::map<std::string, std::string, std::less<>> hotFixTexts;  // hot-fix package
  std::set<std::string, std::less<>> atlases;
  std::set<std::string, std::less<>> textures;
  Answer answer = Answer::Now;
  std::vector<std::string> asked;  // every asynchronous load, in call order

  std::optional<std::string> LoadText(std::string_view path) override;
  void LoadTextAsync(std::string_view path, TextDone onDone) override;
  std::optional<std::string> LoadAtlas(std::string_view path) override;
  std::optional<std::string> LoadTexture(std::string_view path) override;

  size_t Pending() const;
  // Answers the waiting loads, in call order or the reverse.
  void AnswerAll(bool reverse = false);

 private:
  std::optional<std::string> Find(std::string_view path, bool hotFixFirst);
  std::vector<std::pair<std::string, TextDone>> pending_;
};

}  // namespace Veyrun
