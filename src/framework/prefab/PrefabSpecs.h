#pragma once
// The authored values of the components a prefab node carries, one small value type per kind of
// component, set by chained calls: Sprite("Common", "bg").Size(560, 80). Each names its `Target`
// component, creates it on an object (`Create`) and says what is wrong with its values (`Check`,
// empty when nothing is). Defaults are the toolkit's own, so a spec sets only what it names.

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Prefab {

class Panel {
 public:
  using Target = Ui::Panel;
  explicit Panel(int depth = 0) : depth_(depth) {}
  Panel& StartAt(int renderQueue);
  Panel& Alpha(float alpha);
  Target* Create(Engine::GameObject& object) const;
  std::string Check() const { return {}; }

 private:
  int depth_;
  Ui::Panel::RenderQueue queue_ = Ui::Panel::RenderQueue::Automatic;
  int startingRenderQueue_ = 3000;
  float alpha_ = 1;
};

// Size, pivot, colour, alpha and depth of a widget.
struct WidgetLook {
  Ui::Pivot pivot = Ui::Pivot::Center;
  int width = 100;
  int height = 100;
  Engine::Color color;
  int depth = 0;

  void Apply(Ui::Widget& widget) const;
  std::string Check() const;
};

template <class Self>
class WidgetValues {
 public:
  Self& Size(int width, int height) {
    look_.width = width;
    look_.height = height;
    return Me();
  }
  Self& Pivot(Ui::Pivot pivot) {
    look_.pivot = pivot;
    return Me();
  }
  Self& Color(Engine::Color color) {
    look_.color = color;
    return Me();
  }
  Self& Alpha(float alpha) {
    look_.color.a = alpha;
    return Me();
  }
  Self& Depth(int depth) {
    look_.depth = depth;
    return Me();
  }
  std::string Check() const { return look_.Check(); }

 protected:
  WidgetLook look_;

 private:
  Self& Me() { return static_cast<Self&>(*this); }
};

class Widget : public WidgetValues<Widget> {
 public:
  using Target = Ui::Widget;
  Target* Create(Engine::GameObject& object) const;
};

class Sprite : public WidgetValues<Sprite> {
 public:
  using Target = Ui::Sprite;
  // An atlas must have been declared (Ui::Atlases) before the description is registered.
  explicit Sprite(std::string atlas = {}, std::string spriteName = {})
      : atlas_(std::move(atlas)), spriteName_(std::move(spriteName)) {}
  Sprite& Fill(float amount);
  Target* Create(Engine::GameObject& object) const;
  std::string Check() const;

 private:
  std::string atlas_;
  std::string spriteName_;
  float fillAmount_ = 1;
};

class Label : public WidgetValues<Label> {
 public:
  using Target = Ui::Label;
  explicit Label(std::string text = {}) : text_(std::move(text)) {}
  Label& FontSize(int size);
  // Colour tags printed as written.
  Label& NoEncoding();
  Target* Create(Engine::GameObject& object) const;
  std::string Check() const;

 private:
  std::string text_;
  int fontSize_ = 20;
  bool encoding_ = true;
};

class Texture : public WidgetValues<Texture> {
 public:
  using Target = Ui::Texture;
  explicit Texture(std::string mainTexture = {}) : mainTexture_(std::move(mainTexture)) {}
  Target* Create(Engine::GameObject& object) const;

 private:
  std::string mainTexture_;
};

class Button {
 public:
  using Target = Ui::Button;
  Button& Disabled();
  Target* Create(Engine::GameObject& object) const;
  std::string Check() const { return {}; }

 private:
  bool enabled_ = true;
};

class Toggle {
 public:
  using Target = Ui::Toggle;
  explicit Toggle(bool on = false, int group = 0) : on_(on), group_(group) {}
  Target* Create(Engine::GameObject& object) const;
  std::string Check() const { return {}; }

 private:
  bool on_;
  int group_;
};

class Input {
 public:
  using Target = Ui::Input;
  explicit Input(std::string text = {}, int characterLimit = 0) : text_(std::move(text)), limit_(characterLimit) {}
  Target* Create(Engine::GameObject& object) const;
  std::string Check() const;

 private:
  std::string text_;
  int limit_;
};

class ScrollView {
 public:
  using Target = Ui::ScrollView;
  explicit ScrollView(Ui::ScrollView::Movement movement = Ui::ScrollView::Movement::Vertical) : movement_(movement) {}
  Target* Create(Engine::GameObject& object) const;
  std::string Check() const { return {}; }

 private:
  Ui::ScrollView::Movement movement_;
};

// Cells of `width` by `height`, `maxPerLine` to a line; the rows below it are laid out as built.
class Grid {
 public:
  using Target = Ui::Grid;
  Grid(float cellWidth, float cellHeight, int maxPerLine = 0)
      : width_(cellWidth), height_(cellHeight), perLine_(maxPerLine) {}
  Grid& Vertical();
  Target* Create(Engine::GameObject& object) const;
  void Finish(Target& grid) const { grid.Reposition(); }
  std::string Check() const;

 private:
  float width_;
  float height_;
  int perLine_;
  Ui::Grid::Arrangement arrangement_ = Ui::Grid::Arrangement::Horizontal;
};

class Listener {
 public:
  using Target = Ui::EventListener;
  Target* Create(Engine::GameObject& object) const;
  std::string Check() const { return {}; }
};

class BoxCollider {
 public:
  using Target = Engine::BoxCollider;
  explicit BoxCollider(Engine::Vector3 size = Engine::Vector3::one(), Engine::Vector3 center = {})
      : size_(size), center_(center) {}
  // Overlaps are reported, never blocking.
  BoxCollider& Trigger() {
    trigger_ = true;
    return *this;
  }
  Target* Create(Engine::GameObject& object) const;
  std::string Check() const;

 private:
  Engine::Vector3 size_;
  Engine::Vector3 center_;
  bool trigger_ = false;
};

// Timing of a tween; `Paused` authors it disabled, so it waits for its screen to play it.
struct TweenTiming {
  float duration = 1;
  float delay = 0;
  Ui::Tweener::Style style = Ui::Tweener::Style::Once;
  bool ignoreTimeScale = false;
  bool playing = true;

  void Apply(Ui::Tweener& tween) const;
  std::string Check() const;
};

template <class Self>
class TweenValues {
 public:
  Self& Duration(float seconds) {
    timing_.duration = seconds;
    return Me();
  }
  Self& Delay(float seconds) {
    timing_.delay = seconds;
    return Me();
  }
  Self& Style(Ui::Tweener::Style style) {
    timing_.style = style;
    return Me();
  }
  Self& IgnoreTimeScale() {
    timing_.ignoreTimeScale = true;
    return Me();
  }
  Self& Paused() {
    timing_.playing = false;
    return Me();
  }
  std::string Check() const { return timing_.Check(); }

 protected:
  TweenTiming timing_;

 private:
  Self& Me() { return static_cast<Self&>(*this); }
};

class TweenPosition : public TweenValues<TweenPosition> {
 public:
  using Target = Ui::TweenPosition;
  TweenPosition(Engine::Vector3 from = {}, Engine::Vector3 to = {}) : from_(from), to_(to) {}
  Target* Create(Engine::GameObject& object) const;

 private:
  Engine::Vector3 from_;
  Engine::Vector3 to_;
};

class TweenScale : public TweenValues<TweenScale> {
 public:
  using Target = Ui::TweenScale;
  TweenScale(Engine::Vector3 from = Engine::Vector3::one(), Engine::Vector3 to = Engine::Vector3::one())
      : from_(from), to_(to) {}
  Target* Create(Engine::GameObject& object) const;

 private:
  Engine::Vector3 from_;
  Engine::Vector3 to_;
};

// Any other component, a screen's own above all: added, then `author` sets its authored fields.
template <class T>
class Script {
 public:
  using Target = T;
  Script() = default;
  explicit Script(std::function<void(T&)> author) : author_(std::move(author)) {}
  T* Create(Engine::GameObject& object) const {
    T* component = object.AddComponent<T>();
    if (author_) author_(*component);
    return component;
  }
  std::string Check() const { return {}; }

 private:
  std::function<void(T&)> author_;
};

}  // namespace Veyrun::Prefab
