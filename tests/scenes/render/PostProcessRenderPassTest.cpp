// The blur pass as the pipeline runs it: what each camera's frame records into the command
// buffer, and that every temporary a frame acquires is released in that frame's clean-up.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/effects/GuassianBlur.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/CommandBuffer.h"
#include "platform/engine/media/PostProcessing.h"
#include "platform/engine/media/RenderPipeline.h"
#include "platform/engine/objects/GameObject.h"
#include "scenes/render/PostProcessRenderFeature.h"
#include "scenes/render/ScreenSpacePlanerReflection.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Engine::BlitRecord;
using Engine::Camera;
using Engine::CommandBuffer;
using Engine::GameObject;
using Engine::Graphics;
using Engine::UniversalRenderPipeline;

// The helpers set up a feature, a volume and cameras in the engine's shared state, and the tests
// read back static records such as Graphics::blits() and the command buffer's temporary counters.
// The expected counts are absolute, so each test relies on starting with nothing recorded.
class PostProcessRenderPassTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::Screen::SetResolution(1280, 720, false);
  }

  // The pipeline's renderer with the blur feature (its shader reference as given).
  PostProcessRenderFeature& AddFeature(bool shaderPresent = true) {
    auto feature = std::make_shared<PostProcessRenderFeature>();
    // The shader has to be cleared before AddFeature, because the missing-shader message is
    // already expected once the feature is registered, before a frame runs.
    if (!shaderPresent) feature->blurShader = nullptr;
    UniversalRenderPipeline::renderer().AddFeature(feature);
    // The local shared_ptr ends here, so the reference is good only for as long as the renderer
    // keeps the feature.
    return *feature;
  }
  static Camera* MakeCamera(const char* name, bool postProcessing) {
    Camera* camera = GameObject::Create(name)->AddComponent<Camera>();
    camera->renderPostProcessing = postProcessing;
    return camera;
  }
  // A global volume whose profile holds a blur override.
  static GuassianBlur& AddBlurVolume(bool enabled, int blurTime, float blurSize) {
    auto* volume = GameObject::Create("Global Volume")->AddComponent<Engine::Volume>();
    volume->profile = std::make_shared<Engine::VolumeProfile>();
    auto blur = volume->profile->Add<GuassianBlur>();
    blur->enabled = enabled;
    blur->SetBlurTime(blurTime);
    blur->SetBlurSize(blurSize);
    return *blur;
  }
  static void RenderFrame(std::vector<Camera*> cameras) {
    Engine::ScriptableRenderContext context;
    UniversalRenderPipeline::Render(context, cameras);
  }
  static std::vector<BlitRecord> CustomPassBlits() {
    std::vector<BlitRecord> out;
    for (const BlitRecord& b : Graphics::blits())
      if (b.commandBufferName() == PostProcessRenderPass::CUSTOM_PASS_TAG) out.push_back(b);
    return out;
  }
};

