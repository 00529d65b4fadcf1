/*
 * Drives one fog group through the scene's real template object and reads back its grid, compute
 * buffer, render textures and display material. SetUp loads a scene, takes a baseline of live
 * render textures and initialises the group. Each test then hands over batches with AddData, or
 * calls Show, and checks what reached the picture. The blit log and the upload and live counters
 * are shared across calls, so tests clear them or compare against a baseline. Every test runs once
 * per asset loading mode.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../TanSuoWorldFixture.h"
#include "exploration/world/fog/FogData.h"
#include "exploration/world/fog/TanSuo3DFogGroup.h"
#include "exploration/world/fog/TanSuoFogGroupData.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/tools/Tools.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {
namespace {

using Testing::TanSuoWorldTest;

using Engine::RenderTexture;

// One group of 96 × 96 world units over fog cells of 8: a grid of 12 × 12 cells, 24 × 24
// sub-points, starting at sub-point (24, 24) as column 1, row 1 of groups of 12 cells.
class FogGroupTest : public TanSuoWorldTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    TanSuoWorldTest::SetUp();
    // This field and the asset added below must agree: the decoration test expects "mist" to
    // resolve to PicRes/TanSuoMap2/Fog/mist.
    maps->datapool[0].fogImageResource = "mist";
    AddAsset("PicRes/TanSuoMap2/Fog/mist.tex", Assets::AssetKind::Texture, "8 8\nPIXELS");
    StartWorld(GetParam());
    OpenScene();
    ASSERT_TRUE(Loaded());
    // Taken after the scene has loaded and before the group exists, so later differences count the
    // group's own textures only.
    liveBefore = RenderTexture::liveTemporaryCount();
    colors = std::make_shared<Engine::ComputeBuffer>(17, static_cast<int>(sizeof(Engine::Color)));
    Engine::GameObject* copy = Tools::CreateGameObject(TanSuoFogGroupData::kTemplatePath, scene->transform(),
                                                       Engine::Vector3::zero(), Engine::Vector3::one());
    ASSERT_NE(copy, nullptr);
    group = copy->GetComponent<TanSuo3DFogGroup>();
    ASSERT_NE(group.Get(), nullptr);
    group->Init(colors, 96, 96, 8, 8, 12, 12, 1, 1, scene.Get());
  }

  // Null while the display has no material yet, which lets tests poll it across frames.
  Engine::Material* Shown() const {
    auto list = group->matPropChanger->materials();
    return list.empty() ? nullptr : list.front();
  }
  // Gives -1 without a material, a value outside the fade's 0 to 1, so a missing display cannot
  // pass for a fade at its start.
  float Lerp() const { return Shown() ? Shown()->GetFloat("_MainTexLerp") : -1; }
  // Takes map-wide sub-point coordinates and reads the row-major grid: (25, 25) is 1 + 1 × 24 = 25
  // and (47, 47) is 23 + 23 × 24 = 575, the last entry. There is no range check, so both must lie
  // in 24..47.
  float Sub(int x, int y) const { return group->mapData[static_cast<size_t>(x - 24 + (y - 24) * 24)]; }

  int liveBefore = 0;
  std::shared_ptr<Engine::ComputeBuffer> colors;
  Engine::Ref<TanSuo3DFogGroup> group;
};

TEST_P(FogGroupTest, ObjectStartsHiddenWithTheDisplayAtThreeTimesScale) {
  EXPECT_FALSE(group->gameObject()->activeSelf());
  EXPECT_EQ(group->matPropChanger->transform()->localScale(), Engine::Vector3(3, 3, 3));
  EXPECT_EQ(group->imgObject->transform()->localScale(), Engine::Vector3(96, 96, 1));
  // Column 1 × 12 cells × 2 sub-points per cell gives 24.
  EXPECT_EQ(group->startX, 24);
  EXPECT_EQ(group->startY, 24);
  EXPECT_EQ(group->mapData.size(), 24u * 24u);
  EXPECT_FLOAT_EQ(group->leftX, -50);
  EXPECT_FLOAT_EQ(group->upY, 50);
}

TEST_P(FogGroupTest, FirstBatchBuildsBothTexturesAndShowsAtOnce) {
  Engine::Graphics::ClearBlits();
  group->AddData({FogData(24, 24, 8), FogData(25, 25, 1), FogData(47, 47, 4)});
  ASSERT_NE(group->texture, nullptr);
  ASSERT_NE(group->texture2, nullptr);
  // A third of the group per axis; both kept, the working copy released.
  EXPECT_EQ(group->texture->width, 32);
  EXPECT_EQ(group->texture2->height, 32);
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), liveBefore + 2);
  // With no earlier picture to fade from, the first batch goes straight to the end of the blend.
  EXPECT_FLOAT_EQ(Lerp(), 1);
  EXPECT_EQ(Sub(24, 24), 8);
  EXPECT_EQ(Sub(25, 25), 1);
  EXPECT_EQ(Sub(47, 47), 4);
  EXPECT_EQ(Sub(25, 24), 0);
  // One upload for the call, of the whole grid.
  ASSERT_NE(group->computeBuffer, nullptr);
  EXPECT_EQ(group->computeBuffer->uploadCount(), 1);
  EXPECT_EQ(group->computeBuffer->count(), 24 * 24);
  EXPECT_EQ(group->computeBuffer->Get<float>(0), 8);
  const Engine::Material& fog = *group->computeMaterial;
  EXPECT_EQ(fog.GetInt("groupWidth"), 24);
  EXPECT_EQ(fog.GetInt("imgWidth"), 96);
  EXPECT_EQ(fog.GetInt("fogWidth"), 32);
  EXPECT_EQ(fog.GetInt("cellRealHeight"), 8);
  EXPECT_EQ(fog.GetBuffer("mapData"), group->computeBuffer.get());
  EXPECT_EQ(fog.GetBuffer("colors"), colors.get());
  // Drawn through the fog material once, the result copied into both pictures.
  const auto& blits = Engine::Graphics::blits();
  ASSERT_EQ(blits.size(), 3u);
  EXPECT_EQ(blits[0].material, &fog);
  EXPECT_EQ(blits[0].source, group->texture);
  EXPECT_EQ(blits[1].dest, group->texture);
  EXPECT_EQ(blits[2].dest, group->texture2);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->GetTexture("_MainTex"), group->texture);
  EXPECT_EQ(Shown()->GetTexture("_MainTex2"), group->texture2);
  EXPECT_EQ(Shown()->GetVector("_RectSize"), Engine::Vector4(96, 96, 0, 0));
  EXPECT_EQ(Shown()->GetVector("_ImgSizeStartOffset"), Engine::Vector4(96, 96, 0, 0));
  EXPECT_EQ(Shown()->GetVector("_LocalPosition"), Engine::Vector4(-56, -56, 0, 0));
}

TEST_P(FogGroupTest, LaterBatchesFadeOverRealTimeAndRestartMidFade) {
  group->AddData({FogData(24, 24, 8)});
  // Drops the first batch's blits, so the three counted below belong to the second batch alone.
  Engine::Graphics::ClearBlits();
  group->AddData({FogData(26, 24, 8)});
  EXPECT_FLOAT_EQ(Lerp(), 0);
  EXPECT_EQ(group->computeBuffer->uploadCount(), 2);
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), liveBefore + 2);
  // The old picture kept in texture, the new one drawn into texture2.
  const auto& blits = Engine::Graphics::blits();
  ASSERT_EQ(blits.size(), 3u);
  // The old picture has to be read out of texture2 before the next blit overwrites it; the third
  // blit then puts it into texture.
  EXPECT_EQ(blits[0].source, group->texture2);
  EXPECT_EQ(blits[1].dest, group->texture2);
  EXPECT_EQ(blits[1].material, group->computeMaterial.get());
  EXPECT_EQ(blits[2].dest, group->texture);

  // Part-way, a second batch starts the fade again from 0.
  const float start = Engine::Time::realtimeSinceStartup();
  ASSERT_TRUE(RunUntil([&] { return Lerp() > 0.2f; }));
  EXPECT_LT(Lerp(), 1);
  group->AddData({FogData(28, 24, 8)});
  EXPECT_FLOAT_EQ(Lerp(), 0);
  const float restart = Engine::Time::realtimeSinceStartup();
  EXPECT_GT(restart, start);
  float last = 0;
  // The blend may never step back, and the loop ends only if it lands on exactly 1.
  ASSERT_TRUE(RunUntil([&] {
    EXPECT_GE(Lerp(), last);
    last = Lerp();
    return Lerp() == 1;
  }));
  // Measured from the second batch: a fade still timed from the first would finish too early. The
  // small tolerance absorbs float rounding.
  EXPECT_GE(Engine::Time::realtimeSinceStartup() - restart, TanSuo3DFogGroup::kLerpSeconds - 1e-4f);
}

TEST_P(FogGroupTest, ShownBeforeAnyClearingStillGetsItsTexturesOnce) {
  group->Show();
  EXPECT_TRUE(group->gameObject()->activeSelf());
  ASSERT_NE(group->texture, nullptr);
  // Show consumes the held batch, which is why the second Show below uploads nothing.
  EXPECT_FALSE(group->preparedData.has_value());
  EXPECT_EQ(group->computeBuffer->uploadCount(), 1);
  group->Hide();
  EXPECT_FALSE(group->gameObject()->activeSelf());
  group->Show();
  EXPECT_EQ(group->computeBuffer->uploadCount(), 1);  // the held batch went with the first Show
}

TEST_P(FogGroupTest, SubPointsOutsideTheGridAreDroppedAndLogged) {
  Engine::LogRecorder log;
  // The first two miss on x and the third on y; only (30, 30) lies inside 24..47.
  group->AddData({FogData(23, 30, 8), FogData(48, 30, 8), FogData(30, 48, 2), FogData(30, 30, 2)});
  EXPECT_EQ(log.Count("sub-points lie outside group"), 1u);
  EXPECT_TRUE(log.Contains("3 sub-points"));
  EXPECT_EQ(Sub(30, 30), 2);
  // Summing the whole grid catches a point wrapped into a neighbouring row: unchecked, (48, 30)
  // would land at 24 + 6 × 24 = 168, the entry of (24, 31).
  float sum = 0;
  for (float v : group->mapData) sum += v;
  EXPECT_EQ(sum, 2);
}

TEST_P(FogGroupTest, DecorationTextureComesFromTheMapRowsFogPicture) {
  group->AddData({});
  ASSERT_TRUE(RunUntil([&] { return Shown() && Shown()->GetPicture("_AddTex"); }));
  EXPECT_EQ(Shown()->GetPicture("_AddTex")->name, "PicRes/TanSuoMap2/Fog/mist");
  EXPECT_EQ(Shown()->GetPicture("_AddTex")->width, 8);
  EXPECT_EQ(group->assetHandles.size(), 1u);
  group->AddData({FogData(24, 24, 8)});  // loaded once per group
  // Gives a second load, if one had been started, frames in which to add its handle.
  RunFrames(3);
  EXPECT_EQ(group->assetHandles.size(), 1u);
}

TEST_P(FogGroupTest, DestroyingReleasesTexturesBufferAndHook) {
  // This baseline already includes the colours buffer, which the test keeps alive; the group's own
  // buffer appears with its first batch.
  const int buffers = Engine::ComputeBuffer::liveCount();
  group->AddData({FogData(24, 24, 8)});
  group->AddData({FogData(25, 24, 8)});  // a fade running
  EXPECT_EQ(Engine::ComputeBuffer::liveCount(), buffers + 1);
  Engine::Object::Destroy(group->gameObject());
  // Destruction is not complete when Destroy returns, so frames must run before counting.
  RunFrames(2);
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), liveBefore);
  EXPECT_EQ(Engine::ComputeBuffer::liveCount(), buffers);
}

INSTANTIATE_TEST_SUITE_P(AssetModes, FogGroupTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Async" : "Sync"; });

}  // namespace
}  // namespace Veyrun
