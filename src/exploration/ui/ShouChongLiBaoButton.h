#pragma once
// The newbie-pack button on the exploration screen. It shows the current pack's banner and the
// time left of its 24-hour offer while that offer is open; it hides itself once pack 17 was never
// offered, all four packs are bought, the current pack's offer has not opened or its time ran
// out, and calls `activeCallBack` whenever it may have shown or hidden itself, so the screen lays
// its row out again. A tap opens the newbie-pack screen (151).

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class PayModel;

// The four newbie packs, offered one after another: which is current and when its offer opened.
struct NewbiePacks {
  static constexpr int32_t kIds[] = {17, 18, 19, 20};
  static constexpr int64_t kOfferMs = 86'400'000;

  // The first pack not bought; none when all four are.
  static std::optional<int32_t> Current(const PayModel& pay);
  // When the pack's offer opened (server epoch ms); none while it has not. Times the server left
  // out (a shorter time list) count as not opened, logged.
  static std::optional<int64_t> OpenedAt(const PayModel& pay, int32_t id);
};

class ShouChongLiBaoButton : public Engine::Behaviour {
 public:
  // The banner per pack, in pack order.
  static constexpr const char* kBanners[] = {"ZHUYE_banner_3", "ZHUYE_banner_3A", "ZHUYE_banner_3B", "ZHUYE_banner_3C"};

  // Laid out in the screen's row of shop buttons.
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Engine::GameObject> btnShouChongLiBao;
  Engine::Ref<Ui::Sprite> imgIcon;
  Engine::Ref<Ui::Label> txtCountDown;
  std::function<void()> activeCallBack;
  int64_t targetTime = 0;

  // The button's own children (tap area, banner, countdown), for the screen that places it.
  static std::vector<Prefab::Node> Parts();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void BtnClick(Engine::GameObject* clicked);
  void OnChongZhi(const Payload& unused = {});

 private:
  void Show(bool shown);
  bool listening_ = false;
};

}  // namespace Veyrun
