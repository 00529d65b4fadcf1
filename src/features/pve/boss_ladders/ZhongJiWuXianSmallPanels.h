#pragma once
// Three small screens of the ultimate boss: the skip to the level the main character's rank
// allows (454), the rules or the first-visit greeting (452) and the countdown to the event's
// start (453). The skip sends one request at a time: a further tap waits for its answer (the
// model message after a notice of the request), an error notice for it, a lost connection or 10 s.

#include <cstdint>

#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class InstallScope;

class ZhongJiWuXianJumpPanel : public BasePanel {
 public:
  static constexpr float kAnswerWait = 10.0f;

  // Authored.
  Engine::Ref<Ui::Label> txtDescJump;
  Engine::Ref<Engine::GameObject> btnOk;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void BtnClick(Engine::GameObject* button);
  // 1018 while a skip is pending.
  void ShowZJWXWuXianBiRew(const Payload& unused);
  // The skip request waits for its answer.
  bool Pending() const { return pending_; }

 private:
  void OnNotice(const Payload& unused);
  void OnDisconnect(const Payload& unused);
  void OnAnswerTimeout(const Payload& unused);
  void Listen(bool on);
  void Release(const char* why);
  bool pending_ = false;
};

class ZhongJiWuXianTipPanel : public BasePanel {
 public:
  static constexpr int32_t kGreeting = 1;
  static constexpr int32_t kSkip = 2;
  static constexpr int32_t kRules = 3;

  // Authored.
  Engine::Ref<Engine::GameObject> groupGuiZe, groupZCJJ;
  Engine::Ref<Ui::Label> txtDescZCJJ, txtName, txtBossNum;
  Engine::Ref<Ui::Texture> iconHero;

  int32_t nowType = 0;

  static Prefab::Node Describe();

  void Start() override;
  // 1 the greeting, 3 the rules; any other type shows neither group.
  void Create(int32_t type);
  // A type-2 panel sends the skip request as it goes.
  void RemovePanel() override;
};

class ZhongJiWuXianYuGaoPanel : public BasePanel {
 public:
  // Authored.
  Engine::Ref<Ui::Label> txtTime;

  int32_t nowType = 0;
  int64_t yugaoTime = 0;  // server epoch milliseconds

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  // 1 counts down to the ultimate boss event's start; other types show nothing.
  void Create(int32_t int_type);

  // The activity menu's preview call answered on the opened screen, until the scope ends.
  static void InstallPreview(InstallScope& scope);
};

}  // namespace Veyrun
