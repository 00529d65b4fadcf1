#include "platform/engine/math/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/detail/World.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Engine {
namespace {

// Entry distance of the ray into the box [lo, hi], or a negative value for a miss.
// A ray that starts inside enters at 0.
float SlabEntry(const Ray& ray, Vector3 lo, Vector3 hi) {
  float tNear = 0;
  float tFar = std::numeric_limits<float>::infinity();
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float l[3] = {lo.x, lo.y, lo.z};
  const float h[3] = {hi.x, hi.y, hi.z};
  for (int axis = 0; axis < 3; ++axis) {
    if (d[axis] == 0) {
      if (o[axis] < l[axis] || o[axis] > h[axis]) return -1;
      continue;
    }
    float t1 = (l[axis] - o[axis]) / d[axis];
    float t2 = (h[axis] - o[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    tNear = std::max(tNear, t1);
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return -1;
  }
  return tNear;
}

void Collect(GameObject* object, std::vector<BoxCollider*>& found) {
  if (!object->activeInHierarchy()) return;
  for (BoxCollider* box : object->GetComponentsInChildren<BoxCollider>()) found.push_back(box);
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int32_t layerMask) {
  float length = ray.direction.magnitude();
  if (!(length > 0)) return false;
  Ray unit{ray.origin, ray.direction * (1.0f / length)};

  std::vector<BoxCollider*> boxes;
  World& world = World::Get();
  for (Scene* scene : {world.ActiveScene(), world.KeptScene()})
    for (GameObject* root : scene->GetRootGameObjects()) Collect(root, boxes);

  const uint32_t mask = static_cast<uint32_t>(layerMask);
  BoxCollider* best = nullptr;
  float bestDistance = 0;
  for (BoxCollider* box : boxes) {
    GameObject* go = box->gameObject();
    if (!box->enabled || go->layer() < 0 || go->layer() > 31 || !(mask & (1u << go->layer()))) continue;
    Transform* t = go->transform();
    Vector3 scale = t->lossyScale();
    Vector3 centre = t->position() + Scale(box->center, scale);
    Vector3 size = Scale(box->size, scale);
    Vector3 half{std::fabs(size.x) / 2, std::fabs(size.y) / 2, std::fabs(size.z) / 2};
    float distance = SlabEntry(unit, centre - half, centre + half);
    if (distance < 0 || distance > maxDistance) continue;
    if (!best || distance < bestDistance) {
      best = box;
      bestDistance = distance;
    }
  }
  if (!best) return false;
  if (hit) {
    hit->collider = best;
    hit->distance = bestDistance;
    hit->point = unit.GetPoint(bestDistance);
  }
  return true;
}

}  // namespace Veyrun::Engine
