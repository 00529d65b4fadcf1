/*
 * Turns the notch height from pixels into UI units, caches it in local storage and shifts widgets
 * down by it. Start places its widget from GetHeight, then listens for later changes.
 * ForceSetNotch replaces the cached height and sends the event that reaches each listening widget
 * through OnNotichChange.
 */
#include "ui/common/widgets/NotichFit.h"

#include <charconv>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "base/OutsideText.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

// Used as a divisor, so the result is above 0 in each path; without a UIManager it is 1, with no
// log.
float ScreenScale() {
  UIManager* ui = UIManager::Instance();
  float s = ui ? ui->uiScreenScale : 1.0f;
  if (s > 0) return s;
  Engine::Debug::LogError("NotichFit: uiScreenScale is not above 0; the notch is taken at scale 1");
  return 1.0f;
}

// Digits only: what this widget itself stores.
bool ReadStored(const std::string& text, int& value) {
  if (text.empty()) return false;
  // from_chars alone would take a leading minus, so "-5" has to be refused here.
  for (char c : text)
    if (c < '0' || c > '9') return false;
  // A number too large for int comes back as an error in ec, not as a wrapped value.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value <= Engine::Screen::height();
}

CallBackFunctionWithObject Listener(NotichFit* fit) {
  return CallBackFunctionWithObject::Make(fit, &NotichFit::OnNotichChange);
}

}  // namespace

int NotichFit::GetHeight() {
  VEYRUN_HOTFIX(&NotichFit::GetHeight);
  std::string stored = localStorage::getItem(kHeightKey);
  int value = 0;
  if (!stored.empty()) {
    if (ReadStored(stored, value)) return value;
    Engine::Debug::LogError("NotichFit: stored " + std::string(kHeightKey) + " \"" + EscapeForLog(stored) +
                            "\" is not a notch height; measured again");
  }
  Engine::Rect safe = Ui::Root::safeArea();
  // The strip above the safe area: a 2400 pixel screen with a safe area at y 0 and height 2300
  // gives 100, which is stored as 50 at scale 2.
  int inset = static_cast<int>(static_cast<float>(Engine::Screen::height()) - (safe.y + safe.height));
  if (inset < 0) inset = 0;
  value = static_cast<int>(static_cast<float>(inset) / ScreenScale());
  localStorage::setItem(kHeightKey, std::to_string(value));
  return value;
}

void NotichFit::ForceSetNotch(int height) {
  VEYRUN_HOTFIX(&NotichFit::ForceSetNotch, height);
  if (height < 0) {
    Engine::Debug::LogError("NotichFit: notch report " + std::to_string(height) + " is below 0; ignored");
    return;
  }
  // A first report of 0 is stored as "0", which is not empty, so it blocks later reports too.
  if (!localStorage::getItem(kOriginKey).empty()) return;
  Engine::Debug::Log("重置刘海高度");
  localStorage::setItem(kOriginKey, std::to_string(height));
  int value = static_cast<int>(static_cast<float>(height) / ScreenScale());
  // Stored before the event goes out, so a listener that calls GetHeight reads the new height.
  localStorage::setItem(kHeightKey, std::to_string(value));
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnNotichChange, Payload(value));
}

void NotichFit::OnNotichChange(const Payload& height) {
  VEYRUN_HOTFIX(&NotichFit::OnNotichChange, this, height);
  // Sets y outright instead of adding to it, so repeated events do not pile up.
  Engine::Vector3 p = transform()->localPosition();
  transform()->SetLocalPosition({p.x, -static_cast<float>(height.AsInt()), p.z});
}

void NotichFit::Start() {
  VEYRUN_HOTFIX(&NotichFit::Start, this);
  OnNotichChange(Payload(GetHeight()));
  EventCenter::instance().AddListener(GameEventTypeDefine::OnNotichChange, Listener(this));
}

void NotichFit::OnDestroy() {
  VEYRUN_HOTFIX(&NotichFit::OnDestroy, this);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::OnNotichChange, Listener(this));
}

}  // namespace Veyrun
