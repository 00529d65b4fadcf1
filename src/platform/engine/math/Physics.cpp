/*
 * Casts rays against the box colliders of the active and the kept scene and finds their trigger
 * overlaps, with every collider reduced to an axis-aligned world box. Each query gathers the boxes
 * afresh from the scene roots, so the trigger contacts are the only state carried between calls.
 * SimulateTriggers compares the current overlaps with those contacts, replaces them and only then
 * runs callbacks. Both raycasts first scale the direction to unit length, so distances are world
 * units whatever length the caller passes.
 */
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
// A ray that starts inside enters at 0. `entryAxis` gets the axis of the face entered, -1 when
// the ray starts inside.
float SlabEntry(const Ray& ray, Vector3 lo, Vector3 hi, int* entryAxis = nullptr) {
  int axisNear = -1;
  // Starting at 0 rather than minus infinity cuts off what lies behind the origin: a box behind
  // gives a negative tFar and fails the tNear > tFar test.
  float tNear = 0;
  float tFar = std::numeric_limits<float>::infinity();
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float l[3] = {lo.x, lo.y, lo.z};
  const float h[3] = {hi.x, hi.y, hi.z};
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces never crosses them, so it misses unless its origin lies
    // between them. Dividing by 0 could also give NaN for an origin exactly on a face.
    if (d[axis] == 0) {
      if (o[axis] < l[axis] || o[axis] > h[axis]) return -1;
      continue;
    }
    float t1 = (l[axis] - o[axis]) / d[axis];
    float t2 = (h[axis] - o[axis]) / d[axis];
    // A negative direction meets the high face first. From x = 5 along -1 into the box 2 to 4, t1
    // is 3 and t2 is 1 before the swap.
    if (t1 > t2) std::swap(t1, t2);
    // Strictly greater, so an origin inside the box or just on the face leaves the axis at -1. On
    // a tie between axes, as at an edge, the earlier axis stays.
    if (t1 > tNear) axisNear = axis;
    tNear = std::max(tNear, t1);
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return -1;
  }
  if (entryAxis) *entryAxis = axisNear;
  return tNear;
}

// A collider with its world bounds, lo at or below hi on each axis.
struct Box {
  BoxCollider* collider;
  Vector3 lo;
  Vector3 hi;
};

Box WorldBox(BoxCollider* box) {
  Transform* t = box->gameObject()->transform();
  Vector3 scale = t->lossyScale();
  Vector3 centre = t->position() + Scale(box->center, scale);
  Vector3 size = Scale(box->size, scale);
  // A mirrored object has a negative scale; without fabs its lo and hi would change places and the
  // box could not be hit. Size 2 with scale -3 gives a half extent of 3.
  Vector3 half{std::fabs(size.x) / 2, std::fabs(size.y) / 2, std::fabs(size.z) / 2};
  return {box, centre - half, centre + half};
}

bool LayerIn(const GameObject* go, int32_t layerMask) {
  // The range check comes before the shift, since shifting a 32-bit value by a negative amount or
  // by 32 and more is undefined. The unsigned cast lets bit 31 stand for layer 31.
  return go->layer() >= 0 && go->layer() <= 31 && (static_cast<uint32_t>(layerMask) & (1u << go->layer()));
}

// The enabled boxes of both scenes, in scene order.
std::vector<BoxCollider*> EnabledBoxes();

// The trigger contacts of the last fixed step, as pairs in scene order.
std::vector<std::pair<Ref<Collider>, Ref<Collider>>>& Contacts() {
  // Built on first use and kept for the whole run, so contacts last from step to step until
  // ResetTriggers clears them.
  static std::vector<std::pair<Ref<Collider>, Ref<Collider>>> contacts;
  return contacts;
}

bool Overlap(const Box& a, const Box& b) {
  return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y && a.lo.z < b.hi.z &&
         b.lo.z < a.hi.z;
}

void Collect(GameObject* object, std::vector<BoxCollider*>& found) {
  // An inactive root drops its whole subtree without a search.
  if (!object->activeInHierarchy()) return;
  for (BoxCollider* box : object->GetComponentsInChildren<BoxCollider>()) found.push_back(box);
}

