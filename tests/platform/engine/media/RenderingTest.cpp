/*
 * Checks the bookkeeping of render textures, blits, cameras and global shader values, none of
 * which needs real pixels. Temporary textures are counted by the engine, blits are appended to a
 * shared list, and a camera render shows up as counters on the camera and its target. The later
 * camera tests fix the screen size first, because rays, screen points and the aspect are derived
 * from it, and then compare with hand-worked positions or convert there and back.
 */
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "support/EngineFixture.h"

namespace Veyrun::Engine {
namespace {

class RenderingTest : public Testing::EngineTest {
 protected:
  static Camera* MakeCamera(const char* name, bool isMain = false) {
    auto* camera = GameObject::Create(name)->AddComponent<Camera>();
    camera->isMain = isMain;
    return camera;
  }
};

TEST_F(RenderingTest, TemporariesAreCountedUntilReleased) {
  RenderTexture* a = RenderTexture::GetTemporary(256, 128, 24);
  RenderTexture* b = RenderTexture::GetTemporary(64, 64);
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 2);
  EXPECT_EQ(a->width, 256);
  EXPECT_EQ(a->depthBuffer, 24);
  RenderTexture::ReleaseTemporary(a);
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 1);
  // The pointer is only used as a key from here on; the test reads no field of the released
  // texture.
  EXPECT_FALSE(RenderTexture::IsLive(a));
  EXPECT_TRUE(RenderTexture::IsLive(b));
  RenderTexture::ReleaseTemporary(a);  // twice: logged, nothing else
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 1);
  RenderTexture::ReleaseAll();
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 0);
}

TEST_F(RenderingTest, BlitRecordsSourceDestPassAndBlurSize) {
  RenderTexture* src = RenderTexture::GetTemporary(32, 32);
  RenderTexture* dst = RenderTexture::GetTemporary(16, 16);
  const Shader* shader = Shader::Find("Hidden/Blur");
  // Finding the same name twice must give the same shader object, so pointers can be compared.
  EXPECT_EQ(shader, Shader::Find("Hidden/Blur"));
  EXPECT_EQ(shader->name(), "Hidden/Blur");
  Material blur(shader);
  blur.SetFloat("_BlurSize", 2.5f);
  Material plain(shader);

  Graphics::Blit(src, dst, &blur, 1);
  blur.SetFloat("_BlurSize", 4);  // later changes do not rewrite the record
  Graphics::Blit(dst, src, &plain);
  // A null destination is recorded as a blit like the others, but writes to neither texture.
  Graphics::Blit(src, nullptr);

  const auto& blits = Graphics::blits();
  ASSERT_EQ(blits.size(), 3u);
  EXPECT_EQ(blits[0].source, src);
  EXPECT_EQ(blits[0].dest, dst);
  EXPECT_EQ(blits[0].material, &blur);
  EXPECT_EQ(blits[0].pass, 1);
  EXPECT_FLOAT_EQ(blits[0].blurSize, 2.5f);
  // This material never had _BlurSize set, which is recorded as 0; the omitted pass is recorded as
  // -1.
  EXPECT_FLOAT_EQ(blits[1].blurSize, 0);
  EXPECT_EQ(blits[1].pass, -1);
  EXPECT_EQ(dst->writeCount, 1);
  EXPECT_EQ(dst->lastSource, src);
  // The source of the first blit was the destination of the second, so it now names dst as its
  // last source.
  EXPECT_EQ(src->lastSource, dst);
}

TEST_F(RenderingTest, CameraRendersIntoItsTarget) {
  Camera* camera = MakeCamera("cam");
  RenderTexture* target = RenderTexture::GetTemporary(100, 50);
  // A value other than null goes in first, so the null found after rendering proves that Render
  // wrote the field.
  target->lastSource = target;
  camera->targetTexture = target;
  camera->Render();
  EXPECT_EQ(camera->renderCount, 1);
  EXPECT_EQ(target->writeCount, 1);
  EXPECT_EQ(target->lastSource, nullptr);
  EXPECT_EQ(camera->pixelWidth(), 100);
  camera->targetTexture = nullptr;
  // Without a target the camera measures itself by the screen.
  EXPECT_EQ(camera->pixelHeight(), Screen::height());
}

