#pragma once
// The scriptable render pipeline's camera loop as a record: a renderer holds features, each
// feature enqueues passes for the camera being rendered, the passes run in event order through
// the render context and are cleaned up after the camera. Before each camera of the loop the
// pipeline tells its subscribers that the camera begins rendering. Nothing draws pixels.
// Main thread only.

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/media/CommandBuffer.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Engine {

// When a pass runs within a camera's rendering; passes of one event run in enqueue order.
enum class RenderPassEvent {
  BeforeRendering = 0,
  BeforeRenderingShadows = 50,
  BeforeRenderingOpaques = 250,
  AfterRenderingOpaques = 300,
  BeforeRenderingTransparents = 450,
  AfterRenderingTransparents = 500,
  BeforeRenderingPostProcessing = 550,
  AfterRenderingPostProcessing = 600,
  AfterRendering = 1000,
};

// A target of a pass: a temporary by property id, or the camera's own target.
struct RenderTargetHandle {
  int id = -1;
  static RenderTargetHandle CameraTarget() { return {}; }
  void Init(std::string_view name) { id = Shader::PropertyToID(name); }
  RenderTargetIdentifier Identifier() const { return RenderTargetIdentifier::Temporary(id); }
  friend bool operator==(RenderTargetHandle a, RenderTargetHandle b) { return a.id == b.id; }
};

struct CameraData {
  Camera* camera = nullptr;
  bool postProcessEnabled = false;
  // The camera's target: its size and depth buffer.
  RenderTextureDescriptor cameraTargetDescriptor;
};

struct RenderingData {
  CameraData cameraData;
};

class ScriptableRenderer;

class ScriptableRenderPass {
 public:
  virtual ~ScriptableRenderPass() = default;
  RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
  virtual void Execute(ScriptableRenderContext& context, RenderingData& renderingData) = 0;
  // After the camera, with a buffer the pipeline executes.
  virtual void FrameCleanup(CommandBuffer& /*cmd*/) {}
};

class ScriptableRendererFeature {
 public:
  virtual ~ScriptableRendererFeature() = default;
  bool isActive = true;
  // When the feature is added to a renderer.
  virtual void Create() = 0;
  // For each camera the renderer renders.
  virtual void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) = 0;
};

class ScriptableRenderer {
 public:
  // The camera's colour target the passes read and write.
  RenderTexture cameraColorTarget;
  const std::vector<std::shared_ptr<ScriptableRendererFeature>>& rendererFeatures() const { return features_; }
  // Adds the feature and creates it.
  void AddFeature(std::shared_ptr<ScriptableRendererFeature> feature);
  // Takes the feature out again; one the renderer does not hold is ignored.
  void RemoveFeature(const ScriptableRendererFeature* feature);
  void EnqueuePass(ScriptableRenderPass* pass);
  // The passes of the camera being rendered (or last rendered), in enqueue order.
  const std::vector<ScriptableRenderPass*>& activePasses() const { return passes_; }

 private:
  friend class UniversalRenderPipeline;
  std::vector<std::shared_ptr<ScriptableRendererFeature>> features_;
  std::vector<ScriptableRenderPass*> passes_;
};

// The pipeline's extra settings of a camera.
class UniversalAdditionalCameraData final : public Component {
 public:
  bool renderShadows = true;
  bool requiresDepthTexture = false;
  bool requiresColorTexture = false;
};

// A face-culling switch of the device, inverted while a mirrored view renders.
class GL {
 public:
  static bool invertCulling();
  static void SetInvertCulling(bool on);
};

class RenderPipelineManager {
 public:
  using CameraCallback = std::function<void(ScriptableRenderContext&, Camera*)>;
  // Told before each camera of the pipeline's loop; the number removes it.
  static int SubscribeBeginCameraRendering(CameraCallback callback);
  static void UnsubscribeBeginCameraRendering(int subscription);
  static int beginCameraRenderingSubscribers();
};

class UniversalRenderPipeline {
 public:
  // The renderer every camera renders with; empty again with the engine.
  static ScriptableRenderer& renderer();
  // The camera loop of one frame: for each camera, the begin notification, then its rendering.
  static void Render(ScriptableRenderContext& context, std::span<Camera* const> cameras);
  // One camera's rendering, without the begin notification: its features add their passes,
  // the camera renders, its passes run, then their clean-up.
  static void RenderSingleCamera(ScriptableRenderContext& context, Camera* camera);
};

namespace detail {
void ResetRenderPipeline();
}  // namespace detail

}  // namespace Veyrun::Engine
