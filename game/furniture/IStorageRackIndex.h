#pragma once
#include "engine/core/Ref.h"

class StorageRack;

/// Where storage racks report their moves: the warehouse index implements it and takes the scene's slot when
/// it is created, so a rack keeps the index up to date without knowing it.
class IStorageRackIndex {
public:
    virtual ~IStorageRackIndex() = default;

    /// The scene's index; null when there is none (the last one created wins).
    static IStorageRackIndex* Current() { return current.Get(); }

    /// Registers the storage rack when its root stands inside the warehouse, otherwise unregisters it.
    virtual void ValidateStorageRack(StorageRack& storageRack) = 0;
    /// No effect when it is not registered.
    virtual void UnregisterStorageRack(StorageRack& storageRack) = 0;

protected:
    static inline engine::Ref<IStorageRackIndex> current;
};
