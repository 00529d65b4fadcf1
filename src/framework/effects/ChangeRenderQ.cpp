/*
 * Moves an effect's materials onto render queues counted from a chosen base and edits their shader
 * properties. SetRenderQueue hands the work to the skeletal animation if one is set, otherwise it
 * walks the child renderers, and that walk is what fills cloneMats_. The property setters and
 * getters go through that list, so they have an effect only after a walk has made copies. The
 * first-seen sorting orders are kept between walks, which lets the base be changed repeatedly
 * without losing the layering.
 */
#include "framework/effects/ChangeRenderQ.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/HotFix.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

void ChangeRenderQ::SetRenderQueue(int queue) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetRenderQueue, this, queue);
  renderQueue = queue;
  if (Engine::SkeletonAnimation* animation = anim.Get()) {
    // The returned count becomes the highest offset above the base: 3 queues give 2.
    MaxRenderQueue = animation->SetRenderQueues(queue) - 1;
    return;
  }
  // The walk only ever raises this value, so it has to start from 0 again; negative orders
  // therefore never show in it.
  MaxRenderQueue = 0;
  WalkRenderers(transform());
}

// Depth first, children in order; the object's own renderer is not one of the effect's.
void ChangeRenderQ::WalkRenderers(Engine::Transform* parent) {
  for (int c = 0; c < parent->childCount(); ++c) {
    Engine::Transform* child = parent->GetChild(c);
    auto* renderer = child->gameObject()->GetComponent<Ui::Renderer>();
    if (renderer && renderer->sharedMaterial()) {
      // try_emplace keeps an existing entry. That matters because the renderer's sortingOrder is
      // zeroed below: a second walk would read 0 and flatten the layers.
      auto [seen, first] = sortingOrders_.try_emplace(renderer->GetInstanceID(), renderer->sortingOrder);
      // Copies are made only on the first meeting with a renderer, so another walk does not copy
      // the copies. With destroyMat off the queue is written to the shared materials themselves,
      // and other users of them see it too.
      if (first && destroyMat) {
        for (auto& material : renderer->sharedMaterials) {
          if (!material) continue;
          auto copy = std::make_shared<Ui::Material>(*material);
          copy->name += "(Clone)";
          // The list and the renderer share ownership of the copy, so a property set through the
          // list shows on the renderer.
          cloneMats_.push_back(copy);
          material = std::move(copy);
        }
      }
      const int order = seen->second;
      MaxRenderQueue = std::max(MaxRenderQueue, order);
      // With base 3000 and order 5 the materials get 3005; moving the base to 3100 later gives
      // 3105, since the order comes from the map.
      for (const auto& material : renderer->sharedMaterials)
        if (material) material->renderQueue = renderQueue + order;
      // The order now lives in the queue number; leaving it here as well would count it twice in
      // sorting.
      renderer->sortingOrder = 0;
    }
    // Runs for children without a renderer or material too, so plain grouping objects do not hide
    // what lies below them.
    if (child->childCount() > 0) WalkRenderers(child);
  }
}

// Only stores the animation; queues are assigned at the next SetRenderQueue, which then skips the
// renderer walk.
void ChangeRenderQ::CreateSpine(Engine::SkeletonAnimation* animation) {
  VEYRUN_HOTFIX(&ChangeRenderQ::CreateSpine, this, animation);
  anim = animation;
}

void ChangeRenderQ::OnTransformChildrenChanged() {
  VEYRUN_HOTFIX(&ChangeRenderQ::OnTransformChildrenChanged, this);
  // An animation already set is kept, and with several children none is chosen.
  if (transform()->childCount() != 1 || anim) return;
  if (auto* animation = transform()->GetChild(0)->gameObject()->GetComponent<Engine::SkeletonAnimation>())
    anim = animation;
}

void ChangeRenderQ::OnDestroy() {
  VEYRUN_HOTFIX(&ChangeRenderQ::OnDestroy, this);
  // Only the component's hold goes: a renderer still showing a copy keeps it alive.
  if (destroyMat) cloneMats_.clear();
}

bool ChangeRenderQ::SetClipping(int index, Engine::Vector4 cr, Engine::Vector2 soft, float angle, float alpha) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetClipping, this, index, cr, soft, angle, alpha);
  // A bad index returns before anything is applied, the alpha included.
  if (index < 0 || index >= static_cast<int>(ClipRange.size())) return false;
  if (cr.z == 0 || cr.w == 0) {
    // The range would be infinite: the slot keeps what it had.
    SetAlpha(alpha);
    return false;
  }
  // Degrees become radians with the sign turned: 90 gives -pi/2, so the sine passed on is -1 and
  // the cosine about 0.
  const float radians = -angle * std::numbers::pi_v<float> / 180;
  // Scale and offset that map the clip area to -1..1: centre x 100 with half width 200 gives
  // offset -0.5 and scale 0.005, so x = 300 lands on 1 and x = -100 on -1.
  const Engine::Vector4 range{-cr.x / cr.z, -cr.y / cr.w, 1 / cr.z, 1 / cr.w};
  // Half size over softness sets how steep the edge is: 200 with softness 20 gives 10. Zero or
  // negative softness takes 1000, which avoids the division and gives a nearly hard edge.
  const Engine::Vector4 args{soft.x > 0 ? cr.z / soft.x : 1000, soft.y > 0 ? cr.w / soft.y : 1000,
                             std::sin(radians), std::cos(radians)};
  ForEachCopy([&](Ui::Material& m) {
    m.Set(ClipRange[index], range);
    m.Set(ClipArgs[index], args);
    m.Set("_UIAlpha", alpha);
  });
  return true;
}

