#pragma once
// Cameras, render textures, materials and blits as state records: nothing is drawn, but what a
// screen asks of the renderer (which camera renders into which texture, which pass copies what,
// which temporaries are alive) is kept for the code and the tests to read.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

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
  // A vector every shader reads; a name never set reads as zero. Reset with the engine.
  static void SetGlobalVector(std::string_view name, Vector4 value);
  static Vector4 GetGlobalVector(std::string_view name);
  const std::string& name() const { return name_; }
  // A number for a property name, the same for the same name; the name back from it.
  static int PropertyToID(std::string_view name);
  static const std::string& PropertyName(int id);
  // The record of that name, declaring these properties beside those it declared before (a
  // shader asset's property list).
  static const Shader* Declare(std::string_view name, std::initializer_list<std::string_view> properties);
  bool HasProperty(std::string_view name) const;
  explicit Shader(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
  std::set<std::string, std::less<>> properties_;
};

// An imported picture, as an asset record; `pixels` row by row (width × height, first mip level),
// empty when it was not read back.
struct Texture2D {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
};

// A GPU buffer as a state record: `count` elements of `stride` bytes, the data last uploaded and
// how many uploads there were. Data of another element size, or more elements than it holds,
// is refused with an error line and uploads nothing.
class ComputeBuffer {
 public:
  ComputeBuffer(int count, int stride);
  ComputeBuffer(const ComputeBuffer&) = delete;
  ComputeBuffer& operator=(const ComputeBuffer&) = delete;
  ~ComputeBuffer();

  int count() const { return count_; }
  int stride() const { return stride_; }
  int uploadCount() const { return uploadCount_; }
  bool released() const { return released_; }

  template <class T>
  void SetData(std::span<const T> data) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (!Accepts(sizeof(T), data.size())) return;
    std::memcpy(bytes_.data(), data.data(), data.size_bytes());
    ++uploadCount_;
  }
  template <class T>
  void SetData(const std::vector<T>& data) {
    SetData(std::span<const T>(data));
  }
  // Element i as T; a zero T when i is out of range or T is not of the stride.
  template <class T>
  T Get(int i) const {
    T out{};
    if (sizeof(T) == static_cast<size_t>(stride_) && i >= 0 && i < count_ && !released_)
      std::memcpy(&out, bytes_.data() + static_cast<size_t>(i) * sizeof(T), sizeof(T));
    return out;
  }
  // Frees the data; later uploads are refused.
  void Release();
  // Buffers made and not yet released or destroyed.
  static int liveCount();

 private:
  bool Accepts(size_t elementSize, size_t elements) const;
  int count_ = 0;
  int stride_ = 0;
  int uploadCount_ = 0;
  bool released_ = false;
  std::vector<unsigned char> bytes_;
};

// How a material's emission reaches the scene's global illumination.
enum class MaterialGlobalIlluminationFlags { None, RealtimeEmissive, BakedEmissive, EmissiveIsBlack };

// A range of a buffer bound as a named constant buffer: `size` bytes from `offset`.
struct ConstantBufferRange {
  const ComputeBuffer* buffer = nullptr;
  int offset = 0;
  int size = 0;
};

// Trackable so that a destroyed material reads as gone (Ref<Material>, `destroyed()`) while
// whoever still holds it keeps a usable record. A copy is a fresh material with the source's
// name and properties.
class Material : public Trackable {
 public:
  explicit Material(const Shader* shader) : shader(shader) {}
  // Destroys `material` after the current frame's updates, as the engine destroys objects:
  // until then it stays usable; then it is marked destroyed and the engine lets go of it.
  static void Destroy(std::shared_ptr<Material> material);
  bool destroyed() const { return !lifeToken()->alive; }

