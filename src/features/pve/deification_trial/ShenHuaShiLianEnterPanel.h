#pragma once
// The deification trial's enter panel (419), opened by an enter cell of the walkable map for
// its type: the boss's icon and name, the rewards without the exhibit bonus, the attempts and
// the enter button. It closes itself at the first 1221 after which its type is closed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class ShenHuaShiLianVo;
struct StaticShenHuaBossVo;

class ShenHuaShiLianEnterPanel : public BasePanel {
 public:
  static constexpr int kRewardCells = 4;
  static constexpr int32_t kGuideStep = 28;
  static constexpr const char* kIconFolder = "PicRes/ShenHuaShiLian/";

  // Authored.
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Texture> imgName;
  Engine::Ref<Ui::Label> txtChallengeTime;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Engine::GameObject> btnEnter;

  int32_t type = 0;
  const StaticShenHuaBossVo* staticShenHuaBossVo = nullptr;
  std::shared_ptr<ShenHuaShiLianVo> shenHuaShiLianVo;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(int32_t type);
  void ShowView(const Payload& unused);
  void BattleOnResult(const Payload& list);
  void BtnClick(Engine::GameObject* button);

 private:
  bool listening_ = false;
  std::string loadedIcon_;
};

}  // namespace Veyrun