// Blit 0 copies the camera colour out, blits 1 to 20 blur, and blit 21 copies back. Odd draws use
// pass 0 from one to two and even draws pass 1 from two to one, so after a full round the result
// lies in one, which is where the copy back reads.
TEST_F(PostProcessRenderPassTest, BlurTimeTenRecordsTwentyAlternatingDrawsBetweenTheCopies) {
  PostProcessRenderFeature& feature = AddFeature();
  AddBlurVolume(true, 10, 0.01f);
  Camera* camera = MakeCamera("Main Camera", true);
  RenderFrame({camera});

  const Engine::RenderTexture* colour = &UniversalRenderPipeline::renderer().cameraColorTarget;
  const std::vector<BlitRecord> blits = CustomPassBlits();
  // An assertion and not an expectation, since front(), blits[1] and the loop up to index 20 need
  // all 22 entries.
  ASSERT_EQ(blits.size(), 22u) << "copy out, 2 x 10 blur draws, copy back";
  EXPECT_EQ(Graphics::blits().size(), 22u) << "nothing else is drawn";
  EXPECT_EQ(blits.front().source, colour);
  EXPECT_EQ(blits.front().material, nullptr);
  const Engine::RenderTexture* one = blits.front().dest;
  const Engine::RenderTexture* two = blits[1].dest;
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_NE(one, two);
  for (size_t i = 1; i <= 20; ++i) {
    SCOPED_TRACE(i);
    const bool first = i % 2 == 1;
    EXPECT_EQ(blits[i].pass, first ? 0 : 1);
    EXPECT_EQ(blits[i].source, first ? one : two);
    EXPECT_EQ(blits[i].dest, first ? two : one);
    EXPECT_FLOAT_EQ(blits[i].blurSize, 0.01f);
    ASSERT_NE(blits[i].material, nullptr);
    EXPECT_EQ(blits[i].material->shader->name(), "Quilor/PostProcessing/Blur");
  }
  EXPECT_EQ(blits.back().source, one);
  EXPECT_EQ(blits.back().dest, colour);
  EXPECT_EQ(blits.back().material, nullptr);

  // Both temporaries are gone after the frame.
  EXPECT_EQ(CommandBuffer::temporariesAcquired(), 2);
  EXPECT_EQ(CommandBuffer::temporariesReleased(), 2);
  // By now the textures have been released, so the pointers serve as addresses to look up and must
  // not be dereferenced.
  EXPECT_FALSE(Engine::RenderTexture::IsLive(one));
  EXPECT_FALSE(Engine::RenderTexture::IsLive(two));
  EXPECT_EQ(feature.pass()->m_camera, camera);
}

// Driven by hand instead of through Render, so the temporaries can be looked at between Execute
// and FrameCleanup, while they are still held.
TEST_F(PostProcessRenderPassTest, TheTemporariesHaveTheCameraTargetsSizeWithoutDepth) {
  PostProcessRenderFeature& feature = AddFeature();
  AddBlurVolume(true, 1, 0.002f);
  Engine::RenderingData data;
  // 960 x 540 differs from the 1280 x 720 screen of SetUp, so a texture sized from the screen
  // would show up.
  data.cameraData = {MakeCamera("Main Camera", true), true, {960, 540, 24}};
  Engine::ScriptableRenderer& renderer = UniversalRenderPipeline::renderer();
  feature.AddRenderPasses(renderer, data);
  PostProcessRenderPass& pass = *feature.pass();
  Engine::ScriptableRenderContext context;
  pass.Execute(context, data);
  for (int id : {pass.m_temporaryColorTexture1.id, pass.m_temporaryColorTexture2.id}) {
    const Engine::RenderTexture* texture = CommandBuffer::HeldTemporary(id);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 960);
    EXPECT_EQ(texture->height, 540);
    EXPECT_EQ(texture->depthBuffer, 0);
    EXPECT_EQ(texture->filterMode, Engine::FilterMode::Bilinear);
  }
  EXPECT_EQ(Engine::Shader::PropertyName(pass.m_temporaryColorTexture2.id), "temporaryColorTexture2");
  CommandBuffer cleanup;
  pass.FrameCleanup(cleanup);
  context.ExecuteCommandBuffer(cleanup);
  EXPECT_EQ(CommandBuffer::heldTemporaryCount(), 0);
}

// Each case turns off one of the three conditions for blurring and leaves the other two on, so
// every one of them must suffice alone to stop the draws.
TEST_F(PostProcessRenderPassTest, FramesThatDrawNoBlurRecordNothingButStillGetThePass) {
  struct Case {
    const char* what;
    bool enabled;
    bool overrideActive;
    bool postProcessing;
  };
  const Case cases[] = {
      {"the blur switch off", false, true, true},
      {"the override inactive", true, false, true},
      {"a camera without post-processing", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the reset the previous case's feature would still be registered and the renderer
    // would list more than one pass.
    Engine::Player::ResetEngine();
    Engine::LogRecorder log;
    PostProcessRenderFeature& feature = AddFeature();
    GuassianBlur& blur = AddBlurVolume(c.enabled, 3, 0.005f);
    blur.active = c.overrideActive;
    Camera* a = MakeCamera("A", c.postProcessing);
    Camera* b = MakeCamera("B", c.postProcessing);
    for (Camera* camera : {a, b}) {
      Engine::ScriptableRenderContext context;
      // Cameras are rendered one at a time because m_camera holds just the latest one; after a
      // joint Render only b could be checked.
      UniversalRenderPipeline::RenderSingleCamera(context, camera);
      const auto& passes = UniversalRenderPipeline::renderer().activePasses();
      ASSERT_EQ(passes.size(), 1u) << "every camera gets the pass";
      EXPECT_EQ(passes.front(), feature.pass());
      EXPECT_EQ(feature.pass()->m_camera, camera);
    }
    EXPECT_TRUE(Graphics::blits().empty());
    EXPECT_EQ(CommandBuffer::temporariesAcquired(), 0);
    EXPECT_EQ(CommandBuffer::temporariesReleased(), 0);
    EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u) << "nothing released that was not acquired";
  }
}

