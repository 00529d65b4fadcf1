#pragma once
// Puts an effect shown among interface widgets on a block of render queues from `RenderQueue`
// up: each renderer below the object takes the base plus its sorting order as first seen, and
// `MaxRenderQueue` is the largest such order (a skeletal animation reports its own count). It
// works on its own copies of the materials, whose shader properties the setters change.

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Renderer.h"

namespace Veyrun::Engine {
class SkeletonAnimation;
}

namespace Veyrun {

class ChangeRenderQ : public Engine::Behaviour {
 public:
  // The clip slots' shader properties; the fourth range skips the number 3, as the shaders do.
  static constexpr std::array<std::string_view, 4> ClipRange{"_ClipRange0", "_ClipRange1", "_ClipRange2",
                                                             "_ClipRange4"};
  static constexpr std::array<std::string_view, 4> ClipArgs{"_ClipArgs0", "_ClipArgs1", "_ClipArgs2", "_ClipArgs3"};

  // The authored base queue; writing the field alone re-lays nothing.
  int renderQueue = 3000;
  // The queues the effect uses above its base.
  int MaxRenderQueue = 0;
  // Work on owned copies of the materials and destroy them with the component.
  bool destroyMat = true;
  // Kept for the assets that set them; nothing here reads them.
  bool runOnlyOnce = false;
  bool sharedMaterial = true;
  Engine::Ref<Engine::SkeletonAnimation> anim;

  int RenderQueue() const { return renderQueue; }
  // Stores the base and re-lays the effect on the queues from it.
  void SetRenderQueue(int queue);
  void CreateSpine(Engine::SkeletonAnimation* animation);
  // After the object's children changed: a single child's skeletal animation becomes `anim`.
  void OnTransformChildrenChanged();
  void OnDestroy() override;

  // Clip slot `index` (0…3) from a clip range (centre x, y, half sizes z, w), the softness, the
  // angle in degrees and the alpha. False, with nothing changed, for another index or a zero
  // half size; the alpha is still applied in the latter case.
  bool SetClipping(int index, Engine::Vector4 cr, Engine::Vector2 soft, float angle, float alpha);
  void SetAlpha(float alpha);

  // Each applies to every copy in `cloneMats`; without copies they do nothing.
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, Engine::Color value);
  void SetTexture(std::string_view name, const Engine::Texture2D* value);
  void SetInt(std::string_view name, int value);
  void SetColorArray(std::string_view name, const std::vector<Engine::Color>& values);
  void SetMatrix(std::string_view name, const Ui::MaterialMatrix& value);
  void SetShaderPassEnabled(std::string_view pass, bool enabled);
  void SetVector(std::string_view name, Engine::Vector4 value);
  void SetBuffer(std::string_view name, const Engine::ComputeBuffer* buffer);
  void SetBuffer(std::string_view name, const Engine::ComputeBuffer* buffer, int offset, int size);
  void SetFloatArray(std::string_view name, const std::vector<float>& values);
  void SetMatrixArray(std::string_view name, const std::vector<Ui::MaterialMatrix>& values);
  void SetOverrideTag(std::string_view tag, std::string_view value);
  void SetPass(int pass);
  void SetTextureScale(std::string_view name, Engine::Vector2 scale);
  void SetVectorArray(std::string_view name, const std::vector<Engine::Vector4>& values);

  // The property from every copy that has it, in copy order.
  std::vector<float> GetFloat(std::string_view name) const;
  std::vector<Engine::Vector4> GetVector(std::string_view name) const;

  const std::vector<std::shared_ptr<Ui::Material>>& cloneMats() const { return cloneMats_; }

 private:
  void WalkRenderers(Engine::Transform* parent);
  template <class F>
  void ForEachCopy(F&& f);
  template <class T>
  void SetOnCopies(std::string_view name, const T& value);

  // By the renderer's instance id: its sorting order when first met.
  std::map<int, int> sortingOrders_;
  std::vector<std::shared_ptr<Ui::Material>> cloneMats_;
};

}  // namespace Veyrun
