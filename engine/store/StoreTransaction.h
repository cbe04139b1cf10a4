#pragma once

#include <cstdint>

#include "engine/store/KeyValueStore.h"

namespace engine {

// Holds a transaction of the shared store open for its own lifetime: every write made
// meanwhile is committed, durably and all together, when the outermost one ends. Does
// nothing without a store, and nothing at its end once the store it began on is gone.
class StoreTransaction {
public:
    StoreTransaction() : store_(KeyValueStore::shared()), generation_(KeyValueStore::generation())
    {
        if (store_) store_->beginTransaction();
    }
    ~StoreTransaction()
    {
        if (store_ && generation_ == KeyValueStore::generation()) store_->endTransaction();
    }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

private:
    KeyValueStore* store_;
    uint64_t generation_;
};

}  // namespace engine
