#pragma once
// The artifact quest screen (253): the tasks of one hero's artifact quest, live while that
// quest runs, with start, activate and give-up. Only one quest runs at a time; progress and
// activation are the server's (1096, 1095), the screen only asks. It rebuilds its list on every
// 1096 and, once the server reports the won artifact (1095), makes way for the artifact screen.
//
// Before the first 1096 of a login the running quest's id is 0; like -1 it means none runs
// (template ids are positive).

#include <cstdint>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class HeroVo;
struct StaticShenQiVo;

class ShenQiTaskPanel : public BasePanel {
 public:
  static constexpr const char* kBusyTip = "当前已有神器任务正在进行";
  static constexpr const char* kUnfinishedTip = "神器任务未完成";
  static constexpr const char* kGiveUpQuestion = "已完成的进度将归零，是否放弃当前神器任务？";
  static constexpr int32_t kStart = 1;
  static constexpr int32_t kActivate = 2;
  static constexpr int32_t kGiveUp = 3;

  HeroVo* heroVo = nullptr;
  const StaticShenQiVo* staticShenQiVo = nullptr;
  Engine::Ref<EndlessScrollView> scroller;
  Engine::Ref<Engine::GameObject> btnStart, btnJiHuo, btnFangQi;
  Engine::Ref<Ui::Label> txtShenQiName, txtDesc;
  Engine::Ref<Ui::Texture> imgSkill;
  bool finish = false;

  static Prefab::Node Describe();
  // The template id of the hero whose quest runs; 0 (no quest state yet) reads as none, -1.
  static int32_t RunningQuest();
  // Every task reached the target of its task row (a task without a row has not).
  static bool Complete();
  // Sends the quest request.
  static void SendTask(int32_t heroTemplateId, int32_t operate);

  // Not the base start step: the screen is never marked as started.
  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo, const StaticShenQiVo* staticShenQiVo);
  void Show(const Payload& unused);
  void BtnClick(Engine::GameObject* button);
  void OK(const Payload& unused);
  void OnShenQiJiHuo(const Payload& unused);

 private:
  bool subscribed_ = false;
  CellAssets icons_;
};

}  // namespace Veyrun
