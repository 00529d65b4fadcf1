#pragma once
// The full-screen story panel (25): a story typed out, then its title line; a tap completes both,
// the next closes. Closed, it hands over to the task it was opened for: the NPC's task chain is
// started, the NPC card opens or the task is reported, by the task row's finish kind.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class TanSuoTaskVo;
class TypewriterEffect;
struct StaticTanSuoNPCVo;
struct StaticTanSuoTaskVo;

class TanSuoFullStoryPanel : public BasePanel {
 public:
  static constexpr const char* kTypeSound = "TanSuo_SoundEffects/44-jqwz";
  static constexpr int32_t kSoundChannel = 1;

  int32_t playSpeed = 2;  // authored; the typing speed is the writers' own
  Engine::Ref<Engine::GameObject> btnSkip;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Label> txtTitle;
  Engine::Ref<TypewriterEffect> typewriterContent;
  Engine::Ref<TypewriterEffect> typewriterWriter;
  bool ifEnd = false;
  std::string nowTalk;
  std::string talks;
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;
  std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo;
  std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo;

  // The NPC's own story when no task row is given; `tanSuoTaskVo` is null for a task not held.
  virtual void Create(std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo,
                      std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo = nullptr,
                      std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo = nullptr);
  // A story replayed on its own: nothing follows its close.
  void CreateTalk(const std::string& str);
  void ShowView();
  void BtnClick(Engine::GameObject* btn);

  void Start() override;
  void OnDestroy() override;

  static Prefab::Node Describe();

  // TanSuoFullStoryPanel.cpp
 private:
  void ShowTitle();
  void HandOver();
  std::string title_;
};

}  // namespace Veyrun
