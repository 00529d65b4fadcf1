/*
 * Flies one loaded piece per reward to a target and leaves an end effect there that follows it.
 * Create requests the pieces, PieceLoaded starts their motion, PieceArrived swaps a piece for its
 * end effect, and Update moves the end effects and decides when the whole object is destroyed. Two
 * values drive that decision: startDelete, set by an arrival, and startDestroyTime, pushed back by
 * each piece that starts flying. Asset handles gather on the effect and are released in OnDestroy.
 */
#include "ui/common/rewards/TanSuoBoxEffect.h"

#include <algorithm>

#include "base/HotFix.h"
#include "framework/tools/Tools.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "ui/common/rewards/TweenFollow.h"

namespace Veyrun {

void TanSuoBoxEffectBase::Create(Engine::Vector3 realFromPos, const std::vector<Engine::Vector3>& from,
                                 Engine::Vector3 toPos, const std::vector<std::string>& paths,
                                 const std::vector<std::string>& endPaths, Engine::Transform* endTrans,
                                 std::function<void()> finish) {
  VEYRUN_HOTFIX(&TanSuoBoxEffectBase::Create, this, realFromPos, from, toPos, paths, endPaths, endTrans, finish);
  RecordStart();
  realFrom = realFromPos;
  to = toPos;
  // Target and callback are stored before any piece is requested, because PieceLoaded reads the
  // target as soon as a load completes.
  endTransform = endTrans;
  onFinish = std::move(finish);
  // With 4 paths, 3 start points and 2 end templates, count is 2: the first two pieces fly and the
  // mismatch is logged once.
  const size_t count = std::min({from.size(), paths.size(), endPaths.size()});
  if (count != paths.size() || count != from.size() || count != endPaths.size())
    Engine::Debug::LogError("TanSuoBoxEffect: " + std::to_string(paths.size()) + " pieces with " +
                            std::to_string(from.size()) + " start points and " + std::to_string(endPaths.size()) +
                            " end templates; the first " + std::to_string(count) + " fly");
  for (size_t i = 0; i < count; ++i) CreateOneEft(from[i], paths[i], endPaths[i]);
}

void TanSuoBoxEffect2::RecordStart() {
  VEYRUN_HOTFIX(&TanSuoBoxEffect2::RecordStart, this);
  startTime = Engine::Time::time();
}

void TanSuoBoxEffectBase::CreateOneEft(Engine::Vector3 from, const std::string& path, const std::string& endPath) {
  VEYRUN_HOTFIX(&TanSuoBoxEffectBase::CreateOneEft, this, from, path, endPath);
  if (path.empty()) return;
  // A newly requested piece holds back the end of the effect until the next arrival sets the flag
  // again.
  startDelete = false;
  // Loads can outlast the effect, so the callback holds a tracked reference instead of a raw this.
  // If the effect is gone, its OnDestroy has already run and the callback must release the handle
  // itself.
  Engine::Ref<TanSuoBoxEffectBase> self(this);
  Tools::CreateGameObjectAsync2(path, transform(), from, Engine::Vector3::one(),
                                [self, endPath](Engine::GameObject* piece, Assets::AssetHandlePtr handle) {
                                  TanSuoBoxEffectBase* effect = self.Get();
                                  if (!effect) {
                                    if (handle) handle->Release();
                                    return;
                                  }
                                  // Kept even when no piece came with it, so that OnDestroy
                                  // releases it.
                                  if (handle) effect->assetHandles.push_back(std::move(handle));
                                  if (piece) effect->PieceLoaded(piece, endPath);
                                });
}

void TanSuoBoxEffectBase::PieceLoaded(Engine::GameObject* piece, const std::string& endPath) {
  VEYRUN_HOTFIX(&TanSuoBoxEffectBase::PieceLoaded, this, piece, endPath);
  auto* follow = piece->GetComponent<TweenFollow>();
  if (!follow) {
    Engine::Debug::LogError("TanSuoBoxEffect: the piece " + piece->name() + " has no homing motion; it is dropped");
    Engine::Object::Destroy(piece);
    return;
  }
  Engine::Ref<TanSuoBoxEffectBase> self(this);
  Engine::Ref<Engine::GameObject> pieceRef(piece);
  // Direction and speeds are the component's own values handed back to it; only the target and the
  // arrival callback are new.
  follow->Create(endTransform.Get(), follow->startDirection, follow->speed, follow->addSpeed,
                 [self, pieceRef, endPath] {
                   TanSuoBoxEffectBase* effect = self.Get();
                   Engine::GameObject* go = pieceRef.Get();
                   if (effect && go) effect->PieceArrived(go, endPath);
                 });
  // Each load sets the deadline anew. With a delay of 2, loads at 1.0 and 1.5 leave it at 3.5:
  // after an arrival at 3.0 the effect waits until 3.5 has passed, after one at 4.0 it ends on the
  // next Update.
  startDestroyTime = Engine::Time::time() + destroyDelay;
  follow->Play();
}

Engine::Vector3 TanSuoBoxEffectBase::EndPositionIn(Engine::Transform* parent) const {
  Engine::Transform* end = endTransform.Get();
  // A target that no longer exists counts as the world origin.
  Engine::Vector3 p = end ? end->position() : Engine::Vector3::zero();
  if (parent) p = parent->InverseTransformPoint(p);
  // Set after the conversion, so the fixed depth is a local z in the parent's space and not a
  // world one.
  if (fixedDepth_) p.z = kEndDepth;
  return p;
}

void TanSuoBoxEffectBase::PieceArrived(Engine::GameObject* piece, const std::string& endPath) {
  VEYRUN_HOTFIX(&TanSuoBoxEffectBase::PieceArrived, this, piece, endPath);
  if (!endPath.empty()) {
    Engine::Ref<TanSuoBoxEffectBase> self(this);
    // Reads the piece's parent, so it has to come before the piece is destroyed below.
    Tools::CreateGameObjectAsync2(endPath, transform(), EndPositionIn(piece->transform()->parent()),
                                  Engine::Vector3::one(),
                                  [self](Engine::GameObject* end, Assets::AssetHandlePtr handle) {
                                    TanSuoBoxEffectBase* effect = self.Get();
                                    if (!effect) {
                                      if (handle) handle->Release();
                                      return;
                                    }
                                    if (handle) effect->assetHandles.push_back(std::move(handle));
                                    if (end) effect->endObjs.emplace_back(end);
                                  });
  }
  Engine::Object::Destroy(piece);
  startDelete = true;
}

void TanSuoBoxEffectBase::Update() {
  VEYRUN_HOTFIX(&TanSuoBoxEffectBase::Update, this);
  // destroying_ lets the destruction be requested only once, even if Update runs again before the
  // object is gone.
  if (!destroying_ && startDelete && Engine::Time::time() > startDestroyTime) {
    destroying_ = true;
    Engine::Object::Destroy(gameObject());
  }
  // Recomputed every frame because the target may move; end effects that are already gone are
  // skipped.
  for (const auto& ref : endObjs)
    if (Engine::GameObject* end = ref.Get())
      end->transform()->SetLocalPosition(EndPositionIn(end->transform()->parent()));
}

void TanSuoBoxEffectBase::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoBoxEffectBase::OnDestroy, this);
  // Called from here and not from Update, so it also runs when something else destroys the effect
  // before any piece has arrived. The handles are still held while it runs.
  if (onFinish) onFinish();
  Assets::ReleaseAll(assetHandles);
}

}  // namespace Veyrun
