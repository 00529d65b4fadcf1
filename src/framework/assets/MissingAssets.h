#pragma once
// What it means when no package holds an asset the game asks for, decided in one place. The
// headless packages ship every template the code registers, but not the art a phone's package
// carries: a prefab under a path no code registers (an effect, a model, a piece of scenery), or an
// asset its owner declared optional (a build may ship no hot fixes). That is a warning. Anything else is a fault and an error: a
// template that is registered but missing from its package, an asset the manifest lists that
// cannot be read (a corrupt bundle), a table. Main thread only.

#include <string>
#include <string_view>

#include "platform/assets/AssetTypes.h"

namespace Veyrun {

class InstallScope;

class MissingAssets {
 public:
  MissingAssets() = delete;

  // `path` (as the game asks for it, below the package root) may be absent from every package
  // while `scope` lives.
  static void DeclareOptional(InstallScope& scope, std::string path);
  // Whether the absence of `path`, asked for as `kind` and listed by no manifest, is an asset
  // this package does not ship (rather than a fault).
  static bool NotShipped(std::string_view path, Assets::AssetKind kind);
  // Logs `text` about `path`, which a load did not find: a warning, with the reason added, when
  // no manifest lists it (`listed` false) and it is not shipped; else an error as it is.
  static void Log(std::string_view path, Assets::AssetKind kind, bool listed, const std::string& text);
};

}  // namespace Veyrun
