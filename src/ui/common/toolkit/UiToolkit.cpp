/*
 * Connects the game to the UI toolkit's static hooks and supplies the functions they run. Install
 * swaps in the click steps, the tween hooks and the font loader, and hands each previous value to
 * `scope` for restoring. ClickFeedback and RunChecks then serve clicks, the latter through the
 * functions stored in checks(), while LoadFont turns a font name into a parsed font. Managers are
 * looked up at the moment of use, so a missing one skips its part or selects a fallback.
 */
#include "ui/common/toolkit/UiToolkit.h"

#include <cctype>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/assets/ResourceManager.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/LifetimeEffects.h"
#include "framework/pools/ActivePool.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/UIManager.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

FrameCenterManager* DispatcherOf(bool fixed) {
  return fixed ? FrameCenterManager::fixInstance : FrameCenterManager::instance;
}

// Adding and removing each build a fresh action, and lambdas cannot be compared with one another.
// Both go through here so that the tween and the name are identical in the two calls.
FrameAction TweenHook(Ui::Tweener* tween) {
  return FrameAction::Named(tween, "Tweener.FrameCenterUpdate", [tween] { tween->FrameCenterUpdate(); });
}

}  // namespace

ClickChecks& UiToolkit::checks() {
  // Created on the first call and shared by reference, so what a feature assigns here is seen by
  // the next click.
  static ClickChecks checks;
  return checks;
}

void UiToolkit::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&UiToolkit::Install, scope);
  auto steps = Ui::Events::SetClickSteps({&UiToolkit::ClickFeedback, &UiToolkit::RunChecks});
  scope.OnEnd([steps = std::move(steps)] { Ui::Events::SetClickSteps(steps); });
  auto hooks = Ui::Tweener::SetFrameHooks({[](Ui::Tweener* tween, bool fixed) {
                                             // The dispatcher is looked up per call; when it does
                                             // not exist, the tween is simply not hooked.
                                             if (FrameCenterManager* d = DispatcherOf(fixed))
                                               d->AddListener(tween, TweenHook(tween));
                                           },
                                           [](Ui::Tweener* tween, bool fixed) {
                                             if (FrameCenterManager* d = DispatcherOf(fixed))
                                               d->RemoveListener(tween, TweenHook(tween));
                                           }});
  scope.OnEnd([hooks = std::move(hooks)] { Ui::Tweener::SetFrameHooks(hooks); });
  auto loader = Ui::Label::SetFontLoader(&UiToolkit::LoadFont);
  scope.OnEnd([loader = std::move(loader)] { Ui::Label::SetFontLoader(loader); });
}

Prefab::Node UiToolkit::DescribeClickEffect() {
  VEYRUN_HOTFIX(&UiToolkit::DescribeClickEffect);
  using namespace Prefab;
  return Node("pingmudianji")
      .Add(Script<Engine::ParticleSystem>())
      .Add(Script<BaseEffect>([](BaseEffect& effect) { effect.eftTime = kClickEffectSeconds; }));
}

void UiToolkit::ClickFeedback(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&UiToolkit::ClickFeedback, clicked);
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kClickSound, kClickSoundId);
  ActivePool* pool = ActivePool::instance;
  // Without a pool the click still has its sound, which was started first.
  if (!pool) return;
  UIManager* ui = UIManager::Instance();
  Engine::Transform* center = ui ? ui->center.Get() : nullptr;
  pool->GetResAsync(
      kClickEffect, center, Engine::Vector3::zero(), Engine::Vector3::one(), {},
      [](Engine::GameObject* effect, const Payload&) {
        if (!effect) return;
        // This callback may run later than the click, so the manager, the pointer and the screen
        // size are read on delivery instead of being captured.
        UIManager* manager = UIManager::Instance();
        float s = manager ? manager->uiScreenScale : 1.0f;
        // Written as a negated comparison so that NaN is caught along with zero and negative
        // values, all of which would spoil the divisions below.
        if (!(s > 0)) {
          Engine::Debug::LogError("UiToolkit: uiScreenScale is not above 0; the click effect is placed at scale 1");
          s = 1;
        }
        Engine::Vector3 pointer = Ui::UICamera::lastEventPosition();
        float w = static_cast<float>(Engine::Screen::width());
        float h = static_cast<float>(Engine::Screen::height());
        // Moves the origin from the screen's corner to its centre, then undoes the UI scale. On a
        // 1920 by 1080 screen at scale 1.5, a pointer at (1560, 240) gives (400, -200).
        effect->transform()->SetLocalPosition({(pointer.x - w * 0.5f) / s, (pointer.y - h * 0.5f) / s, pointer.z / s});
      },
      true);
}

void UiToolkit::RunChecks(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&UiToolkit::RunChecks, clicked);
  // Copies: a check may replace the others.
  ClickChecks c = checks();
  Engine::Transform* t = clicked ? clicked->transform() : nullptr;
  // Each check is tested first because calling an empty std::function throws; a null `clicked` is
  // passed on as null.
  if (c.muBiaoGuide) c.muBiaoGuide(t);
  if (c.guideBreak) c.guideBreak(clicked);
  if (c.guideBattleFail) c.guideBattleFail(t);
  if (c.tanSuoSmallTask) c.tanSuoSmallTask(clicked);
}

std::shared_ptr<const Ui::Font> UiToolkit::LoadFont(const std::string& name) {
  std::string path = kFontFolder;
  // The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
  // char can hold. "MainUI" becomes "Font/mainui".
  for (char c : name) path += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Declared out here to keep the built-in asset alive until Parse has read it; `asset` is only a
  // raw pointer and would dangle if this ended with the else branch.
  std::shared_ptr<const Assets::Asset> builtin;
  const Assets::Asset* asset = nullptr;
  // A manifest key of the packages, or a path the built-in resources keep inside their root.
  if (YooAssetManager* loader = YooAssetManager::Instance.Get(); loader && loader->inited) {
    asset = loader->Load(path, Assets::AssetKind::Text);
  } else {
    builtin = BuiltinResources::Load(path);
    asset = builtin.get();
  }
  const Assets::TextAsset* text = asset ? asset->As<Assets::TextAsset>() : nullptr;
  if (!text) {
    Engine::Debug::LogError("UiToolkit: no font at \"" + path + "\"");
    return nullptr;
  }
  std::string error;
  // The font is given the name as the caller wrote it, not the lower-case path. A failed parse is
  // logged and its null result returned.
  auto font = Ui::Font::Parse(text->text, name, &error);
  if (!font) Engine::Debug::LogError("UiToolkit: \"" + path + "\" is not a font: " + error);
  return font;
}

}  // namespace Veyrun
