#pragma once
// Layout that follows the device: the design size of the UI with a re-layout step on every
// screen-size change (its own body is empty; hot-fix scripts supply one), a clipping panel's
// region scaled to the UI width, and widgets packed against one side of a container.

#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Panel.h"

namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class AdaptiveUI : public Engine::Behaviour {
 public:
  static constexpr int ManualWidth = 720;
  static constexpr int ManualHeight = 1280;
  static int width;
  static int height;
  static float manualHeight;

  // Nothing in the client itself: the re-layout of a hot-fix script.
  virtual void AdaptiveResetUI();
  void ScreenSizeChanged();

  void Awake() override;
  void OnDestroy() override;

 private:
  int resizeId_ = 0;
};

class AdaptiveScroll final : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Panel> uiPanel;
  // The base clip region as authored.
  Ui::ClipRegion v4;

  void AdaptiveResetUI();
  void Awake() override;
  void Start() override;
};

class WidgetAlign final : public Engine::Behaviour {
 public:
  enum class AlignType { None = 0, Top = 1, Center = 2, Left = 3, Right = 4 };

  AlignType alignType = AlignType::None;
  bool horizontal = true;
  int space = 0;
  Engine::Ref<Ui::Widget> container;
  std::vector<Engine::Ref<Ui::Widget>> items;
  bool fit = false;

  void Fit();
  void SetCenter(bool horizontal, int space);

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
};

}  // namespace Veyrun
