#include "exploration/world/cells/WalkerSteps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "framework/assets/YooAssetManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"

namespace Veyrun::WalkerSteps {

namespace {

constexpr float kRadToDeg = 57.2957795f;
// Squared distance, so points closer than 1e-5 units count as the same.
constexpr float kSamePointSqr = 1e-10f;

// An angle in degrees brought into [0, 360).
float Positive(float deg) {
  // fmod keeps the sign, so -90 becomes 270. A tiny negative angle plus 360 can round to exactly
  // 360, which the last line turns into 0.
  float a = std::fmod(deg, 360.0f);
  if (a < 0) a += 360;
  return a >= 360 ? 0 : a;
}

// Checks the object itself and every ancestor, since destroying a parent takes its children along.
// A null start gives false.
bool InDestroyedTree(const Engine::Transform* at) {
  for (; at; at = at->parent())
    if (at->gameObject()->IsDestroyPending()) return true;
  return false;
}

}  // namespace

// Returns the point that can be reached: the target when free, a point slid along the obstacle
// when blocked once, or the origin when the slide is blocked too. `blockObj` receives the last
// blocker met and is left alone when there is none.
Engine::Vector3 CheckBlock(Engine::Vector3 origin, Engine::Vector3 target, bool secondCheck, std::string_view tag,
                           Engine::Ref<Engine::GameObject>& blockObj) {
  const Engine::Vector3 movement = target - origin;
  const float length = movement.magnitude();
  // With no movement there is no direction to cast along, and the division below would be by zero.
  if (!(length > 0)) return target;
  // The cell layers stand unturned at the scene's origin, so local ground points are world ones.
  const Engine::Ray ray{origin, movement * (1 / length)};
  for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(ray, length)) {
    Engine::GameObject* go = hit.collider ? hit.collider->gameObject() : nullptr;
    if (!go || !go->CompareTag(tag)) continue;
    blockObj = go;
    // The second pass gives up here, which limits the recursion to one level.
    if (secondCheck) return origin;
    // Removes the part of the movement that runs into the surface, ignoring the normal's height.
    // Moving (3, 0, 4) against a normal of (-1, 0, 0) leaves (0, 0, 4). A purely vertical normal
    // flattens to zero length; the check below then skips the division and keeps the movement.
    Engine::Vector3 normal = hit.normal;
    normal.y = 0;
    Engine::Vector3 slid = movement;
    const float sqr = normal.sqrMagnitude();
    if (sqr >= std::numeric_limits<float>::denorm_min())
      slid = movement - normal * (Engine::Vector3::Dot(movement, normal) / sqr);
    return CheckBlock(origin, origin + slid, true, tag, blockObj);
  }
  return target;
}

void Turn(Engine::Transform* turning, Ui::TweenRotation* tween, Engine::Vector3 targetDir, float turnAngle,
          float turnDuration) {
  if (!turning) return;
  const Engine::Vector3 euler = turning->localRotation().eulerAngles();
  const float pitch = Positive(euler.x);
  const float yaw = Positive(euler.y);
  const float roll = Positive(euler.z);
  // Brings the yaw into (-180, 180], the range atan2 gives for the target, so 270 becomes -90.
  const float a = yaw > 180 ? yaw - 360 : yaw;
  // A direction without a ground part has no heading, so the current yaw is kept instead of the 0
  // that atan2 would give.
  const bool flat = targetDir.x == 0 && targetDir.z == 0;
  const float target = flat ? a : std::atan2(targetDir.x, targetDir.z) * kRadToDeg;
  if (std::fabs(yaw - target) > turnAngle && tween) {
    // The same heading one full turn away; the nearer of the two is used so the tween takes the
    // short way. From 170 to -170 the shifted value is 190, a turn of 20 degrees instead of 340.
    const float shifted = target >= 0 ? target - 360 : target + 360;
    const float b = std::fabs(shifted - a) <= std::fabs(target - a) ? shifted : target;
    tween->from = {pitch, a, roll};
    tween->to = {pitch, b, roll};
    tween->duration = turnDuration;
    tween->ResetToBeginning();
    tween->PlayForward();
    return;
  }
  // Small turns, and walkers without a tween, take the new yaw at once; pitch and roll are kept.
  turning->SetLocalRotation(Engine::Quaternion::Euler(pitch, target, roll));
}

float SegmentDuration(Engine::Vector3 from, Engine::Vector3 to, float speed, std::string_view who) {
  // A distance of 10 at speed 4 takes 2.5 seconds. Zero, negative or NaN speeds give 0, which
  // StepSegment reports as finished without moving the walker.
  if (speed > 0) return (to - from).magnitude() / speed;
  Engine::Debug::LogWarning(std::string(who) + ": speed " + std::to_string(speed) + "; the segment ends at once");
  return 0;
}

// Advances the caller's clock by one fixed step and expects a duration above zero; the clamp keeps
// the last step from overshooting `to`.
Engine::Vector3 SegmentPoint(Engine::Vector3 from, Engine::Vector3 to, float& nowTime, float duration) {
  nowTime += Engine::Time::fixedDeltaTime();
  const float t = std::clamp(nowTime / duration, 0.0f, 1.0f);
  return from + (to - from) * t;
}

SegmentStep StepSegment(Engine::Transform& walker, Engine::Vector3 from, Engine::Vector3 to, float& nowTime,
                        float duration,
                        const std::function<Engine::Vector3(Engine::Vector3, Engine::Vector3)>& checkBlock) {
  // Tested before SegmentPoint, so a zero duration is never divided by. With a duration of 0.05
  // and steps of 0.02, three calls move to 40, 80 and 100 percent and the fourth reports Finished.
  if (nowTime >= duration) return SegmentStep::Finished;
  const Engine::Vector3 wanted = SegmentPoint(from, to, nowTime, duration);
  const Engine::Vector3 reached = checkBlock(walker.localPosition(), wanted);
  // Any slide or stop counts as barred: the walker stays where it is and the caller decides what
  // follows, but `nowTime` has already advanced.
  if ((reached - wanted).sqrMagnitude() >= kSamePointSqr) return SegmentStep::Barred;
  walker.SetLocalPosition(wanted);
  return SegmentStep::Moved;
}

