/*
 * Renders a mirrored view into a texture by driving a second, hidden camera by hand. Start
 * subscribes to the pipeline's begin-camera notification and sets up the camera, the texture and
 * the surface's material. On each notification for the mirrored camera, the plane, view and
 * oblique projection are rebuilt from the current transforms, so both mirror and camera may move.
 * OnDestroy undoes the subscription and gives back what Start made.
 */
#include "scenes/render/MirrorReflection.h"

#include "base/HotFix.h"
#include "platform/engine/Application.h"
#include "platform/engine/media/RenderPipeline.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

void MirrorReflection::Start() {
  VEYRUN_HOTFIX(&MirrorReflection::Start, this);
  subscription_ = Engine::RenderPipelineManager::SubscribeBeginCameraRendering(
      [self = Engine::Ref<MirrorReflection>(this)](Engine::ScriptableRenderContext& context, Engine::Camera* camera) {
        // The callback holds a Ref and not a bare this, so a notification after the mirror is gone
        // does nothing.
        if (MirrorReflection* mirror = self.Get()) mirror->OnBeginCameraRendering(context, camera);
      });

  Engine::GameObject* object = Engine::GameObject::Create(kCameraName);
  Engine::Camera* camera = object->AddComponent<Engine::Camera>();
  // Disabled, so that the pipeline does not render it by itself; OnBeginCameraRendering renders it
  // explicitly.
  camera->SetEnabled(false);
  reflectionCamera = camera;
  camreaData = object->AddComponent<Engine::UniversalAdditionalCameraData>();
  render = gameObject()->GetComponent<Engine::Renderer>();
  if (Engine::Renderer* surface = render.Get()) reflectionMaterial = surface->sharedMaterial;

  // From the engine's pool, so its release is on the record.
  reflectionTexture = Engine::RenderTexture::GetTemporary(Engine::Screen::width(), Engine::Screen::height(), 0);
  camera->cameraType = Engine::Camera::CameraType::Reflection;
  // Lens and aspect are copied once; later changes to them reach the reflection through the
  // projection matrix set per frame.
  if (Engine::Camera* mirrored = currnetCamera.Get()) {
    camera->fieldOfView = mirrored->fieldOfView;
    camera->SetAspect(mirrored->aspect());
  }
  camera->targetTexture = reflectionTexture;
  camera->cullingMask = m_reflectionLayermask;
  Engine::UniversalAdditionalCameraData* data = camreaData.Get();
  data->renderShadows = false;
  data->requiresDepthTexture = false;
  data->requiresColorTexture = false;
}

Engine::Matrix4x4 MirrorReflection::CalculateReflectionMatrix(Engine::Vector4 plane) {
  VEYRUN_HOTFIX(&MirrorReflection::CalculateReflectionMatrix, plane);
  const float x = plane.x, y = plane.y, z = plane.z, w = plane.w;
  // The normal must have unit length, or the matrix also scales. For the plane y = 2, given as (0,
  // 1, 0, -2), a point at y = 5 goes to -5 + 4 = -1, as far below the plane as it was above.
  return Engine::Matrix4x4::Rows({1 - 2 * x * x, -2 * x * y, -2 * x * z, -2 * x * w},
                                 {-2 * x * y, 1 - 2 * y * y, -2 * y * z, -2 * y * w},
                                 {-2 * x * z, -2 * y * z, 1 - 2 * z * z, -2 * z * w}, {0, 0, 0, 1});
}

void MirrorReflection::OnBeginCameraRendering(Engine::ScriptableRenderContext& context, Engine::Camera* camera) {
  VEYRUN_HOTFIX(&MirrorReflection::OnBeginCameraRendering, this, context, camera);
  Engine::Camera* mirrored = currnetCamera.Get();
  Engine::Camera* reflection = reflectionCamera.Get();
  // The notification comes for other cameras too. The null test matters because an unset mirrored
  // camera would otherwise equal a null one.
  if (!camera || camera != mirrored || !reflection) return;

  const Engine::Transform* t = transform();
  const Engine::Vector3 n = t->rotation().Rotate({0, 0, 1});
  const Engine::Vector3 p = t->position();
  // The plane's w is minus its distance along the normal: with normal (0, 0, 1), position z = 3
  // and offset 0.5, w is -3.5 and the plane lies at z = 3.5.
  reflectionMatrix = CalculateReflectionMatrix({n.x, n.y, n.z, -Engine::Vector3::Dot(n, p) - planeOffset});
  // World points are reflected first and then seen through the mirrored camera's view.
  reflection->SetWorldToCameraMatrix(mirrored->worldToCameraMatrix() * reflectionMatrix);

  // The plane in the reflection camera's own space, facing what the mirror shows: the mirrored
  // camera's space would face it the other way and keep only what lies behind the mirror.
  const Engine::Matrix4x4 view = reflection->worldToCameraMatrix();
  const Engine::Vector3 q = view.MultiplyPoint3x4(p + n * planeOffset);
  const Engine::Vector3 m = view.MultiplyVector(n).normalized();
  const Engine::Vector4 clipPlane{m.x, m.y, m.z, -Engine::Vector3::Dot(q, m)};
  reflection->SetProjectionMatrix(mirrored->CalculateObliqueMatrix(clipPlane));

  if (reflectionMaterial) reflectionMaterial->SetTexture(kReflectionMap, reflectionTexture);

  reflection->SetEnabled(false);
  // A reflection reverses the winding of triangles, so culling is inverted for this render. It
  // must be restored right after, or the cameras that follow would drop their front faces.
  Engine::GL::SetInvertCulling(true);
  Engine::UniversalRenderPipeline::RenderSingleCamera(context, reflection);
  Engine::GL::SetInvertCulling(false);
}

void MirrorReflection::OnDestroy() {
  VEYRUN_HOTFIX(&MirrorReflection::OnDestroy, this);
  if (subscription_) Engine::RenderPipelineManager::UnsubscribeBeginCameraRendering(subscription_);
  subscription_ = 0;
  if (Engine::Camera* reflection = reflectionCamera.Get()) Engine::Object::Destroy(reflection->gameObject());
  // The material is shared, so the slot is cleared only while it still holds this mirror's
  // texture.
  if (reflectionMaterial && reflectionMaterial->GetTexture(kReflectionMap) == reflectionTexture)
    reflectionMaterial->SetTexture(kReflectionMap, nullptr);
  if (reflectionTexture && Engine::RenderTexture::IsLive(reflectionTexture))
    Engine::RenderTexture::ReleaseTemporary(reflectionTexture);
  reflectionTexture = nullptr;
}

}  // namespace Veyrun
