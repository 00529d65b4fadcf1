#pragma once
// What the static table store knows of a pool: a target it loads a table into, and how to make
// one. The store names pool classes only through this header, so no pool's code or row reader
// compiles in the store.

#include <cstddef>
#include <memory>

#include "tables/reader/TableText.h"

namespace Veyrun::Tables {

// What the store loads a table into; the store tells its pools apart by identity.
class TablePoolBase : public std::enable_shared_from_this<TablePoolBase> {
 public:
  virtual ~TablePoolBase() = default;
  // The rows of every line after the header; a second call would append them again.
  virtual void AddData(const TableLines& lines) = 0;
  virtual size_t RowCount() const = 0;

 protected:
  // A row of this pool that keeps the pool alive; empty for no row.
  template <class T>
  std::shared_ptr<const T> Share(const T* row) const {
    if (!row) return {};
    return std::shared_ptr<const T>(shared_from_this(), row);
  }
};

// Makes the store's pools of one class. The members are defined in pools/TablePool.h and
// instantiated once per pool class, in the .cpp of the table file that declares the pool
// (`template struct Tables::PoolMaker<StaticHeroPool>;`): the store compiles no pool's code,
// and a new or changed table leaves it alone.
template <class Pool>
struct PoolMaker {
  // A fresh, empty pool.
  static std::shared_ptr<TablePoolBase> Make();
  // A pool that Make made, as its own class.
  static std::shared_ptr<Pool> Typed(std::shared_ptr<TablePoolBase> made);
};

}  // namespace Veyrun::Tables