void FinishIfPlaying(Ui::Tweener* tween) {
  if (tween && tween->isPlaying()) tween->Finish();
}

void LoadCopy(Engine::Behaviour& owner, std::vector<Assets::AssetHandlePtr>& handles, std::string_view who,
              const std::string& key, Engine::Transform* parent, std::function<void(Engine::GameObject*)> onDone) {
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  // An empty key means there is nothing to load and is not logged. The callback still runs, with
  // null and before this call returns.
  if (key.empty() || !assets) {
    if (!key.empty()) Engine::Debug::LogError(std::string(who) + ": no asset loader; " + key + " is not loaded");
    if (onDone) onDone(nullptr);
    return;
  }
  // The owner and the parent can both go while the asset loads, so they are held as references
  // that can be checked on arrival.
  Engine::Ref<Engine::Behaviour> self(&owner);
  Engine::Ref<Engine::Transform> under(parent);
  // `handles` belongs to `owner`: it is touched only while the owner lives.
  std::vector<Assets::AssetHandlePtr>* kept = &handles;
  assets->LoadAsync(key, Assets::AssetKind::Prefab,
                    YooAssetManager::OnAssetHandle([self, under, kept, who = std::string(who), key,
                                                    onDone = std::move(onDone)](const Assets::Asset* asset,
                                                                                YooAssetManager::HandlePtr handle) {
                      const bool alive = self.Get() != nullptr;
                      const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
                      Engine::GameObject* go = nullptr;
                      if (alive && under && prefab) {
                        // The handle goes into the owner's list when a copy is made; otherwise it
                        // is released here, so it is not left held without an owner.
                        kept->push_back(std::move(handle));
                        go = prefab->Instantiate(under.Get());
                      } else {
                        if (alive && under) Engine::Debug::LogError(who + ": " + key + " could not be loaded");
                        if (handle) handle->Release();
                      }
                      // The owner went while loading: nothing lands, nothing runs.
                      if (alive && onDone) onDone(go);
                    }));
}

void LoadInstance(Engine::Behaviour& owner, std::vector<Assets::AssetHandlePtr>& handles, std::string_view who,
                  const std::string& key, Engine::Transform* parent, Engine::Vector3 localPosition,
                  Engine::Vector3 localScale, std::function<void(Engine::GameObject*)> onLoaded) {
  // Unlike LoadCopy, a failed load does not reach `onLoaded`; on success the copy is already
  // placed and scaled when it runs.
  LoadCopy(owner, handles, who, key, parent,
           [localPosition, localScale, onLoaded = std::move(onLoaded)](Engine::GameObject* go) {
             if (!go) return;
             go->transform()->SetLocalPosition(localPosition);
             go->transform()->SetLocalScale(localScale);
             if (onLoaded) onLoaded(go);
           });
}

void CopyBlockers(const Engine::Transform* walker, const std::vector<Engine::Ref<Engine::Collider>>& colliders,
                  std::string_view tag, std::vector<Engine::Ref<Engine::GameObject>>& copies) {
  _3DSceneManager* manager = _3DSceneManager::Instance.Get();
  Engine::Transform* holder = manager ? manager->transform() : nullptr;
  // No copies are made while the walker or the scene holder is being torn down.
  if (!holder || InDestroyedTree(walker) || InDestroyedTree(holder)) return;
  for (const Engine::Ref<Engine::Collider>& ref : colliders) {
    // Only box colliders on objects with the wanted tag are copied; empty references and other
    // shapes are skipped.
    const auto* box = dynamic_cast<const Engine::BoxCollider*>(ref.Get());
    if (!box || !box->gameObject()->CompareTag(tag)) continue;
    const Engine::Transform* from = box->transform();
    Engine::GameObject* copy = Engine::GameObject::Create(box->gameObject()->name(), holder);
    copy->SetTag(std::string(tag));
    copy->SetLayer(box->gameObject()->layer());
    Engine::Transform* to = copy->transform();
    to->SetPosition(from->position());
    to->SetRotation(from->rotation());
    // The local scale is multiplied by the holder's, so the world scale is divided by it first: a
    // world scale of 2 under a holder scaled 4 needs 0.5. On an axis where the holder's scale is 0
    // the world scale is used undivided.
    const Engine::Vector3 holderScale = holder->lossyScale();
    const Engine::Vector3 scale = from->lossyScale();
    to->SetLocalScale({holderScale.x != 0 ? scale.x / holderScale.x : scale.x,
                       holderScale.y != 0 ? scale.y / holderScale.y : scale.y,
                       holderScale.z != 0 ? scale.z / holderScale.z : scale.z});
    auto* made = copy->AddComponent<Engine::BoxCollider>();
    made->center = box->center;
    made->size = box->size;
    made->enabled = box->enabled;
    made->isTrigger = box->isTrigger;
    // Appended to whatever the list already holds; DestroyCopies is what empties it.
    copies.emplace_back(copy);
  }
}

void DestroyCopies(std::vector<Engine::Ref<Engine::GameObject>>& copies) {
  // Copies that are already gone are skipped, and clearing the list makes a second call harmless.
  for (const Engine::Ref<Engine::GameObject>& copy : copies)
    if (copy) Engine::Object::Destroy(copy.Get());
  copies.clear();
}

}  // namespace Veyrun::WalkerSteps
