/*
 * Shows the icon for a cell's task state, keeps it over the cell's anchor and forwards taps and
 * drags. Describe builds one template per sprite name, Awake marks each as copyable, and ShowView
 * copies the one GetSpriteName picks. One of the two Init overloads binds the marker to a cell, a
 * camera and the map's handlers; ChangeState then stores the values and redraws. CheckFollow and
 * CheckFog are left to the caller, as no method of the class runs them.
 */
#include "exploration/ui/markers/TanSuoTaskState.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/ui/markers/TanSuoStateIcon.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "ui/common/widgets/MapCells.h"

namespace Veyrun {
namespace {

using C = TanSuoTaskState;
constexpr const char* kAtlas = "TanSuoPanel2";

// Icons of states 1 to 9; state 8 goes by its subtype.
constexpr std::array<const char*, 10> kStateSprites = {
    "", "tansuo_1", "tansuo_5", "tansuo_2", "tansuo_3", "tansuo_5", "tansuo_4", "tansuo_7", "", "tansuo_6"};
// State 8 by subtype -1 … 5.
constexpr std::array<const char*, 7> kKindSprites = {"tansuo_8",  "tansuo_9",  "tansuo_10", "tansuo_11",
                                                     "tansuo_12", "tansuo_13", "tansuo_14"};
// This state takes its sprite from kKindSprites, so its own slot in kStateSprites is empty.
constexpr int32_t kKindState = 8;

// The search starts at 1, so the sprite of subtype -1 does not count and its icon gets neither
// rank text nor sign.
bool IsKindIcon(const std::string& name) {
  for (size_t i = 1; i < kKindSprites.size(); ++i)
    if (name == kKindSprites[i]) return true;
  return false;
}

}  // namespace

std::string TanSuoTaskState::GetSpriteName(int32_t state, int32_t subType) {
  VEYRUN_HOTFIX(&TanSuoTaskState::GetSpriteName, state, subType);
  if (state == kKindState) {
    if (subType < -1 || subType > 5) return {};
    // Subtypes start at -1, so the index is shifted by one: -1 reads slot 0, "tansuo_8", and 5
    // reads slot 6, "tansuo_14".
    return kKindSprites[static_cast<size_t>(subType + 1)];
  }
  // State 0 and states outside the table both end in an empty name, which ShowView takes as no
  // icon.
  if (state < 0 || state >= static_cast<int32_t>(kStateSprites.size())) return {};
  return kStateSprites[static_cast<size_t>(state)];
}

Prefab::Node TanSuoTaskState::DescribeIcon(const std::string& spriteName) {
  VEYRUN_HOTFIX(&TanSuoTaskState::DescribeIcon, spriteName);
  using namespace Prefab;
  std::vector<Node> parts;
  parts.push_back(Node("objEffect").Add(Sprite(kAtlas, "tansuo_eft").Size(80, 80).Depth(1)).Bind(&TanSuoStateIcon::objEffect));
  // On the other icons txtWeiJie and objMiaoSha stay unset, which is why TanSuoStateIcon tests
  // both before use.
  if (IsKindIcon(spriteName)) {
    parts.push_back(Node("txtWeiJie").At(0, -42).Add(Label().FontSize(20).Depth(3), &TanSuoStateIcon::txtWeiJie));
    parts.push_back(Node("objMiaoSha")
                        .At(28, 28)
                        .Inactive()
                        .Add(Sprite(kAtlas, "tansuo_miaosha").Size(32, 32).Depth(4))
                        .Bind(&TanSuoStateIcon::objMiaoSha));
  }
  // The node must be named after the sprite: ShowView finds the template by this name, and Awake
  // passes it back to DescribeIcon to build a copy.
  return Node(spriteName)
      .Add(Sprite(kAtlas, spriteName).Size(64, 64).Depth(2))
      .Add(Script<TanSuoStateIcon>())
      .Children(std::move(parts));
}

Prefab::Node TanSuoTaskState::Describe() {
  VEYRUN_HOTFIX(&TanSuoTaskState::Describe);
  using namespace Prefab;
  std::vector<Node> icons;
  std::vector<std::string> names;
  // Empty slots are skipped and a repeated sprite is taken once: "tansuo_5" stands for states 2
  // and 5 but needs a single template. That leaves seven names here, and the seven kind sprites
  // make fourteen.
  for (const char* name : kStateSprites)
    if (*name && std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
  for (const char* name : kKindSprites) names.emplace_back(name);
  // All icons are bound to the same list, statePreObj, which ShowView searches by name.
  for (const std::string& name : names) icons.push_back(DescribeIcon(name).Bind(&C::statePreObj));
  return Node("TaskState")
      .Add(Script<C>())
      .Children({
          Node("container").Bind(&C::container),
          // Templates only: each icon is copied under the container.
          Node("templates").Inactive().Children(std::move(icons)),
      });
}

void TanSuoTaskState::Awake() {
  VEYRUN_HOTFIX(&TanSuoTaskState::Awake, this);
  for (const Engine::Ref<Engine::GameObject>& ref : statePreObj) {
    Engine::GameObject* original = ref.Get();
    if (!original) continue;
    // A copy is a fresh build of the icon's description.
    Engine::MarkTemplate(original, [name = original->name()](Engine::Transform* parent) {
      return Prefab::Build::Row(kPrefabPath, DescribeIcon(name), parent, name);
    });
  }
}

void TanSuoTaskState::Init(TanSuo3DBaseCell* cell, Engine::Camera* camera) {
  // Init is overloaded, so the cast is needed to say which of the two is meant.
  VEYRUN_HOTFIX_AS(static_cast<void (C::*)(TanSuo3DBaseCell*, Engine::Camera*)>(&C::Init), "TanSuoTaskState.Init", this,
                   cell, camera);
  followCell = cell;
  followCamera = camera;
  followTrans = cell ? cell->tsTaskState.Get() : nullptr;
  // The scene is read from the cell once, here. The four handlers hold it as a tracked reference,
  // so they do nothing when the scene is gone or there was no cell; a scene given to the cell
  // later is not picked up without another Init.
  Engine::Ref<TanSuo3DScene> map(cell ? cell->tansuoMap.Get() : nullptr);
  OnMapDragStart = [map](Engine::Vector3 p) {
    if (TanSuo3DScene* s = map.Get()) s->OnDragStart(p);
  };
  OnMapDrag = [map](Engine::Vector3 d) {
    if (TanSuo3DScene* s = map.Get()) s->OnDrag(d);
  };
  OnMapDragEnd = [map](Engine::Vector3 p) {
    if (TanSuo3DScene* s = map.Get()) s->OnDragEnd(p);
  };
  OnMapTouchEnd = [map](Engine::Vector3 p) {
    if (TanSuo3DScene* s = map.Get()) s->OnTouchEnd(p);
  };
}

void TanSuoTaskState::Init(NormalMapCell* cell, Engine::Camera* camera, const NormalTaskStateAnchor& anchor) {
  VEYRUN_HOTFIX_AS(
      static_cast<void (C::*)(NormalMapCell*, Engine::Camera*, const NormalTaskStateAnchor&)>(&C::Init),
      "TanSuoTaskState.Init", this, cell, camera, anchor);
  followNormalCell = cell;
  followCamera = camera;
  // Here the anchor and the handlers come ready-made from the caller. A handler may be empty, and
  // the drag methods test for that before calling.
  followTrans = anchor.tsTaskState;
  OnMapDragStart = anchor.onDragStart;
  OnMapDrag = anchor.onDrag;
  OnMapDragEnd = anchor.onDragEnd;
  OnMapTouchEnd = anchor.onTouchEnd;
}

void TanSuoTaskState::ChangeState(int32_t state_, int32_t subtype, int32_t level_, int32_t miaoshaZhanLi_) {
  VEYRUN_HOTFIX(&TanSuoTaskState::ChangeState, this, state_, subtype, level_, miaoshaZhanLi_);
  state = state_;
  subType = subtype;
  level = level_;
  miaoshaZhanLi = miaoshaZhanLi_;
  // The icon is rebuilt on every call, even when the values are unchanged, so an effect started by
  // PlayAnim ends with the old icon.
  ShowView();
}

void TanSuoTaskState::ShowView() {
  VEYRUN_HOTFIX(&TanSuoTaskState::ShowView, this);
  // The old icon goes before the new name is known, so changing to a state without a sprite leaves
  // the marker empty. The reset keeps PlayAnim from reaching the destroyed icon.
  if (TanSuoStateIcon* old = icon.Get()) Engine::Object::Destroy(old->gameObject());
  icon.Reset();
  const std::string name = GetSpriteName(state, subType);
  Engine::Transform* under = container.Get();
  if (name.empty() || !under) return;
  Engine::GameObject* original = nullptr;
  for (const Engine::Ref<Engine::GameObject>& ref : statePreObj)
    if (ref && ref->name() == name) original = ref.Get();
  if (!original) {
    Engine::Debug::LogError("TanSuoTaskState: no icon template \"" + name + "\"; state " + std::to_string(state) +
                            " shows no icon");
    return;
  }
  Engine::GameObject* copy = Engine::Instantiate(original, under, Engine::Vector3::zero());
  TanSuoStateIcon* made = copy ? copy->GetComponent<TanSuoStateIcon>() : nullptr;
  if (!made) {
    Engine::Debug::LogError("TanSuoTaskState: the icon template \"" + name + "\" has no TanSuoStateIcon");
    if (copy) Engine::Object::Destroy(copy);
    return;
  }
  copy->SetActive(true);
  icon = made;
  made->ShowLevel(level, miaoshaZhanLi);
  // Drawing an icon also switches the container back on. A caller that wants the marker hidden
  // after a state change must call Show(false) after ChangeState.
  under->gameObject()->SetActive(true);
  Ui::EventListener* listener = Ui::EventListener::Get(copy);
  // The listener sits on the icon's object, so its callbacks reach the marker through a tracked
  // reference and do nothing once it is gone.
  Engine::Ref<C> self(this);
  listener->onClick = [self](Engine::GameObject* go) {
    if (C* marker = self.Get()) marker->BtnClick(go);
  };
  listener->onDragStart = [self](Engine::GameObject* go) {
    if (C* marker = self.Get()) marker->OnDragStart(go);
  };
  listener->onDrag = [self](Engine::GameObject* go, Engine::Vector2 delta) {
    if (C* marker = self.Get()) marker->OnDrag(go, delta);
  };
  listener->onDragEnd = [self](Engine::GameObject* go) {
    if (C* marker = self.Get()) marker->OnDragEnd(go);
  };
}

void TanSuoTaskState::Show(bool show) {
  VEYRUN_HOTFIX(&TanSuoTaskState::Show, this, show);
  // This switches the container, while CheckFog switches the whole marker object. The two are
  // independent, and the icon is visible only when both are on.
  if (Engine::Transform* box = container.Get()) box->gameObject()->SetActive(show);
}

void TanSuoTaskState::PlayAnim() {
  VEYRUN_HOTFIX(&TanSuoTaskState::PlayAnim, this);
  if (TanSuoStateIcon* current = icon.Get()) current->PlayAnim();
}

void TanSuoTaskState::CheckFollow() {
  VEYRUN_HOTFIX(&TanSuoTaskState::CheckFollow, this);
  // A destroyed anchor reads empty: the marker stays where it was.
  Engine::Transform* anchor = followTrans.Get();
  Engine::Camera* camera = followCamera.Get();
  // A marker hidden by CheckFog is not moved. When both checks run in one pass, CheckFog has to
  // come first, or a marker that has just reappeared shows at its old position until the next
  // pass.
  if (!anchor || !camera || !gameObject()->activeSelf() || !anchor->gameObject()->activeInHierarchy()) return;
  const Engine::Vector3 p = camera->WorldToScreenPoint(anchor->position());
  float s = 1;
  if (UIManager* ui = UIManager::Instance(); ui && ui->uiScreenScale > 0) s = ui->uiScreenScale;
  // The pixel is measured from the screen centre and divided by the UI scale: at 1280 by 720 with
  // scale 2, pixel (1000, 160) gives (180, -100).
  const float w = static_cast<float>(Engine::Screen::width());
  const float h = static_cast<float>(Engine::Screen::height());
  transform()->SetLocalPosition({(p.x - w * 0.5f) / s, (p.y - h * 0.5f) / s, 0});
}

void TanSuoTaskState::CheckFog() {
  VEYRUN_HOTFIX(&TanSuoTaskState::CheckFog, this);
  // Markers bound to a NormalMapCell have no followCell, so their active flag is left alone here.
  if (TanSuo3DBaseCell* cell = followCell.Get()) gameObject()->SetActive(cell->CheckOutFog());
}

void TanSuoTaskState::BtnClick(Engine::GameObject* obj) {
  VEYRUN_HOTFIX(&TanSuoTaskState::BtnClick, this, obj);
  // followCell is tried first, and the normal cell's event is sent only when it is empty. Each
  // event carries a tracked reference to its cell, not a raw pointer.
  if (TanSuo3DBaseCell* cell = followCell.Get()) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoTaskStateClick,
                                      Payload::Of(Engine::Ref<TanSuo3DBaseCell>(cell)));
  } else if (NormalMapCell* normal = followNormalCell.Get()) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::NormalTaskStateClick,
                                      Payload::Of(Engine::Ref<NormalMapCell>(normal)));
  }
}

