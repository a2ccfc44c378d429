#pragma once

#include "qenCore/base/SingletonT.h"
#include "qenCore/data/AnimationDataLoader.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace cc {

class InputStream;

// The game's design tables from "gamedata.bin", the editor's system variables from
// "Scene/questvar.bin", and the caches of frame-clip and skeletal animation data.
//
// Tables are addressed by table type (the table's position in the file), record index and
// field index. Every cell holds a 16-bit id into one of three pools (integers, points,
// texts): a value met again while loading gets the id it got the first time, ids are given
// in the order values first appear, and each pool holds at most 65,536 values.
//
// "gamedata.bin": J-int16 table count T; T descriptions (string name, J-int16 field count
// F, F pairs of J-int16 field kind and an unused J-int16); an unused J-int16; T record
// tables, each J-int16 record count, then per record a J-int16 link count L, L links of
// four J-int16 (target table type, target record, value 1, value 2), a J-int16 value count
// (at most F) and the values, each encoded by its field's kind (BaseDataElementType).
//
// Getters never fail: a request out of range, or for a cell of another kind, gives the
// neutral value each one names.
class EditorDataManager : public SingletonT<EditorDataManager> {
public:
    // Field kinds, with their encoding in the file and their pool.
    enum BaseDataElementType : int16_t {
        TextElement = 0,   // string, text pool
        IntElement = 1,    // J-int32, integer pool
        PointElement = 2,  // J-int16 x, J-int16 y, point pool
        PointElement2 = 3, // as 2
        ShortElement = 4,  // J-int16, integer pool
        ShortElement2 = 5, // as 4
        ShortElement3 = 6, // as 4
    };

    struct GameDataType {
        std::string name;
        std::vector<BaseDataElementType> elementTypes;
    };

    // When a listener hears of a system-variable change.
    enum class SystemValueChangeListenerCallType : int {
        BeforeStore = 0,  // called with (old, new) while the old value is still stored
        AfterStore = 1,   // called at once after the new value is stored
        OnMainThread = 2, // posted to the engine's main-thread queue after storing
    };
    using SystemValueChangeListener = std::function<void(int oldValue, int newValue)>;

    // The pooled value of a cell, by its kind: exactly one pointer is set, or none.
    struct DataValue {
        const int32_t* integer = nullptr;
        const std::vector<int>* point = nullptr;
        const std::string* text = nullptr;
        explicit operator bool() const { return integer || point || text; }
    };

    // --- Design tables ----------------------------------------------------------------

    // Loads "gamedata.bin". A file that cannot be read logs "LoadFile :<path> Failed!";
    // a file that cannot be read or is malformed (cut short, negative counts, more values
    // than fields, a value of a field kind outside 0-6, more than 65,536 distinct values in
    // a pool) leaves the tables empty and gives false. A table may describe fields of other
    // kinds as long as no record holds a value for them.
    bool initGameDataWithFile(const std::string& path);
    bool initGameDataWithStream(InputStream& stream);

    // The integer of a kind 1, 4, 5 or 6 cell; 0 otherwise.
    template <typename T>
    T getValue(int type, int record, int field) const;
    // The text of a kind 0 cell; otherwise one shared empty text.
    const std::string& getString(int type, int record, int field) const;
    // The same, with the table given by its name (the first table of that name).
    const std::string& getString(const std::string& tableName, int record, int field) const;
    // The (x, y) list of a kind 2 or 3 cell; otherwise one shared empty list.
    template <typename T>
    const std::vector<T>& getVector(int type, int record, int field) const;
    // The pooled value by the cell's kind; empty when out of range or of an unknown kind.
    DataValue getData(int type, int record, int field) const;

    int getTableCount() const { return static_cast<int>(_data.descriptions.size()); }
    // The table type of the first table named `name`, or -1.
    int getTypeByName(const std::string& name) const;
    // The description of a table, or null.
    const GameDataType* getGameDataType(int type) const;
    // The record count; 0 for a type out of range.
    int getDataCountByType(int type) const;
    // The cell count of the first record; 0 when the table is empty or out of range.
    int getElementCountByType(int type) const;
    // The link count; -1 when type or record is out of range.
    int getLinkDataCount(int type, int record) const;
    // The four fields of link i; -1 when type, record or i is out of range.
    int getLinkDataType(int type, int record, int i) const;
    int getLinkDataIndex(int type, int record, int i) const;
    int getLinkDataValue1(int type, int record, int i) const;
    int getLinkDataValue2(int type, int record, int i) const;
    // True when all three are non-negative and within the table, record and cell counts.
    bool rangeCheck(int type, int record, int field) const;

