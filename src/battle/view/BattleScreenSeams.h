#pragma once
// What shown fighters use of the battle screen: the overhead bar component, the damage layer
// (floating numbers and head bars), the shared bar of a secondary boss, new head bars and the
// floating numbers themselves. The battle screen installs its implementation while it is open
// and gives its bars their widgets by deriving HeadStateBarBase. Until then a recording stand-in
// answers: its damage layer and bars are plain objects of its own (on the "UI" layer, each bar
// with its two anchors), and every number it is asked to show goes to the engine journal.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Seam.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class BaseActive;
class BuffVo;

// A fighter's overhead bar. The widget work (hp, shield, anger, the kill streak) is the battle
// screen's; here the bar is bound to its fighter and its hooks do nothing.
class HeadStateBarBase : public Engine::Behaviour {
 public:
  // The kill-streak anchor, also where the numbers of non-bosses rise.
  Engine::Ref<Engine::Transform> lianShaFxTrs;
  // Where small buff effects sit.
  Engine::Ref<Engine::Transform> buffUIFXTrs;
  BaseActive* nowActor = nullptr;

  virtual void CreateInit(BaseActive* actor);
  // Hp, shield and anger; the bar of a dead fighter hides.
  virtual void UpdateShowView();
  // Counts a kill of a camp-1 fighter; the kill-streak effect starts once.
  virtual void UpdateLianSha();
  virtual void UpdateBuffVo(const std::vector<std::shared_ptr<BuffVo>>& list);
  virtual void StopThisHeadStateWork();
};

// The stand-in's bar: counts what it was asked.
class RecordingHeadStateBar final : public HeadStateBarBase {
 public:
  int32_t createCount = 0;
  int32_t showViewCount = 0;
  int32_t lianShaCount = 0;
  int32_t buffUpdateCount = 0;
  size_t lastBuffCount = 0;
  int32_t stopCount = 0;

  void CreateInit(BaseActive* actor) override;
  void UpdateShowView() override;
  void UpdateLianSha() override;
  void UpdateBuffVo(const std::vector<std::shared_ptr<BuffVo>>& list) override;
  void StopThisHeadStateWork() override;
};

class IBattlePanel {
 public:
  virtual ~IBattlePanel() = default;
  // tsDamage: the layer of floating numbers and head bars; null without one.
  virtual Engine::Transform* DamageLayer() = 0;
  // bossZuJian.bossFuXueTiao: the head bar a secondary boss shares; null without one.
  virtual HeadStateBarBase* BossFuXueTiao() = 0;
  // A new head-bar object (carrying a HeadStateBarBase) under the damage layer at local `pos`.
  virtual Engine::GameObject* GetOneHeadStateBar(Engine::Vector3 pos) = 0;
  // Queues a floating number or, for ids above 10, a state word at an interface position.
  virtual void ShowTxtHpChangeValue(Engine::Vector3 convasPos, int64_t damage, int64_t recover, int32_t type,
                                    int32_t ifAboutHuDun) = 0;
};

namespace StandIns {

class BattlePanel final : public IBattlePanel {
 public:
  Engine::Transform* DamageLayer() override;
  HeadStateBarBase* BossFuXueTiao() override { return bossFuXueTiao.Get(); }
  // A RecordingHeadStateBar with its anchors "LianSha" and "BuffUIFX".
  Engine::GameObject* GetOneHeadStateBar(Engine::Vector3 pos) override;
  // Only noted in the journal.
  void ShowTxtHpChangeValue(Engine::Vector3 convasPos, int64_t damage, int64_t recover, int32_t type,
                            int32_t ifAboutHuDun) override;

  // Set by whoever stands in for the boss bar.
  Engine::Ref<HeadStateBarBase> bossFuXueTiao;

 private:
  Engine::Ref<Engine::Transform> damageLayer_;
};

}  // namespace StandIns

using BattlePanelSeam = Seam<IBattlePanel, StandIns::BattlePanel>;
extern template class Seam<IBattlePanel, StandIns::BattlePanel>;

}  // namespace Veyrun
