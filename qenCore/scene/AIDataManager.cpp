/*
 * Parses a binary AI description into lookup tables held in memory. The two type tables come first
 * in the stream because the conditions and actions after them carry only a type id, and the type
 * says how many values follow and how each is stored. The small readers nest accordingly: a block
 * reads its conditions and actions, and these read their values through the tables. Parsing works
 * on local containers that replace the members at the very end, so a failed load leaves the
 * earlier content in place.
 */
#include "qenCore/scene/AIDataManager.h"

#include "qenCore/data/DataFileReader.h"
#include "qenCore/data/InputStream.h"

namespace cc {

namespace {

using TypeTable = std::map<int16_t, AICondType>;

// Reports no failure itself: the loop just stops, and the caller tests the stream before it keeps
// the tables. A repeated id replaces the earlier type.
void readTypes(InputStream& stream, TypeTable& types)
{
    const int count = stream.ReadJInt16();
    for (int i = 0; i < count && !stream.failed(); ++i) {
        AICondType type;
        type.id = stream.ReadJInt16();
        // Kinds are not checked here. An unknown one is refused by readValue, once a condition or
        // action uses the type.
        for (int16_t kind : stream.ReadArray1Int16()) type.elements.push_back(static_cast<AIElementType>(kind));
        types[type.id] = std::move(type);
    }
}

// One value of the given kind; false for an unknown kind or a list that the file
// cannot hold.
bool readValue(InputStream& stream, AIElementType kind, AIValue& value)
{
    value.kind = kind;
    switch (kind) {
    case AIElementType::Int32: value.numbers = {stream.ReadJInt32()}; return true;
    case AIElementType::String:
    case AIElementType::Text: value.text = stream.ReadStringUTF8(); return true;
    case AIElementType::Int16:
    case AIElementType::Short: value.numbers = {stream.ReadJInt16()}; return true;
    case AIElementType::Int32Pair: {
        const int32_t first = stream.ReadJInt32();
        value.numbers = {first, stream.ReadJInt32()};
        return true;
    }
    case AIElementType::Int32List: {
        const int32_t count = stream.ReadJInt32();
        // An entry takes four bytes, so with 10 bytes remaining a count of 2 passes and 3 is
        // refused. Testing before the reserve keeps a broken count from requesting a huge
        // allocation.
        if (count < 0 || static_cast<std::size_t>(count) > stream.remaining() / 4) return false;
        value.numbers.reserve(static_cast<std::size_t>(count));
        for (int32_t i = 0; i < count; ++i) value.numbers.push_back(stream.ReadJInt32());
        return true;
    }
    }
    // Reached by kinds outside the enumeration, whose size in the stream is unknown, so reading
    // cannot go on.
    return false;
}

// Appends the values in the order of the type's elements. A type without elements succeeds and
// adds nothing; after a failure `values` may be partly filled.
bool readValues(InputStream& stream, const TypeTable& types, int16_t typeId, std::vector<AIValue>& values)
{
    const auto type = types.find(typeId);
    if (type == types.end()) return false;
    for (AIElementType kind : type->second.elements) {
        AIValue value;
        // Both tests are needed: readValue returns true for a plain number or string even when the
        // stream ran out while reading it.
        if (!readValue(stream, kind, value) || stream.failed()) return false;
        values.push_back(std::move(value));
    }
    return true;
}

// Shared by both action lists of a block. A count of zero or less reads nothing and succeeds.
bool readActions(InputStream& stream, const TypeTable& types, int count, std::vector<AIAction>& actions)
{
    for (int i = 0; i < count; ++i) {
        AIAction action;
        action.typeId = stream.ReadJInt16();
        if (stream.failed() || !readValues(stream, types, action.typeId, action.values)) return false;
        actions.push_back(std::move(action));
    }
    return true;
}

bool readBlock(InputStream& stream, const TypeTable& condTypes, const TypeTable& actionTypes, AICondActionBlock& block)
{
    const int conditions = stream.ReadJInt16();
    const int actions = stream.ReadJInt16();
    const int furtherActions = stream.ReadJInt16();
    if (stream.failed()) return false;
    for (int i = 0; i < conditions; ++i) {
        AICondition condition;
        condition.op = stream.ReadInt8();
        condition.typeId = stream.ReadJInt16();
        if (stream.failed() || !readValues(stream, condTypes, condition.typeId, condition.values)) return false;
        block.conditions.push_back(std::move(condition));
    }
    // The lists lie one after the other in the stream, so the left call must run first; &&
    // guarantees that and skips the second after a failure.
    return readActions(stream, actionTypes, actions, block.actions)
        && readActions(stream, actionTypes, furtherActions, block.furtherActions);
}

} // namespace

bool AIDataManager::initWithFile(const std::string& path)
{
    return loadDataFile(path, [this](InputStream& stream) { return initWithStream(stream); });
}

bool AIDataManager::initWithStream(InputStream& stream)
{
    TypeTable condTypes;
    TypeTable actionTypes;
    readTypes(stream, condTypes);
    readTypes(stream, actionTypes);

    std::vector<AIType> aiTypes;
    const int typeCount = stream.ReadJInt16();
    for (int t = 0; t < typeCount && !stream.failed(); ++t) {
        AIType type;
        type.name = stream.ReadStringUTF8();
        const int stateCount = stream.ReadJInt16();
        for (int s = 0; s < stateCount && !stream.failed(); ++s) {
            AIState state;
            state.name = stream.ReadStringUTF8();
            const int blockCount = stream.ReadJInt16();
            for (int b = 0; b < blockCount && !stream.failed(); ++b) {
                AICondActionBlock block;
                if (!readBlock(stream, condTypes, actionTypes, block)) return false;
                state.blocks.push_back(std::move(block));
            }
            type.states.push_back(std::move(state));
        }
        aiTypes.push_back(std::move(type));
    }
    // Names and counts that could not be read only mark the stream and end the loops, so this test
    // is what turns them into a failed load.
    if (stream.failed()) return false;

    _condTypes = std::move(condTypes);
    _actionTypes = std::move(actionTypes);
    _aiTypes = std::move(aiTypes);
    return true;
}

// Pointers handed out by the getters dangle after this, as they do after a successful load.
void AIDataManager::clear()
{
    _condTypes.clear();
    _actionTypes.clear();
    _aiTypes.clear();
}

// The id is narrowed to the key type for the search, then compared in full: 65537 narrows to 1,
// but an entry with id 1 does not match it, so the result is null.
const AICondType* AIDataManager::getCondType(int id) const
{
    const auto found = _condTypes.find(static_cast<int16_t>(id));
    return found == _condTypes.end() || found->first != id ? nullptr : &found->second;
}

const AIActionType* AIDataManager::getActionType(int id) const
{
    const auto found = _actionTypes.find(static_cast<int16_t>(id));
    return found == _actionTypes.end() || found->first != id ? nullptr : &found->second;
}

const AIType* AIDataManager::getAIType(int index) const
{
    if (index < 0 || index >= getAITypeCount()) return nullptr;
    return &_aiTypes[static_cast<std::size_t>(index)];
}

} // namespace cc
