#pragma once
// A newly opened system's icon flying to where its button is (screen 5005), with a line of text.
// The panel closes itself `destroyDelay` seconds after it starts and then runs its action; a fly
// without a target id closes at once and runs nothing. A target that cannot be found leaves the
// icon where it is: the panel still closes on time and runs its action, so the guide goes on.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Ui {
class Label;
class Sprite;
class TweenPosition;
class TweenScale;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticGuideStepVo;
struct StaticGuideVo;
struct StaticSystemOpenVo;

class GuideIconFlyPanel : public BasePanel {
 public:
  static constexpr const char* kFlySound = "UI/8-xtkq";

  static Prefab::Node Describe();

  // The icon, target and text of a guide step, of a simple guide row, of a system-open row.
  void Create(const StaticGuideStepVo& vo, std::function<void()> onClosed);
  void Create(const StaticGuideVo& vo, std::function<void()> onClosed);
  void Create(const StaticSystemOpenVo& vo, std::function<void()> onClosed);

  void Start() override;
  void OnDestroy() override;

  std::string flyIcon;
  int32_t flyId = -1;
  std::string flyDesc;
  // Run once the panel closed by its timer.
  std::function<void()> action;
  // What it was made from: a system-open row, or a guide (step or simple row).
  std::optional<int32_t> systemOpenId;
  std::optional<int32_t> guideId;

  // Authored.
  Engine::Ref<Ui::Sprite> imgIcon;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::TweenPosition> twp;
  Engine::Ref<Ui::TweenScale> tws;
  float destroyDelay = 1.5f;

 private:
  void Show(std::string icon, int32_t id, std::string desc, std::function<void()> onClosed);
  void Fly();
  void OnTimeUp(const Payload& param);
  void Close();
  bool closed_ = false;
};

}  // namespace Veyrun
