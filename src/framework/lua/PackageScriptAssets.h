#pragma once
// The script runtime's assets taken from the verified packages: script text through the asset
// loader (require reads the default package; the hot-fix run takes the hot-fix package first),
// atlases and textures through the resource manager.

#include "framework/lua/ScriptAssets.h"

namespace Veyrun {

class InstallScope;

class PackageScriptAssets final : public IScriptAssets {
 public:
  // Makes the script runtime read from the packages until `scope` ends; part of Framework::Install.
  static void Install(InstallScope& scope);

  std::optional<std::string> LoadText(std::string_view path) override;
  void LoadTextAsync(std::string_view path, TextDone onDone) override;
  std::optional<std::string> LoadAtlas(std::string_view path) override;
  std::optional<std::string> LoadTexture(std::string_view path) override;
};

}  // namespace Veyrun
