#pragma once
// The title badge on a badge template ("PicRes/ChengHao/" + the title's icon): the title's
// texture and, for a title of several levels, its level; the caller's pivot and depth.

#include <cstdint>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun::Ui {
class Label;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChengHaoComponent : public Engine::Behaviour, public ITitleBadgeTarget {
 public:
  static constexpr const char* kTextureFolder = "PicRes/ChengHao/";

  Engine::Ref<Ui::Widget> widget;      // template: frames the badge
  Engine::Ref<Ui::Texture> texture;    // template
  Engine::Ref<Ui::Label> txtLevel;     // template, may be absent

  // A badge template of this shape.
  static Prefab::Node Describe(const std::string& name);

  void Create(const StaticChengHaoVo* title, Ui::Pivot pivot, int32_t level, int32_t depth) override;
  Ui::Widget* container() override;
};

}  // namespace Veyrun
