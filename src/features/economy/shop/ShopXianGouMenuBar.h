#pragma once
// The gem shop's group header: the group's title and the time until its purchase limits reset
// (the next day, the next Monday or the same day of the next month, 00:00 at UTC+8), counted
// down every frame from the server clock. The moment is fixed when the header is shown; the
// next list rebuild makes new headers.

#include <cstdint>

#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class ShopXianGouMenuBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ShopPanel/ShopXianGouMenuBar";
  static constexpr int32_t kDaily = 1;
  static constexpr int32_t kWeekly = 2;
  static constexpr int32_t kMonthly = 3;

  // Authored.
  Engine::Ref<Ui::Label> txtTitle;
  Engine::Ref<Ui::Label> txtCountDown;

  int32_t menuType = 0;
  int64_t targetTime = 0;  // epoch milliseconds of the group's next reset

  static Prefab::Node Describe();
  // The group's next reset after `nowMs` (epoch milliseconds) as epoch milliseconds; 0 for a group
  // number that is none of the three.
  static int64_t ResetTime(int32_t menuType, int64_t nowMs);

  // Takes the group number.
  void Create(const Payload& data) override;
  void ShowView();
  void Update() override;
};

}  // namespace Veyrun