TEST_F(RenderingTest, CopyFromKeepsTargetAndTag) {
  Camera* source = MakeCamera("source", true);
  Camera* overlay = MakeCamera("overlay");
  source->depth = 7;
  source->orthographic = true;
  source->orthographicSize = 3;
  source->cullingMask = 1 << 5;
  source->cameraStack.emplace_back(overlay);
  // The source gets a target and the main tag so that the checks below can tell "not copied" from
  // "copied as empty".
  source->targetTexture = RenderTexture::GetTemporary(8, 8);
  Camera* copy = MakeCamera("copy");
  copy->CopyFrom(*source);
  EXPECT_EQ(copy->depth, 7);
  EXPECT_TRUE(copy->orthographic);
  EXPECT_EQ(copy->orthographicSize, 3);
  EXPECT_EQ(copy->cullingMask, 1 << 5);
  ASSERT_EQ(copy->cameraStack.size(), 1u);
  // The stack is copied by reference: the copy lists the same overlay camera, not a duplicate of
  // it.
  EXPECT_EQ(copy->cameraStack[0].Get(), overlay);
  EXPECT_EQ(copy->targetTexture, nullptr);
  EXPECT_FALSE(copy->isMain);
}

TEST_F(RenderingTest, MainIsFirstEnabledTaggedCameraOnActiveObject) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = MakeCamera("untagged");
  Camera* first = MakeCamera("first", true);
  Camera* second = MakeCamera("second", true);
  (void)untagged;
  EXPECT_EQ(Camera::main(), first);
  // Disabling takes the first camera out of the search, and the next tagged one takes its place.
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->SetEnabled(true);  // enabled again: now after the second
  EXPECT_EQ(Camera::main(), second);
  second->gameObject()->SetActive(false);
  // The second camera is still enabled, but its object is inactive, so the search passes over it.
  EXPECT_EQ(Camera::main(), first);
  Object::DestroyImmediate(first->gameObject());
  // Only the untagged camera and one on an inactive object are left, and neither counts.
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderingTest, OrthographicScreenPointToRay) {
  Screen::SetResolution(800, 600, false);
  Camera* camera = MakeCamera("ui");
  camera->orthographic = true;
  camera->orthographicSize = 3;  // 6 units over 600 pixels
  camera->transform()->SetPosition({10, 20, -5});
  struct Case {
    Vector3 screen;
    Vector3 origin;
  } cases[] = {
      {{400, 300, 0}, {10, 20, -5}},
      {{500, 300, 0}, {11, 20, -5}},
      {{0, 0, 0}, {6, 17, -5}},
  };
  // One unit is 600 / 6 = 100 pixels. Pixel x 500 lies 100 right of the centre at 400, so the
  // origin moves from 10 to 11; pixel (0, 0) lies 4 units left and 3 down, giving (6, 17). The
  // direction stays forward for every pixel.
  for (const auto& c : cases) {
    Ray ray = camera->ScreenPointToRay(c.screen);
    EXPECT_NEAR(ray.origin.x, c.origin.x, 1e-4f);
    EXPECT_NEAR(ray.origin.y, c.origin.y, 1e-4f);
    EXPECT_NEAR(ray.origin.z, c.origin.z, 1e-4f);
    EXPECT_EQ(ray.direction, Vector3(0, 0, 1));
  }
}

TEST_F(RenderingTest, PerspectiveScreenPointToRay) {
  Screen::SetResolution(800, 600, false);
  Camera* camera = MakeCamera("world");
  camera->fieldOfView = 90;  // the top edge is 45 degrees up
  camera->transform()->SetPosition({1, 2, 3});
  Ray centre = camera->ScreenPointToRay({400, 300, 0});
  EXPECT_EQ(centre.origin, Vector3(1, 2, 3));
  EXPECT_NEAR(centre.direction.z, 1, 1e-6f);
  Ray top = camera->ScreenPointToRay({400, 600, 0});
  // At 45 degrees the upward and forward parts are equal; the next check makes sure the direction
  // is still of unit length.
  EXPECT_NEAR(top.direction.y, top.direction.z, 1e-5f);
  EXPECT_NEAR(top.direction.magnitude(), 1, 1e-5f);
}

