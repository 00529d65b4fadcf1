#pragma once
// The question a map event ends with (32): the event's `finishParam` is the question and its
// answers ("question#eventId|text#eventId|text…"). Each answer plays its follow-up event with the
// cells the asking event still holds; the panel closes once the follow-up has them. Answers
// beyond the layout's buttons, or that cannot be read, are left out (logged).

#include <cstdint>
#include <vector>

#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class TanSuo3DScene;

class TanSuoMapEventChoosePanel : public BasePanel, public TanSuo3DCellAnim::IChoosePanel {
 public:
  static constexpr const char* kTimelinePrefix = "PlayableAssets/TanSuo2/";
  static constexpr int kButtons = 3;

  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Widget> container;
  std::vector<Engine::Ref<Engine::GameObject>> btnChoose;
  std::vector<Engine::Ref<Ui::Widget>> widgetChoose;
  std::vector<Engine::Ref<Ui::Label>> txtChoose;
  Engine::Ref<TanSuo3DCellAnim> origin3DAnim;
  Engine::Ref<TanSuo3DScene> now3DMap;
  // The answers' map event ids, in button order.
  std::vector<int32_t> eventId;
  // An answer was taken: its follow-up is loading, later taps do nothing.
  bool chosen = false;

  void Start() override;
  void OnDestroy() override;
  void Create(TanSuo3DCellAnim* origin3DAnim, TanSuo3DScene* now3DMap) override;
  void ShowView();
  void BtnClick(Engine::GameObject* btn);

  static Prefab::Node Describe();

 private:
  // The follow-up's object has loaded (null when it could not).
  void OnFollowUpLoaded(Engine::GameObject* copy, std::shared_ptr<const StaticTanSuoMapEventVo> row);
};

}  // namespace Veyrun
