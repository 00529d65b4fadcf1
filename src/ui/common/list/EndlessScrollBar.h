#pragma once
// One row of an endless list: its record (the caller's data with the row template and sizes)
// and the base of every row class. A row object may show different records over its life, so a
// row class fills all of its visible state in Create.

#include <memory>
#include <string>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class BoxCollider;
class GameObject;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class EndlessScrollView;

class EndlessScrollBarVo {
 public:
  EndlessScrollBarVo(std::string path, Payload data);
  // With the template at hand: widget, height and width are read from it.
  EndlessScrollBarVo(std::string path, Engine::GameObject* barObj, Payload data);

  std::string path;
  // The loaded row template; empty until it has arrived (and for a template that is missing).
  Engine::Ref<Engine::GameObject> barObj;
  Payload data;
  int width = 0;
  Engine::Ref<Ui::Widget> widget;
  bool initUnfold = false;
  bool open = false;
  int origin = 0;
  int target = 0;

  // The row's height; the list's running sums follow every change.
  int height() const { return height_; }
  void SetHeight(int value);
  void SetWidget(Engine::GameObject* barTemplate);

 private:
  friend class EndlessScrollView;
  int height_ = 0;
  // The list that lays the record out, and its place there; none once the list dropped it.
  EndlessScrollView* owner_ = nullptr;
  int slot_ = -1;
  bool arrived_ = false;
};

class EndlessScrollBar : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Widget> unfoldContainer;
  Engine::Ref<Engine::BoxCollider> boxCollider;
  std::shared_ptr<EndlessScrollBarVo> vo;
  int index = 0;
  bool initUnfold = false;
  int origin = 0;

  // The click listener of the object calls BtnClick; overrides call this first.
  void Start() override;
  void OnDestroy() override {}
  virtual void Create(const Payload& data);
  // Raises SCROLL_BAR_CLICK with the row's own object, whichever object was clicked.
  virtual void BtnClick(Engine::GameObject* clicked);
  virtual void OnUnFoldStart(int origin, int target, bool open);
  virtual void OnUnFoldEnd();
  virtual void OnUnFolding(int delta);
  virtual void ResetUnfolding();

  void InitIndex(int value);
  // The defaults of a newly added row component: the widget and collider of its object.
  void Reset();
};

}  // namespace Veyrun
