#pragma once
// The pool pattern: a pool keeps the rows of one table asset in file order (`datapool`), or
// grouped by a key column with the keys in first-seen order, and answers lookups by scanning
// from the first row. Rows are only ever appended, while the table loads; afterwards the pool
// is read-only and its rows keep their addresses.
//
// Pools live in shared ownership: a pool that a later load replaces stays alive while anyone
// holds one of its rows through `Hold`.

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "base/HotFix.h"
#include "tables/pools/TablePoolBase.h"
#include "tables/reader/TableLayout.h"
#include "tables/reader/TableText.h"

namespace Veyrun::Tables {

// Calls `sink(cells)` for every row line: lines 1 and up, longer than two characters (counted
// before CRs are removed), split into cells.
template <class Sink>
void ForEachRowLine(const TableLines& lines, Sink&& sink) {
  RowCells cells;
  for (size_t i = 1; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    // Nine bytes are at least three characters.
    if (line.size() <= 2 || (line.size() < 9 && CountCharacters(line) <= 2)) continue;
    if (!cells.Split(line, static_cast<int32_t>(i + 1), lines.report())) continue;
    sink(cells);
  }
}

// The row records of a table, read through the row's layout (`Row::Layout()`).
template <class Row>
void ReadRows(const TableLines& lines, auto&& sink) {
  const TableLayout<Row>& layout = Row::Layout();
  ForEachRowLine(lines, [&](const RowCells& cells) {
    Row row;
    if (layout.Read(row, cells)) sink(std::move(row));
  });
}

// `Self` is the pool class deriving from the template (one per table): its AddData slot carries
// that name ("StaticHeroPool.AddData"), so a script that fills one pool's reader leaves the others.
template <class Row, class Self>
class ListPool : public TablePoolBase {
 public:
  std::vector<Row> datapool;

  void AddData(const TableLines& lines) override;
  size_t RowCount() const override { return datapool.size(); }

  std::shared_ptr<const Row> Hold(const Row* row) const { return this->Share(row); }

 protected:
  template <class Pred>
  const Row* First(Pred&& pred) const {
    for (const Row& row : datapool)
      if (pred(row)) return &row;
    return nullptr;
  }
  template <class Pred>
  std::vector<const Row*> All(Pred&& pred) const {
    std::vector<const Row*> rows;
    for (const Row& row : datapool)
      if (pred(row)) rows.push_back(&row);
    return rows;
  }
};

// Rows grouped by the key member `KeyMember`; each key gets its group at the first row that
// has it. `Self` as for ListPool.
template <class Row, class Key, Key Row::*KeyMember, class Self>
class GroupedPool : public TablePoolBase {
 public:
  struct Group {
    Key key;
    std::vector<Row> rows;
  };
  std::vector<Group> datapool;

  void AddData(const TableLines& lines) override;
  size_t RowCount() const override {
    size_t n = 0;
    for (const Group& g : datapool) n += g.rows.size();
    return n;
  }

  // The rows of that key in file order; null when no row has it.
  const std::vector<Row>* GetGroup(const Key& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &datapool[it->second].rows;
  }
  std::shared_ptr<const Row> Hold(const Row* row) const { return this->Share(row); }

 protected:
  void Add(Row&& row) {
    const Key& key = row.*KeyMember;
    auto [it, fresh] = index_.try_emplace(key, datapool.size());
    if (fresh) datapool.push_back(Group{key, {}});
    datapool[it->second].rows.push_back(std::move(row));
  }

 private:
  std::map<Key, size_t> index_;
};

// The readers of the pool templates, out of line: a table file declares its pools' readers
// `extern template` beside the pool and instantiates them in its .cpp, so every other file that
// holds or builds such a pool links to that one copy instead of compiling its own.
template <class Row, class Self>
void ListPool<Row, Self>::AddData(const TableLines& lines) {
  VEYRUN_HOTFIX_OF(Self, &ListPool::AddData, this, lines);
  datapool.reserve(datapool.size() + lines.size());
  // Each row is read where it stays: no move and no temporary per row; a skipped row is dropped.
  const TableLayout<Row>& layout = Row::Layout();
  ForEachRowLine(lines, [&](const RowCells& cells) {
    if (!layout.Read(datapool.emplace_back(), cells)) datapool.pop_back();
  });
}

template <class Row, class Key, Key Row::*KeyMember, class Self>
void GroupedPool<Row, Key, KeyMember, Self>::AddData(const TableLines& lines) {
  VEYRUN_HOTFIX_OF(Self, &GroupedPool::AddData, this, lines);
  ReadRows<Row>(lines, [this](Row&& row) { Add(std::move(row)); });
}

// Instantiated by each table file for its own pools (see TablePoolBase.h).
template <class Pool>
std::shared_ptr<TablePoolBase> PoolMaker<Pool>::Make() {
  return std::make_shared<Pool>();
}

template <class Pool>
std::shared_ptr<Pool> PoolMaker<Pool>::Typed(std::shared_ptr<TablePoolBase> made) {
  return std::static_pointer_cast<Pool>(std::move(made));
}

}  // namespace Veyrun::Tables
