#pragma once
// Registers the artifact screens, rows and 3D scenes under their asset paths.

namespace Veyrun {

class InstallScope;

class ArtifactScreens {
 public:
  static void Install(InstallScope& scope);
};

}  // namespace Veyrun
