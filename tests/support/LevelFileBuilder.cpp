/*
 * The setters only store values; nothing is serialised until writer(), bytes() or layout() runs
 * the single private write() pass over them. That pass emits the records in a fixed order and
 * notes the byte offset where certain parts start, so bytes and offsets come from the same code. A
 * test can take both and then use patchJInt16 to overwrite a count or flag in its copy of the
 * bytes. Setters return their own object for chaining, but addBoard returns the board, so the rest
 * of that chain acts on the board.
 */
#include "tests/support/LevelFileBuilder.h"

namespace testsupport {

LevelFileBoard& LevelFileBoard::addSpawn(int col, int row)
{
    spawns.emplace_back(static_cast<int16_t>(col), static_cast<int16_t>(row));
    return *this;
}

LevelFileBoard& LevelFileBoard::addExit(int col, int row)
{
    exits.emplace_back(static_cast<int16_t>(col), static_cast<int16_t>(row));
    return *this;
}

LevelFileBoard& LevelFileBoard::spawnAlongTopRow()
{
    // Appends to the existing spawns, so calling this after addSpawn(0, 8) lists that cell twice.
    for (int col = 0; col < 9; ++col) addSpawn(col, 8);
    return *this;
}

LevelFileBoard& LevelFileBoard::fillElements(int16_t elementId)
{
    for (LevelFileCell& c : cells) c.elementId = elementId;
    return *this;
}

LevelFileBuilder& LevelFileBuilder::header(int16_t first, int16_t second)
{
    _ignored[0] = first;
    _ignored[1] = second;
    return *this;
}

LevelFileBuilder& LevelFileBuilder::colourCount(int16_t value) { _colourCount = value; return *this; }
LevelFileBuilder& LevelFileBuilder::seed(int16_t value) { _seed = value; return *this; }
LevelFileBuilder& LevelFileBuilder::moves(int16_t value) { _moves = value; return *this; }
LevelFileBuilder& LevelFileBuilder::colourBallPercent(int16_t value) { _colourBallPercent = value; return *this; }
LevelFileBuilder& LevelFileBuilder::maxButterflies(int16_t value) { _maxButterflies = value; return *this; }
LevelFileBuilder& LevelFileBuilder::chargeReleaseCount(int16_t value) { _chargeReleaseCount = value; return *this; }

LevelFileBuilder& LevelFileBuilder::starScores(int32_t one, int32_t two, int32_t three)
{
    _stars[0] = one;
    _stars[1] = two;
    _stars[2] = three;
    return *this;
}

LevelFileBuilder& LevelFileBuilder::addTarget(int32_t fileId, int32_t count)
{
    _targets.emplace_back(fileId, count);
    return *this;
}

LevelFileBuilder& LevelFileBuilder::addDropWeight(int16_t id, int16_t weight)
{
    _dropWeights.emplace_back(id, weight);
    return *this;
}

LevelFileBoard& LevelFileBuilder::addBoard(int slot, std::optional<int16_t> position)
{
    // The slot must be 0 to 5, because operator[] does not check it.
    auto& entry = _boards[static_cast<std::size_t>(slot)];
    // A board that already exists keeps its cells and lists, but its position is set again on each
    // call: addBoard(2, 5) followed by addBoard(2) leaves position 2.
    if (!entry) entry.emplace();
    entry->position = position.value_or(static_cast<int16_t>(slot));
    return *entry;
}

LevelFileBuilder& LevelFileBuilder::addPortal(int slot, const LevelFilePortal& portal)
{
    _portals[static_cast<std::size_t>(slot)].push_back(portal);
    return *this;
}

LevelFileBuilder& LevelFileBuilder::portalFlag(int slot, int16_t flag)
{
    _portalFlags[static_cast<std::size_t>(slot)] = flag;
    return *this;
}

BigEndianWriter LevelFileBuilder::writer() const
{
    return write(nullptr);
}

LevelFileLayout LevelFileBuilder::layout() const
{
    LevelFileLayout result;
    // Runs the whole write and drops the bytes. The offsets fit the builder's state at this
    // moment, so adding a target or a board afterwards makes them stale.
    write(&result);
    return result;
}

BigEndianWriter LevelFileBuilder::write(LevelFileLayout* layout) const
{
    LevelFileLayout offsets;
    BigEndianWriter w;
    w.WriteJInt16(_ignored[0]).WriteJInt16(_ignored[1]);
    w.WriteJInt16(_colourCount).WriteJInt16(_seed).WriteJInt16(_moves);
    for (int32_t star : _stars) w.WriteJInt32(star);

    // The offset is that of the count itself, not of the first record. Before it lie five int16
    // and three int32 values, 10 + 12 = 22 bytes, so this is 22; with one target of 8 bytes the
    // drop count then sits at 22 + 2 + 8 = 32.
    offsets.targetCount = w.size();
    w.WriteJInt16(static_cast<int16_t>(_targets.size()));
    for (const auto& [id, count] : _targets) w.WriteJInt32(id).WriteJInt32(count);

    offsets.dropCount = w.size();
    w.WriteJInt16(static_cast<int16_t>(_dropWeights.size()));
    for (const auto& [id, weight] : _dropWeights) w.WriteJInt16(id).WriteJInt16(weight);

    w.WriteJInt16(_colourBallPercent).WriteJInt16(_maxButterflies);
    offsets.chargeReleaseCount = w.size();
    w.WriteJInt16(_chargeReleaseCount);

    const auto writeCellList = [&w](const std::vector<std::pair<int16_t, int16_t>>& list) {
        w.WriteJInt16(static_cast<int16_t>(list.size()));
        for (const auto& [col, row] : list) w.WriteJInt16(col).WriteJInt16(row);
    };
    for (std::size_t slot = 0; slot < 6; ++slot) {
        offsets.boardBlock[slot] = w.size();
        const auto& board = _boards[slot];
        w.WriteJInt16(board ? 1 : 0);
        // An absent board takes up only its zero flag, two bytes, and the next slot follows
        // directly.
        if (!board) continue;
        w.WriteJInt16(board->position);
        // Memory keeps row 0 first but the file starts with row 8, so cells[72] is written first
        // and cells[8] last. A cell takes 10 bytes and the first one starts 4 bytes into the
        // block: row 4, column 4 is at 4 + 10 * (9 * 4 + 4) = 404, and the spawn count follows the
        // cells at 814.
        for (int row = 8; row >= 0; --row) {
            for (int col = 0; col < 9; ++col) {
                const LevelFileCell& c = board->cells[static_cast<std::size_t>(9 * row + col)];
                w.WriteJInt16(c.exists).WriteJInt16(c.elementId).WriteJInt16(c.bottomId);
                w.WriteJInt16(c.topId).WriteJInt16(c.flowDirection);
            }
        }
        writeCellList(board->spawns);
        writeCellList(board->exits);
    }

    for (std::size_t slot = 0; slot < 6; ++slot) {
        offsets.portalBlock[slot] = w.size();
        const auto& portals = _portals[slot];
        // An override wins over the derived flag. Overriding with 0 leaves out portals that were
        // added, while a nonzero override on an empty slot writes that flag and a portal count of
        // 0.
        const int16_t flag = _portalFlags[slot].value_or(_boards[slot] || !portals.empty() ? 1 : 0);
        w.WriteJInt16(flag);
        if (flag == 0) continue;
        w.WriteJInt16(static_cast<int16_t>(portals.size()));
        for (const LevelFilePortal& p : portals) {
            w.WriteJInt16(p.fromPosition).WriteJInt16(p.fromCol).WriteJInt16(p.fromRow);
            w.WriteJInt16(p.toPosition).WriteJInt16(p.toCol).WriteJInt16(p.toRow);
        }
    }
    offsets.end = w.size();
    if (layout) *layout = offsets;
    return w;
}

void patchJInt16(std::vector<unsigned char>& bytes, std::size_t offset, int16_t value)
{
    // Going through the unsigned type keeps the bit pattern for negative values: -1 becomes FF FF,
    // and 300 becomes 01 2C.
    const auto bits = static_cast<uint16_t>(value);
    bytes.at(offset) = static_cast<unsigned char>(bits >> 8);
    bytes.at(offset + 1) = static_cast<unsigned char>(bits & 0xFF);
}

} // namespace testsupport
