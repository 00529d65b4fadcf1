/*
 * Writes a live object tree as text, one line per object. Tree starts DumpObject at a root, which
 * recurses through the children and appends to a single string; Components adds the toolkit parts
 * of each object, using Number and Quoted to keep the format steady. Scenes runs Tree over the
 * roots of the active and the kept scene.
 */
#include "platform/ui/UiDump.h"

#include <cstdio>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Ui {
namespace {

std::string Number(float value) {
  // Negative zero compares equal to 0 but would print as "-0", making equal positions differ in
  // the dump.
  if (value == 0) return "0";  // -0 too
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// Escapes line breaks, so a label of several lines still takes one line of the dump; other bytes,
// UTF-8 included, pass unchanged.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

// Alpha and the enabled state appear only when they differ from 1 and enabled: a widget of 100 by
// 40 at depth 3 with alpha 0.5 gives "100x40 depth=3 alpha=0.5".
std::string WidgetFields(const Widget& w) {
  std::string out = std::to_string(w.width) + "x" + std::to_string(w.height) + " depth=" + std::to_string(w.depth);
  if (w.alpha() != 1) out += " alpha=" + Number(w.alpha());
  if (!w.enabled()) out += " disabled";
  return out;
}

// The order of the parts is fixed by this code, not by how the components were attached. The
// widget is looked up by its base type and then narrowed by casts, with plain "widget" for other
// kinds.
std::string Components(const Engine::GameObject& object) {
  std::string out;
  if (const auto* panel = object.GetComponent<Panel>()) out += " panel(depth=" + std::to_string(panel->depth) + ")";
  if (const auto* w = object.GetComponent<Widget>()) {
    if (const auto* label = dynamic_cast<const Label*>(w)) {
      out += " label(" + WidgetFields(*w) + " text=" + Quoted(label->text) + ")";
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(w)) {
      out += " sprite(" + WidgetFields(*w) + " atlas=" + Quoted(sprite->atlas) + " name=" + Quoted(sprite->spriteName);
      if (sprite->fillAmount != 1) out += " fill=" + Number(sprite->fillAmount);
      out += ")";
    } else if (const auto* texture = dynamic_cast<const Texture*>(w)) {
      out += " texture(" + WidgetFields(*w) + " main=" + Quoted(texture->mainTexture) + ")";
    } else {
      out += " widget(" + WidgetFields(*w) + ")";
    }
  }
  if (const auto* button = object.GetComponent<Button>())
    out += (button->isEnabled && button->enabled()) ? " button(enabled)" : " button(disabled)";
  if (const auto* toggle = object.GetComponent<Toggle>()) out += toggle->value() ? " toggle(on)" : " toggle(off)";
  if (const auto* input = object.GetComponent<Input>()) out += " input(value=" + Quoted(input->value()) + ")";
  return out;
}

void DumpObject(const Engine::GameObject& object, const std::string& path, std::string& out) {
  const Engine::Vector3 p = object.transform()->localPosition();
  out += path;
  // Tells the object's own flag only: a child of an inactive parent is not marked unless it is
  // switched off itself.
  if (!object.activeSelf()) out += " inactive";
  out += " pos=(" + Number(p.x) + "," + Number(p.y) + "," + Number(p.z) + ")";
  out += Components(object);
  out += "\n";
  // Names join the path as they are, so siblings of the same name share a path and are told apart
  // by their order.
  for (const auto& child : object.children()) DumpObject(*child, path + "/" + child->name(), out);
}

}  // namespace

std::string UiDump::Tree(const Engine::GameObject* root) {
  std::string out;
  if (root) DumpObject(*root, root->name(), out);
  return out;
}

std::string UiDump::Scenes() {
  std::string out;
  for (const Engine::Scene* scene : {Engine::SceneManager::GetActiveScene(), Engine::SceneManager::GetKeptScene()}) {
    // Either scene may be null; it is then left out together with its heading.
    if (!scene) continue;
    out += "scene " + scene->name() + "\n";
    for (const Engine::GameObject* root : scene->GetRootGameObjects()) out += Tree(root);
  }
  return out;
}

}  // namespace Veyrun::Ui
