#pragma once
// Buys 100 guessing coins for 300 diamonds or 8 contest crystals, at most ten times a day. The
// server counts the refills; the panel closes itself once the tenth is reported.

#include <cstdint>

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

class CommonNeedResource;

class DravikCCCBuChongPanel : public BasePanel {
 public:
  static constexpr const char* kZuanShiCost = "3|0|300";
  static constexpr const char* kJieJingCost = "99|0|8";
  static constexpr int32_t kZuanShi = 300;
  static constexpr int32_t kJieJing = 8;
  static constexpr int32_t OPERATE_ZUANSHI = 4;
  static constexpr int32_t OPERATE_JIEJING = 5;

  Engine::Ref<Ui::Label> txtTime;
  Engine::Ref<CommonNeedResource> needResource0, needResource1;
  Engine::Ref<Engine::GameObject> btnZuanShi, btnJieJing;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);
  void BuyZuanShi(const Payload& unused = {});
  void BuyJieJing(const Payload& unused = {});

 private:
  bool listening_ = false;
  bool closing_ = false;
};

}  // namespace Veyrun
