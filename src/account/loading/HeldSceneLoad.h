#pragma once
// A scene load whose activation is held back until its owner allows it, as the loading screens
// need it. The engine stand-in builds scenes at once, so a held load of it reports 0.9 (all but
// the activation) from the start and activates with the next end of frame once allowed. Tests
// replace the starter to report other progress.

#include <functional>
#include <memory>
#include <string>

namespace Veyrun {

class HeldSceneLoad {
 public:
  using Starter = std::function<std::unique_ptr<HeldSceneLoad>(const std::string& scene)>;

  explicit HeldSceneLoad(std::string scene) : scene_(std::move(scene)) {}
  virtual ~HeldSceneLoad() = default;

  // The target scene's load held back; through the starter when one is set.
  static std::unique_ptr<HeldSceneLoad> Begin(const std::string& scene);
  // Null puts the engine's own load back.
  static void SetStarter(Starter starter);

  const std::string& scene() const { return scene_; }
  // 0 to 1; a held load stops at 0.9.
  virtual float progress() const { return activationAllowed_ ? 1.0f : 0.9f; }
  bool activationAllowed() const { return activationAllowed_; }
  // The scene replaces the current one at the end of this frame.
  virtual void AllowActivation();

 private:
  std::string scene_;
  bool activationAllowed_ = false;
};

}  // namespace Veyrun
