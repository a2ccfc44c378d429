/*
 * Loads design tables and system variables from binary streams, answers lookups on them, and fills
 * two animation caches on demand through a replaceable loader. The table reader turns each value
 * into an id in one of three pools and flattens a table's records into shared arrays; the getters
 * go the way back, from type, record and field through the id to the pooled value. Before a load
 * they give their neutral values. References and pointers into the pools last until the tables are
 * loaded again or cleared, whereas animation data lives on while a caller holds it.
 */
#include "qenCore/data/EditorDataManager.h"

#include "engine/base/MainThreadQueue.h"
#include "qenCore/base/GlobleConfig.h"
#include "qenCore/data/DataFileReader.h"
#include "qenCore/data/InputStream.h"
#include "qenCore/scene/SceneCommonDataManager.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

namespace cc {

namespace {

// The getters return references, so the neutral values must outlive the call.
const std::string kEmptyText;
const std::vector<int> kEmptyList;

// Cells store pool ids in 16 bits.
constexpr std::size_t kPoolCapacity = 65536;

// These kinds differ in width in the file but share one pool of 32-bit values: a short 5 and an
// int 5 get the same id.
bool isIntegerKind(int kind)
{
    return kind == EditorDataManager::IntElement || kind == EditorDataManager::ShortElement
        || kind == EditorDataManager::ShortElement2 || kind == EditorDataManager::ShortElement3;
}

bool isPointKind(int kind)
{
    return kind == EditorDataManager::PointElement || kind == EditorDataManager::PointElement2;
}

// Gives each distinct value the next id of its pool, in order of first appearance.
template <typename Value, typename Index>
class Interner {
public:
    // Keeps a reference to the caller's pool, which must outlive this object and be filled through
    // it alone, since the ids are positions in it.
    explicit Interner(std::vector<Value>& pool) : _pool(pool) {}
    // The id of `value`; false when the pool is full and the value is new.
    bool intern(const Value& value, uint16_t& id)
    {
        const auto found = _index.find(value);
        if (found != _index.end()) {
            id = found->second;
            return true;
        }
        // Tested before the cast: with 65,536 values stored the next id would be 65536, which 16
        // bits turn into 0, the id of the first value. A known value still succeeds above when the
        // pool is full.
        if (_pool.size() >= kPoolCapacity) return false;
        id = static_cast<uint16_t>(_pool.size());
        _index.emplace(value, id);
        _pool.push_back(value);
        return true;
    }

private:
    std::vector<Value>& _pool;
    Index _index;
};

// Reads "gamedata.bin" into `out`; false on any format error.
class GameDataReader {
public:
    GameDataReader(InputStream& stream, std::vector<int32_t>& integers, std::vector<std::vector<int>>& points,
                   std::vector<std::string>& texts)
        : _stream(stream), _integers(integers), _points(points), _texts(texts)
    {
    }

