#pragma once
// The hero biography (6): card art, name, voice actor and the story in pages of the clipping
// window's height. Reaching the last page while a limited recruitment event has this hero's
// reading task open reports the reading (35, READ_ZHUANJI) and says so in a tip; the report goes
// again each time the last page is reached until the server marks the task done (the server
// counts a task once). The red dot follows the second event's task list on 1219 and 1220.

#include <cstdint>
#include <optional>
#include <string>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Panel;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class XianDingZhaoMuModel;

class HeroZhuanJiPanel : public BasePanel {
 public:
  static constexpr int32_t kZhuanJiTask = 76;  // activeType of a reading task; param1 is the hero

  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Label> txtName, txtCV;
  Engine::Ref<Ui::Panel> containerPanel;
  Engine::Ref<Ui::Label> txtJuQing;
  Engine::Ref<Ui::Label> txtPage;
  Engine::Ref<Engine::GameObject> btnBefore, btnNext;
  Engine::Ref<Engine::GameObject> ptTask;
  int32_t nowPage = 0;
  int32_t allPage = 0;
  std::optional<StaticHeroVo> staticHeroVo;

  static Prefab::Node Describe();
  // The story as the label shows it: every "$$" a line break.
  static std::string JuQingText(const std::string& juqing);
  // The first reading task of `heroId` in the model's daily tasks is not done and the model's
  // window is open now.
  static bool HasOpenZhuanJiTask(const XianDingZhaoMuModel* model, int32_t heroId);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // A null row leaves the screen as it is.
  void Create(const StaticHeroVo* staticHeroVo);
  void ShowView();
  void CheckBtn();
  void PageBefore();
  void PageNext();
  void OnXianDingZhaoMu(const Payload& unused);

 private:
  void MoveText(int32_t page);
  float WindowHeight() const;
  Engine::Vector3 textHome_;
  bool subscribed_ = false;
};

}  // namespace Veyrun
