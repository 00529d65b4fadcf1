/*
 * Drives three independent behaviours from the engine's per-frame calls. ShipBobble and
 * ShowModelConfig take their starting values in Start and write a rotation in each Update.
 * PageCurl copies the mesh's vertices in Awake and, in LateUpdate, bends that untouched copy into
 * the live mesh, so the bend depends on the current theta and Y and not on the previous frame. Its
 * fields are meant to be changed from outside between frames.
 */
#include "framework/ui/MotionComponents.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

// --- ShipBobble

void ShipBobble::Start() {
  // The two random offsets, each from 0 to 10, shift the phase of the sines in Update, so ships
  // that start together do not rock in step.
  VEYRUN_HOTFIX(&ShipBobble::Start, this);
  mTrans = transform();
  mOffset.x = Engine::Random::value() * 10;
  mOffset.y = Engine::Random::value() * 10;
}

// Two sines at different rates give the rocking: about 8.6 seconds a cycle around x (2π / 0.7326)
// and about 5.1 seconds around z (2π / 1.2265). As the rates differ, the combined motion does not
// visibly repeat after one cycle.
void ShipBobble::Update() {
  VEYRUN_HOTFIX(&ShipBobble::Update, this);
  const float delta = Engine::Time::deltaTime();
  // Time is added up from frame deltas, so the speed does not depend on the frame rate, and a zero
  // delta holds the ship still.
  mTime.x += 0.7326f * delta;
  mTime.y += 1.2265f * delta;
  // The local rotation is replaced, not added to, so a heading for the ship has to be set on a
  // parent object.
  if (Engine::Transform* t = mTrans.Get())
    t->SetLocalRotation(
        Engine::Quaternion::Euler(std::sin(mTime.x + mOffset.x) * 0.75f, 0, std::sin(mTime.y + mOffset.y) * 1.5f));
}

// --- ShowModelConfig

void ShowModelConfig::Start() {
  VEYRUN_HOTFIX(&ShowModelConfig::Start, this);
  // Remembers the light's world rotation as it is at the start. A light assigned later is not
  // sampled, because Start runs once.
  if (Engine::Transform* light = lightTs.Get()) qt = light->rotation();
}

void ShowModelConfig::Update() {
  VEYRUN_HOTFIX(&ShowModelConfig::Update, this);
  // Writes the world rotation, not the local one. When a parent turns, the light would turn with
  // it; setting the stored value again each frame cancels that.
  if (Engine::Transform* light = lightTs.Get()) light->SetRotation(qt);
}

// --- PageCurl

PageCurl::PageCurl() : apex(0, Y, 0) {}

// Takes a copy of the authored vertices, since LateUpdate overwrites those in the mesh. Without a
// mesh the copy stays empty, and LateUpdate then does nothing.
void PageCurl::Awake() {
  VEYRUN_HOTFIX(&PageCurl::Awake, this);
  auto* filter = gameObject()->GetComponent<Engine::MeshFilter>();
  if (filter && filter->mesh)
    v0 = filter->mesh->vertices;
  else
    Engine::Debug::LogError("PageCurl: no mesh on " + gameObject()->name());
}

// Builds a new material on each call instead of editing the current one, so other renderers that
// share the old material keep their look.
void PageCurl::Create(const Engine::Texture2D* tex) {
  VEYRUN_HOTFIX(&PageCurl::Create, this, tex);
  if (Engine::MeshRenderer* renderer = meshRender.Get()) {
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
    material->mainTexture = tex;
    renderer->SetMaterial(std::move(material));
  }
  ifUpdate = true;
}

// Runs after the frame's Update calls, so values of theta, rho and Y set there show in the same
// frame.
void PageCurl::LateUpdate() {
  VEYRUN_HOTFIX(&PageCurl::LateUpdate, this);
  // Y may change at any time, and curlTurn reads the height from apex, so apex is refreshed before
  // the vertices are bent.
  apex = {0, Y, 0};
  // Also skips the rotation below: without a mesh the page does not turn.
  if (v0.empty()) return;
  if (theta != 0) {
    auto* filter = gameObject()->GetComponent<Engine::MeshFilter>();
    if (filter && filter->mesh) {
      std::vector<Engine::Vector3> bent;
      bent.reserve(v0.size());
      // Always starts from the authored points. Bending the mesh's current vertices would pile one
      // frame's curl on top of the last.
      for (const Engine::Vector3& p : v0) bent.push_back(curlTurn(p));
      filter->mesh->vertices = std::move(bent);
      // The normals still belong to the old shape after the vertices are swapped, so lighting
      // would be wrong without this.
      filter->mesh->RecalculateNormals();
    }
  }
  transform()->SetLocalRotation(Engine::Quaternion::Euler(0, rho, 0));
}

// Wraps a flat point around the cone while keeping its distance from the apex. For p = (3, 4, 0),
// Y = 0 and theta = 30°: r0 = 5, sinTheta = 0.5, r = 2.5 and beta = asin(0.6) / 0.5 ≈ 1.287, which
// gives about (2.4, 4.1, 1.56). At theta = 90° the same point comes back as (3, 4, 0) apart from
// rounding, so a right angle means a flat page. The depth p.z plays no part in the result.
Engine::Vector3 PageCurl::curlTurn(Engine::Vector3 p) const {
  VEYRUN_HOTFIX(&PageCurl::curlTurn, this, p);
  const float a = apex.y;
  const float sinTheta = std::sin(theta);
  const float r0 = std::sqrt(p.x * p.x + (p.y - a) * (p.y - a));
  // Both values are divisors below. A point on the apex or a zero sine would give NaN or infinity,
  // so the point is returned unchanged.
  if (r0 == 0 || sinTheta == 0) return p;
  const float r = r0 * sinTheta;
  // Rounding can push p.x / r0 slightly past 1 for a point level with the apex, and asin would
  // then return NaN; the clamp prevents that. Dividing by sinTheta turns the angle on the flat
  // page into the angle around the narrower cone.
  const float beta = std::asin(std::clamp(p.x / r0, -1.0f, 1.0f)) / sinTheta;
  return {r * std::sin(beta), a + r0 - r * (1 - std::cos(beta)) * sinTheta, r * (1 - std::cos(beta)) * std::cos(theta)};
}

}  // namespace Veyrun
