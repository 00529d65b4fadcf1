#pragma once
// One good of an event's own shop beside its limited packs: the name, the price (or the free
// mark) and what is left of its purchase limit. A tap opens the shop's purchase dialog, the
// quantity one when more than one piece may be bought; a sold-out good gives a tip instead.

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

struct StaticShopVo;

class ChongZhiShopCell : public Engine::Behaviour {
 public:
  static constexpr const char* kLimitReached = "已达限购上限";
  static constexpr const char* kDailyLimitReached = "已达每日限购上限，请明日再来";

  // Authored.
  Engine::Ref<Engine::GameObject> objFree, objXianGou, objShouQing;
  Engine::Ref<Ui::Label> txtPrice, txtName, txtXianGou;

  std::shared_ptr<const StaticShopVo> staticShopVo;

  // One cell named `name`.
  static Prefab::Node Describe(const std::string& name);

  void Start() override;
  void Create(const StaticShopVo& staticShopVo);
  void Show();
  // The purchase limit less what the shop model says was bought.
  int64_t Remaining() const;
  void BtnClick(Engine::GameObject* btn);

 private:
  bool started_ = false;
};

}  // namespace Veyrun
