#pragma once
// The loads of a list cell that is shown again and again: a handle is kept until the cell goes
// or a newer load of the same asset takes its place, and only a load of the latest show changes
// the cell, so in a reused row a slow load of an earlier entry never overwrites the current one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Assets {
class AssetHandle;
}
namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Texture;
}

namespace Veyrun {

class CellAssets {
 public:
  using Handles = std::vector<std::shared_ptr<Assets::AssetHandle>>;

  CellAssets();
  ~CellAssets();  // releases every handle
  CellAssets(const CellAssets&) = delete;
  CellAssets& operator=(const CellAssets&) = delete;

  // Starts a new show: loads started before it no longer change anything.
  void NewShow();
  // The texture at `path` onto `target` when it arrives (a missing asset leaves it as it is).
  void LoadTexture(const std::string& path, Engine::Ref<Ui::Texture> target);
  // The hero-icon texture of that hero template onto `target`; false, and nothing loaded, when
  // the hero table has no such row (the caller says so in its own log line).
  bool LoadHeroPortrait(int32_t templateId, Engine::Ref<Ui::Texture> target);
  // The same onto every target, each sized to the picture's pixels.
  void LoadSizedTexture(const std::string& path, std::vector<Engine::Ref<Ui::Texture>> targets);
  // A copy of the template at `path` under `parent` at zero, scale one; `onPlaced` gets it. A copy
  // of an earlier show is destroyed instead.
  void Instantiate(const std::string& path, Engine::Transform* parent,
                   std::function<void(Engine::GameObject*)> onPlaced);

  // The template at `path`; once it is there `copy` makes one object of it under a parent (at
  // zero, scale one), as often as the caller needs.
  using Copier = std::function<Engine::GameObject*(Engine::Transform* parent)>;
  void LoadTemplate(const std::string& path, std::function<void(const Copier& copy)> onReady);

  const Handles& handles() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace Veyrun