    // Reads all descriptions first, because their field kinds give the size of each value in the
    // record tables that follow. The loops also stop when the stream fails, so a cut file with a
    // large count ends early, and the check after them turns that into false.
    template <typename Description, typename Table>
    bool read(std::vector<Description>& descriptions, std::vector<Table>& tables)
    {
        const int tableCount = _stream.ReadJInt16();
        if (tableCount < 0) return false;
        for (int t = 0; t < tableCount && !_stream.failed(); ++t) {
            Description description;
            description.name = _stream.ReadStringUTF8();
            const int fieldCount = _stream.ReadJInt16();
            if (fieldCount < 0) return false;
            for (int f = 0; f < fieldCount && !_stream.failed(); ++f) {
                description.elementTypes.push_back(static_cast<EditorDataManager::BaseDataElementType>(_stream.ReadJInt16()));
                // Not used, but it must be read to bring the stream to the next field kind.
                _stream.ReadJInt16();
            }
            descriptions.push_back(std::move(description));
        }
        _stream.ReadJInt16();
        if (_stream.failed()) return false;

        // Tables and descriptions are matched by position, so one type index serves both lists.
        tables.resize(descriptions.size());
        for (std::size_t t = 0; t < descriptions.size(); ++t)
            if (!readTable(descriptions[t].elementTypes, tables[t])) return false;
        return !_stream.failed();
    }

private:
    // Appends the records to the flat arrays and closes each with its end offset. Both start lists
    // begin with 0, so records with 2, 0 and 3 links give linkStart 0, 2, 2, 5, and record 2 owns
    // links 2 to 4. An early false leaves the table part filled; initGameDataWithStream then drops
    // it with the rest.
    template <typename Table>
    bool readTable(const std::vector<EditorDataManager::BaseDataElementType>& kinds, Table& table)
    {
        const int recordCount = _stream.ReadJInt16();
        if (recordCount < 0) return false;
        // Every value takes at least two bytes, so what remains bounds the cells.
        const std::size_t cells = static_cast<std::size_t>(recordCount) * kinds.size();
        // For 32,767 records of 10 fields and 1,000 bytes left, this asks for 500 cells instead of
        // 327,670, so a wrong count cannot claim a large block.
        table.cells.reserve(std::min(cells, _stream.remaining() / 2));
        table.cellStart.reserve(static_cast<std::size_t>(recordCount) + 1);
        table.linkStart.reserve(static_cast<std::size_t>(recordCount) + 1);
        for (int r = 0; r < recordCount; ++r) {
            const int linkCount = _stream.ReadJInt16();
            if (linkCount < 0 || _stream.failed()) return false;
            for (int l = 0; l < linkCount; ++l) {
                typename decltype(table.links)::value_type entry;
                entry.type = _stream.ReadJInt16();
                entry.index = _stream.ReadJInt16();
                entry.value1 = _stream.ReadJInt16();
                entry.value2 = _stream.ReadJInt16();
                if (_stream.failed()) return false;
                table.links.push_back(entry);
            }
            table.linkStart.push_back(static_cast<uint32_t>(table.links.size()));

            const int valueCount = _stream.ReadJInt16();
            // Fewer values than fields are allowed, so records of one table may differ in length,
            // and rangeCheck tests a field against the record's own cell count. More are refused
            // because a value past the last field has no kind.
            if (valueCount < 0 || static_cast<std::size_t>(valueCount) > kinds.size()) return false;
            for (int f = 0; f < valueCount; ++f) {
                uint16_t id = 0;
                if (!readValue(kinds[static_cast<std::size_t>(f)], id) || _stream.failed()) return false;
                table.cells.push_back(id);
            }
            // Pushed after the cells, so the entry is the end of this record and the start of the
            // next, even for a record without values.
            table.cellStart.push_back(static_cast<uint32_t>(table.cells.size()));
        }
        // The links were not reserved ahead, so growth may have left spare room that a finished
        // table does not need.
        table.links.shrink_to_fit();
        return true;
    }

    // Reads one value of `kind` and interns it. A value of a kind the format does not know
    // has no known size, so nothing after it could be read: a format error.
    bool readValue(int kind, uint16_t& id)
    {
        switch (kind) {
        case EditorDataManager::TextElement: return _textIds.intern(_stream.ReadStringUTF8(), id);
        case EditorDataManager::IntElement: return _integerIds.intern(_stream.ReadJInt32(), id);
        case EditorDataManager::ShortElement:
        case EditorDataManager::ShortElement2:
        case EditorDataManager::ShortElement3: return _integerIds.intern(_stream.ReadJInt16(), id);
        case EditorDataManager::PointElement:
        case EditorDataManager::PointElement2: {
            const int x = _stream.ReadJInt16();
            const int y = _stream.ReadJInt16();
            // Pooled as a list in the order x, y, so (3, 7) and (7, 3) are different values.
            return _pointIds.intern(std::vector<int>{x, y}, id);
        }
        default: return false;
        }
    }

