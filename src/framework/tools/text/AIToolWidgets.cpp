// AITool: star rows, grey-out, sprite digits, pointer position, clip lengths, timing and the
// pointer angle.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "base/HotFix.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

// Length of the UTF-8 character starting with `lead`.
size_t CharLength(unsigned char lead) {
  // The top bits of the lead byte give the length. A continuation byte or other unexpected lead
  // counts as 1, so a caller stepping through text moves forward every time.
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// The search begins at the object itself and climbs through its parents; a null object skips the
// loop and gives null.
const Ui::Root* FindRoot(const Engine::GameObject* object) {
  for (; object; object = object->parent())
    if (const auto* root = object->GetComponent<Ui::Root>()) return root;
  return nullptr;
}

}  // namespace

void AITool::ShowStar(const std::vector<Engine::GameObject*>& objs, int32_t num) {
  VEYRUN_HOTFIX(&AITool::ShowStar, objs, num);
  // Everything is hidden first, so stars left from an earlier, higher count disappear.
  for (Engine::GameObject* obj : objs)
    if (obj) obj->SetActive(false);
  // A negative count shows none and one above the list size shows all, which keeps the index below
  // in range. A null entry still uses up its position.
  int32_t shown = std::clamp<int32_t>(num, 0, static_cast<int32_t>(objs.size()));
  for (int32_t i = 0; i < shown; ++i)
    if (objs[static_cast<size_t>(i)]) objs[static_cast<size_t>(i)]->SetActive(true);
}

void AITool::SetImgGrey(Engine::GameObject* obj, bool bl) {
  VEYRUN_HOTFIX(&AITool::SetImgGrey, obj, bl);
  if (!obj) {
    Engine::Debug::LogError("AITool.SetImgGrey: no object");
    return;
  }
  // No earlier colour is remembered: false writes opaque white to the sprites and textures found,
  // whatever they had before.
  const Engine::Color color = bl ? Engine::Color{0, 0, 0, 1} : Engine::Color{1, 1, 1, 1};
  for (Ui::Sprite* sprite : obj->GetComponentsInChildren<Ui::Sprite>(true)) sprite->color = color;
  for (Ui::Texture* texture : obj->GetComponentsInChildren<Ui::Texture>(true)) texture->color = color;
}

void AITool::SetNumToSprite(int32_t num, const std::vector<Ui::Sprite*>& sprites, std::vector<Ui::Sprite*>& result,
                            std::string_view numStart, std::string_view imgStart) {
  VEYRUN_HOTFIX(&AITool::SetNumToSprite, num, sprites, result, numStart, imgStart);
  result.clear();
  // One character goes to each sprite. With numStart "x", num 42 and imgStart "n_", the sprite
  // names become "n_x", "n_4" and "n_2"; characters beyond the last sprite are dropped.
  const std::string text = std::string(numStart) + std::to_string(num);
  size_t at = 0;
  for (Ui::Sprite* sprite : sprites) {
    // An empty slot uses up no character; the next sprite takes it.
    if (!sprite) {
      Engine::Debug::LogError("AITool.SetNumToSprite: an empty sprite slot");
      continue;
    }
    if (at < text.size()) {
      // The limit keeps a multi-byte character that is cut off at the end of the text from moving
      // the position past it.
      size_t length = std::min(CharLength(static_cast<unsigned char>(text[at])), text.size() - at);
      sprite->spriteName.assign(imgStart).append(text, at, length);
      at += length;
      if (sprite->gameObject()) sprite->gameObject()->SetActive(true);
      result.push_back(sprite);
    } else if (sprite->gameObject()) {
      // Sprites left over after the last character are hidden and stay out of the result.
      sprite->gameObject()->SetActive(false);
    }
  }
}

Engine::Vector2 AITool::GetScreenPosition(Engine::GameObject* panel) {
  VEYRUN_HOTFIX(&AITool::GetScreenPosition, panel);
  const Ui::Root* root = FindRoot(panel);
  const float width = static_cast<float>(Engine::Screen::width());
  const float height = static_cast<float>(Engine::Screen::height());
  // Both sizes are divisors below, so a zero size has to stop here.
  if (!root || width <= 0 || height <= 0) {
    Engine::Debug::LogError(root ? "AITool.GetScreenPosition: the screen has no size"
                                 : "AITool.GetScreenPosition: the panel is under no UI root");
    return {};
  }
  Engine::Vector3 pointer = Engine::Input::mousePosition();
  // The offset from the screen centre becomes a fraction of the screen, then root units. With
  // width 1000, manualWidth 500 and pointer x 750, the result is 250 / 1000 * 500 = 125.
  return {(pointer.x - width / 2) / width * static_cast<float>(root->manualWidth),
          (pointer.y - height / 2) / height * static_cast<float>(root->activeHeight())};
}

float AITool::GetAnimatorLength(Engine::Animator* animator, std::string_view name) {
  VEYRUN_HOTFIX(&AITool::GetAnimatorLength, animator, name);
  // A missing animator, controller or clip gives 0, so a caller cannot tell it from a clip of zero
  // length.
  if (!animator || !animator->runtimeAnimatorController) return 0;
  const Engine::AnimationClip* clip = animator->runtimeAnimatorController->FindClip(name);
  return clip ? clip->length : 0;
}

void AITool::LogCallBackCostTime(const std::function<void()>& action, std::string_view tag) {
  VEYRUN_HOTFIX(&AITool::LogCallBackCostTime, action, tag);
  // Calling an empty std::function throws std::bad_function_call, so it is refused first.
  if (!action) {
    Engine::Debug::LogError("AITool.LogCallBackCostTime: nothing to run for " + std::string(tag));
    return;
  }
  // The steady clock does not jump when the system time is adjusted. The action runs on the
  // calling thread, and if it throws, no time is logged.
  auto start = std::chrono::steady_clock::now();
  action();
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  Engine::Debug::Log(std::string(tag) + " : " + std::to_string(elapsed.count()) + " ms");
}

float AITool::GetAngle(Engine::Vector3 targetDir) {
  VEYRUN_HOTFIX(&AITool::GetAngle, targetDir);
  constexpr float kDegree = 3.14159265358979f / 180.0f;
  // The reference direction lies one degree from +y towards +x, not on the axis itself. A target
  // of (0, 1, 0) therefore gives about 1, and (1, 0, 0) gives about -89.
  const Engine::Vector3 from{std::sin(kDegree), std::cos(kDegree), 0};
  const float fromSq = from.x * from.x + from.y * from.y + from.z * from.z;
  const float toSq = targetDir.x * targetDir.x + targetDir.y * targetDir.y + targetDir.z * targetDir.z;
  const float denominator = std::sqrt(fromSq * toSq);
  // Written as a negated comparison so that a NaN length also returns 0, along with vectors too
  // short to divide by.
  if (!(denominator >= 1e-15f)) return 0;
  const float dot = (from.x * targetDir.x + from.y * targetDir.y + from.z * targetDir.z) / denominator;
  // Rounding can push the cosine slightly past 1 or -1, where acos would give NaN.
  const float angle = std::acos(std::clamp(dot, -1.0f, 1.0f)) * (180.0f / 3.14159265358979f);
  // Counter-clockwise about +z is positive; a turn with no z component counts as positive.
  const float crossZ = from.x * targetDir.y - from.y * targetDir.x;
  return crossZ >= 0 ? angle : -angle;
}

}  // namespace Veyrun
