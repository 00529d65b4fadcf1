/*
 * Keeps one progress record per dungeon type and a pointer to the dungeon now in play. A message
 * is merged element by element: each is tried on a temporary record, matched by type through
 * GetVo, then read into the held or a newly appended record. The current dungeon is worked out
 * afresh from every message that has its array.
 */
#include "models/EverydayFuBenModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

namespace {

const JsonLayout<EverydayFuBenVo>& Layout() {
  using V = EverydayFuBenVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::type)
                                          .Int32("b", &V::nowId)
                                          .Int32List("c", &V::nowKillEnemys)
                                          .Int32List("d", &V::nowOpenBoxIds)
                                          .Int32("e", &V::nowProgress)
                                          .Int32("f", &V::saoDangTime);
  return layout;
}

}  // namespace

bool EverydayFuBenVo::Update(const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&EverydayFuBenVo::Update, this, data, reason);
  // Works on a copy, so a refused element leaves this record as it was. The stored progress is one
  // above the number sent: an "e" of 4 is kept as 5.
  EverydayFuBenVo read = *this;
  if (!Layout().Read(read, data, reason)) return false;
  // Wraps as the server's 32-bit counter would.
  read.nowProgress = static_cast<int32_t>(static_cast<uint32_t>(read.nowProgress) + 1u);
  *this = std::move(read);
  return true;
}

bool EverydayFuBenModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&EverydayFuBenModel::Update, this, json);
  const Json* list = Models::FindArray(json, "a", "EverydayFuBenModel.Update", 1216);
  if (!list) return false;
  // Reset only once the array is found, so a rejected message keeps the current dungeon, while a
  // message in which every nowId is 0 leaves none.
  nowFuBenVo = nullptr;
  Models::ForEachElement(*list, "EverydayFuBenModel.Update", 1216, "dungeon",
                         [this](const Json& element, std::string& reason) {
                           // Checked whole first, so a bad element adds no empty record.
                           EverydayFuBenVo incoming;
                           if (!incoming.Update(element, &reason)) return false;
                           Record vo = GetVo(incoming.type);
                           if (!vo) {
                             vo = std::make_shared<EverydayFuBenVo>();
                             vos.push_back(vo);
                           }
                           // Reads the element itself again, so the progress step starts from the
                           // sent number and is not added twice.
                           vo->Update(element);
                           // Shares the record in vos instead of copying it. The last nonzero id
                           // wins: ids 0, 5, 7 select the third element's record.
                           if (vo->nowId != 0) nowFuBenVo = vo;
                           return true;
                         });
  return true;
}

// Null means the type is not held yet; Update appends only then, which keeps types unique in vos.
EverydayFuBenModel::Record EverydayFuBenModel::GetVo(int32_t type) const {
  VEYRUN_HOTFIX(&EverydayFuBenModel::GetVo, this, type);
  for (const Record& vo : vos)
    if (vo->type == type) return vo;
  return nullptr;
}

const std::vector<ResponseTable::Row> EverydayFuBenModel::responseRows{
    {1216, {MSG(everydayFuBenModel, EverydayFuBenModel, Update)}},  // RESPONSE_FUBEN_EVERYDAY
};

}  // namespace Veyrun
