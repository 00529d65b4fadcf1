#pragma once
// Where the common cells read from: the loaded tables, this login's models, and the folders
// their icons live in (paths the asset manager looks up in its manifest).

#include "core/DataPool.h"
#include "models/ModelSet.h"
#include "tables/StaticDataPool.h"

namespace Veyrun::CellSources {

inline constexpr const char* kItemIconRoot = "PicRes/itemIcon/";
inline constexpr const char* kHeroIconRoot = "PicRes/heroIcon/";
inline constexpr const char* kGemIconRoot = "PicRes/BaoShi/";
inline constexpr const char* kExhibitIconRoot = "PicRes/ChenLiePin/";
inline constexpr const char* kTitleRoot = "PicRes/ChengHao/";

inline const StaticDataPool* LoadedTables() { return StaticDataPool::instance; }

inline ModelSet* Models() { return ModelSet::Current(); }

}  // namespace Veyrun::CellSources
