/*
 * Expands the header's attribute lists a second time, now into a table of ids and names, so
 * constants and names cannot drift apart. Compile-time checks on block positions, value order and
 * distinct names stop the build when a list is edited wrongly. Name and All both read this one
 * table.
 */
#include "core/defines/AttributeDefine.h"

#include "base/HotFix.h"

namespace Veyrun {
namespace {

#define VEYRUN_ATTRIBUTE_ROW(name, id) NamedCode{AttributeDefine::name, #name},
// Block RenZu (first id 132) with attribute Cri (offset 4) yields the id 136 and the name
// "RenZu_Cri".
#define VEYRUN_ATTRIBUTE_BLOCK_ROW(block, first, attribute, offset) \
  NamedCode{AttributeDefine::block##_##attribute, #block "_" #attribute},
#define VEYRUN_ATTRIBUTE_BLOCK_ROWS(block, first) \
  VEYRUN_ATTRIBUTE_BLOCK_OFFSETS(VEYRUN_ATTRIBUTE_BLOCK_ROW, block, first)

// Each row macro ends in its own comma, so the three lists join without separators.
constexpr NamedCode kAttributes[] = {VEYRUN_ATTRIBUTES_BEFORE_BLOCKS(VEYRUN_ATTRIBUTE_ROW) VEYRUN_ATTRIBUTE_BLOCKS(
    VEYRUN_ATTRIBUTE_BLOCK_ROWS) VEYRUN_ATTRIBUTES_AFTER_BLOCKS(VEYRUN_ATTRIBUTE_ROW)};

#undef VEYRUN_ATTRIBUTE_BLOCK_ROWS
#undef VEYRUN_ATTRIBUTE_BLOCK_ROW
#undef VEYRUN_ATTRIBUTE_ROW

// Each block starts at a multiple of ten plus two, right after the one before it.
constexpr bool BlocksFollowOneAnother() {
  // Twelve blocks of ten move this from 122 to 242, the first id after the blocks; adding a block
  // means changing the final check too.
  int32_t expected = 122;
  bool ok = true;
#define VEYRUN_ATTRIBUTE_BLOCK_CHECK(block, first)     \
  ok = ok && (first) == expected && (first) % 10 == 2; \
  expected += 10;
  VEYRUN_ATTRIBUTE_BLOCKS(VEYRUN_ATTRIBUTE_BLOCK_CHECK)
#undef VEYRUN_ATTRIBUTE_BLOCK_CHECK
  return ok && expected == 242;
}

static_assert(BlocksFollowOneAnother(), "attribute blocks must run from 122 to 241 without gaps");
static_assert(NamedCodes::InValueOrder(kAttributes), "attribute ids out of value order");
static_assert(NamedCodes::NamesDistinct(kAttributes), "attribute listed twice");

}  // namespace

std::string_view AttributeDefine::Name(int32_t id) {
  VEYRUN_HOTFIX(&AttributeDefine::Name, id);
  return NamedCodes::FirstName(kAttributes, id);
}

std::span<const NamedCode> AttributeDefine::All() {
  VEYRUN_HOTFIX(&AttributeDefine::All);
  return kAttributes;
}

}  // namespace Veyrun