    // Distinct values held by each pool (what the interning kept).
    std::size_t getIntegerPoolSize() const { return _data.integers.size(); }
    std::size_t getPointPoolSize() const { return _data.points.size(); }
    std::size_t getTextPoolSize() const { return _data.texts.size(); }
    // The pool id stored in a cell, or -1 when out of range (to check the interning).
    int getCellId(int type, int record, int field) const;

    // --- System variables -------------------------------------------------------------

    // Loads "Scene/questvar.bin": J-int16 count N, then N pairs of int8 (variable index,
    // scope). Every value starts at 0. A pair whose index is not below N is skipped. A file
    // that cannot be read (logged as above) or is cut short leaves no variables and gives
    // false.
    bool initSystemVariatesAndQuestVarWithFile(const std::string& path);
    bool initSystemVariatesAndQuestVarWithStream(InputStream& stream);

    int getSystemVariateCount() const { return static_cast<int>(_systemValues.size()); }
    // The value, or -1 when i is out of range.
    int getSystemVariateValue(int i) const;
    // The scope, or -1 when i is out of range.
    int getSystemVariateScope(int i) const;
    // Stores v cut to 16 bits and notifies the listener of i by its call type (listeners
    // get the 16-bit value). An index out of range changes nothing.
    void setSystemVariateValue(int i, int v);
    // Adds delta (the sum cut to 16 bits) without notifying.
    void changeSystemVariateValue(int i, int delta);
    // Zeroes every variable whose scope is above 1.
    void resetLocalLSystemVariates();
    // Zeroes every variable.
    void clearAllSystemVariates();
    // One listener per variable; a new one replaces the old.
    void setSystemValueChangeListener(int i, SystemValueChangeListenerCallType callType, SystemValueChangeListener listener);
    void removeSystemValueChangeListener(int i);

    // --- Animation caches -------------------------------------------------------------

    // The frame-clip data of a scene animation class (its file name from
    // SceneCommonDataManager) or of a file name; loaded on first request from
    // "ANIMATION/<name>.actor" and cached under the name. Null when it cannot be loaded
    // (nothing is cached then, so a later request tries again).
    std::shared_ptr<AnimationData> getAnimationDataBy(int classId);
    std::shared_ptr<AnimationData> getAnimationDataBy(const std::string& fileName);
    // The same for skeletal data, in a cache of its own, loaded with the name unchanged.
    std::shared_ptr<SpineAnimationData> getSpineAnimationDataBy(int classId);
    std::shared_ptr<SpineAnimationData> getSpineAnimationDataBy(const std::string& fileName);
    // The duration in seconds of the skeletal animation the class's data names at
    // actionIndex; -1 when there is no data or no animation of that name.
    float getSpineAnimationDurationBy(int classId, int actionIndex);
    // Installs the loader behind both caches (null puts back the one that loads nothing)
    // and empties the caches.
    void setAnimationDataLoader(std::unique_ptr<AnimationDataLoader> loader);

    // Empties tables, variables, listeners and caches.
    void clear();

private:
    friend class SingletonT<EditorDataManager>;
    EditorDataManager();

    struct Link {
        int16_t type = 0;
        int16_t index = 0;
        int16_t value1 = 0;
        int16_t value2 = 0;
    };
    // One table's records, flattened: record r's cells are cells[cellStart[r] ..
    // cellStart[r + 1]) and its links likewise.
    struct RecordTable {
        std::vector<uint32_t> cellStart{0};
        std::vector<uint16_t> cells;
        std::vector<uint32_t> linkStart{0};
        std::vector<Link> links;
        int recordCount() const { return static_cast<int>(cellStart.size()) - 1; }
        int cellCount(int record) const;
    };
    struct GameTables {
        std::vector<GameDataType> descriptions;
        std::vector<RecordTable> tables;
        std::vector<int32_t> integers;
        std::vector<std::vector<int>> points;
        std::vector<std::string> texts;
    };
    struct Listener {
        SystemValueChangeListenerCallType callType = SystemValueChangeListenerCallType::BeforeStore;
        SystemValueChangeListener function;
    };

    // The kind of a cell in range, or -1.
    int cellKind(int type, int record, int field) const;
    const Link* link(int type, int record, int i) const;
    bool isSystemVariate(int i) const { return i >= 0 && i < getSystemVariateCount(); }

    GameTables _data;
    std::vector<int8_t> _systemScopes;
    std::vector<int16_t> _systemValues;
    std::map<int, Listener> _listeners;
    std::unique_ptr<AnimationDataLoader> _loader;
    std::unordered_map<std::string, std::shared_ptr<AnimationData>> _animationCache;
    std::unordered_map<std::string, std::shared_ptr<SpineAnimationData>> _spineAnimationCache;
};

template <>
int EditorDataManager::getValue<int>(int type, int record, int field) const;
template <>
const std::vector<int>& EditorDataManager::getVector<int>(int type, int record, int field) const;

} // namespace cc
