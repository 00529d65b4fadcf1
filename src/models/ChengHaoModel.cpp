/*
 * Merges the titles of response 1086 into the held list by id and records which one is in use. A
 * missing list or a bad in-use id rejects the message before anything changes, while a bad title
 * is skipped and the rest still apply. Titles the message leaves out stay in the list.
 */
#include "models/ChengHaoModel.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/ResponseRows.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

namespace {

void LogRejected(const std::string& reason) {
  Engine::Debug::LogError("ChengHaoModel.Update: response 1086: " + reason);
}

}  // namespace

bool ChengHaoModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ChengHaoModel::Update, this, json);
  const Json* list = JsonFields::Find(json, "als");
  if (!list || !list->is_array()) {
    LogRejected(std::string("key \"als\" ") + (list ? "is not an array" : "missing"));
    return false;
  }
  // Checked ahead of the loop, because titles already merged could not be taken back if this key
  // failed later.
  const Json* inUse = JsonFields::Find(json, "a");
  std::string reason;
  if (!inUse || !JsonFields::Check(JsonKind::Int32, *inUse, &reason)) {
    LogRejected(inUse ? "key \"a\": " + reason : "key \"a\" missing");
    return false;
  }
  size_t position = 0;
  for (const Json& element : *list) {
    // Checked whole first, so a bad element adds no empty record.
    ChengHaoVo incoming;
    std::string why;
    if (!incoming.Update(element, &why)) {
      LogRejected("title " + std::to_string(position) + " skipped: " + why);
      ++position;
      continue;
    }
    ++position;
    // A held title is updated in place, so anyone sharing its pointer sees the new values. A new
    // one is appended at once, so a repeated id in the same message finds it instead of adding a
    // second.
    Title vo = GetChengHaoVo(incoming.id);
    if (!vo) {
      vo = std::make_shared<ChengHaoVo>();
      chengHaoVos.push_back(vo);
    }
    vo->Update(element);
  }
  nowUseId = inUse->get<int32_t>();
  return true;
}

ChengHaoModel::Title ChengHaoModel::GetChengHaoVo(int32_t id) const {
  VEYRUN_HOTFIX(&ChengHaoModel::GetChengHaoVo, this, id);
  for (const Title& vo : chengHaoVos)
    if (vo->id == id) return vo;
  return nullptr;
}

const std::vector<ResponseTable::Row> ChengHaoModel::responseRows{
    {1086, {MSG(chengHaoModel, ChengHaoModel, Update)}},  // RESPONSE_CHENGHAO
};

}  // namespace Veyrun
