#pragma once
// The advance trial's two small panels. The result panel (2047) lies over the victory panel
// after a won level with the daily reward before and after it and, in a continuous run, counts
// down 4.2 s before it closes itself and the victory panel; when the level beat a record it
// leaves the countdown to the record panel, opened after 3 s. The daily box (460) shows today's
// claimable reward with its claim button, or tomorrow's expected reward once claimed.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class WuJinJinJiePanel;

class WuJinJinJieResultPanel : public BasePanel {
 public:
  static constexpr int kItems = 6;

  float lianXuStartDuration = 4.2f;
  float showRecordTime = 3;
  Engine::Ref<Engine::GameObject> groupWuJinLianXu;
  Engine::Ref<Ui::Label> txtWuJinLianXu;
  Engine::Ref<Ui::Widget> widgetLast, widgetNow;
  std::vector<Engine::Ref<DropItem>> dropLast, dropNow;
  Engine::Ref<WuJinJinJiePanel> wujinJinJiePanel;
  bool showRecord = false;
  float lianXuStartTime = 0;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void ShowView(const Payload& unused = {});
  void StartCheckWuJinLianXu();
  void OnCheckWuJinLianXu();
  void RemovePanel() override;

 private:
  bool counting_ = false;
};

class WuJinJinJieBoxPanel : public BasePanel {
 public:
  static constexpr int kItems = 6;
  static constexpr const char* kToday = "今日奖励";
  static constexpr const char* kTomorrow = "明日预计奖励";
  static constexpr const char* kClaimed = "今日奖励已领取";

  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Widget> widget;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Engine::GameObject> btnLingQu, btnYiLingQu;

  static Prefab::Node Describe();

  void Start() override;
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
};

}  // namespace Veyrun
