#pragma once
// Changes shader properties on a model's materials: for its target it gives every renderer
// below it (inactive ones too) private copies of its materials, once, and applies every later
// property change to all of those copies, so the materials the asset shares stay as they were.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class ComputeBuffer;
class GameObject;
class Material;
struct Matrix4x4;
class RenderTexture;
struct Texture2D;
class Renderer;
}  // namespace Veyrun::Engine

namespace Veyrun::Lua {
class State;
}  // namespace Veyrun::Lua

namespace Veyrun {

class MatPropChanger : public Engine::Behaviour {
 public:
  // The object whose renderers are copied; may be empty.
  Engine::Ref<Engine::GameObject> target;
  // The copies in the order they were made: renderers in the engine's order under the target,
  // within one its slots in order. Owned here: destroyed with the changer or the next SetObject.
  std::vector<std::shared_ptr<Engine::Material>> cloneMats;
  // Set once copies were made (or tried), so waking after a SetObject copies nothing again.
  bool cloned = false;

  // Copies the target's materials, if that was not done yet.
  void Awake() override;
  // Destroys the copies; the renderers keep what they show.
  void OnDestroy() override;

  // Gives every renderer under the target copies of its materials (empty slots dropped).
  void CloneMat();
  // Destroys the copies, then copies the materials under `obj`. Pointing at the current target
  // again makes fresh copies of the copies (their values carried over, the old ones destroyed
  // after the frame's updates); a renderer left behind gets back what it showed before.
  void SetObject(Engine::GameObject* obj);

  // Each setter changes every copy, in order; without copies it does nothing.
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, const Engine::Color& value);
  void SetTexture(std::string_view name, const Engine::RenderTexture* texture);
  // An imported picture rather than a render target.
  void SetPicture(std::string_view name, const Engine::Texture2D* texture);
  void SetInt(std::string_view name, int value);
  void SetColorArray(std::string_view name, const std::vector<Engine::Color>& values);
  void SetMatrix(std::string_view name, const Engine::Matrix4x4& value);
  void SetShaderPassEnabled(std::string_view passName, bool enabled);
  void SetVector(std::string_view name, float x, float y, float z, float w);
  void SetBuffer(std::string_view name, const Engine::ComputeBuffer* buffer);
  // Binds `size` bytes of the buffer from `offset` as the named constant buffer.
  void SetBuffer(std::string_view name, const Engine::ComputeBuffer* buffer, int offset, int size);
  void SetFloatArray(std::string_view name, const std::vector<float>& values);
  void SetMatrixArray(std::string_view name, const std::vector<Engine::Matrix4x4>& values);
  void SetOverrideTag(std::string_view tag, std::string_view value);
  // Activates that pass of every copy for immediate drawing.
  void SetPass(int pass);
  void SetTextureScale(std::string_view name, Engine::Vector2 scale);
  void SetVectorArray(std::string_view name, const std::vector<Engine::Vector4>& values);

  // The values of the copies whose shader has the property, in copy order.
  std::vector<float> GetFloat(std::string_view name) const;
  std::vector<Engine::Vector4> GetVector(std::string_view name) const;

  // The copies, in order.
  std::vector<Engine::Material*> materials() const;

  // The class for scripts: every operation above; textures and buffers only as objects the
  // bridge handed to the script, never by path.
  static void RegisterScripts(Lua::State& state);

 private:
  // A renderer given copies, what it showed before the first of them, and what it was given.
  struct Lent {
    Engine::Ref<Engine::Renderer> renderer;
    std::vector<std::shared_ptr<Engine::Material>> earlier;
    std::vector<std::shared_ptr<Engine::Material>> given;
    bool kept = true;  // copied again by the current SetObject
  };
  void DestroyCopies();
  void Remember(Engine::Renderer& renderer, std::vector<std::shared_ptr<Engine::Material>> current,
                const std::vector<std::shared_ptr<Engine::Material>>& copies);
  std::vector<Lent> lent_;
};

}  // namespace Veyrun
