#pragma once
// The title badge on a badge template ("PicRes/ChengHao/" + the title's icon). The picture and
// any effect come with the template; Create frames the picture, places it so the caller's pivot
// point lies at the badge's origin, shows the level of a title of several levels and lifts
// every authored widget by the caller's depth. Each badge is configured once: a second Create
// adds the depth again.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChengHaoComponent : public Engine::Behaviour, public ITitleBadgeTarget {
 public:
  static constexpr const char* kTextureFolder = "PicRes/ChengHao/";

  // Authored. `widget` is the badge's container (the name `container` is the interface's).
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Widget> textureContainer;  // holds the picture; moved inside the container
  Engine::Ref<Ui::Texture> texture;          // the picture itself
  Engine::Ref<Engine::GameObject> objLevel;  // the level marker, may be absent
  Engine::Ref<Ui::Label> txtLevel;           // may be absent
  // Every widget of the badge, as authored; only these take the depth offset.
  std::vector<Engine::Ref<Ui::Widget>> widgets;

  // A badge template of this shape, its picture "PicRes/ChengHao/" + name.
  static Prefab::Node Describe(const std::string& name);
  // Where the picture's origin goes inside the container for `pivot`: half the size towards the
  // pivot's opposite side, (0, 0) for the centre and for a pivot outside 0–8.
  static Engine::Vector2 PictureOffset(Ui::Pivot pivot, float width, float height);

  void Create(const StaticChengHaoVo* title, Ui::Pivot pivot, int32_t level, int32_t depth) override;
  Ui::Widget* container() override;
};

}  // namespace Veyrun
