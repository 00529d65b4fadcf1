#pragma once
// The world-wide ranking screens of the boss modes: the endless ladders (which list the ladder
// screen chooses), the two-faced boss (by event day) and the boss raid. Entries without progress
// are left out; the viewer's own entry is always shown in the fixed row.

#include <cstdint>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class EndlessScrollUnfoldAddon;
class EndlessScrollView;
class RankingBar;

class RankingBossPanel : public BasePanel {
 public:
  int32_t nowType = -1;
  Engine::Ref<Engine::GameObject> groupRank;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<EndlessScrollUnfoldAddon> scrollViewUnFold;
  Engine::Ref<RankingBar> rankingBarMe;

  // The screen with its own-entry row (`me`, bound by the caller) and, when `titled`, the title.
  template <class Panel>
  static Prefab::Node Layout(const std::string& name, int32_t panelId, Prefab::Node me, bool titled);

  void OnDestroy() override;
  virtual void ChangeRankType(int32_t rankType);
  void ShowView(const Payload& unused = {});
  void OnClickBar(int32_t index);

 protected:
  // The row asset of the list shown.
  virtual std::string RowPath() const;
  // Whether the list's request shows the waiting indicator.
  virtual bool Waits() const { return true; }
  void Listen(bool on);

 private:
  bool listening_ = false;
};

class RankingWuXianBossPanel : public RankingBossPanel {
 public:
  Engine::Ref<Ui::Label> txLabelType;
  static Prefab::Node Describe();
  void Start() override;
  void OnDestroy() override;
  void ChangeRankType(int32_t rankType) override;

 protected:
  std::string RowPath() const override;
};

class RankingShuangMianBossPanel : public RankingBossPanel {
 public:
  static Prefab::Node Describe();
  void Start() override;
  void OnDestroy() override;

 protected:
  std::string RowPath() const override;
  bool Waits() const override { return false; }
};

class RankingShouLingZhanPanel : public RankingBossPanel {
 public:
  static Prefab::Node Describe();
  void Start() override;
  void OnDestroy() override;

 protected:
  std::string RowPath() const override;
  bool Waits() const override { return false; }
};

}  // namespace Veyrun
