#pragma once
// The game's side of the UI toolkit: what every delivered click does beyond its handler (the
// click sound, the click effect at the pointer, then the guide checks), fonts by name from the
// asset packages, and the game's frame hooks for tweens that ask for them. The ui layer's
// install puts them in place; the checks are filled by the features that own them and are
// empty until then.

#include <functional>
#include <memory>
#include <string>

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
struct Font;
}

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

// Told of every click delivered outside the tutorial's block, in this order.
struct ClickChecks {
  // The goal guide.
  std::function<void(Engine::Transform*)> muBiaoGuide;
  // The tutorial's break of its current step.
  std::function<void(Engine::GameObject*)> guideBreak;
  // The post-defeat coaching.
  std::function<void(Engine::Transform*)> guideBattleFail;
  // The exploration task list.
  std::function<void(Engine::GameObject*)> tanSuoSmallTask;
};

class InstallScope;

class UiToolkit {
 public:
  static constexpr const char* kClickSound = "UI/1-dj-ty-A";
  static constexpr int32_t kClickSoundId = 1;
  static constexpr const char* kClickEffect = "Effects/pingmudianji";
  static constexpr const char* kFontFolder = "Font/";
  // How long one click effect stays before it goes, in seconds.
  static constexpr float kClickEffectSeconds = 0.5f;

  // The click effect's template: a particle burst that removes itself.
  static Prefab::Node DescribeClickEffect();

  // The click steps, the tweens' frame hooks and the font loader, until `scope` ends (which puts
  // back what was there); part of UiLayer::Install, through UiCommon::Install.
  static void Install(InstallScope& scope);
  static ClickChecks& checks();

  // The sound and the pooled effect of one click.
  static void ClickFeedback(Engine::GameObject* clicked);
  static void RunChecks(Engine::GameObject* clicked);
  // "Font/" + the name in lower case, from the asset manager once it is initialised, else from
  // the built-in resources; null (logged) when missing or not a font record.
  static std::shared_ptr<const Ui::Font> LoadFont(const std::string& name);
};

}  // namespace Veyrun
