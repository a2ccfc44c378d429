/*
 * Turns a table, record and field address into typed values by asking the editor data singleton on
 * every call; a reader itself holds just two numbers. Link rewards go one step further, through a
 * second reader built on the link's target record.
 */
#include "game/data/RecordReader.h"

#include "qenCore/data/EditorDataManager.h"

namespace qen {

namespace {

const cc::EditorDataManager& tables()
{
    return cc::EditorDataManager::getInstance();
}

} // namespace

int recordCountOf(int table)
{
    return tables().getDataCountByType(table);
}

int RecordReader::integer(int field) const
{
    return tables().getValue<int>(_type, _record, field);
}

const std::string& RecordReader::text(int field) const
{
    return tables().getString(_type, _record, field);
}

cc::AnimationID RecordReader::animation(int field) const
{
    cc::AnimationID id;
    const std::vector<int>& point = tables().getVector<int>(_type, _record, field);
    // A cell of any other length leaves the id as it was constructed.
    if (point.size() == 2) {
        id.classId = point[0];
        id.actionId = point[1];
    }
    return id;
}

int RecordReader::linkCount() const
{
    return tables().getLinkDataCount(_type, _record);
}

int RecordReader::linkIndex(int i) const
{
    return tables().getLinkDataIndex(_type, _record, i);
}

RewardInfo RecordReader::linkReward(int i, bool ownTarget) const
{
    const int target = ownTarget ? tables().getLinkDataType(_type, _record, i) : kRewardGoodsTable;
    const RecordReader goods(target, linkIndex(i));
    RewardInfo reward;
    reward.type = static_cast<ItemType>(goods.integer(1));
    reward.count = goods.integer(2);
    // Both conditions are needed: the link's flag is dropped for an item type that cannot be
    // time-limited.
    reward.timeLimited = tables().getLinkDataValue1(_type, _record, i) != 0 && isTimeLimitableItem(reward.type);
    return reward;
}

} // namespace qen
