#pragma once
// The renderer of a particle or mesh effect shown among UI widgets, as a state record: its
// materials carry the render queue that sorts it against the widgets' draw calls and the shader
// properties the game sets. Nothing is drawn; screens and tests read and write them.

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Engine {
class ComputeBuffer;
struct Texture2D;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {

// A 4×4 matrix property, column by column.
using MaterialMatrix = std::array<float, 16>;

// A buffer bound to a property; `size` -1 binds the whole buffer, otherwise a constant-buffer
// range of `size` bytes from `offset`.
struct BufferBinding {
  const Engine::ComputeBuffer* buffer = nullptr;
  int offset = 0;
  int size = -1;
};

// Shared between every renderer that uses it, as engine materials are; copying one copies every
// property.
class Material {
 public:
  using Property = std::variant<float, int, Engine::Color, Engine::Vector4, MaterialMatrix, const Engine::Texture2D*,
                                BufferBinding, std::vector<float>, std::vector<Engine::Color>,
                                std::vector<Engine::Vector4>, std::vector<MaterialMatrix>>;

  std::string name;
  // -1: the queue of the material's shader.
  int renderQueue = -1;
  // The pass drawn with, -1 for all of them.
  int activePass = -1;

  template <class T>
  void Set(std::string_view property, T value) {
    properties_.insert_or_assign(std::string(property), Property(std::move(value)));
  }
  // Null when the property was never set or holds another kind of value.
  template <class T>
  const T* Get(std::string_view property) const {
    auto it = properties_.find(property);
    return it == properties_.end() ? nullptr : std::get_if<T>(&it->second);
  }

  void SetTextureScale(std::string_view property, Engine::Vector2 scale) {
    textureScales_.insert_or_assign(std::string(property), scale);
  }
  // One to one when never set.
  Engine::Vector2 GetTextureScale(std::string_view property) const;
  void SetShaderPassEnabled(std::string_view pass, bool enabled);
  bool IsShaderPassEnabled(std::string_view pass) const { return !disabledPasses_.contains(pass); }
  void SetOverrideTag(std::string_view tag, std::string_view value) {
    overrideTags_.insert_or_assign(std::string(tag), std::string(value));
  }
  // Empty when never set.
  std::string GetTag(std::string_view tag) const;

 private:
  std::map<std::string, Property, std::less<>> properties_;
  std::map<std::string, Engine::Vector2, std::less<>> textureScales_;
  std::set<std::string, std::less<>> disabledPasses_;
  std::map<std::string, std::string, std::less<>> overrideTags_;
};

class Renderer : public Engine::Component {
 public:
  Renderer() = default;

  // Empty slots are allowed, as in an asset with a missing material.
  std::vector<std::shared_ptr<Material>> sharedMaterials;
  // Orders renderers of one effect; the effect's queue block follows it.
  int sortingOrder = 0;

  // The first slot; null when there is none.
  Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get(); }
  void SetSharedMaterial(std::shared_ptr<Material> material) { sharedMaterials = {std::move(material)}; }
};

}  // namespace Veyrun::Ui
