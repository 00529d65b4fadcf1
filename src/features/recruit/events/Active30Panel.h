#pragma once
// The 30-day event screen (1022): three colour tabs of task chains (a chain is the tasks of one
// kind and parameter; its row shows the first unclaimed task), the points chests along a bar,
// a dot per colour with something to claim and the time left of the 30 days. Claims go out as
// 312 with operate 0; every 1140 redraws from the model. The home city hides its 3D view while
// the screen is open.

#include <cstdint>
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
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class Active30Vo;
class DropItem;
class EndlessScrollView;
class SelectGroup;
struct StaticActive30Vo;

namespace Active30Rules {
inline constexpr int64_t kThirtyDaysMs = 2'592'000'000;
// Not claimed and at or past its target; a task without its row never is.
bool Claimable(const Active30Vo& task);
// The task a chain row shows: its first unclaimed task, else its last.
std::shared_ptr<Active30Vo> KeyTask(const std::vector<std::shared_ptr<Active30Vo>>& chain);
// "29天 23时 05分" for the time left until `endTick` at server time `now`; 0, 00, 00 after it.
std::string TimeLeft(int64_t endTick, int64_t now);
// Sends the claim of a task or chest; false (logged) without a connection.
bool Claim(int32_t id, const char* who);
}  // namespace Active30Rules

class Active30Bar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/Active30Panel/Active30Bar";
  static constexpr int kDrops = 3;

  // Authored.
  Engine::Ref<Engine::GameObject> tsEffect;
  Engine::Ref<Ui::Label> txtTitle;
  Engine::Ref<Ui::Label> txtTime;
  Engine::Ref<Ui::Label> txtJiFen;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Engine::GameObject> objYiLingQu;
  Engine::Ref<Engine::GameObject> objJinXingZhong;
  Engine::Ref<Engine::GameObject> objKeLingQu;
  Engine::Ref<Engine::GameObject> groupDrop;
  Engine::Ref<Engine::GameObject> btnLingQu;
  std::vector<Engine::Ref<DropItem>> drops;

  std::vector<std::shared_ptr<Active30Vo>> active30Vos;
  std::shared_ptr<Active30Vo> nowVo;

  static Prefab::Node Describe();

  void Start() override;
  // Takes a chain (a vector of shared Active30Vo); anything else is logged and blanks the row.
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
};

class Active30Box : public Engine::Behaviour {
 public:
  static constexpr const char* kClaimed = "奖励已领取";

  // Authored; drop2 may be absent.
  Engine::Ref<Engine::GameObject> kelingqu;
  Engine::Ref<Engine::GameObject> yilingqu;
  Engine::Ref<DropItem> drop1;
  Engine::Ref<DropItem> drop2;

  std::shared_ptr<const StaticActive30Vo> staticVo;
  std::shared_ptr<Active30Vo> vo;
  int64_t endTick = 0;
  bool bl = false;

  static Prefab::Node Describe(const std::string& name);

  void Awake() override;
  void Update() override;
  void Create(std::shared_ptr<const StaticActive30Vo> row);
  void Show();
  void BtnClick(Engine::GameObject* clicked);
};

// Nothing opens it; it has no fields and does nothing.
class Active30RewardPanel : public BasePanel {
 public:
  void Start() override;
  void Update() override;
};

class Active30Panel : public BasePanel {
 public:
  static constexpr int kBoxes = 5;

  // Authored.
  Engine::Ref<Engine::GameObject> pt1;
  Engine::Ref<Engine::GameObject> pt2;
  Engine::Ref<Engine::GameObject> pt3;
  std::vector<Engine::Ref<Active30Box>> boxes;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<EndlessScrollView> myScroller;
  Engine::Ref<Ui::Label> txtEndTime;
  Engine::Ref<SelectGroup> radioGroup;
  Engine::Ref<Engine::Transform> btmPoint;
  Engine::Ref<Engine::Transform> topPoint;

  int64_t endTick = 0;
  bool ifScroll = false;
  int32_t nowColor = 1;

  static Prefab::Node Describe();
  // Unclaimed key task first, then claimable, then by kind; true when `a` goes before `b`.
  static bool Sort(const std::vector<std::shared_ptr<Active30Vo>>& a,
                   const std::vector<std::shared_ptr<Active30Vo>>& b);

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnSelect(int32_t index);
  void ShowView(const Payload& unused = {});
  void UpdatePoint();
  void BtnClick(Engine::GameObject* clicked);

 private:
  void Listen(bool on);
  bool listening_ = false;
  bool loggedBoxes_ = false;
};

}  // namespace Veyrun