  std::string name;
  const Shader* shader = nullptr;
  MaterialGlobalIlluminationFlags globalIlluminationFlags = MaterialGlobalIlluminationFlags::EmissiveIsBlack;
  // The picture of "_MainTex"; owned by the asset system.
  const Texture2D* mainTexture = nullptr;
  void SetTexture(std::string_view name, const RenderTexture* texture) { textures_[std::string(name)] = texture; }
  const RenderTexture* GetTexture(std::string_view name) const;
  // A picture property (an imported texture rather than a render target).
  void SetPicture(std::string_view name, const Texture2D* texture) { pictures_[std::string(name)] = texture; }
  const Texture2D* GetPicture(std::string_view name) const;  // null when never set
  void SetInt(std::string_view name, int value) { ints_[std::string(name)] = value; }
  int GetInt(std::string_view name) const;  // 0 when never set
  bool HasInt(std::string_view name) const;
  void SetBuffer(std::string_view name, const ComputeBuffer* buffer) { buffers_[std::string(name)] = buffer; }
  const ComputeBuffer* GetBuffer(std::string_view name) const;  // null when never set
  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  float GetFloat(std::string_view name) const;  // 0 when never set
  bool HasFloat(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 offset) { offsets_[std::string(name)] = offset; }
  Vector2 GetTextureOffset(std::string_view name) const;  // zero when never set
  void SetVector(std::string_view name, Vector4 value) { vectors_[std::string(name)] = value; }
  Vector4 GetVector(std::string_view name) const;  // zero when never set
  bool HasVector(std::string_view name) const;
  // Whether its shader declares the property; one it does not is stored without effect.
  bool HasProperty(std::string_view name) const { return shader && shader->HasProperty(name); }

  void SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
  Color GetColor(std::string_view name) const;  // all zero when never set
  void SetMatrix(std::string_view name, const Matrix4x4& value) { matrices_[std::string(name)] = value; }
  Matrix4x4 GetMatrix(std::string_view name) const;  // identity when never set
  // Arrays read empty when never set.
  void SetColorArray(std::string_view name, std::vector<Color> values) { colorArrays_[std::string(name)] = std::move(values); }
  const std::vector<Color>& GetColorArray(std::string_view name) const;
  void SetFloatArray(std::string_view name, std::vector<float> values) { floatArrays_[std::string(name)] = std::move(values); }
  const std::vector<float>& GetFloatArray(std::string_view name) const;
  void SetMatrixArray(std::string_view name, std::vector<Matrix4x4> values) {
    matrixArrays_[std::string(name)] = std::move(values);
  }
  const std::vector<Matrix4x4>& GetMatrixArray(std::string_view name) const;
  void SetVectorArray(std::string_view name, std::vector<Vector4> values) {
    vectorArrays_[std::string(name)] = std::move(values);
  }
  const std::vector<Vector4>& GetVectorArray(std::string_view name) const;
  void SetConstantBuffer(std::string_view name, const ComputeBuffer* buffer, int offset, int size) {
    constantBuffers_[std::string(name)] = {buffer, offset, size};
  }
  ConstantBufferRange GetConstantBuffer(std::string_view name) const;  // no buffer when never bound
  void SetTextureScale(std::string_view name, Vector2 scale) { scales_[std::string(name)] = scale; }
  Vector2 GetTextureScale(std::string_view name) const;  // (1, 1) when never set
  // Shader passes are enabled until disabled by name.
  void SetShaderPassEnabled(std::string_view pass, bool enabled);
  bool GetShaderPassEnabled(std::string_view pass) const;
  void SetOverrideTag(std::string_view tag, std::string_view value) { tags_[std::string(tag)] = std::string(value); }
  std::string GetTag(std::string_view tag) const;  // empty when never set
  // Activates a pass for immediate drawing: false (and nothing activated) for a negative one.
  bool SetPass(int pass);
  int activePass() const { return activePass_; }  // -1 before any

 private:
  std::unordered_map<std::string, const RenderTexture*> textures_;
  std::unordered_map<std::string, const Texture2D*> pictures_;
  std::unordered_map<std::string, int> ints_;
  std::unordered_map<std::string, const ComputeBuffer*> buffers_;
  std::unordered_map<std::string, float> floats_;
  std::unordered_map<std::string, Vector2> offsets_;
  std::unordered_map<std::string, Vector4> vectors_;
  std::unordered_map<std::string, Color> colors_;
  std::unordered_map<std::string, Matrix4x4> matrices_;
  std::unordered_map<std::string, std::vector<Color>> colorArrays_;
  std::unordered_map<std::string, std::vector<float>> floatArrays_;
  std::unordered_map<std::string, std::vector<Matrix4x4>> matrixArrays_;
  std::unordered_map<std::string, std::vector<Vector4>> vectorArrays_;
  std::unordered_map<std::string, ConstantBufferRange> constantBuffers_;
  std::unordered_map<std::string, Vector2> scales_;
  std::set<std::string, std::less<>> disabledPasses_;
  std::unordered_map<std::string, std::string> tags_;
  int activePass_ = -1;
};

