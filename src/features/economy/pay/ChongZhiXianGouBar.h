#pragma once
// A limited recharge item of an event screen: its price, its name and what is left of its
// purchase limit (or the no-limit mark, or sold out). A tap buys it with plane crystals unless
// the limit is reached; a shortage opens the recharge screen's crystal tab on layer 1.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

struct StaticChongZhiVo;

class ChongZhiXianGouBar : public Engine::Behaviour {
 public:
  static constexpr const char* kLimitReached = "已达限购上限";
  // The layer the recharge screen opens on after a shortage.
  static constexpr int32_t kShortageLayer = 1;

  // Authored.
  Engine::Ref<Ui::Label> txtPrice, txtName, txtXianGou;
  Engine::Ref<Engine::GameObject> objXianGou, objBuXianGou, objShouQing;

  std::shared_ptr<const StaticChongZhiVo> staticChongZhiVo;

  // One bar named `name`.
  static Prefab::Node Describe(const std::string& name);

  void Start() override;
  void Create(const StaticChongZhiVo& staticChongZhiVo);
  void Show();
  // The purchases of this item so far, counted in the pay list of its id range (0 outside
  // every range).
  int32_t GetXianGouNum() const;
  void BtnClick(Engine::GameObject* btn);

 private:
  bool started_ = false;
};

}  // namespace Veyrun