// Both cameras go through the same feature, the plain one second, so its clean-up must not release
// again what the blurred camera's frame has already given back. Three frames blur, each with two
// temporaries and two copies, which makes 6 acquired and 6 blits.
TEST_F(PostProcessRenderPassTest, CleanUpReleasesOnlyWhatItsFrameAcquired) {
  AddFeature();
  GuassianBlur& blur = AddBlurVolume(true, 0, 0.002f);
  Camera* blurred = MakeCamera("Blurred", true);
  Camera* plain = MakeCamera("Plain", false);
  Engine::LogRecorder log;
  // Frames with and without the blur, two cameras each, one of them never blurred.
  const bool blurOn[] = {true, false, true, true, false};
  int copies = 0;
  // Turning the blur off after a frame that used it, and keeping it on for two in a row, would
  // both show leftovers from the frame before.
  for (bool on : blurOn) {
    blur.enabled = on;
    RenderFrame({blurred, plain});
    if (on) copies += 2;
    EXPECT_EQ(CommandBuffer::temporariesAcquired(), CommandBuffer::temporariesReleased());
    EXPECT_EQ(CommandBuffer::heldTemporaryCount(), 0);
    EXPECT_EQ(Engine::RenderTexture::liveTemporaryCount(), 0);
  }
  EXPECT_EQ(CommandBuffer::temporariesAcquired(), 6);
  EXPECT_EQ(static_cast<int>(CustomPassBlits().size()), copies) << "_BlurTime 0: out and back only";
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);
  EXPECT_EQ(Engine::CommandBufferPool::lentCount(), 0);
}

// The enabled volume with blur time 4 and a post-processing camera would draw if the shader were
// there, so the missing material alone stops it. The single error also shows that the frame logs
// nothing further.
TEST_F(PostProcessRenderPassTest, AMissingShaderIsLoggedAndTheBlurDrawsNothing) {
  Engine::LogRecorder log;
  PostProcessRenderFeature& feature = AddFeature(false);
  EXPECT_EQ(log.Count("Missing shader. PostProcessRenderPass render pass will not execute. Check for missing "
                      "reference in the renderer resources."),
            1u);
  EXPECT_EQ(feature.pass()->m_MaterialLibrary.mat_GuassianBlur, nullptr);
  AddBlurVolume(true, 4, 0.01f);
  RenderFrame({MakeCamera("Main Camera", true)});
  EXPECT_TRUE(Graphics::blits().empty());
  EXPECT_EQ(CommandBuffer::temporariesAcquired(), 0);
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
}

// Three cameras over two frames pass through the feature; one line in total means the message is
// not repeated per camera or per frame.
TEST_F(PostProcessRenderPassTest, TheScreenSpaceReflectionFeatureLogsOnceAndDoesNothing) {
  Engine::LogRecorder log;
  UniversalRenderPipeline::renderer().AddFeature(std::make_shared<ScreenSpacePlanerReflection>());
  RenderFrame({MakeCamera("A", true), MakeCamera("B", false)});
  RenderFrame({MakeCamera("C", true)});
  EXPECT_EQ(log.Count("ScreenSpacePlanerReflection: not implemented"), 1u);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(UniversalRenderPipeline::renderer().activePasses().empty());
  EXPECT_TRUE(Graphics::blits().empty());
}

}  // namespace
}  // namespace Veyrun
