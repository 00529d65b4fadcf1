#pragma once
// The formation tip of a dungeon stage (119): the stage's hint in a bubble that opens by itself
// once per account and server, whatever the stage or event, and later only on `btnTip`. It
// closes with the formation screen.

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
}

namespace Veyrun {

struct StaticXianDingZhaoMuFuBenVo;

class XianDingZhaoMuBuZhenTipPanel : public BasePanel {
 public:
  static constexpr const char* kKeyMiddle = "_XianDingZhaoMuBuZhenTip_";
  static constexpr const char* kKeySuffix = "1";

  Engine::Ref<Ui::Label> txtTip;
  Engine::Ref<Engine::GameObject> objTip;
  Engine::Ref<Engine::GameObject> btnTip;
  std::vector<Engine::Ref<Engine::GameObject>> btnCloseTips;
  std::shared_ptr<const StaticXianDingZhaoMuFuBenVo> staticXianDingZhaoMuFuBenVo;

  static Prefab::Node Describe();
  // Server id, "_", login name, then the fixed middle and suffix.
  static std::string TipKey();

  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<const StaticXianDingZhaoMuFuBenVo> stage);
  void BtnClick(Engine::GameObject* clicked);
  void OnPnClose(const Payload& obj);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