// A triangle mesh: vertices in the object's space, three indices per triangle.
struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  std::vector<Vector3> normals;
  // Unit normals per vertex from the triangles around it, weighted by their area; a vertex
  // on no triangle (or only degenerate ones) gets a zero normal. Indices out of range are skipped.
  void RecalculateNormals();
  int normalsRecalculated = 0;
};

class MeshFilter final : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

// What draws an object; the shared material is the asset's, `material()` the object's own copy,
// made on first use as engines do. Both are its first material slot; later slots, when it has
// them, are given with SetMaterials.
class Renderer : public Component {
 public:
  std::shared_ptr<Material> sharedMaterial;
  // The baked light map it samples (-1: none) and where its texels lie on it (scale x, y, offset x, y).
  int lightmapIndex = -1;
  Vector4 lightmapScaleOffset{1, 1, 0, 0};
  // Null while there is neither a shared nor an own material.
  Material* material();
  void SetMaterial(std::shared_ptr<Material> own) { material_ = std::move(own); }
  // The materials it draws with, slot by slot (an empty slot is null); empty when it has none.
  std::vector<std::shared_ptr<Material>> materials() const;
  // Gives it these slots: the first becomes its own material (none when it is the shared one;
  // an empty first slot empties the shared one too), the rest its later slots.
  void SetMaterials(std::vector<std::shared_ptr<Material>> slots);

 private:
  std::shared_ptr<Material> material_;
  std::vector<std::shared_ptr<Material>> laterSlots_;
};

class MeshRenderer final : public Renderer {};

class SkinnedMeshRenderer final : public Renderer {
 public:
  std::shared_ptr<Mesh> sharedMesh;
};

// A 2D picture in the scene: the name of the sprite shown, empty for none, and its tint.
class SpriteRenderer final : public Renderer {
 public:
  std::string sprite;
  Color color;  // white
};

struct BlitRecord {
  const RenderTexture* source = nullptr;
  const RenderTexture* dest = nullptr;
  const Material* material = nullptr;
  int pass = -1;
  float blurSize = 0;  // the material's "_BlurSize" at the time, when it has one
  // The name of the command buffer that recorded it (media/CommandBuffer.h), kept for the
  // process; null for an immediate blit. A pointer: the list of blits grows every frame.
  const char* commandBuffer = nullptr;
  std::string_view commandBufferName() const { return commandBuffer ? commandBuffer : ""; }
};

class Graphics {
 public:
  // Copies `source` into `dest` (with the material's pass when given).
  static void Blit(const RenderTexture* source, RenderTexture* dest, const Material* material = nullptr, int pass = -1);
  // The same, recorded as run by the named command buffer.
  static void Blit(const RenderTexture* source, RenderTexture* dest, const Material* material, int pass,
                   std::string_view commandBuffer);
  static const std::vector<BlitRecord>& blits();
  static void ClearBlits();
};

enum class AntialiasingMode { None, FastApproximateAntialiasing };
enum class ColorGradingMode { LowDynamicRange, HighDynamicRange };

// The render pipeline in use, as a state record: what the game told the renderer. Some of its
// settings are not public, as in a real pipeline; they are reached by field name only.
class RenderPipelineAsset {
 public:
  float renderScale = 1;
  bool supportsHDR = true;
  ColorGradingMode colorGradingMode = ColorGradingMode::HighDynamicRange;
  int msaaSampleCount = 1;
  int maxAdditionalLightsCount = 4;
  int shadowCascadeCount = 1;
  float shadowDistance = 50;

  // A non-public setting: a member of one of these types.
  using Field = std::variant<bool RenderPipelineAsset::*, int RenderPipelineAsset::*, float RenderPipelineAsset::*,
                             Vector2 RenderPipelineAsset::*, Vector3 RenderPipelineAsset::*>;
  // The non-public setting of that field name ("m_CascadeBorder"), or null when there is none.
  static const Field* FindNonPublicField(std::string_view name);

