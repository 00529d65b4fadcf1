#pragma once
// The one builder of object trees that arrive in a package, so that a script-driven screen or
// 3D scene needs no client build: a prefab payload "VEYRUN-TREE 1\n" followed by a JSON node
// (docs/asset-packages.md). Scripts are read from the default package (verified) by their
// asset path; a description that breaks a rule builds nothing and is logged.

#include <string_view>

namespace Veyrun {
class InstallScope;
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

class ScriptedTree {
 public:
  static constexpr int kMaxDepth = 16;
  static constexpr int kMaxNodes = 2000;

  // Installs Build as the asset packages' tree builder until `scope` ends; part of Framework::Install.
  static void Install(InstallScope& scope);
  static Engine::GameObject* Build(std::string_view tree, Engine::Transform* parent);
};

}  // namespace Veyrun