std::vector<BoxCollider*> EnabledBoxes() {
  std::vector<BoxCollider*> boxes;
  World& world = World::Get();
  for (Scene* scene : {world.ActiveScene(), world.KeptScene()})
    for (GameObject* root : scene->GetRootGameObjects()) Collect(root, boxes);
  std::erase_if(boxes, [](BoxCollider* box) { return !box->enabled; });
  return boxes;
}

// The object of `self` and its parents hear that `other` touched it.
void NotifyEnter(Collider* self, Collider* other) {
  std::vector<GameObject*> chain;
  // The parent chain is read in full before the first callback, so a callback that moves the
  // object to another parent does not change who is told.
  for (Transform* t = self->gameObject()->transform(); t; t = t->parent()) chain.push_back(t->gameObject());
  for (GameObject* go : chain) World::Get().SendTriggerEnter(go, other);
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask) {
  std::vector<RaycastHit> hits;
  float length = ray.direction.magnitude();
  // Catches a zero direction and, through the negation, a NaN one.
  if (!(length > 0)) return hits;
  Ray unit{ray.origin, ray.direction * (1.0f / length)};
  const float d[3] = {unit.direction.x, unit.direction.y, unit.direction.z};
  for (BoxCollider* collider : EnabledBoxes()) {
    if (!LayerIn(collider->gameObject(), layerMask)) continue;
    const Box box = WorldBox(collider);
    int axis = -1;
    const float distance = SlabEntry(unit, box.lo, box.hi, &axis);
    // An axis of -1 means the ray starts inside the box, which is no hit here.
    if (distance < 0 || distance > maxDistance || axis < 0) continue;
    RaycastHit hit;
    hit.collider = collider;
    hit.distance = distance;
    hit.point = unit.GetPoint(distance);
    float n[3] = {0, 0, 0};
    // The face entered looks against the ray: moving along +x it is the low x face, with normal
    // (-1, 0, 0).
    n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
    hit.normal = {n[0], n[1], n[2]};
    hits.push_back(hit);
  }
  // The stable sort keeps equal distances in the order in which the boxes were gathered.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

void Physics::SimulateTriggers() {
  std::vector<Box> boxes;
  // World boxes are computed once per step, so all pairs are tested against the same positions.
  for (BoxCollider* collider : EnabledBoxes()) boxes.push_back(WorldBox(collider));
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> now;
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
  auto& before = Contacts();
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      BoxCollider* a = boxes[i].collider;
      BoxCollider* b = boxes[j].collider;
      // A pair needs one trigger at least, and two boxes of one object never touch each other.
      if (!(a->isTrigger || b->isTrigger) || a->gameObject() == b->gameObject()) continue;
      if (!Overlap(boxes[i], boxes[j])) continue;
      std::pair<Ref<Collider>, Ref<Collider>> pair{Ref<Collider>(a), Ref<Collider>(b)};
      // The pair is copied into entered before the next line moves it away. A contact missing from
      // now is forgotten, so the boxes report again if they part and meet later.
      if (std::find(before.begin(), before.end(), pair) == before.end()) entered.push_back(pair);
      now.push_back(std::move(pair));
    }
  // Stored before any callback runs, so a ResetTriggers call from a callback is not overwritten
  // afterwards. The loop below walks the local list and is not disturbed by it.
  before = std::move(now);
  for (const auto& [a, b] : entered) {
    // A callback may switch off or destroy either side.
    if (a && b) NotifyEnter(a.Get(), b.Get());
    if (a && b) NotifyEnter(b.Get(), a.Get());
  }
}

void Physics::ResetTriggers() { Contacts().clear(); }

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
    // Unlike RaycastAll this does not ask for the entry axis, so a box around the origin counts as
    // a hit at distance 0.
    if (distance < 0 || distance > maxDistance) continue;
    // Strictly less, so of several boxes at the same distance the first in scene order wins.
    if (!best || distance < bestDistance) {
      best = box;
      bestDistance = distance;
    }
  }
  if (!best) return false;
  // The caller may pass null to learn only whether something was hit.
  if (hit) {
    hit->collider = best;
    hit->distance = bestDistance;
    hit->point = unit.GetPoint(bestDistance);
  }
  return true;
}

}  // namespace Veyrun::Engine
