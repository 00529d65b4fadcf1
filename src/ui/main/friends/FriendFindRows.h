#pragma once
// The template of a search or black-list row: the shared face and one button, and the binding
// of that button to the row's BtnClick.

#include <string>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/friends/BaseFriendBar.h"

namespace Veyrun::FriendFindRows {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 120;

template <class R>
Prefab::Node Row(const std::string& name, const std::string& button, const std::string& sprite,
                 Engine::Ref<Engine::GameObject> R::*field) {
  using namespace Prefab;
  std::vector<Node> children = BaseFriendBar::Face();
  children.push_back(std::move(Node(button)
                                   .At(230, 0)
                                   .Add(Sprite(BaseFriendBar::kAtlas, sprite).Size(120, 60))
                                   .Add(BoxCollider({120, 60, 0}))
                                   .Bind(field)));
  return std::move(Node(name)
                       .Add(Widget().Size(kWidth, kHeight), &EndlessScrollBar::widget)
                       .Add(Script<R>())
                       .Add(BoxCollider({static_cast<float>(kWidth), static_cast<float>(kHeight), 0}))
                       .Children(std::move(children)));
}

// Taps on `button` reach the row's BtnClick, as taps on the row do.
template <class R>
void BindButton(R* row, Engine::GameObject* button) {
  Engine::Ref<R> self(row);
  BindClick(button, [self](Engine::GameObject* clicked) {
    if (R* bar = self.Get()) bar->BtnClick(clicked);
  });
}

}  // namespace Veyrun::FriendFindRows
