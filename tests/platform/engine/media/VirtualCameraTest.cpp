/*
 * Checks path, cart and virtual camera placement against hand-worked numbers and a separately
 * computed curve. A path is set by three waypoints and read by a fraction of its length, and a
 * cart turns such a fraction into a world position. A virtual camera holds a pose and lens
 * settings that reach an engine camera when Apply runs: its own Apply writes to the driven
 * transform, the brain's to the camera on the brain's object. The camera tests therefore set
 * fields first, call Apply and only then read the engine camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/EngineFixture.h"

namespace Veyrun::Engine {
namespace {

class VirtualCameraTest : public Testing::EngineTest {
 protected:
  SmoothPath* MakePath(Vector3 a, Vector3 b, Vector3 c) {
    auto* path = GameObject::Create("Path")->AddComponent<SmoothPath>();
    path->SetWaypoint(0, a);
    path->SetWaypoint(1, b);
    path->SetWaypoint(2, c);
    return path;
  }
};

// Compares axis by axis with non-fatal expectations, so a miss on x still reports y and z. The
// reported line lies in this helper; a caller that loops needs SCOPED_TRACE to show which case
// failed.
void ExpectNear(Vector3 got, Vector3 want, float tolerance) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

// The curve written out independently: Catmull-Rom in its basis-matrix form with mirrored end
// points, and the point at a fraction of its length found by dense stepping.
Vector3 Reference(const Vector3 w[3], double s) {
  // Each mirrored end is the end waypoint plus its step away from the middle one: waypoints 0, 5,
  // 10 on an axis get -5 before and 15 after. This gives both segments the four control points
  // that the basis needs.
  const double pts[5][3] = {
      {2.0 * w[0].x - w[1].x, 2.0 * w[0].y - w[1].y, 2.0 * w[0].z - w[1].z},
      {w[0].x, w[0].y, w[0].z},
      {w[1].x, w[1].y, w[1].z},
      {w[2].x, w[2].y, w[2].z},
      {2.0 * w[2].x - w[1].x, 2.0 * w[2].y - w[1].y, 2.0 * w[2].z - w[1].z},
  };
  // Maps t in 0..2 to a point: segment 0 covers t below 1, segment 1 the rest. At t = 1 that is
  // segment 1 with u = 0, where the weights are 0, 1, 0, 0 and give waypoint 1. At t = 2, u is 1
  // and the weights 0, 0, 1, 0 give the last waypoint, so no third segment is needed.
  auto at = [&](double t, double out[3]) {
    const int seg = t < 1 ? 0 : 1;
    const double u = t - seg;
    const double b0 = (-u + 2 * u * u - u * u * u) / 2, b1 = (2 - 5 * u * u + 3 * u * u * u) / 2,
                 b2 = (u + 4 * u * u - 3 * u * u * u) / 2, b3 = (-u * u + u * u * u) / 2;
    for (int k = 0; k < 3; ++k)
      out[k] = b0 * pts[seg][k] + b1 * pts[seg + 1][k] + b2 * pts[seg + 2][k] + b3 * pts[seg + 3][k];
  };
  constexpr int kSteps = 200000;
  // Running chord length: cum[i] is the distance from the start to step i, with cum[0] = 0. The
  // steps are even in t but not in distance, which is why the point for s must be looked up here
  // instead of taken at t = 2s.
  std::vector<double> cum(kSteps + 1, 0.0);
  double prev[3], cur[3];
  at(0, prev);
  for (int i = 1; i <= kSteps; ++i) {
    at(2.0 * i / kSteps, cur);
    cum[i] = cum[i - 1] + std::sqrt((cur[0] - prev[0]) * (cur[0] - prev[0]) + (cur[1] - prev[1]) * (cur[1] - prev[1]) +
                                    (cur[2] - prev[2]) * (cur[2] - prev[2]));
    for (int k = 0; k < 3; ++k) prev[k] = cur[k];
  }
  // Takes the first step whose distance reaches the wanted one. For s = 0 that is step 0 at once;
  // for s = 1 the bound on i keeps the search inside the table. The answer lies at most one step
  // of 2 / 200000 in t beyond the exact place.
  const double wanted = s * cum[kSteps];
  int i = 0;
  while (i < kSteps && cum[i] < wanted) ++i;
  double p[3];
  at(2.0 * i / kSteps, p);
  return {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
}

TEST_F(VirtualCameraTest, CartPositionsFollowTheCurveByDistance) {
  struct Case {
    const char* name;
    Vector3 w[3];
  };
  const Case cases[] = {
      {"symmetric arch", {{-10, 0, 0}, {0, 0, 5}, {10, 0, 0}}},
      {"uneven elbow", {{0, 0, 0}, {2, 1, 0}, {2, 3, 10}}},
      {"flight to a building", {{0, 12, -30}, {4, 6, -14}, {6, 3, -4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SmoothPath* path = MakePath(c.w[0], c.w[1], c.w[2]);
    for (double s : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      SCOPED_TRACE(s);
      ExpectNear(path->EvaluatePositionAtUnit(static_cast<float>(s)), Reference(c.w, s), 0.02f);
    }
    // The ends are the first and last waypoints exactly.
    EXPECT_EQ(path->EvaluatePositionAtUnit(0), c.w[0]);
    EXPECT_EQ(path->EvaluatePositionAtUnit(1), c.w[2]);
  }
}

TEST_F(VirtualCameraTest, HandWorkedPoints) {
  // Evenly spaced waypoints on a line: the mirrored ends make the curve the straight line at an
  // even pace, so a quarter of the way is 2.5.
  SmoothPath* line = MakePath({0, 0, 0}, {5, 0, 0}, {10, 0, 0});
  ExpectNear(line->EvaluatePositionAtUnit(0.25f), {2.5f, 0, 0}, 1e-4f);
  // The mirrored ends -5 and 15 add no length of their own; only the stretch from the first to the
  // last waypoint counts.
  EXPECT_NEAR(line->PathLength(), 10, 1e-4);
  // An arch symmetric about its middle waypoint has that waypoint at half its length.
  SmoothPath* arch = MakePath({-10, 0, 0}, {0, 0, 5}, {10, 0, 0});
  ExpectNear(arch->EvaluatePositionAtUnit(0.5f), {0, 0, 5}, 1e-3f);
}

// The length is read once before the writes, so a measurement kept from that first read would show
// up as 10 where 20 is due. The new waypoints 0, 10, 20 are again evenly spaced, which puts half
// the length at x = 10.
TEST_F(VirtualCameraTest, AWaypointWriteIsMeasuredAgain) {
  SmoothPath* path = MakePath({0, 0, 0}, {5, 0, 0}, {10, 0, 0});
  EXPECT_NEAR(path->PathLength(), 10, 1e-4);
  path->SetWaypoint(1, {10, 0, 0});
  path->SetWaypoint(2, {20, 0, 0});
  EXPECT_NEAR(path->PathLength(), 20, 1e-4);
  ExpectNear(path->EvaluatePositionAtUnit(0.5f), {10, 0, 0}, 1e-3f);
  // Bad writes are refused and keep the path.
  path->SetWaypoint(3, {99, 0, 0});
  // Index 3 lies past the three waypoints 0 to 2, and the second write has a valid index but a NaN
  // coordinate. Waypoint 1 must still hold the value written above.
  path->SetWaypoint(1, {std::numeric_limits<float>::quiet_NaN(), 0, 0});
  EXPECT_EQ(path->waypoint(1), Vector3(10, 0, 0));
}

// Waypoints are relative to the path's transform, so the expected places are waypoint plus (1, 2,
// 3): the start (0, 12, -30) becomes (1, 14, -27) and the end (6, 3, -4) becomes (7, 5, -1).
TEST_F(VirtualCameraTest, CartRidesThereAndBackToWaypointZeroOfAMovedPath) {
  SmoothPath* path = MakePath({0, 12, -30}, {4, 6, -14}, {6, 3, -4});
  path->transform()->SetPosition({1, 2, 3});
  auto* cart = GameObject::Create("Cart")->AddComponent<DollyCart>();
  cart->SetPath(path);
  // SetPath alone already places the cart at the start; no SetPosition or frame has run yet.
  EXPECT_EQ(cart->transform()->position(), Vector3(1, 14, -27));
  cart->SetPosition(1);
  EXPECT_EQ(cart->transform()->position(), Vector3(7, 5, -1));
  cart->SetPosition(0.5f);
  // The temporary vector lives until the end of this whole statement, so the pointer from data()
  // stays valid while Reference reads it.
  ExpectNear(cart->transform()->position(), Reference(std::vector<Vector3>{{0, 12, -30}, {4, 6, -14}, {6, 3, -4}}.data(), 0.5) +
                                                Vector3{1, 2, 3},
             0.02f);
  cart->SetPosition(0);
  EXPECT_EQ(cart->transform()->position(), Vector3(1, 14, -27));
  // Positions past the ends and not-a-number stay on the path.
  cart->SetPosition(1.3f);
  EXPECT_EQ(cart->position(), 1);
  cart->SetPosition(-0.2f);
  EXPECT_EQ(cart->position(), 0);
  cart->SetPosition(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(cart->position(), 0);
}

TEST_F(VirtualCameraTest, BodiesPlaceAndTheAimTurnsOntoTheDrivenCamera) {
  auto* target = GameObject::Create("Target")->transform();
  target->SetPosition({3, 4, 5});
  auto* look = GameObject::Create("Look")->transform();
  look->SetPosition({3, 4, 15});
  auto* engineCamera = GameObject::Create("Camera")->transform();
  auto* vcam = GameObject::Create("VCam")->AddComponent<VirtualCamera>();
  vcam->driven = engineCamera;
  vcam->transform()->SetPosition({9, 9, 9});

  // Without a body or a follow target the pose is left to the code that placed it.
  vcam->Apply();
  EXPECT_EQ(engineCamera->position(), Vector3(9, 9, 9));
  // A body is now present but follow is still null, so this covers the other half of the rule:
  // both are needed before the position changes.
  vcam->SetBody(std::make_unique<VirtualCamera::LockToTarget>());
  vcam->Apply();
  EXPECT_EQ(vcam->transform()->position(), Vector3(9, 9, 9));

  vcam->follow = target;
  vcam->lookAt = look;
  vcam->SetAim(std::make_unique<VirtualCamera::HardLookAt>());
  // The aim has to work from the position the body has just set. From (3, 4, 5) the look target
  // lies straight along +z; from the old place (9, 9, 9) the direction would be (-6, -5, 6) and
  // the check on the forward axis would fail.
  vcam->Apply();
  EXPECT_EQ(engineCamera->position(), Vector3(3, 4, 5));
  // Looking down +z: the forward axis of the engine camera points at the look target.
  ExpectNear(engineCamera->rotation().Rotate({0, 0, 1}), {0, 0, 1}, 1e-5f);

  // Third-person follow, 2 behind a target turned to face +x, with a shoulder 1 up.
  auto* third = new VirtualCamera::ThirdPersonFollow();
  third->cameraDistance = 2;
  third->shoulderOffset = {0, 1, 0};
  vcam->SetBody(std::unique_ptr<VirtualCamera::Body>(third));
  target->SetRotation(Quaternion::Euler(0, 90, 0));
  vcam->Apply();
  // Behind a target facing +x means towards -x: 3 - 2 = 1. The shoulder adds 1 to y, 4 + 1 = 5,
  // and z stays 5.
  ExpectNear(engineCamera->position(), {1, 5, 5}, 1e-5f);
  // BodyAs gives null when the body in place is of another type, which also shows that SetBody
  // replaced the earlier LockToTarget.
  ASSERT_NE(vcam->BodyAs<VirtualCamera::ThirdPersonFollow>(), nullptr);
  EXPECT_EQ(vcam->BodyAs<VirtualCamera::LockToTarget>(), nullptr);
}

TEST_F(VirtualCameraTest, ALensSizeAboveZeroDrivesTheCameraNoneLeavesItsOwn) {
  auto* engineCamera = GameObject::Create("Camera")->AddComponent<Camera>();
  engineCamera->orthographic = true;
  engineCamera->orthographicSize = 7;
  auto* vcam = GameObject::Create("VCam")->AddComponent<VirtualCamera>();
  vcam->driven = engineCamera->transform();
  vcam->Apply();
  // The virtual camera's lens size has not been set yet, so Apply passes on the pose and leaves
  // the 7.
  EXPECT_EQ(engineCamera->orthographicSize, 7);
  vcam->orthographicSize = 1.5f;
  vcam->transform()->SetLocalPosition({4, 0, 2});
  vcam->Apply();
  EXPECT_EQ(engineCamera->orthographicSize, 1.5f);
  EXPECT_EQ(engineCamera->transform()->position(), Vector3(4, 0, 2));
  // Driving its own object's camera when none is named.
  auto* own = vcam->gameObject()->AddComponent<Camera>();
  vcam->driven = nullptr;
  vcam->orthographicSize = 3;
  vcam->Apply();
  EXPECT_EQ(own->orthographicSize, 3);
  // The camera driven earlier keeps the 1.5 from the last Apply that reached it; dropping it from
  // driven does not restore its former 7.
  EXPECT_EQ(engineCamera->orthographicSize, 1.5f);
}

// Every camera field starts from a different number, so a lens value written to the wrong field
// would be seen. The second half makes both clip planes valid on the same virtual camera, showing
// that the lens is read at each Apply.
TEST_F(VirtualCameraTest, EachLensValueAboveZeroDrivesItsPartAloneTheRestStaysTheCameras) {
  auto* engineCamera = GameObject::Create("Camera")->AddComponent<Camera>();
  engineCamera->fieldOfView = 40;
  engineCamera->orthographicSize = 7;
  engineCamera->nearClipPlane = 0.5f;
  engineCamera->farClipPlane = 800;
  auto* vcam = GameObject::Create("VCam")->AddComponent<VirtualCamera>();
  vcam->driven = engineCamera->transform();
  vcam->fieldOfView = 25;
  vcam->farClipPlane = std::numeric_limits<float>::quiet_NaN();  // not a number: left
  vcam->nearClipPlane = -1;                                      // not above 0: left
  vcam->Apply();
  EXPECT_EQ(engineCamera->fieldOfView, 25);
  EXPECT_EQ(engineCamera->orthographicSize, 7);
  EXPECT_EQ(engineCamera->nearClipPlane, 0.5f);
  EXPECT_EQ(engineCamera->farClipPlane, 800);
  vcam->nearClipPlane = 2;
  vcam->farClipPlane = 90;
  vcam->Apply();
  EXPECT_EQ(engineCamera->nearClipPlane, 2);
  EXPECT_EQ(engineCamera->farClipPlane, 90);
}

TEST_F(VirtualCameraTest, ABrainGivesItsCameraTheLiveVirtualCamerasPoseAndLensOnlyWhileItLives) {
  GameObject* cameraObject = GameObject::Create("Camera");
  auto* engineCamera = cameraObject->AddComponent<Camera>();
  auto* brain = cameraObject->AddComponent<VirtualCameraBrain>();
  cameraObject->transform()->SetLocalPosition({1, 1, 1});
  GameObject* rig = GameObject::Create("Rig");
  rig->transform()->SetLocalPosition({10, 0, 0});
  auto* vcam = GameObject::Create("VCam", rig->transform())->AddComponent<VirtualCamera>();
  vcam->transform()->SetLocalPosition({0, 5, 0});
  vcam->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  vcam->orthographicSize = 12;
  // No live camera: the camera keeps its own pose.
  brain->Apply();
  EXPECT_EQ(cameraObject->transform()->position(), Vector3(1, 1, 1));
  brain->SetCameraOverride(vcam);
  EXPECT_EQ(brain->liveCamera(), vcam);
  brain->Apply();
  // The world pose is handed over, not the local one: the rig's (10, 0, 0) plus the local (0, 5,
  // 0).
  ExpectNear(cameraObject->transform()->position(), {10, 5, 0}, 1e-4f);
  EXPECT_NEAR(cameraObject->transform()->rotation().eulerAngles().y, 90, 1e-3f);
  EXPECT_EQ(engineCamera->orthographicSize, 12);
  // A disabled or destroyed camera is not live.
  vcam->SetEnabled(false);
  EXPECT_EQ(brain->liveCamera(), nullptr);
  // Enabled again before it is destroyed, so the null that follows can only come from the
  // destruction. The override is never cleared by hand, and vcam must not be used after the next
  // line.
  vcam->SetEnabled(true);
  Object::DestroyImmediate(vcam->gameObject());
  EXPECT_EQ(brain->liveCamera(), nullptr);
  cameraObject->transform()->SetLocalPosition({2, 2, 2});
  brain->Apply();
  EXPECT_EQ(cameraObject->transform()->position(), Vector3(2, 2, 2));
}

}  // namespace
}  // namespace Veyrun::Engine