void TanSuoTaskState::OnDragStart(Engine::GameObject* obj) {
  VEYRUN_HOTFIX(&TanSuoTaskState::OnDragStart, this, obj);
  // The map's handler gets the pointer's screen position; the dragged icon itself is not passed
  // on.
  if (OnMapDragStart) OnMapDragStart(Engine::Input::mousePosition());
}

// Only the sign changes, with no scaling: a delta of (3, -2) reaches the map as (-3, 2, 0).
void TanSuoTaskState::OnDrag(Engine::GameObject* obj, Engine::Vector2 delta) {
  VEYRUN_HOTFIX(&TanSuoTaskState::OnDrag, this, obj, delta);
  // The icon reports current minus previous; the map's handler takes previous minus current.
  if (OnMapDrag) OnMapDrag({-delta.x, -delta.y, 0});
}

void TanSuoTaskState::OnDragEnd(Engine::GameObject* obj) {
  VEYRUN_HOTFIX(&TanSuoTaskState::OnDragEnd, this, obj);
  // Read once, so both handlers get the same point. The end of a drag is also reported as the end
  // of the touch, in that order.
  const Engine::Vector3 p = Engine::Input::mousePosition();
  if (OnMapDragEnd) OnMapDragEnd(p);
  if (OnMapTouchEnd) OnMapTouchEnd(p);
}

}  // namespace Veyrun
