/*
 * Carries authored values from the specs onto real components. Chained setters only store values
 * in the spec; Create later adds the component to an object and copies them over, and it can run
 * many times from one spec because it is const. Check looks at the stored values alone and returns
 * a text that the prefab check puts after the node's path. Widget and tween specs share their
 * common values through WidgetLook and TweenTiming.
 */
#include "framework/prefab/PrefabSpecs.h"

#include "platform/ui/Atlases.h"

namespace Veyrun::Prefab {
namespace {

// std::to_string writes six decimals, so 12.5 comes as "12.500000" and leaves as "12.5". The point
// stops the stripping of zeros: 80 goes from "80.000000" to "80." and then "80", never to "8".
std::string Number(float value) {
  std::string text = std::to_string(value);
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

// Sets the mode together with the number; a panel that skips this call stays Automatic, though its
// default number is still copied.
Panel& Panel::StartAt(int renderQueue) {
  queue_ = Ui::Panel::RenderQueue::StartAt;
  startingRenderQueue_ = renderQueue;
  return *this;
}

Panel& Panel::Alpha(float alpha) {
  alpha_ = alpha;
  return *this;
}

Ui::Panel* Panel::Create(Engine::GameObject& object) const {
  auto* panel = object.AddComponent<Ui::Panel>();
  panel->SetAuthoredDepth(depth_);
  panel->renderQueue = queue_;
  panel->startingRenderQueue = startingRenderQueue_;
  panel->alpha = alpha_;
  return panel;
}

// Writes all five values, set or not, so the spec's defaults replace whatever the new component
// started with.
void WidgetLook::Apply(Ui::Widget& widget) const {
  widget.pivot = pivot;
  widget.width = width;
  widget.height = height;
  widget.color = color;
  widget.depth = depth;
}

// Zero is allowed; Size(-5, 80) gives "a negative size (-5x80)".
std::string WidgetLook::Check() const {
  if (width < 0 || height < 0) return "a negative size (" + std::to_string(width) + "x" + std::to_string(height) + ")";
  return {};
}

Ui::Widget* Widget::Create(Engine::GameObject& object) const {
  auto* widget = object.AddComponent<Ui::Widget>();
  look_.Apply(*widget);
  return widget;
}

Sprite& Sprite::Fill(float amount) {
  fillAmount_ = amount;
  return *this;
}

Ui::Sprite* Sprite::Create(Engine::GameObject& object) const {
  auto* sprite = object.AddComponent<Ui::Sprite>();
  look_.Apply(*sprite);
  sprite->atlas = atlas_;
  sprite->spriteName = spriteName_;
  sprite->fillAmount = fillAmount_;
  return sprite;
}

// Hides the inherited Check, so the size has to be checked here as well. A sprite without an atlas
// passes; a named one must be known by the time the check runs, which for a described prefab is
// its first build.
std::string Sprite::Check() const {
  if (std::string why = look_.Check(); !why.empty()) return why;
  if (!atlas_.empty() && !Ui::Atlases::Known(atlas_)) return "an unknown atlas \"" + atlas_ + "\"";
  return {};
}

Label& Label::FontSize(int size) {
  fontSize_ = size;
  return *this;
}

Label& Label::NoEncoding() {
  encoding_ = false;
  return *this;
}

Ui::Label* Label::Create(Engine::GameObject& object) const {
  auto* label = object.AddComponent<Ui::Label>();
  look_.Apply(*label);
  label->text = text_;
  label->fontSize = fontSize_;
  label->supportEncoding = encoding_;
  return label;
}

// Unlike a widget's size, a font size of 0 is refused.
std::string Label::Check() const {
  if (std::string why = look_.Check(); !why.empty()) return why;
  if (fontSize_ <= 0) return "a font size of " + std::to_string(fontSize_);
  return {};
}

Ui::Texture* Texture::Create(Engine::GameObject& object) const {
  auto* texture = object.AddComponent<Ui::Texture>();
  look_.Apply(*texture);
  texture->mainTexture = mainTexture_;
  return texture;
}

Button& Button::Disabled() {
  enabled_ = false;
  return *this;
}

Ui::Button* Button::Create(Engine::GameObject& object) const {
  auto* button = object.AddComponent<Ui::Button>();
  button->isEnabled = enabled_;
  return button;
}

Ui::Toggle* Toggle::Create(Engine::GameObject& object) const {
  auto* toggle = object.AddComponent<Ui::Toggle>();
  toggle->group = group_;
  toggle->SetStartValue(on_);
  return toggle;
}

Ui::Input* Input::Create(Engine::GameObject& object) const {
  auto* input = object.AddComponent<Ui::Input>();
  // The limit is already on the component when Set receives the text.
  input->characterLimit = limit_;
  input->Set(text_);
  return input;
}

std::string Input::Check() const {
  if (limit_ < 0) return "a negative character limit (" + std::to_string(limit_) + ")";
  return {};
}

Ui::ScrollView* ScrollView::Create(Engine::GameObject& object) const {
  auto* view = object.AddComponent<Ui::ScrollView>();
  view->movement = movement_;
  return view;
}

Grid& Grid::Vertical() {
  arrangement_ = Ui::Grid::Arrangement::Vertical;
  return *this;
}

Ui::Grid* Grid::Create(Engine::GameObject& object) const {
  auto* grid = object.AddComponent<Ui::Grid>();
  grid->cellWidth = width_;
  grid->cellHeight = height_;
  grid->maxPerLine = perLine_;
  grid->arrangement = arrangement_;
  return grid;
}

// Zeros pass, and 0 to a line is the default. Grid(-80, 60.5, 3) gives "a negative grid cell
// (-80x60.5, 3 to a line)".
std::string Grid::Check() const {
  if (width_ < 0 || height_ < 0 || perLine_ < 0)
    return "a negative grid cell (" + Number(width_) + "x" + Number(height_) + ", " + std::to_string(perLine_) +
           " to a line)";
  return {};
}

// Get supplies the component here, not AddComponent; what it returns is what the fields given to
// Add are bound to.
Ui::EventListener* Listener::Create(Engine::GameObject& object) const { return Ui::EventListener::Get(&object); }

Engine::BoxCollider* BoxCollider::Create(Engine::GameObject& object) const {
  auto* collider = object.AddComponent<Engine::BoxCollider>();
  collider->size = size_;
  collider->center = center_;
  collider->isTrigger = trigger_;
  return collider;
}

// Only the size is checked: a negative centre is an ordinary offset.
std::string BoxCollider::Check() const {
  if (size_.x < 0 || size_.y < 0 || size_.z < 0)
    return "a negative collider size (" + Number(size_.x) + "x" + Number(size_.y) + "x" + Number(size_.z) + ")";
  return {};
}

// Enabling comes last, once the timing is in place; the tween specs set from and to before calling
// this, so a playing tween has its whole setup by then.
void TweenTiming::Apply(Ui::Tweener& tween) const {
  tween.duration = duration;
  tween.delay = delay;
  tween.style = style;
  tween.ignoreTimeScale = ignoreTimeScale;
  tween.SetEnabled(playing);
}

// Both times are reported even if one is wrong: Delay(-0.5) alone gives "duration 1, delay -0.5".
std::string TweenTiming::Check() const {
  if (duration < 0 || delay < 0)
    return "a negative tween time (duration " + Number(duration) + ", delay " + Number(delay) + ")";
  return {};
}

Ui::TweenPosition* TweenPosition::Create(Engine::GameObject& object) const {
  auto* tween = object.AddComponent<Ui::TweenPosition>();
  tween->from = from_;
  tween->to = to_;
  timing_.Apply(*tween);
  return tween;
}

Ui::TweenScale* TweenScale::Create(Engine::GameObject& object) const {
  auto* tween = object.AddComponent<Ui::TweenScale>();
  tween->from = from_;
  tween->to = to_;
  timing_.Apply(*tween);
  return tween;
}

}  // namespace Veyrun::Prefab
