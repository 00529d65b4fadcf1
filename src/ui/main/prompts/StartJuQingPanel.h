#pragma once
// The opening story (screen 92): its pages typed out letter by letter, one button that first
// completes the page being typed and then turns it. After the last page the opening exploration
// task is reported finished; once the server lists it, the panel closes, and its closing (by any
// means) starts the tutorial and then the login-time prompt queue.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class TypewriterEffect;

class StartJuQingPanel : public BasePanel {
 public:
  static constexpr int32_t kTaskId = 11000001;
  static constexpr float kFirstPageDelay = 0.2f;
  static constexpr float kCloseDelay = 0.1f;
  static constexpr const char* kTypeSound = "TanSuo_SoundEffects/44-jqwz";

  // Authored: the pages ("#" stands for a line break), the button, the label and its typewriter.
  std::vector<std::string> strs;
  Engine::Ref<Engine::GameObject> btnSkip;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<TypewriterEffect> typewriterContent;

  int32_t nowIndex = 0;
  bool ifnowEnd = false;
  // Run after the last page, before the task is reported; set by the opener.
  std::function<void()> onDestroy;

  void Start() override;
  void OnDestroy() override;

  void ShowView();
  void BtnClick(Engine::GameObject* btn);
  // Listener of response 1202.
  void OnMainTask(const Payload& obj);

  static Prefab::Node Describe();

 private:
  bool finishHooked_ = false;
};

}  // namespace Veyrun
