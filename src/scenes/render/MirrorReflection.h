#pragma once
// A planar mirror: before each frame of one camera it renders that camera's view mirrored in the
// surface's plane into a texture the surface's material samples as "_ReflectionMap", clipped
// obliquely at the plane so nothing behind the mirror reaches the texture. The texture is made
// once, at the screen size of the first frame, and released with the mirror. Main thread only.

#include <cstdint>
#include <memory>

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Object.h"

namespace Veyrun::Engine {
class Camera;
class Material;
class Renderer;
class RenderTexture;
class ScriptableRenderContext;
class UniversalAdditionalCameraData;
}  // namespace Veyrun::Engine

namespace Veyrun {

class MirrorReflection : public Engine::Behaviour {
 public:
  static constexpr const char* kCameraName = "Reflection Camrea";
  static constexpr const char* kReflectionMap = "_ReflectionMap";

  // Moves the mirror's plane along its normal.
  float planeOffset = 0;
  // Kept from the asset; the mirror does not use it.
  float renderScale = 0.5f;
  int32_t m_reflectionLayermask = -1;
  // The camera whose view is mirrored.
  Engine::Ref<Engine::Camera> currnetCamera;

  Engine::Ref<Engine::Renderer> render;
  std::shared_ptr<Engine::Material> reflectionMaterial;
  Engine::Ref<Engine::Camera> reflectionCamera;
  Engine::Ref<Engine::UniversalAdditionalCameraData> camreaData;
  // Null before the first frame and after the mirror is gone.
  Engine::RenderTexture* reflectionTexture = nullptr;
  Engine::Matrix4x4 reflectionMatrix;

  void Start() override;
  void OnDestroy() override;
  // The pipeline's notification that `camera` begins rendering.
  void OnBeginCameraRendering(Engine::ScriptableRenderContext& context, Engine::Camera* camera);

  // The reflection across the plane (x, y, z, w) of a unit normal.
  static Engine::Matrix4x4 CalculateReflectionMatrix(Engine::Vector4 plane);

 private:
  int subscription_ = 0;
};

}  // namespace Veyrun
