#pragma once

#include "game/data/RDDelegate.h"
#include "qenCore/base/SingletonT.h"

#include <map>
#include <memory>

namespace qen {

// The runtime-data readers: typed records built once from the editor tables and kept for
// the life of the process, each stored under its index.
class RunDataManager : public cc::SingletonT<RunDataManager> {
public:
    enum Index : int {
        Element = 1,
        Prop = 3,
        General = 4,
        Combo = 5,
        Effect = 6,
        Teach = 8,
        DailyBonus = 9,
        Shop = 10,
        EventMission = 11,
        EventExtraGift = 12,
        Item = 13,
        Turntable = 14,
        StarAward = 15,
        TowerStarAward = 16,
        AdCountAward = 17,
        LoseVideo = 18,
    };

    // Builds every reader, in the order General, Element, Prop, Combo, Effect, DailyBonus,
    // Shop, EventMission, EventExtraGift, Teach, Item, Turntable, StarAward,
    // TowerStarAward, AdCountAward, LoseVideo: each is created, initialised and stored.
    // Called again, it rebuilds them from the current tables.
    void initDatas();

    // The reader stored under `index` when it is a T; null when the index is unbound or
    // holds another reader.
    template <typename T>
    T* getRunData(int index) const
    {
        const auto found = _readers.find(index);
        return found == _readers.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }
    // The reader of type T under its own index (T::kIndex).
    template <typename T>
    T* getRunData() const
    {
        return getRunData<T>(T::kIndex);
    }

    // Drops every reader.
    void clear() { _readers.clear(); }

private:
    friend class cc::SingletonT<RunDataManager>;
    RunDataManager() = default;

    template <typename T>
    void build();

    std::map<int, std::unique_ptr<RDDelegate>> _readers;
};

} // namespace qen
