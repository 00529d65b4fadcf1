// The planar mirror: the reflection worked by hand for a mirror facing +y, the oblique clip at
// its plane read from the reflection camera's clip space, which cameras set it off, and the
// release of its texture with the mirror.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/media/RenderPipeline.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "scenes/render/MirrorReflection.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Engine::Camera;
using Engine::GameObject;
using Engine::Matrix4x4;
using Engine::Vector3;
using Engine::Vector4;

class MirrorReflectionTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::Screen::SetResolution(1280, 720, false);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->transform()->SetPosition({0, 5, -10});
    eye->transform()->SetRotation(Engine::Quaternion::Euler(20, 0, 0));  // 20° down
    main_ = eye->AddComponent<Camera>();
    main_->fieldOfView = 50;
    ui_ = GameObject::Create("UI Camera")->AddComponent<Camera>();
  }

  // A mirror surface at height 2 facing +y, started by one frame.
  MirrorReflection* MakeMirror(float planeOffset = 0) {
    GameObject* surface = GameObject::Create("Water");
    surface->transform()->SetPosition({3, 2, 1});
    surface->transform()->SetRotation(Engine::Quaternion::LookRotation({0, 1, 0}));
    material_ = std::make_shared<Engine::Material>(Engine::Shader::Find("Mirror"));
    surface->AddComponent<Engine::MeshRenderer>()->sharedMaterial = material_;
    auto* mirror = surface->AddComponent<MirrorReflection>();
    mirror->currnetCamera = main_;
    mirror->planeOffset = planeOffset;
    mirror->m_reflectionLayermask = 1 << 4;
    Engine::Player::RunFrames(1);
    return mirror;
  }
  void RenderFrame(std::vector<Camera*> cameras) {
    Engine::ScriptableRenderContext context;
    Engine::UniversalRenderPipeline::Render(context, cameras);
  }
  // Normalised device depth of a world point seen by the reflection camera (-1 the near plane).
  static float DeviceDepth(const Camera& camera, Vector3 world) {
    const Vector4 clip =
        camera.projectionMatrix() * (camera.worldToCameraMatrix() * Vector4{world.x, world.y, world.z, 1});
    EXPECT_GT(clip.w, 0) << "in front of the camera";
    return clip.z / clip.w;
  }

  Camera* main_ = nullptr;
  Camera* ui_ = nullptr;
  std::shared_ptr<Engine::Material> material_;
};

TEST_F(MirrorReflectionTest, AMirrorFacingUpReflectsInItsPlaneAndClipsWhatLiesBelow) {
  struct Case {
    float planeOffset;
    float height;  // of the mirrored plane
  };
  for (const Case c : {Case{0, 2}, Case{0.5f, 2.5f}}) {
    SCOPED_TRACE(c.height);
    Engine::Player::ResetEngine();
    SetUp();
    MirrorReflection* mirror = MakeMirror(c.planeOffset);
    RenderFrame({main_});

    // Plane (0, 1, 0, -h): y goes to 2h - y, nothing else moves.
    const Matrix4x4 expected = Matrix4x4::Rows({1, 0, 0, 0}, {0, -1, 0, 2 * c.height}, {0, 0, 1, 0}, {0, 0, 0, 1});
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) EXPECT_NEAR(mirror->reflectionMatrix.m[i][j], expected.m[i][j], 1e-5) << i << j;

    const Camera& reflection = *mirror->reflectionCamera.Get();
    // The reflection camera sees a point where the main camera sees its mirror image.
    const Vector3 above{0, c.height + 1, 5};
    const Vector3 image{0, c.height - 1, 5};
    const Vector3 seen = reflection.worldToCameraMatrix().MultiplyPoint3x4(above);
    const Vector3 direct = main_->worldToCameraMatrix().MultiplyPoint3x4(image);
    EXPECT_NEAR(seen.x, direct.x, 1e-4);
    EXPECT_NEAR(seen.y, direct.y, 1e-4);
    EXPECT_NEAR(seen.z, direct.z, 1e-4);

    // Both points lie well inside the plain frustum; the oblique near plane is the mirror's.
    EXPECT_GT(DeviceDepth(reflection, above), -1) << "above the mirror: drawn";
    EXPECT_LT(DeviceDepth(reflection, above), 1);
    EXPECT_NEAR(DeviceDepth(reflection, {0, c.height, 5}), -1, 1e-3) << "on the plane: the near plane";
    EXPECT_LT(DeviceDepth(reflection, image), -1) << "below the mirror: clipped";
  }
}

TEST_F(MirrorReflectionTest, OnlyTheMirroredCameraSetsTheReflectionOff) {
  MirrorReflection* mirror = MakeMirror();
  Camera* reflection = mirror->reflectionCamera.Get();
  ASSERT_NE(reflection, nullptr);
  EXPECT_EQ(reflection->gameObject()->name(), "Reflection Camrea");
  EXPECT_EQ(reflection->cameraType, Camera::CameraType::Reflection);
  EXPECT_FALSE(reflection->enabled());
  EXPECT_EQ(reflection->cullingMask, 1 << 4);
  EXPECT_FLOAT_EQ(reflection->fieldOfView, 50);
  EXPECT_FLOAT_EQ(reflection->aspect(), 1280.0f / 720.0f);
  const auto* data = mirror->camreaData.Get();
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(data->renderShadows);
  EXPECT_FALSE(data->requiresDepthTexture);
  EXPECT_FALSE(data->requiresColorTexture);
  Engine::RenderTexture* texture = mirror->reflectionTexture;
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(reflection->targetTexture, texture);
  EXPECT_EQ(texture->width, 1280);
  EXPECT_EQ(texture->height, 720);
  EXPECT_EQ(texture->depthBuffer, 0);

  RenderFrame({ui_, reflection});
  EXPECT_EQ(reflection->renderCount, 1) << "only the loop's own render of it";
  EXPECT_EQ(material_->GetTexture("_ReflectionMap"), nullptr);

  RenderFrame({main_, ui_});
  EXPECT_EQ(reflection->renderCount, 2);
  EXPECT_EQ(texture->writeCount, 2);
  EXPECT_EQ(material_->GetTexture("_ReflectionMap"), texture);
  EXPECT_FALSE(Engine::GL::invertCulling()) << "face culling restored";
  EXPECT_FALSE(reflection->enabled());
}

TEST_F(MirrorReflectionTest, TheTextureKeepsItsSizeAndGoesWithTheMirror) {
  MirrorReflection* mirror = MakeMirror();
  Engine::RenderTexture* texture = mirror->reflectionTexture;
  const int liveBefore = Engine::RenderTexture::liveTemporaryCount();
  Engine::Screen::SetResolution(720, 1280, false);
  RenderFrame({main_});
  EXPECT_EQ(texture->width, 1280) << "made once, at the first frame's screen size";
  EXPECT_EQ(Engine::RenderPipelineManager::beginCameraRenderingSubscribers(), 1);

  Engine::Object::Destroy(mirror->gameObject());
  Engine::Player::RunFrames(2);  // the camera object it destroys goes a frame later
  EXPECT_FALSE(Engine::RenderTexture::IsLive(texture));
  EXPECT_EQ(Engine::RenderTexture::liveTemporaryCount(), liveBefore - 1);
  EXPECT_EQ(material_->GetTexture("_ReflectionMap"), nullptr);
  EXPECT_EQ(GameObject::Find("Reflection Camrea"), nullptr);
  EXPECT_EQ(Engine::RenderPipelineManager::beginCameraRenderingSubscribers(), 0);
  RenderFrame({main_});  // nothing left to tell
}

}  // namespace
}  // namespace Veyrun