  // The pipeline in use; back to its defaults with the engine.
  static RenderPipelineAsset& current();

 private:
  bool m_MainLightShadowsSupported = true;
  bool m_AdditionalLightShadowsSupported = false;
  int m_MainLightShadowmapResolution = 2048;
  int m_AdditionalLightsShadowmapResolution = 512;
  float m_CascadeBorder = 0.2f;
  float m_Cascade2Split = 0.25f;
  Vector2 m_Cascade3Split{0.1f, 0.3f};
  Vector3 m_Cascade4Split{0.067f, 0.2f, 0.467f};
  bool m_SoftShadowsSupported = false;
};

// A planar reflection renderer as a state record: on while enabled, drawing at its multiplier
// of the screen's resolution; ApplySettings rebuilds its targets (counted).
class PlanarReflectionRenderer final : public Behaviour {
 public:
  float renderOutputResolutionMultiplier = 1;
  int settingsApplied = 0;
  void ApplySettings() { ++settingsApplied; }
};

class Camera final : public Behaviour {
 public:
  enum class RenderType { Base, Overlay };
  enum class CameraType { Game, SceneView, Preview, Reflection };

  float depth = 0;
  int32_t cullingMask = -1;
  bool orthographic = false;
  float orthographicSize = 5;
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  RenderTexture* targetTexture = nullptr;
  bool renderPostProcessing = false;
  bool renderShadows = true;
  AntialiasingMode antialiasing = AntialiasingMode::None;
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
  // The world point of a screen point in pixels whose z is the depth along the view
  // direction, the inverse of WorldToScreenPoint; depth 0 lies on the camera's own plane (for
  // a perspective camera, the camera's position).
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // Width over height: the screen's unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0; }

  CameraType cameraType = CameraType::Game;
  // World to camera space (looking down -z): from the transform until set, then as set.
  Matrix4x4 worldToCameraMatrix() const;
  void SetWorldToCameraMatrix(const Matrix4x4& matrix);
  void ResetWorldToCameraMatrix() { hasView_ = false; }
  // The projection: from the lens and the aspect until set, then as set.
  Matrix4x4 projectionMatrix() const;
  void SetProjectionMatrix(const Matrix4x4& matrix);
  void ResetProjectionMatrix() { hasProjection_ = false; }
  // This camera's projection with its near plane on `clipPlane` (camera space).
  Matrix4x4 CalculateObliqueMatrix(Vector4 clipPlane) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float aspect_ = 0;
  bool hasView_ = false;
  bool hasProjection_ = false;
  Matrix4x4 view_;
  Matrix4x4 projection_;
};

// A particle emitter as a state record: the values effects scale, and its playback. `time` is
// the seconds simulated since the emission began; nothing is emitted, but whether particles are
// alive is kept (play and simulate make them, clear and a stop with clearing remove them).
// Calls "with children" act on every system below the object too, inactive ones included.
class ParticleSystem final : public Component {
 public:
  float startSize = 1;
  float startSpeed = 5;
  float startRotation = 0;
  // The main module's playback speed, and whether it runs on real time.
  float simulationSpeed = 1;
  bool useUnscaledTime = false;
  // Seeding from a random seed at each play; off for a repeatable simulation.
  bool useAutoRandomSeed = true;

  float time = 0;
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  bool hasParticles() const { return particles_; }

  // Advances (or, with `restart`, restarts and then advances) by `t` seconds, paused afterwards.
  // Negative seconds are taken as 0.
  void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  // With `clear` the particles go and the time returns to 0.
  void Stop(bool withChildren = true, bool clear = false);
  void Clear(bool withChildren = true);
  // Every system on `root` and below it (inactive ones included) back to time 0 and playing,
  // walked without gathering a list, as pooled effects do on each reuse.
  static void ResetAndPlay(GameObject* root);

  // Each call of the kind, for the tests.
  int simulateCount = 0;
  int playCount = 0;
  int stopCount = 0;
  // Seeding flag at the last Simulate.
  bool lastSimulateSeeded = true;
  float lastSimulateTime = 0;

 private:
  template <class F>
  void Each(bool withChildren, F&& f);
  bool playing_ = false;
  bool paused_ = false;
  bool particles_ = false;
};

}  // namespace Veyrun::Engine