// Screen points come back from the rays they make, rotated, perspective and orthographic.
TEST_F(RenderingTest, WorldToScreenPointInvertsScreenPointToRay) {
  Screen::SetResolution(1280, 720, false);
  Camera* camera = MakeCamera("world");
  camera->transform()->SetPosition({5, -2, 7});
  // A rotation about two axes makes a mix-up of axes or of turn order show, which an unrotated
  // camera would hide.
  camera->transform()->SetRotation(Quaternion::Euler(20, 35, 0));
  for (bool ortho : {false, true}) {
    camera->orthographic = ortho;
    for (Vector3 screen : {Vector3{640, 360, 0}, Vector3{100, 650, 0}, Vector3{1200, 30, 0}}) {
      Ray ray = camera->ScreenPointToRay(screen);
      // Any point along the ray must land on the pixel that made it; 40 units is far enough to be
      // in front of the camera, as the positive z confirms.
      Vector3 back = camera->WorldToScreenPoint(ray.GetPoint(40));
      EXPECT_NEAR(back.x, screen.x, 0.05f) << ortho;
      EXPECT_NEAR(back.y, screen.y, 0.05f) << ortho;
      EXPECT_GT(back.z, 0) << ortho;
    }
  }
}

// World points come back from their screen points at their depth; depth 0 is the camera plane.
TEST_F(RenderingTest, ScreenToWorldPointInvertsWorldToScreenPoint) {
  Screen::SetResolution(1280, 720, false);
  Camera* camera = MakeCamera("ui");
  camera->transform()->SetPosition({5, -2, 7});
  camera->transform()->SetRotation(Quaternion::Euler(20, 35, 0));
  camera->orthographicSize = 3;
  for (bool ortho : {false, true}) {
    camera->orthographic = ortho;
    for (Vector3 world : {Vector3{5, -2, 20}, Vector3{9, 3, 30}, Vector3{-4, -6, 15}}) {
      // The z of the screen point carries the depth, and ScreenToWorldPoint needs it to choose one
      // point on the ray.
      Vector3 screen = camera->WorldToScreenPoint(world);
      Vector3 back = camera->ScreenToWorldPoint(screen);
      EXPECT_NEAR((back - world).magnitude(), 0, 1e-3f) << ortho;
    }
  }
  // At depth 0 an orthographic camera keeps the offset across its plane; a perspective one
  // collapses every point onto its position.
  camera->orthographic = true;
  const Vector3 corner = camera->ScreenToWorldPoint({1280, 720, 0});
  // Undoing the camera's position and rotation gives the offset in camera axes, where the top
  // right corner is half the height (3) up and 3 * 1280 / 720, about 5.33, to the right.
  const Vector3 local = camera->transform()->rotation().Inverse().Rotate(corner - Vector3{5, -2, 7});
  EXPECT_NEAR(local.x, 3 * 1280.0f / 720.0f, 1e-4f);
  EXPECT_NEAR(local.y, 3, 1e-4f);
  EXPECT_NEAR(local.z, 0, 1e-4f);
  camera->orthographic = false;
  EXPECT_NEAR((camera->ScreenToWorldPoint({1280, 720, 0}) - Vector3{5, -2, 7}).magnitude(), 0, 1e-5f);
}

TEST_F(RenderingTest, AspectFollowsTheScreenUntilSet) {
  Screen::SetResolution(1280, 720, false);
  Camera* camera = MakeCamera("world");
  EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
  // A set aspect overrides the screen's ratio of about 1.78 until it is reset.
  camera->SetAspect(2);
  EXPECT_FLOAT_EQ(camera->aspect(), 2);
  camera->ResetAspect();
  EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
}

TEST_F(RenderingTest, GlobalShaderVectorsAreSetReadAndForgottenWithTheEngine) {
  EXPECT_EQ(Shader::GetGlobalVector("_TanSuoReflectScale"), Vector4());
  Shader::SetGlobalVector("_TanSuoReflectScale", {3, 4, 0, 0});
  Shader::SetGlobalVector("_Other", {1, 1, 1, 1});
  Shader::SetGlobalVector("_TanSuoReflectScale", {5, -6, 0, 0});
  // The second write replaces the first under the same name and leaves other names alone; a name
  // never set reads as zero.
  EXPECT_EQ(Shader::GetGlobalVector("_TanSuoReflectScale"), Vector4(5, -6, 0, 0));
  EXPECT_EQ(Shader::GetGlobalVector("_Other"), Vector4(1, 1, 1, 1));
  Player::ResetEngine();
  EXPECT_EQ(Shader::GetGlobalVector("_TanSuoReflectScale"), Vector4());
}

}  // namespace
}  // namespace Veyrun::Engine
