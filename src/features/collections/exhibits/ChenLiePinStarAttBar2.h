#pragma once
// One tier of an exhibit set as a row (its requirement and bonus, an active and an inactive look,
// a short effect when it became active since it last settled), and the popup announcing a tier
// that has just switched on.

#include <memory>
#include <string>

#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChenLiePinTaoZhuangData;
struct StaticChenLiePinTaoZhuangVo;

class ChenLiePinStarAttBar2 : public Engine::Behaviour {
 public:
  static constexpr const char* kEffect = "Effects/UIFX/Fx_weijietishengsao2";

  std::shared_ptr<ChenLiePinTaoZhuangData> taozhuangData;
  std::shared_ptr<const StaticChenLiePinTaoZhuangVo> staticChenLiePinTaoZhuangVo;
  bool active = false;
  bool lastActive = false;
  bool setLast = false;
  float eftTime = 0.5f;
  Engine::Color colorActive{1, 0.86f, 0.45f, 1};
  Engine::Color colorInactive{0.6f, 0.6f, 0.6f, 1};

  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Label> txtAtt;
  Engine::Ref<Engine::GameObject> objActive, objInActive;
  Engine::Ref<Engine::Transform> tsEft;
  CellAssets assetHandles;

  // The row as authored, named `name`; the caller binds the script.
  static Prefab::Node Describe(const std::string& name);

  void Create(std::shared_ptr<ChenLiePinTaoZhuangData> set, std::shared_ptr<const StaticChenLiePinTaoZhuangVo> tier,
              bool setLastState);
  void ShowView();
  void PlayAnim();
  void FinishEft();
  void HandZhiKong();
  // The switch to the active look once the effect has run for `eftTime`.
  void ShowActive(const Payload& unused);
  void OnDestroy() override;
};

class ChenLiePinTaoZhuangJiHuoPanel : public BasePanel {
 public:
  std::shared_ptr<ChenLiePinTaoZhuangData> taozhuangData;
  std::shared_ptr<const StaticChenLiePinTaoZhuangVo> staticChenLiePinTaoZhuangVo;
  Engine::Ref<Engine::GameObject> objKaiQi, objJiHuo;
  Engine::Ref<Ui::Label> txtAtt;

  static Prefab::Node Describe();
  void Create(std::shared_ptr<ChenLiePinTaoZhuangData> set, std::shared_ptr<const StaticChenLiePinTaoZhuangVo> tier);
  void ShowView();
};

// The bonus list of a tier, each "name, sign, value", joined by "，"; `plusFor110` gives code 110
// its "+" (the popup does, the row does not).
std::string TierBonusText(const StaticChenLiePinTaoZhuangVo& tier, bool plusFor110);

}  // namespace Veyrun
