#pragma once

#include "qenCore/base/SingletonT.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cc {

class InputStream;

// How one value of a condition or action is written in the AI file.
enum class AIElementType : int16_t {
    Int32 = 0,      // J-int32
    String = 1,     // string
    Int16 = 2,      // J-int16
    Text = 3,       // string
    Short = 4,      // J-int16
    Int32Pair = 5,  // two J-int32
    Int32List = 6,  // J-int32 count, then that many J-int32
};

struct AIValue {
    AIElementType kind = AIElementType::Int32;
    std::vector<int32_t> numbers; // one for the integer kinds, two for a pair, n for a list
    std::string text;             // the string kinds
};

// A condition or action type: its id and the kinds of its values, in order.
struct AICondType {
    int16_t id = 0;
    std::vector<AIElementType> elements;
};
using AIActionType = AICondType;

struct AICondition {
    int8_t op = 0;
    int16_t typeId = 0;
    std::vector<AIValue> values;
};
struct AIAction {
    int16_t typeId = 0;
    std::vector<AIValue> values;
};
struct AICondActionBlock {
    std::vector<AICondition> conditions;
    std::vector<AIAction> actions;
    std::vector<AIAction> furtherActions;
};
struct AIState {
    std::string name;
    std::vector<AICondActionBlock> blocks;
};
struct AIType {
    std::string name;
    std::vector<AIState> states;
};

// The editor's AI description: condition and action types, then AI types made of
// states, each a list of condition/action blocks.
//
// File: J-int16 count of condition types, each J-int16 id, J-int16 m, m J-int16 element
// kinds; the same for action types; J-int16 count of AI types, each string name, J-int16
// state count, each state string name, J-int16 block count, each block J-int16 c, J-int16
// a1, J-int16 a2, then c conditions (int8 operator, J-int16 condition type id, one value
// per element kind of that type), a1 actions and a2 further actions (J-int16 action type
// id, one value per element kind).
//
// A value can only be read through its type, so a reference to an unknown type or an
// unknown element kind makes the file broken; a broken or unreadable file loads nothing.
class AIDataManager : public SingletonT<AIDataManager> {
public:
    // Logs "LoadFile :%s Failed!" and loads nothing when the file cannot be read.
    bool initWithFile(const std::string& path);
    bool initWithStream(InputStream& stream);
    void clear();

    const AICondType* getCondType(int id) const;
    const AIActionType* getActionType(int id) const;
    int getAITypeCount() const { return static_cast<int>(_aiTypes.size()); }
    // Null out of range.
    const AIType* getAIType(int index) const;

private:
    friend class SingletonT<AIDataManager>;
    AIDataManager() = default;

    std::map<int16_t, AICondType> _condTypes;
    std::map<int16_t, AIActionType> _actionTypes;
    std::vector<AIType> _aiTypes;
};

} // namespace cc
