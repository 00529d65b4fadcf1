#pragma once
// The assist-hero screen: the five assist slots with the count, the bonus sum and the power it
// adds, the battles still needed for the next slot, and the owned heroes (those of the arena
// formation left out) in rows of five, filtered by race and duty. A tap on a hero assigns or
// removes it; a tap on a slot removes its hero; one key fills the open empty slots.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class EndlessScrollView;
class HeroIcon;
class HeroVo;
class SelectGroup;
class SelfCheckBox;
class XueZhanZhuZhanCell;

class XueZhanZhuZhanListCell : public Engine::Behaviour {
 public:
  using Callback = std::function<void(HeroVo*)>;

  Engine::Ref<HeroIcon> heroIcon;
  Engine::Ref<Engine::GameObject> objUp;  // the hero is an assist
  std::shared_ptr<HeroVo> heroVo;
  Callback callback;

  static Prefab::Node Describe(const std::string& name);
  void Start() override;
  void Create(std::shared_ptr<HeroVo> hero, Callback onTap);
  void ShowView();
  void BtnClick();
};

class XueZhanZhuZhanListBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath =
      "UI/XueZhanPanel/XueZhanChallengePanel/XueZhanZhuZhanPanel/XueZhanZhuZhanListBar";
  static constexpr int kCells = 5;

  // A row's data: up to five heroes (short rows leave cells empty) and the tap callback.
  struct Row {
    std::vector<std::shared_ptr<HeroVo>> heroes;
    XueZhanZhuZhanListCell::Callback callback;
  };

  std::vector<Engine::Ref<XueZhanZhuZhanListCell>> cells;

  static Prefab::Node Describe();
  // Takes a Row; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
};

class XueZhanZhuZhanPanel : public BasePanel {
 public:
  static constexpr int kSlots = 5;
  static constexpr const char* kLocked = "当前阵容已锁定，产生巅峰三十二强后解锁。";
  static constexpr const char* kOneKeyDone = "一键助战成功";
  static constexpr float kTakeOverDelay = 0.1f;

  std::vector<Engine::Ref<XueZhanZhuZhanCell>> cells;
  Engine::Ref<Ui::Label> txtUpNum, txtUpPercent, txtZhanLi, txtOpen;
  Engine::Ref<Engine::GameObject> objOpen, btnYiJian;
  Engine::Ref<SelfCheckBox> checkAll;
  Engine::Ref<SelectGroup> selectGroupZhongZu, selectGroupZhiYe;
  int32_t nowZhongZu = -1, nowZhiYe = -1;
  bool sort = true;
  std::vector<std::shared_ptr<HeroVo>> heroList;
  Engine::Ref<EndlessScrollView> scrollView;

  static Prefab::Node Describe();
  // A percentage as the shortest decimal that reads back to the same single-precision value.
  static std::string Percent(float value);
  // The hero's assist bonus in percent; 0 without a row (logged once per quality and star).
  static float BonusOf(const HeroVo& hero);
  // True when a goes before b.
  static bool SortHero(const HeroVo& a, const HeroVo& b);

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});
  void ShowCell();
  void ShowList();
  void ClickHeroCell(HeroVo* hero);
  void CellClick(XueZhanZhuZhanCell* slot);
  void OnCheck(SelfCheckBox* box);
  void OnSelectZongZu(int32_t race);
  void OnSelectZhiYe(int32_t duty);
  void BtnClick(Engine::GameObject* clicked);
  // The slots' taps are this screen's from now on: a tap removes the slot's hero.
  void TakeOverSlots(const Payload& unused = {});

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
