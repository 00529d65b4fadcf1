#pragma once
// The common screens the panel manager configures after opening them: the confirm dialog
// (screen 5009), the floating tip, the marquee line and the reward window, each with the prefab
// that builds it and its authored children.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/BoundCallback.h"
#include "core/DropVo.h"
#include "framework/ui/PublicPanels.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
class TweenPosition;
}  // namespace Veyrun::Ui

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

// Children: "lbTitle", "lbDesc", "btnOK" (with "btnOK/Label"), "btnCancel" (with "btnCancel/Label").
class ConfirmPanel : public ConfirmPanelBase {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/ConfirmPanel";
  static Prefab::Node Describe();

  Engine::Ref<Ui::Label> lbTitle;
  Engine::Ref<Ui::Label> lbDesc;
  Engine::Ref<Ui::Label> lbOK;
  Engine::Ref<Ui::Label> lbCancel;

  CallBackFunctionWithObject OK;
  Payload paramOK;
  CallBackFunctionWithObject Cancel;
  Payload paramCancel;
  bool exceptGuide = true;

  void Awake() override;
  void Start() override;
  void Create(const ConfirmRequest& request) override;
  void BtnClick(Engine::GameObject* button) override;
  void SetOneButton() override;

 private:
  bool clicked_ = false;
};

// Children: "bg" (the background sprite) and "lbDesc".
class TipsPanel : public TipsPanelBase {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/TipsPanel";
  static Prefab::Node Describe();

  Engine::Ref<Ui::Label> lbDesc;
  Engine::Ref<Ui::Sprite> bg;
  Engine::Ref<Ui::TweenPosition> tp;
  float waitTime = 1.5f;
  float moveHeight = 150;
  // Printed width per UTF-16 unit of the text: the label's font has one size and fixed-width glyphs.
  int32_t charWidth = 22;
  int32_t padding = 120;

  void Create(const std::string& desc) override;
  void Start() override;

  // Estimated width of the text as printed (colour tags removed).
  static int32_t PrintedWidth(std::string_view text, int32_t charWidth);
};

// Child: "lbDesc", which runs from `startX` to the left edge over `runTime` seconds of game time.
class PaoMaDengPanel : public PaoMaDengPanelBase {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/PaoMaDengPanel";
  static constexpr float kStartX = 400;
  static Prefab::Node Describe();

  Engine::Ref<Ui::Label> lbDesc;
  float runTime = 8;
  float startX = kStartX;
  float endX = -400;
  int32_t charWidth = 22;

  void Create(const std::string& desc, std::function<void()> cb) override;
  void Update() override;

  bool running() const { return running_; }

 private:
  std::function<void()> cb_;
  float elapsed_ = 0;
  bool running_ = false;
};

// The reward window (screens 1002 and 2008). Child "grid": one child "item<i>" per reward, each
// with a Label showing the count.
class GetRewardPanel : public BasePanel {
 public:
  // Two prefabs of one window: named by their screens, GetRewardPanel (1002) and GetRewardLightPanel (2008).
  static constexpr const char* kPrefabPath = "UI/PublicPanel/GetRewardPanel";
  static constexpr const char* kLightPrefabPath = "UI/PublicPanel/GetRewardLightPanel";
  static Prefab::Node Describe(const std::string& name, int32_t panelId);

  Engine::Ref<Engine::Transform> grid;
  std::vector<DropVo> dropVos;

  void Create(const std::vector<DropVo>& list, bool combine);
};

}  // namespace Veyrun
