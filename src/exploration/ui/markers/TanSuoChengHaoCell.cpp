/*
 * Shows the badge of the title in use over the avatar and swaps it when the title changes.
 * InitMainCell picks the camera and anchor to follow, then calls OnChengHao, which also answers
 * the title response. Each call clears the holder and, if there is a title to show, starts an
 * asynchronous load; a generation counter shared with the load callbacks lets only the latest one
 * place its badge.
 */
#include "exploration/ui/markers/TanSuoChengHaoCell.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/tools/Tools.h"
#include "models/ModelSet.h"
#include "models/collections/ChengHaoModel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun {
namespace {

using C = TanSuoChengHaoCell;

CallBackFunctionWithObject TitleListener(C* cell) { return CallBackFunctionWithObject::Make(cell, &C::OnChengHao); }

// Gives null when the tables, the title pool or the row is absent, so callers need a single check.
const StaticChengHaoVo* TitleRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables && tables->staticChengHaoPool ? tables->staticChengHaoPool->GetStaticDataVo(id) : nullptr;
}

}  // namespace

void TanSuoChengHaoCell::Start() {
  VEYRUN_HOTFIX(&TanSuoChengHaoCell::Start, this);
  TanSuoGuideCell::Start();
  // The flag keeps a second Start from adding the listener again and tells OnDestroy whether there
  // is one to remove.
  if (listening_) return;
  listening_ = true;
  EventCenter::instance().AddListener(Opcodes::RESPONSE_CHENGHAO, TitleListener(this));
}

void TanSuoChengHaoCell::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoChengHaoCell::OnDestroy, this);
  TanSuoGuideCell::OnDestroy();
  if (listening_) {
    listening_ = false;
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHENGHAO, TitleListener(this));
  }
  Assets::ReleaseAll(assetHandles);
}

void TanSuoChengHaoCell::InitMainCell(TanSuo3DScene* scene) {
  VEYRUN_HOTFIX(&TanSuoChengHaoCell::InitMainCell, this, scene);
  followedCamera = scene ? scene->overlayCamera.Get() : nullptr;
  TanSuo3DMainCharactorCell* avatar = scene ? scene->mainCharactor.Get() : nullptr;
  followedTrans = avatar ? avatar->tsTaskState.Get() : nullptr;
  // The payload may be empty because OnChengHao takes the title from the model, not from the
  // event.
  OnChengHao({});
}

void TanSuoChengHaoCell::OnChengHao(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoChengHaoCell::OnChengHao, this, obj);
  const ChengHaoModel* titles = ModelOf(&ModelSet::chengHaoModel);
  const int32_t useId = titles ? titles->nowUseId : 0;
  const StaticChengHaoVo* row = useId != 0 ? TitleRow(useId) : nullptr;
  Engine::Transform* holder = tsChengHao.Get();
  // Raised before the early return, so that switching to no title also cancels a pending load. For
  // example, title A loads as generation 1 and title B as 2; if A arrives last, 1 differs from 2
  // and its badge is destroyed.
  const uint64_t generation = ++loadGeneration_;
  if (holder)
    for (const auto& child : holder->gameObject()->children()) Engine::Object::Destroy(child.get());
  // Id 0 means no title in use and ends quietly; a nonzero id without a table row is logged.
  if (!row || !holder) {
    if (useId != 0 && !row)
      Engine::Debug::LogError("TanSuoChengHaoCell: title " + std::to_string(useId) +
                              " is not in the title table; no badge");
    return;
  }
  const ChengHaoModel::Title owned = titles->GetChengHaoVo(useId);
  // A title the model has no entry for is shown at level 0.
  const int32_t level = owned ? owned->level : 0;
  const std::string path = kBadgeFolder + row->icon;
  Engine::Ref<C> self(this);
  Tools::CreateGameObjectAsync2(
      path, holder, Engine::Vector3::zero(), Engine::Vector3::one(),
      [self, generation, useId, level, path](Engine::GameObject* badge, Assets::AssetHandlePtr handle) {
        C* cell = self.Get();
        // The handle is dealt with before any early return: a living component keeps it until
        // OnDestroy, even for an overtaken load, and otherwise it is released here.
        if (handle) {
          if (cell)
            cell->assetHandles.push_back(std::move(handle));
          else
            handle->Release();
        }
        if (!badge) return;
        // By now the badge object exists, so each path that gives up from here on must destroy it.
        if (!cell || generation != cell->loadGeneration_) {
          Engine::Object::Destroy(badge);
          return;
        }
        // Looked up again: the tables may have been reloaded while the badge loaded.
        const StaticChengHaoVo* title = TitleRow(useId);
        ITitleBadgeTarget* target = badge->GetComponentInChildren<ITitleBadgeTarget>(true);
        if (!title || !target) {
          Engine::Debug::LogError("TanSuoChengHaoCell: the badge \"" + path + "\" " +
                                  (title ? "has no badge component" : "lost its title row") + "; no badge");
          Engine::Object::Destroy(badge);
          return;
        }
        target->Create(title, Ui::Pivot::Center, level, kBadgeDepth);
      });
}

bool TanSuoChengHaoCell::OnFrame() {
  VEYRUN_HOTFIX(&TanSuoChengHaoCell::OnFrame, this);
  // Without its anchor the badge stays, for the next avatar.
  return Place();
}

}  // namespace Veyrun
