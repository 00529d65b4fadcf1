#pragma once
// A vertical or horizontal endless list over a 500 by 300 clipping panel, and row templates
// registered as prefabs of the test package. A row template is "RowA"/"RowB"…: a widget of the
// given size and a recording row component.

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/list/EndlessScrollBar.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {

// Records what the list hands it.
class RecordingBar : public EndlessScrollBar {
 public:
  Payload shown;
  int creates = 0;
  void Create(const Payload& data) override {
    shown = data;
    ++creates;
  }
};

class EndlessListTest : public ScreenTest {
 protected:
  static constexpr float kHeight = 500;
  static constexpr float kWidth = 300;

  // A row template: widget `width` × `height` with a RecordingBar (or `T`), plus `extra` on it.
  template <class T = RecordingBar>
  void AddRow(const std::string& path, int height, int width = 100,
              std::function<void(Engine::GameObject&)> extra = {}) {
    std::string name = path.substr(path.rfind('/') + 1);
    AddPrefab(path, [name, height, width, extra](Engine::Transform* parent) {
      Engine::GameObject* go = Engine::GameObject::Create(name, parent);
      auto* w = go->AddComponent<Ui::Widget>();
      w->height = height;
      w->width = width;
      T* bar = go->AddComponent<T>();
      bar->widget = w;
      if (extra) extra(*go);
      return go;
    });
  }

  // The list object, configured by `author` before it starts.
  EndlessScrollView* MakeList(bool vertical = true, std::function<void(EndlessScrollView&)> author = {}) {
    Engine::GameObject* go = Engine::GameObject::Create("List");
    go->SetActive(false);
    panel = go->AddComponent<Ui::Panel>();
    panel->clipping = Ui::Panel::Clipping::SoftClip;
    panel->SetBaseClipRegion({0, 0, kWidth, kHeight});
    view = go->AddComponent<Ui::ScrollView>();
    view->movement = vertical ? Ui::ScrollView::Movement::Vertical : Ui::ScrollView::Movement::Horizontal;
    Engine::GameObject* content = Engine::GameObject::Create("Content", go->transform());
    list = go->AddComponent<EndlessScrollView>();
    list->dragObject = content->transform();
    if (author) author(*list);
    go->SetActive(true);
    return list;
  }

  // Live rows by data index.
  std::vector<int> Live() const {
    std::vector<int> indices;
    for (const auto& bar : list->bars)
      if (bar) indices.push_back(bar->index);
    std::sort(indices.begin(), indices.end());
    return indices;
  }
  static std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
  }
  float RowY(int index) const {
    EndlessScrollBar* bar = list->GetBar(index);
    return bar ? bar->transform()->localPosition().y : 1e9f;
  }
  Engine::Vector2 Clip() const { return panel->clipOffset(); }

  // A loader whose completions the test releases, in any order.
  struct DeferredLoads {
    std::deque<std::pair<std::string, EndlessScrollView::TemplateDone>> pending;
    YooAssetManager* assets = nullptr;
    // Completes the first pending load of `path` from the real package.
    void Complete(const std::string& path) {
      auto it = std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.first == path; });
      if (it == pending.end()) return;
      auto done = std::move(it->second);
      pending.erase(it);
      assets->LoadAsync(path, Assets::AssetKind::Prefab, YooAssetManager::OnAssetHandle(std::move(done)), false);
    }
    void Fail(const std::string& path) {
      auto it = std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.first == path; });
      if (it == pending.end()) return;
      auto done = std::move(it->second);
      pending.erase(it);
      done(nullptr, nullptr);
    }
  };
  void Defer(DeferredLoads& loads) {
    loads.assets = assets;
    list->loadTemplate = [&loads](const std::string& path, EndlessScrollView::TemplateDone done) {
      loads.pending.emplace_back(path, std::move(done));
    };
  }

  EndlessScrollView* list = nullptr;
  Ui::Panel* panel = nullptr;
  Ui::ScrollView* view = nullptr;
};

}  // namespace Veyrun::Testing
