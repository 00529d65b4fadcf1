#pragma once
// The 15-day event screen (178): one tab per day (days after the server's current day answer
// "暂未开放"), a switch between the selected day's tasks and its packs, the points chests along a
// bar and the countdown to the end. It only shows and asks: claims go out as 247 with operate 0,
// packs through the crystal-spend confirm, and every 1082 or 1054 redraws from the models.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class ScrollView;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class Active15Vo;
class DropItem;
class EndlessScrollView;
class SelectGroup;
struct StaticChongZhiVo;

namespace Active15Rules {
// Not claimed and at or past its target; a task without its row never is.
bool Claimable(const Active15Vo& task);
// A free pack that has not been bought.
bool FreeUnbought(const StaticChongZhiVo& pack);
// The recharge rows of a day's packs in display order; an id without a row gives null, a day
// without a pack row (logged) gives none.
std::vector<std::shared_ptr<const StaticChongZhiVo>> PacksOfDay(int32_t day);
// Whether the day lights its dot: a claimable open task or a free unbought pack of the day.
bool DayDot(int32_t day);
// "0.75" for 75; empty outside 1 to 99.
std::string Discount(int32_t zhekou);
// Sends the claim of a task or chest; false (logged) without a connection.
bool Claim(int32_t id, const char* who);
}  // namespace Active15Rules

// The pair a day tab is created with.
struct Active15MenuData {
  int32_t day = 1;
  std::function<void(int32_t)> onSelectCallBack;
};

class Active15MenuBar : public EndlessScrollBar {
 public:
  static constexpr const char* kNotOpen = "暂未开放";

  // Authored.
  Engine::Ref<Engine::GameObject> redPoint;
  std::vector<Engine::Ref<Ui::Label>> txtDay;
  Engine::Ref<Engine::GameObject> objSelect;
  Engine::Ref<Engine::GameObject> objNoSelect;
  Engine::Ref<Engine::GameObject> objDisable;

  int32_t day = 1;
  std::function<void(int32_t)> onSelectCallBack;

  static Prefab::Node Describe(const std::string& name);

  void Start() override;
  void OnDestroy() override;
  // Takes an Active15MenuData; anything else is logged and leaves the tab as it was.
  void Create(const Payload& data) override;
  void SetNowSelect();
  void UpdateRedpoint(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked) override;

 private:
  void Listen(bool on);
  bool listening_ = false;
};

class Active15Box : public Engine::Behaviour {
 public:
  static constexpr const char* kClaimed = "已领取。";

  // Authored.
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Engine::GameObject> objWeiLingQu;
  Engine::Ref<Engine::GameObject> objKeLingQu;
  Engine::Ref<Engine::GameObject> objYiLingQu;

  std::shared_ptr<Active15Vo> active15Vo;

  static Prefab::Node Describe(const std::string& name);

  void Awake() override;
  void Create(std::shared_ptr<Active15Vo> task);
  void BtnClick(Engine::GameObject* clicked);
};

class Active15Panel : public BasePanel {
 public:
  static constexpr int kDays = 15;
  static constexpr int kBoxes = 5;
  // The day tabs' pitch and the width of their window.
  static constexpr float kMenuPitch = 112;
  static constexpr float kMenuWindow = 700;
  static constexpr const char* kEndTail = "后结束";

  // The selected day, kept between openings.
  static int32_t nowSelectDay;

  // Authored.
  Engine::Ref<Engine::Transform> topPoint;
  Engine::Ref<Engine::Transform> btmPoint;
  Engine::Ref<Ui::ScrollView> scrollViewMenu;
  std::vector<Engine::Ref<Active15MenuBar>> menuBars;
  Engine::Ref<EndlessScrollView> scrollView15Bar;
  Engine::Ref<EndlessScrollView> scrollView15LiBaoBar;
  std::vector<Engine::Ref<Active15Box>> active15Boxes;
  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Ui::Label> txtJiFen;
  Engine::Ref<Ui::Label> txtCountDown;
  Engine::Ref<Engine::GameObject> ptTask;
  Engine::Ref<Engine::GameObject> ptLiBao;

  int32_t nowSelectType = 0;
  bool moveToTop = false;

  static Prefab::Node Describe();
  // Claimable, in progress, claimed; each group by id.
  static bool SortTask(const std::shared_ptr<Active15Vo>& a, const std::shared_ptr<Active15Vo>& b);

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnSelect(int32_t index);
  void OnMenuClick(int32_t day);
  void ShowView(const Payload& unused = {});
  void ShowBox(const Payload& unused = {});
  void ShowMenu();
  void ShowTask();
  void ShowChongZhi();
  void UpdateRedpoint();

 private:
  void Listen(bool on);
  bool listening_ = false;
  bool loggedNoBox_ = false;
};

}  // namespace Veyrun
