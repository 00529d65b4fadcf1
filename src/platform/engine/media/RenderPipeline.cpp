/*
 * Runs the camera loop over one process-wide state that holds the renderer, the subscribers and
 * the culling switch. For each camera the subscribers are told first, then the active features
 * fill the pass list, the passes run sorted by event, and one shared buffer collects their
 * clean-up. Passes are held as raw pointers, so whoever enqueues one must keep it alive until that
 * clean-up is done.
 */
#include "platform/engine/media/RenderPipeline.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Debug.h"

namespace Veyrun::Engine {
namespace {

struct PipelineState {
  ScriptableRenderer renderer;
  std::vector<std::pair<int, RenderPipelineManager::CameraCallback>> beginCamera;
  // Numbers start at 1 and go up by one, so 0 does not name a subscription.
  int nextSubscription = 1;
  bool invertCulling = false;
};

PipelineState& State() {
  static PipelineState state;
  return state;
}

}  // namespace

void ScriptableRenderer::AddFeature(std::shared_ptr<ScriptableRendererFeature> feature) {
  if (!feature) return;
  // Created before it is stored, so the renderer's list holds created features only.
  feature->Create();
  features_.push_back(std::move(feature));
}

void ScriptableRenderer::RemoveFeature(const ScriptableRendererFeature* feature) {
  std::erase_if(features_, [feature](const auto& held) { return held.get() == feature; });
}

void ScriptableRenderer::EnqueuePass(ScriptableRenderPass* pass) {
  if (pass) passes_.push_back(pass);
}

bool GL::invertCulling() { return State().invertCulling; }
void GL::SetInvertCulling(bool on) { State().invertCulling = on; }

int RenderPipelineManager::SubscribeBeginCameraRendering(CameraCallback callback) {
  PipelineState& state = State();
  const int id = state.nextSubscription++;
  state.beginCamera.emplace_back(id, std::move(callback));
  return id;
}

void RenderPipelineManager::UnsubscribeBeginCameraRendering(int subscription) {
  std::erase_if(State().beginCamera, [subscription](const auto& entry) { return entry.first == subscription; });
}

int RenderPipelineManager::beginCameraRenderingSubscribers() { return static_cast<int>(State().beginCamera.size()); }

ScriptableRenderer& UniversalRenderPipeline::renderer() { return State().renderer; }

void UniversalRenderPipeline::Render(ScriptableRenderContext& context, std::span<Camera* const> cameras) {
  for (Camera* camera : cameras) {
    if (!camera) continue;
    // A copy: a subscriber may unsubscribe (or subscribe) while told.
    const auto subscribers = State().beginCamera;
    // A subscriber removed during this round is still told about this camera, and one added is
    // first told at the next.
    for (const auto& entry : subscribers) entry.second(context, camera);
    RenderSingleCamera(context, camera);
  }
}

void UniversalRenderPipeline::RenderSingleCamera(ScriptableRenderContext& context, Camera* camera) {
  if (!camera) return;
  ScriptableRenderer& r = renderer();
  RenderingData data;
  data.cameraData.camera = camera;
  data.cameraData.postProcessEnabled = camera->renderPostProcessing;
  data.cameraData.cameraTargetDescriptor = {camera->pixelWidth(), camera->pixelHeight(), 32};
  r.cameraColorTarget.width = data.cameraData.cameraTargetDescriptor.width;
  r.cameraColorTarget.height = data.cameraData.cameraTargetDescriptor.height;

  // A reflection camera rendered from within another camera's passes gets a list of its own.
  std::vector<ScriptableRenderPass*> outer = std::move(r.passes_);
  r.passes_.clear();
  for (const auto& feature : r.features_)
    if (feature->isActive) feature->AddRenderPasses(r, data);
  // A pass may render another camera, which refills the renderer's list; the loops below walk this
  // copy instead.
  std::vector<ScriptableRenderPass*> passes = r.passes_;
  // The sort is stable: events 550, 300, 550 run as 300, then the two 550s as they were enqueued.
  std::stable_sort(passes.begin(), passes.end(), [](const ScriptableRenderPass* a, const ScriptableRenderPass* b) {
    return a->renderPassEvent < b->renderPassEvent;
  });
  camera->Render();
  for (ScriptableRenderPass* pass : passes) pass->Execute(context, data);
  CommandBuffer* cleanup = CommandBufferPool::Get("FrameCleanup");
  for (ScriptableRenderPass* pass : passes) pass->FrameCleanup(*cleanup);
  context.ExecuteCommandBuffer(*cleanup);
  CommandBufferPool::Release(cleanup);
  if (!outer.empty()) r.passes_ = std::move(outer);
}

// Drops features and subscribers and starts the numbers at 1 again, so subscription numbers from
// before must not be used afterwards.
void detail::ResetRenderPipeline() { State() = PipelineState{}; }

}  // namespace Veyrun::Engine
