/*
 * Checks the blur, the camera capture and the parsing of the blur settings on an engine that
 * records its work. Blur copies the source into a smaller temporary texture and then runs two
 * shader passes per iteration, and the blit log shows the order of sources, targets and sizes.
 * Temporary textures are counted, since the caller receives the result and has to release it.
 * Parsing replaces unusable values by defaults and logs errors, so a faulty asset still yields
 * settings that can be used.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/tools/rendering/BlurSetting.h"
#include "framework/tools/rendering/PostProcessingTool.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Engine::Graphics;
using Engine::RenderTexture;

class PostProcessingToolTest : public Testing::EngineTest {
 protected:
};

TEST_F(PostProcessingToolTest, BlurScalesAndReleasesEveryOtherTemporary) {
  RenderTexture* source = RenderTexture::GetTemporary(1280, 720, 0);
  BlurSetting setting{3.0f, 3, 0.5f};
  RenderTexture* dest = PostProcessingTool::Blur(setting, source, 0.5f);
  ASSERT_NE(dest, nullptr);
  EXPECT_EQ(dest->width, 640);
  EXPECT_EQ(dest->height, 360);
  // Four of the six pass targets are spent by now; had they not been released, the count would be
  // higher.
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 2);  // the snapshot and the result
  EXPECT_TRUE(RenderTexture::IsLive(dest));

  const auto& blits = Graphics::blits();
  // One plain copy and two passes for each of 3 iterations make 7. The loop below indexes up to 6,
  // so a wrong count must stop the test here.
  ASSERT_EQ(blits.size(), 7u);
  EXPECT_EQ(blits[0].source, source);
  EXPECT_EQ(blits[0].material, nullptr);
  const float sizes[] = {3.0f, 2.0f, 1.0f};
  for (int i = 0; i < 3; ++i) {
    // Iteration i owns entries 1 + 2i and 2 + 2i, so the last one reads 5 and 6. The second pass
    // must read what the first wrote, or half of the blur would be lost.
    const auto& first = blits[1 + 2 * i];
    const auto& second = blits[2 + 2 * i];
    EXPECT_EQ(first.pass, 0);
    EXPECT_EQ(second.pass, 1);
    EXPECT_EQ(second.source, first.dest);
    EXPECT_FLOAT_EQ(first.blurSize, sizes[i]) << i;
    ASSERT_NE(first.material, nullptr);
    EXPECT_EQ(first.material->shader->name(), "Quilor/PostProcessing/Blur");
  }
  EXPECT_EQ(blits.back().dest, dest);
  EXPECT_EQ(PostProcessingTool::mat(), blits[1].material);

  RenderTexture::ReleaseTemporary(dest);
  RenderTexture::ReleaseTemporary(source);
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 0);
}

TEST_F(PostProcessingToolTest, BlurWithoutIterationsIsAPointFilteredCopyAndNullForNoSource) {
  RenderTexture* source = RenderTexture::GetTemporary(101, 51, 0);
  RenderTexture* dest = PostProcessingTool::Blur(BlurSetting{1.0f, 0, 0.5f}, source, 0.5f);
  ASSERT_NE(dest, nullptr);
  // 101 * 0.5 = 50.5 and 51 * 0.5 = 25.5 are cut to 50 and 25, not rounded.
  EXPECT_EQ(dest->width, 50);
  EXPECT_EQ(dest->height, 25);
  EXPECT_EQ(dest->filterMode, Engine::FilterMode::Point);
  EXPECT_EQ(dest->lastSource, source);
  EXPECT_EQ(Graphics::blits().size(), 1u);
  EXPECT_EQ(PostProcessingTool::Blur(BlurSetting{}, nullptr, 0.5f), nullptr);
}

TEST_F(PostProcessingToolTest, GetCameraTargetTextureRendersTheMainCameraOnce) {
  Engine::LogRecorder log;
  // Without a main camera the result is null with one error, so callers have to check it.
  EXPECT_EQ(PostProcessingTool::GetCameraTargetTexture(), nullptr);
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);

  Engine::Screen::SetResolution(1280, 720, false);
  auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
  camera->isMain = true;
  RenderTexture* shot = PostProcessingTool::GetCameraTargetTexture();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width, 1280);
  EXPECT_EQ(shot->height, 720);
  EXPECT_EQ(shot->depthBuffer, 0);
  EXPECT_EQ(shot->writeCount, 1);
  EXPECT_EQ(camera->renderCount, 1);
  // The target must be detached again after the capture, or the camera would go on drawing into
  // the texture instead of the screen.
  EXPECT_EQ(camera->targetTexture, nullptr);
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 1);
}

TEST_F(PostProcessingToolTest, BlurSettingReadsTheAssetWithBoundsAndDefaults) {
  Engine::LogRecorder log;
  BlurSetting good = BlurSetting::Parse(R"({"Blursize": 2.5, "iterations": 4, "DownSample": 0.25})");
  EXPECT_FLOAT_EQ(good.Blursize, 2.5f);
  EXPECT_EQ(good.iterations, 4);
  EXPECT_FLOAT_EQ(good.DownSample, 0.25f);
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);

  // The texts cover empty input, a wrong root type, cut-off JSON, values out of bounds and values
  // of the wrong type. An out-of-bounds number is replaced by the default rather than by the
  // nearest bound: 99 iterations become 1.
  const char* bad[] = {"", "[1]", "{\"Blursize\": ", R"({"Blursize": -1, "iterations": 99, "DownSample": 0})",
                       R"({"Blursize": "big", "iterations": 1.5, "DownSample": 18446744073709551615})"};
  for (const char* text : bad) {
    log.Clear();
    BlurSetting s = BlurSetting::Parse(text);
    EXPECT_FLOAT_EQ(s.Blursize, 0.01f) << text;
    EXPECT_EQ(s.iterations, 1) << text;
    EXPECT_FLOAT_EQ(s.DownSample, 1.0f) << text;
    EXPECT_GE(log.CountOf(Engine::LogType::Error), 1u) << text;
  }

  log.Clear();
  // Fields are judged one by one, so the good DownSample survives beside two bad neighbours.
  BlurSetting partial = BlurSetting::Parse(R"({"iterations": 18446744073709551615, "DownSample": 0.75})");
  EXPECT_EQ(partial.iterations, 1);
  EXPECT_FLOAT_EQ(partial.DownSample, 0.75f);
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 2u);  // the missing size and the huge count

  Assets::Asset asset{Assets::AssetKind::Text, "Setting/BlurSetting.json", Assets::TextAsset{R"({"Blursize": 0,
      "iterations": 0, "DownSample": 1})"}};
  // Zero iterations is a legal value, the plain copy tested above. It differs from the default 1,
  // which proves that the asset's text was read.
  EXPECT_EQ(BlurSetting::FromAsset(&asset).iterations, 0);
  log.Clear();
  EXPECT_EQ(BlurSetting::FromAsset(nullptr).iterations, 1);
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
}

}  // namespace
}  // namespace Veyrun
