/*
 * Checks which uploads a compute buffer accepts, how live buffers are counted, and that a material
 * finds its values by name. A refused upload is logged and leaves the upload count as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "support/EngineFixture.h"

namespace Veyrun::Engine {
namespace {

class ComputeBufferTest : public Testing::EngineTest {};

TEST_F(ComputeBufferTest, UploadsAreKeptAndCounted) {
  // The count is shared by all buffers, so the test compares with its starting value and not with
  // zero.
  const int live = ComputeBuffer::liveCount();
  {
    ComputeBuffer buffer(4, sizeof(float));
    EXPECT_EQ(ComputeBuffer::liveCount(), live + 1);
    // An element that was never written reads as zero.
    EXPECT_EQ(buffer.Get<float>(2), 0.0f);
    buffer.SetData(std::vector<float>{1, 2, 4, 8});
    buffer.SetData(std::vector<float>{3});  // a shorter upload writes its prefix
    EXPECT_EQ(buffer.uploadCount(), 2);
    EXPECT_EQ(buffer.Get<float>(0), 3.0f);
    EXPECT_EQ(buffer.Get<float>(3), 8.0f);
    EXPECT_EQ(buffer.Get<float>(4), 0.0f);  // past the end
    buffer.Release();
    EXPECT_TRUE(buffer.released());
    EXPECT_EQ(ComputeBuffer::liveCount(), live);
  }
  EXPECT_EQ(ComputeBuffer::liveCount(), live);  // released once, not again when destroyed
}

TEST_F(ComputeBufferTest, RefusesDataThatDoesNotFit) {
  LogRecorder log;
  ComputeBuffer buffer(2, sizeof(Color));
  // Two elements would fit by number, so the element size alone is the reason for the refusal.
  buffer.SetData(std::vector<float>{1, 2});                          // another element size
  buffer.SetData(std::vector<Color>{Color{}, Color{}, Color{}});    // more than it holds
  EXPECT_EQ(buffer.uploadCount(), 0);
  EXPECT_EQ(log.Count("ComputeBuffer.SetData"), 2u);
  buffer.Release();
  buffer.SetData(std::vector<Color>{Color{}});
  EXPECT_EQ(buffer.uploadCount(), 0);
  EXPECT_TRUE(log.Contains("released"));
}

TEST_F(ComputeBufferTest, MaterialHoldsBuffersIntsAndPictures) {
  Material material(Shader::Find("Fog"));
  ComputeBuffer buffer(1, sizeof(float));
  Texture2D picture{"fog", 4, 4, {}};
  EXPECT_EQ(material.GetBuffer("mapData"), nullptr);
  EXPECT_FALSE(material.HasInt("groupWidth"));
  // The material gives back the same pointer, so it borrows the buffer. Locals are destroyed in
  // reverse order, so the buffer and the picture are gone before the material is.
  material.SetBuffer("mapData", &buffer);
  material.SetInt("groupWidth", 12);
  material.SetPicture("_AddTex", &picture);
  EXPECT_EQ(material.GetBuffer("mapData"), &buffer);
  EXPECT_EQ(material.GetInt("groupWidth"), 12);
  EXPECT_EQ(material.GetPicture("_AddTex"), &picture);
  EXPECT_EQ(material.GetPicture("_MainTex"), nullptr);
}

}  // namespace
}  // namespace Veyrun::Engine
