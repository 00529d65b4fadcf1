#pragma once
// What a reward cell hands its entry to: the detail panels a click opens, the 3D hero stage,
// the title badge and the fly panel; and the follow-up panels of the reward windows (the rank-up
// result and the title panels). Each is implemented by the screen component that owns it,
// beside its BasePanel (or Behaviour), and found on the opened object by a cast.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Ui {
class Widget;
enum class Pivot;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BaoShiVo;
class ChengHaoVo;
class DropVo;
struct StaticChenLiePinVo;
struct StaticChengHaoVo;
struct StaticHeroVo;

// The item detail panel (2004).
class IItemInfoTarget {
 public:
  virtual ~IItemInfoTarget() = default;
  virtual void Create(const DropVo& dropVo) = 0;
};

// The hero album page (74).
class IHeroAlbumTarget {
 public:
  virtual ~IHeroAlbumTarget() = default;
  virtual void Create(const StaticHeroVo* hero, std::function<void()> onClose, bool showGroupGuide) = 0;
};

// The 3D hero stage (scene 1).
class IHeroStageTarget {
 public:
  virtual ~IHeroStageTarget() = default;
  virtual void Create(const StaticHeroVo* hero) = 0;
};

// The owned-gem panel (2005).
class IGemInfoTarget {
 public:
  virtual ~IGemInfoTarget() = default;
  virtual void Create(std::shared_ptr<BaoShiVo> gem) = 0;
};

// The exhibit preview (2024).
class IExhibitPreviewTarget {
 public:
  virtual ~IExhibitPreviewTarget() = default;
  virtual void Create(const StaticChenLiePinVo* exhibit) = 0;
};

// The title badge on a badge template.
class ITitleBadgeTarget {
 public:
  virtual ~ITitleBadgeTarget() = default;
  virtual void Create(const StaticChengHaoVo* title, Ui::Pivot pivot, int32_t level, int32_t depth) = 0;
  // The widget that frames the badge; null when the template has none.
  virtual Ui::Widget* container() = 0;
};

// The reward fly panel (3014).
class IDropFlyTarget {
 public:
  virtual ~IDropFlyTarget() = default;
  virtual void Create(const DropVo& dropVo, Engine::Vector3 start, Engine::Vector3 offset, bool showIcon,
                      int32_t iconType, Engine::Transform* target, bool rise, float disappearTime) = 0;
  // The dungeon counter the small reward panel sends its cells to.
  virtual Engine::Transform* transFuBen() = 0;
};

// The attribute explanation (132).
class IAttributeDescTarget {
 public:
  virtual ~IAttributeDescTarget() = default;
  virtual void Create(int32_t attLogic) = 0;
};

// The main character's rank-up result (2014).
class IWeiJieUpResultTarget {
 public:
  virtual ~IWeiJieUpResultTarget() = default;
  // The level before the rank-up.
  virtual void InitLevel(int32_t lastLevel) = 0;
};

// A newly obtained title (1049).
class IChengHaoRewardTarget {
 public:
  virtual ~IChengHaoRewardTarget() = default;
  virtual void Create(int32_t id) = 0;
};

// A title of the player's that went up a level (1045).
class IChengHaoLevelUpTarget {
 public:
  virtual ~IChengHaoLevelUpTarget() = default;
  virtual void Create(std::shared_ptr<ChengHaoVo> chengHaoVo) = 0;
};

}  // namespace Veyrun