    InputStream& _stream;
    std::vector<int32_t>& _integers;
    std::vector<std::vector<int>>& _points;
    std::vector<std::string>& _texts;
    // The interners must stay declared below the pool references: members are initialised in order
    // of declaration, and these bind to the references above.
    Interner<int32_t, std::unordered_map<int32_t, uint16_t>> _integerIds{_integers};
    Interner<std::vector<int>, std::map<std::vector<int>, uint16_t>> _pointIds{_points};
    Interner<std::string, std::unordered_map<std::string, uint16_t>> _textIds{_texts};
};

} // namespace

// Starts with the loader that loads nothing, so the cache methods can call _loader without a null
// check.
EditorDataManager::EditorDataManager() : _loader(std::make_unique<NullAnimationDataLoader>()) {}

// The record must be below recordCount(). The start list has one entry more than there are
// records, so r + 1 exists for the last one too.
int EditorDataManager::RecordTable::cellCount(int record) const
{
    const auto r = static_cast<std::size_t>(record);
    return static_cast<int>(cellStart[r + 1] - cellStart[r]);
}

// --- Design tables ----------------------------------------------------------------------

bool EditorDataManager::initGameDataWithFile(const std::string& path)
{
    // Emptied here as well as in the stream version, because loadDataFile does not call the parser
    // for a file it cannot read, and the old tables would stay.
    _data = GameTables{};
    return loadDataFile(path, [this](InputStream& stream) { return initGameDataWithStream(stream); });
}

bool EditorDataManager::initGameDataWithStream(InputStream& stream)
{
    _data = GameTables{};
    // Parsed into local tables that are moved over on success, so a malformed stream leaves
    // nothing half loaded. The reader fills these pools by reference, so the move has to wait
    // until it is done.
    GameTables loaded;
    GameDataReader reader(stream, loaded.integers, loaded.points, loaded.texts);
    if (!reader.read(loaded.descriptions, loaded.tables)) return false;
    _data = std::move(loaded);
    return true;
}

bool EditorDataManager::rangeCheck(int type, int record, int field) const
{
    // The order of the tests matters: the type must be valid before its table is indexed, and the
    // record before cellCount reads its offsets.
    if (type < 0 || record < 0 || field < 0 || type >= getTableCount()) return false;
    const RecordTable& table = _data.tables[static_cast<std::size_t>(type)];
    return record < table.recordCount() && field < table.cellCount(record);
}

// The -1 cannot be mistaken for a stored kind, because readValue accepts kinds 0 to 6 alone and a
// cell in range has one of these.
int EditorDataManager::cellKind(int type, int record, int field) const
{
    if (!rangeCheck(type, record, field)) return -1;
    return _data.descriptions[static_cast<std::size_t>(type)].elementTypes[static_cast<std::size_t>(field)];
}

int EditorDataManager::getCellId(int type, int record, int field) const
{
    if (!rangeCheck(type, record, field)) return -1;
    const RecordTable& table = _data.tables[static_cast<std::size_t>(type)];
    // With cellStart 0, 3, 5, field 1 of record 1 is cells[4]. What it holds is a pool id, not the
    // value.
    return table.cells[table.cellStart[static_cast<std::size_t>(record)] + static_cast<std::size_t>(field)];
}

template <>
int EditorDataManager::getValue<int>(int type, int record, int field) const
{
    // A stored 0 and a failed lookup look alike to the caller; getData tells them apart.
    const DataValue value = getData(type, record, field);
    return value.integer ? *value.integer : 0;
}

const std::string& EditorDataManager::getString(int type, int record, int field) const
{
    const DataValue value = getData(type, record, field);
    return value.text ? *value.text : kEmptyText;
}

const std::string& EditorDataManager::getString(const std::string& tableName, int record, int field) const
{
    // An unknown name becomes type -1, which the range check refuses, so the result is the empty
    // text. The name is searched for on each call; for many lookups, get the type once from
    // getTypeByName.
    return getString(getTypeByName(tableName), record, field);
}

template <>
const std::vector<int>& EditorDataManager::getVector<int>(int type, int record, int field) const
{
    const DataValue value = getData(type, record, field);
    return value.point ? *value.point : kEmptyList;
}

// The typed getters are built on this. The kind must choose the pool, since the same id can exist
// in all three. The pointers of the other kinds stay null, and from that the typed getters derive
// their neutral values.
EditorDataManager::DataValue EditorDataManager::getData(int type, int record, int field) const
{
    DataValue value;
    const int kind = cellKind(type, record, field);
    if (kind < 0) return value;
    const auto id = static_cast<std::size_t>(getCellId(type, record, field));
    // A cell's id always lies inside its kind's pool: the loader put it there.
    if (isIntegerKind(kind)) value.integer = &_data.integers[id];
    else if (isPointKind(kind)) value.point = &_data.points[id];
    else if (kind == TextElement) value.text = &_data.texts[id];
    return value;
}

int EditorDataManager::getTypeByName(const std::string& name) const
{
    for (std::size_t t = 0; t < _data.descriptions.size(); ++t)
        if (_data.descriptions[t].name == name) return static_cast<int>(t);
    return -1;
}

const EditorDataManager::GameDataType* EditorDataManager::getGameDataType(int type) const
{
    if (type < 0 || type >= getTableCount()) return nullptr;
    return &_data.descriptions[static_cast<std::size_t>(type)];
}

int EditorDataManager::getDataCountByType(int type) const
{
    if (type < 0 || type >= getTableCount()) return 0;
    return _data.tables[static_cast<std::size_t>(type)].recordCount();
}

int EditorDataManager::getElementCountByType(int type) const
{
    // A count of 0 covers both a bad type and an empty table, so record 0 exists below. Other
    // records may have another length.
    if (getDataCountByType(type) == 0) return 0;
    return _data.tables[static_cast<std::size_t>(type)].cellCount(0);
}

int EditorDataManager::getLinkDataCount(int type, int record) const
{
    // A bad type counts 0 records, so this test refuses it whatever the record is.
    if (record < 0 || record >= getDataCountByType(type)) return -1;
    const RecordTable& table = _data.tables[static_cast<std::size_t>(type)];
    const auto r = static_cast<std::size_t>(record);
    return static_cast<int>(table.linkStart[r + 1] - table.linkStart[r]);
}

// Shared lookup of the four link getters. A bad type or record makes the count -1, which no i of 0
// or more is below, so it needs no test of its own.
const EditorDataManager::Link* EditorDataManager::link(int type, int record, int i) const
{
    if (i < 0 || i >= getLinkDataCount(type, record)) return nullptr;
    const RecordTable& table = _data.tables[static_cast<std::size_t>(type)];
    return &table.links[table.linkStart[static_cast<std::size_t>(record)] + static_cast<std::size_t>(i)];
}

// A link's fields are signed and may hold -1 themselves, so use getLinkDataCount to learn whether
// a link exists.
int EditorDataManager::getLinkDataType(int type, int record, int i) const
{
    const Link* found = link(type, record, i);
    return found ? found->type : -1;
}

int EditorDataManager::getLinkDataIndex(int type, int record, int i) const
{
    const Link* found = link(type, record, i);
    return found ? found->index : -1;
}

int EditorDataManager::getLinkDataValue1(int type, int record, int i) const
{
    const Link* found = link(type, record, i);
    return found ? found->value1 : -1;
}

int EditorDataManager::getLinkDataValue2(int type, int record, int i) const
{
    const Link* found = link(type, record, i);
    return found ? found->value2 : -1;
}

// --- System variables -------------------------------------------------------------------

bool EditorDataManager::initSystemVariatesAndQuestVarWithFile(const std::string& path)
{
    _systemScopes.clear();
    _systemValues.clear();
    return loadDataFile(path, [this](InputStream& stream) { return initSystemVariatesAndQuestVarWithStream(stream); });
}

bool EditorDataManager::initSystemVariatesAndQuestVarWithStream(InputStream& stream)
{
    // The listeners are kept: they are stored by index and go on to serve the reloaded variables.
    _systemScopes.clear();
    _systemValues.clear();
    const int count = stream.ReadJInt16();
    if (count < 0 || stream.failed()) return false;
    // Collected locally and installed after the last pair, so a cut file leaves no variables. An
    // index that no pair names keeps scope 0; for one named twice the later pair wins.
    std::vector<int8_t> scopes(static_cast<std::size_t>(count), 0);
    for (int n = 0; n < count; ++n) {
        const int index = stream.ReadInt8();
        const int8_t scope = stream.ReadInt8();
        if (stream.failed()) return false;
        if (index >= 0 && index < count) scopes[static_cast<std::size_t>(index)] = scope;
    }
    _systemScopes = std::move(scopes);
    // Both lists must have the same length, because isSystemVariate checks an index against the
    // values alone and it is then used on the scopes too.
    _systemValues.assign(_systemScopes.size(), 0);
    return true;
}

int EditorDataManager::getSystemVariateValue(int i) const
{
    return isSystemVariate(i) ? _systemValues[static_cast<std::size_t>(i)] : -1;
}

int EditorDataManager::getSystemVariateScope(int i) const
{
    return isSystemVariate(i) ? _systemScopes[static_cast<std::size_t>(i)] : -1;
}

// Stores the value before or after telling the listener, as its call type asks. The listener is
// also told when the old and new values are equal.
void EditorDataManager::setSystemVariateValue(int i, int v)
{
    if (!isSystemVariate(i)) return;
    int16_t& stored = _systemValues[static_cast<std::size_t>(i)];
    const int oldValue = stored;
    // Cut before the listener sees it, so it hears the number that is stored: 40000 becomes
    // -25536.
    const int newValue = static_cast<int16_t>(v);
    const auto found = _listeners.find(i);
    if (found == _listeners.end()) {
        stored = static_cast<int16_t>(newValue);
        return;
    }
    // A copy: the listener may replace or remove itself while it runs.
    const Listener listener = found->second;
    switch (listener.callType) {
    case SystemValueChangeListenerCallType::BeforeStore:
        // Inside this call getSystemVariateValue still gives the old value, and whatever the
        // listener stores for i is overwritten afterwards. The reference `stored` is not used
        // after the call, since a reload replaces the list it points into.
        if (listener.function) listener.function(oldValue, newValue);
        // The listener may have reloaded the variables.
        if (isSystemVariate(i)) _systemValues[static_cast<std::size_t>(i)] = static_cast<int16_t>(newValue);
        break;
    case SystemValueChangeListenerCallType::AfterStore:
        // Stored before the call, while the reference is still sure to be valid.
        stored = static_cast<int16_t>(newValue);
        if (listener.function) listener.function(oldValue, newValue);
        break;
    case SystemValueChangeListenerCallType::OnMainThread:
        stored = static_cast<int16_t>(newValue);
        // The posted function holds copies of the listener and both values, so it reports this
        // change even if the listener is removed or the variable changes again before it runs.
        if (listener.function)
            engine::MainThreadQueue::getInstance().post([function = listener.function, oldValue, newValue] { function(oldValue, newValue); });
        break;
    }
}

void EditorDataManager::changeSystemVariateValue(int i, int delta)
{
    if (!isSystemVariate(i)) return;
    int16_t& stored = _systemValues[static_cast<std::size_t>(i)];
    // The sum is formed as an int and then cut: 32000 + 1000 gives -32536.
    stored = static_cast<int16_t>(stored + delta);
}

void EditorDataManager::resetLocalLSystemVariates()
{
    // Variables of scope 1 or below keep their values. No listener is told.
    for (std::size_t i = 0; i < _systemValues.size(); ++i)
        if (_systemScopes[i] > 1) _systemValues[i] = 0;
}

void EditorDataManager::clearAllSystemVariates()
{
    // Refilled at its present size, so the variable count stays and still matches the scopes.
    _systemValues.assign(_systemValues.size(), 0);
}

void EditorDataManager::setSystemValueChangeListener(int i, SystemValueChangeListenerCallType callType,
                                                     SystemValueChangeListener listener)
{
    // The index is not checked against the loaded variables, so a listener can be set before they
    // are loaded.
    _listeners[i] = Listener{callType, std::move(listener)};
}

void EditorDataManager::removeSystemValueChangeListener(int i)
{
    _listeners.erase(i);
}

// --- Animation caches -------------------------------------------------------------------

std::shared_ptr<AnimationData> EditorDataManager::getAnimationDataBy(int classId)
{
    // The id is turned into a file name first, so classes that share a file share one cache entry.
    return getAnimationDataBy(SceneCommonDataManager::getInstance().getAniFileNameByClassID(classId));
}

std::shared_ptr<AnimationData> EditorDataManager::getAnimationDataBy(const std::string& fileName)
{
    const auto found = _animationCache.find(fileName);
    // Each hit gives the same shared object, so a change made through one pointer is seen by all
    // holders.
    if (found != _animationCache.end()) return found->second;
    std::shared_ptr<AnimationData> data = _loader->loadAnimationData(fileName, GlobleConfig::getInstance().getAnimationDataPath(fileName));
    if (data) _animationCache.emplace(fileName, data);
    return data;
}

std::shared_ptr<SpineAnimationData> EditorDataManager::getSpineAnimationDataBy(int classId)
{
    return getSpineAnimationDataBy(SceneCommonDataManager::getInstance().getAniFileNameByClassID(classId));
}

std::shared_ptr<SpineAnimationData> EditorDataManager::getSpineAnimationDataBy(const std::string& fileName)
{
    const auto found = _spineAnimationCache.find(fileName);
    if (found != _spineAnimationCache.end()) return found->second;
    // No path is built here, unlike for frame clips, so the loader must find the file from the
    // name.
    std::shared_ptr<SpineAnimationData> data = _loader->loadSpineAnimationData(fileName);
    if (data) _spineAnimationCache.emplace(fileName, data);
    return data;
}

float EditorDataManager::getSpineAnimationDurationBy(int classId, int actionIndex)
{
    // Goes through the cache, so the first call for a class may load its file.
    const std::shared_ptr<SpineAnimationData> data = getSpineAnimationDataBy(classId);
    return data ? _loader->getSpineAnimationDuration(*data, actionIndex) : -1.f;
}

void EditorDataManager::setAnimationDataLoader(std::unique_ptr<AnimationDataLoader> loader)
{
    _loader = loader ? std::move(loader) : std::make_unique<NullAnimationDataLoader>();
    // The cached data came from the previous loader, and getSpineAnimationDuration would hand it
    // to the new one, so the caches go with the switch.
    _animationCache.clear();
    _spineAnimationCache.clear();
}

// The loader stays installed, so the caches fill again on request, while tables, variables and
// listeners have to be set up anew.
void EditorDataManager::clear()
{
    _data = GameTables{};
    _systemScopes.clear();
    _systemValues.clear();
    _listeners.clear();
    _animationCache.clear();
    _spineAnimationCache.clear();
}

} // namespace cc