void ChangeRenderQ::SetAlpha(float alpha) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetAlpha, this, alpha);
  SetOnCopies("_UIAlpha", alpha);
}

// The pointers need no null test, because the walk adds only freshly made copies to the list.
template <class F>
void ChangeRenderQ::ForEachCopy(F&& f) {
  for (const auto& material : cloneMats_) f(*material);
}

// The value type picks the Set call, so each public setter has to pass exactly the type its
// property is stored as.
template <class T>
void ChangeRenderQ::SetOnCopies(std::string_view name, const T& value) {
  ForEachCopy([&](Ui::Material& m) { m.Set(name, value); });
}

void ChangeRenderQ::SetFloat(std::string_view name, float value) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetFloat, this, name, value);
  SetOnCopies(name, value);
}
void ChangeRenderQ::SetColor(std::string_view name, Engine::Color value) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetColor, this, name, value);
  SetOnCopies(name, value);
}
void ChangeRenderQ::SetTexture(std::string_view name, const Engine::Texture2D* value) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetTexture, this, name, value);
  SetOnCopies(name, value);
}
void ChangeRenderQ::SetInt(std::string_view name, int value) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetInt, this, name, value);
  SetOnCopies(name, value);
}
void ChangeRenderQ::SetColorArray(std::string_view name, const std::vector<Engine::Color>& values) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetColorArray, this, name, values);
  SetOnCopies(name, values);
}
void ChangeRenderQ::SetMatrix(std::string_view name, const Ui::MaterialMatrix& value) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetMatrix, this, name, value);
  SetOnCopies(name, value);
}
void ChangeRenderQ::SetShaderPassEnabled(std::string_view pass, bool enabled) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetShaderPassEnabled, this, pass, enabled);
  ForEachCopy([&](Ui::Material& m) { m.SetShaderPassEnabled(pass, enabled); });
}
void ChangeRenderQ::SetVector(std::string_view name, Engine::Vector4 value) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetVector, this, name, value);
  SetOnCopies(name, value);
}
void ChangeRenderQ::SetBuffer(std::string_view name, const Engine::ComputeBuffer* buffer) {
  using Sig = void (ChangeRenderQ::*)(std::string_view, const Engine::ComputeBuffer*);
  // The cast names one of the two overloads, since the address of SetBuffer alone is ambiguous.
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&ChangeRenderQ::SetBuffer), "ChangeRenderQ.SetBuffer", this, name, buffer);
  SetOnCopies(name, Ui::BufferBinding{buffer});
}
void ChangeRenderQ::SetBuffer(std::string_view name, const Engine::ComputeBuffer* buffer, int offset, int size) {
  using Sig = void (ChangeRenderQ::*)(std::string_view, const Engine::ComputeBuffer*, int, int);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&ChangeRenderQ::SetBuffer), "ChangeRenderQ.SetBuffer", this, name,
                   buffer, offset, size);
  SetOnCopies(name, Ui::BufferBinding{buffer, offset, size});
}
void ChangeRenderQ::SetFloatArray(std::string_view name, const std::vector<float>& values) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetFloatArray, this, name, values);
  SetOnCopies(name, values);
}
void ChangeRenderQ::SetMatrixArray(std::string_view name, const std::vector<Ui::MaterialMatrix>& values) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetMatrixArray, this, name, values);
  SetOnCopies(name, values);
}
void ChangeRenderQ::SetOverrideTag(std::string_view tag, std::string_view value) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetOverrideTag, this, tag, value);
  ForEachCopy([&](Ui::Material& m) { m.SetOverrideTag(tag, value); });
}
void ChangeRenderQ::SetPass(int pass) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetPass, this, pass);
  ForEachCopy([&](Ui::Material& m) { m.activePass = pass; });
}
void ChangeRenderQ::SetTextureScale(std::string_view name, Engine::Vector2 scale) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetTextureScale, this, name, scale);
  ForEachCopy([&](Ui::Material& m) { m.SetTextureScale(name, scale); });
}
void ChangeRenderQ::SetVectorArray(std::string_view name, const std::vector<Engine::Vector4>& values) {
  VEYRUN_HOTFIX(&ChangeRenderQ::SetVectorArray, this, name, values);
  SetOnCopies(name, values);
}

namespace {

// Copies without the property are skipped, so the result can be shorter than the list and its
// indices need not match cloneMats. No copies give an empty vector.
template <class T>
std::vector<T> Collect(const std::vector<std::shared_ptr<Ui::Material>>& copies, std::string_view name) {
  std::vector<T> values;
  for (const auto& material : copies)
    if (const T* value = material->Get<T>(name)) values.push_back(*value);
  return values;
}

}  // namespace

std::vector<float> ChangeRenderQ::GetFloat(std::string_view name) const {
  VEYRUN_HOTFIX(&ChangeRenderQ::GetFloat, this, name);
  return Collect<float>(cloneMats_, name);
}
std::vector<Engine::Vector4> ChangeRenderQ::GetVector(std::string_view name) const {
  VEYRUN_HOTFIX(&ChangeRenderQ::GetVector, this, name);
  return Collect<Engine::Vector4>(cloneMats_, name);
}

}  // namespace Veyrun
