/*
 * Builds the final response table from the state root's rows and those of the models, and supplies
 * the two helpers that model steps use to reach their set and log an absent model. Assembly works
 * on a copy, so the tables passed in stay unchanged.
 */
#include "models/ResponseRows.h"

#include <map>
#include <string>
#include <vector>

#include "core/DataPool.h"
#include "platform/engine/Debug.h"

namespace Veyrun::Models {

ModelSet* SetOf(DataPool& pool) { return pool.models.get(); }

void LogNoModel(std::string_view field) { Engine::Debug::LogError("models: " + std::string(field) + " has no model"); }

ResponseTable AssembleResponses(const ResponseTable& stateRoot, std::span<const RowContribution> contributions) {
  std::vector<ResponseTable::Row> rows(stateRoot.rows().begin(), stateRoot.rows().end());
  // Holds positions and not pointers, because appending to rows may move its elements.
  std::map<int32_t, size_t> rootRows;
  for (size_t i = 0; i < rows.size(); ++i) rootRows.emplace(rows[i].code, i);
  std::map<int32_t, std::string_view> owners;
  for (const RowContribution& contribution : contributions) {
    for (const ResponseTable::Row& row : contribution.rows) {
      auto [owner, fresh] = owners.emplace(row.code, contribution.owner);
      // Also catches one contributor listing a code twice; both names in the log are then the
      // same.
      if (!fresh) {
        Engine::Debug::LogError("response table: code " + std::to_string(row.code) + " answered by both " +
                                std::string(owner->second) + " and " + std::string(contribution.owner) +
                                "; the rows of " + std::string(contribution.owner) + " left out");
        continue;
      }
      auto root = rootRows.find(row.code);
      if (root == rootRows.end()) {
        rows.push_back(row);
      } else {
        std::vector<ResponseStep>& steps = rows[root->second].steps;
        // If the root's row has steps A and B and the model's has C, the code runs A, B, C.
        steps.insert(steps.end(), row.steps.begin(), row.steps.end());
      }
    }
  }
  return ResponseTable(std::move(rows));
}

}  // namespace Veyrun::Models
