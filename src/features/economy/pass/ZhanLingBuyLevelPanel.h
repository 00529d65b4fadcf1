#pragma once
// The level purchase of the battle pass (170): a target level between the next level and the
// top, chosen by slider and buttons; the rewards the levels bring (the paid ones only with the
// paid track) and 100 diamonds per level. OK asks first, then sends operate 4 with the number of
// levels. The bounds stay as they were when the dialog started; the dialog waits for the
// server: the 1225 that raises the level shows "购买成功" and closes it, a refusal (1004) or 10 s
// without an answer lets the player try again.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class DropItem;
class SelfSlideBar;

class ZhanLingBuyLevelPanel : public BasePanel {
 public:
  static constexpr int32_t kDiamondsPerLevel = 100;
  static constexpr int kRewardCells = 12;
  static constexpr float kAnswerTimeoutSeconds = 10;
  static constexpr const char* kShortage = "钻石不足";
  static constexpr const char* kBought = "购买成功";

  int32_t minLevel = 0;
  int32_t maxLevel = 0;
  int32_t targetLevel = 0;

  // Authored.
  Engine::Ref<Ui::Label> txtNowLevel;
  Engine::Ref<Ui::Label> txtTargetLevel;
  Engine::Ref<Ui::Label> txtBuyLevel;
  Engine::Ref<Ui::Label> txtMin;
  Engine::Ref<Ui::Label> txtMax;
  Engine::Ref<SelfSlideBar> slideBar;
  Engine::Ref<Engine::GameObject> btnMinus;
  Engine::Ref<Engine::GameObject> btnAdd;
  Engine::Ref<Engine::GameObject> btnMax;
  Engine::Ref<Engine::GameObject> btnOK;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Ui::Widget> itemWidget;
  Engine::Ref<CommonNeedResource> commonNeedResource;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Init();
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
  void OnSlide(SelfSlideBar* bar);
  // What the confirm's OK does: the request, then the wait for its answer.
  void Buy(const Payload& unused);
  void OnPass(const Payload& unused);
  void OnNotice(const Payload& unused);
  void OnAnswerTimeout(const Payload& unused);
  // The request is lost with the link: nothing more will answer it.
  void OnNetDrop(const Payload& unused);
  // A purchase is sent and not answered yet.
  bool Waiting() const { return waiting_; }
  // False for a full pass (no level left to buy): nothing can be sent.
  bool CanBuy() const { return minLevel <= maxLevel; }

 private:
  int32_t PassLevel() const;
  void EndWait();
  bool waiting_ = false;
  int32_t levelAtSend_ = 0;
};

}  // namespace Veyrun
