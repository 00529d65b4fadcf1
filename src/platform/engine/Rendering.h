#pragma once
// Cameras, render textures, materials and blits as state records: nothing is drawn, but what a
// screen asks of the renderer (which camera renders into which texture, which pass copies what,
// which temporaries are alive) is kept for the code and the tests to read.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/MathTypes.h"
#include "platform/engine/Physics.h"

namespace Veyrun::Engine {

enum class FilterMode { Point, Bilinear, Trilinear };

class RenderTexture {
 public:
  int width = 0;
  int height = 0;
  int depthBuffer = 0;
  FilterMode filterMode = FilterMode::Bilinear;
  // How many times something was rendered or blitted into it.
  int writeCount = 0;
  // What was last blitted into it; none after a camera render.
  const RenderTexture* lastSource = nullptr;

  // Temporaries live until released; a released pointer must not be used again.
  static RenderTexture* GetTemporary(int width, int height, int depthBuffer = 0);
  static void ReleaseTemporary(RenderTexture* texture);
  static int liveTemporaryCount();
  static bool IsLive(const RenderTexture* texture);
  // Releases every temporary (scene resets and tests).
  static void ReleaseAll();
};

class Shader {
 public:
  // A shader record by name; the same record for the same name.
  static const Shader* Find(std::string_view name);
  const std::string& name() const { return name_; }
  explicit Shader(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

class Material {
 public:
  explicit Material(const Shader* shader) : shader(shader) {}
  const Shader* shader = nullptr;
  void SetTexture(std::string_view name, const RenderTexture* texture) { textures_[std::string(name)] = texture; }
  const RenderTexture* GetTexture(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  float GetFloat(std::string_view name) const;  // 0 when never set
  bool HasFloat(std::string_view name) const;

 private:
  std::unordered_map<std::string, const RenderTexture*> textures_;
  std::unordered_map<std::string, float> floats_;
};

struct BlitRecord {
  const RenderTexture* source = nullptr;
  const RenderTexture* dest = nullptr;
  const Material* material = nullptr;
  int pass = -1;
  float blurSize = 0;  // the material's "_BlurSize" at the time, when it has one
};

class Graphics {
 public:
  // Copies `source` into `dest` (with the material's pass when given).
  static void Blit(const RenderTexture* source, RenderTexture* dest, const Material* material = nullptr, int pass = -1);
  static const std::vector<BlitRecord>& blits();
  static void ClearBlits();
};

class Camera final : public Behaviour {
 public:
  enum class RenderType { Base, Overlay };

  float depth = 0;
  int32_t cullingMask = -1;
  bool orthographic = false;
  float orthographicSize = 5;
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  RenderTexture* targetTexture = nullptr;
  bool renderPostProcessing = false;
  RenderType renderType = RenderType::Base;
  // Overlay cameras drawn after this base camera, in order.
  std::vector<Ref<Camera>> cameraStack;
  int renderCount = 0;

  // The first enabled camera tagged main (on an active object), or null.
  static Camera* main();
  bool isMain = false;

  int pixelWidth() const;
  int pixelHeight() const;
  // Renders once into `targetTexture` (or the screen when none).
  void Render();
  // Copies every setting except the object, the target and the stack's owner.
  void CopyFrom(const Camera& other);
  // A ray from the camera through a screen point in pixels (origin bottom left).
  Ray ScreenPointToRay(Vector3 screenPoint) const;
  // The screen point in pixels (origin bottom left) of a world point, the inverse of
  // ScreenPointToRay; z is the point's depth along the view direction.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // Width over height: the screen's unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  float aspect_ = 0;
};

// A particle emitter as the values effects scale.
class ParticleSystem final : public Component {
 public:
  float startSize = 1;
  float startSpeed = 5;
  float startRotation = 0;
};

}  // namespace Veyrun::Engine
