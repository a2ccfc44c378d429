#include "tools/levelrunner/BuiltInContent.h"

#include "game/board/BoxSprite.h"
#include "game/data/RDElementData.h"
#include "game/data/RDGeneralData.h"
#include "game/data/RunDataManager.h"
#include "qenCore/data/EditorDataManager.h"
#include "qenCore/data/InputStream.h"

#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/renderer/Texture2D.h"

#include <cstdint>

namespace levelrunner {

namespace {

using Kind = cc::EditorDataManager::BaseDataElementType;

// The general record's level counts: enough for any level number a file may carry.
constexpr int32_t kLevelCount = 2000;
constexpr int32_t kTowerLevelCount = 200;
// A picture of this many pixels is 76 points wide at the pieces' scale of 0.8.
constexpr int kPicturePixels = 95;

// The table file is written with the primitives its reader expects: big-endian 16- and
// 32-bit integers and texts as a 16-bit byte count followed by the bytes.
class TableWriter {
public:
    void int16(int32_t v)
    {
        _bytes.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
        _bytes.push_back(static_cast<unsigned char>(v & 0xFF));
    }
    void int32(int32_t v)
    {
        int16(v >> 16);
        int16(v);
    }
    void text(const std::string& s)
    {
        int16(static_cast<int32_t>(s.size()));
        _bytes.insert(_bytes.end(), s.begin(), s.end());
    }
    std::vector<unsigned char> take() { return std::move(_bytes); }

private:
    std::vector<unsigned char> _bytes;
};

// One cell value of a record, written in the encoding of its field's kind.
struct Cell {
    Kind kind = Kind::IntElement;
    int32_t number = 0;
    std::string words;
};
Cell number(int32_t v) { return {Kind::IntElement, v, {}}; }
Cell words(std::string s) { return {Kind::TextElement, 0, std::move(s)}; }
Cell noAnimation() { return {Kind::PointElement, -1, {}}; }

struct Table {
    std::vector<Kind> kinds;
    std::vector<std::vector<Cell>> records;
};

std::vector<Kind> kindsOf(const std::vector<Cell>& record)
{
    std::vector<Kind> kinds;
    for (const Cell& c : record) kinds.push_back(c.kind);
    return kinds;
}

// An element record (editor table 0): picture, idle, death and other animations none, the
// id as its type, no sound and no particles.
std::vector<Cell> elementRecord(CandyAndTargetID id)
{
    return {words(BuiltInContent::pictureName(id)), noAnimation(), noAnimation(), number(0), words(""), noAnimation(),
            number(id), words(""), words(""), noAnimation()};
}

// The general record (editor table 4): no prop marks, sounds or animations; level counts.
std::vector<Cell> generalRecord()
{
    std::vector<Cell> record;
    for (int f = 0; f < 18; ++f) {
        const bool text = f == 6 || f == 7 || f == 10 || f == 11 || f == 15 || f == 16 || f == 17;
        record.push_back(text ? words("") : noAnimation());
    }
    record.push_back(number(kLevelCount));
    record.push_back(number(kTowerLevelCount));
    return record;
}

void writeTables(TableWriter& w, const std::vector<Table>& tables)
{
    w.int16(static_cast<int32_t>(tables.size()));
    for (std::size_t t = 0; t < tables.size(); ++t) {
        w.text("table" + std::to_string(t));
        w.int16(static_cast<int32_t>(tables[t].kinds.size()));
        for (Kind k : tables[t].kinds) {
            w.int16(k);
            w.int16(0);
        }
    }
    w.int16(0);
    for (const Table& table : tables) {
        w.int16(static_cast<int32_t>(table.records.size()));
        for (const std::vector<Cell>& record : table.records) {
            w.int16(0); // no links
            w.int16(static_cast<int32_t>(record.size()));
            for (const Cell& c : record) {
                if (c.kind == Kind::TextElement) w.text(c.words);
                else if (c.kind == Kind::PointElement) {
                    w.int16(c.number);
                    w.int16(c.number);
                } else w.int32(c.number);
            }
        }
    }
}

void addRange(std::vector<CandyAndTargetID>& ids, CandyAndTargetID first, CandyAndTargetID last)
{
    for (CandyAndTargetID id = first; id <= last; ++id) ids.push_back(id);
}

} // namespace

namespace BuiltInContent {

const std::vector<CandyAndTargetID>& elementIds()
{
    static const std::vector<CandyAndTargetID> ids = [] {
        std::vector<CandyAndTargetID> all;
        addRange(all, 1, 6);       // colours
        addRange(all, 10, 13);     // wooden blocks
        addRange(all, 20, 22);     // floor boards
        all.push_back(CandyId::Treasure);
        all.push_back(CandyId::Ice);
        addRange(all, 50, 55);     // vertical lines
        addRange(all, 60, 65);     // horizontal lines
        addRange(all, 70, 75);     // bombs
        all.push_back(CandyId::ColorBomb);
        all.push_back(CandyId::Rock);
        all.push_back(CandyId::AddMoves);
        all.push_back(CandyId::Crown);
        addRange(all, 110, 113);   // box covers
        all.push_back(CandyId::MaskCover);
        all.push_back(CandyId::GoldenFloor);
        addRange(all, 131, 134);   // golden floor due, and the made-special goals
        addRange(all, 190, 195);   // colour-change balls
        addRange(all, 200, 214);   // sticks
        addRange(all, 230, 231);   // portal entrance and exit markers
        all.push_back(CandyId::InfectionSource);
        addRange(all, 290, 297);   // conveyors
        addRange(all, 300, 306);   // walkers, and the any-walker goal
        all.push_back(CandyId::Shell);
        addRange(all, 420, 425);   // butterflies
        all.push_back(CandyId::ChargeCover);
        addRange(all, 2900, 2903); // reverse conveyors
        return all;
    }();
    return ids;
}

std::string pictureName(CandyAndTargetID id)
{
    return "piece" + std::to_string(id);
}

std::vector<unsigned char> gameDataBytes()
{
    std::vector<Table> tables(5);
    tables[qen::RDElementData::kTable].kinds = kindsOf(elementRecord(0));
    for (CandyAndTargetID id : elementIds()) tables[qen::RDElementData::kTable].records.push_back(elementRecord(id));
    tables[qen::RDGeneralData::kTable].kinds = kindsOf(generalRecord());
    tables[qen::RDGeneralData::kTable].records.push_back(generalRecord());
    TableWriter w;
    writeTables(w, tables);
    return w.take();
}

bool install()
{
    cc::InputStream in(gameDataBytes());
    if (!cc::EditorDataManager::getInstance().initGameDataWithStream(in)) return false;
    qen::RunDataManager::getInstance().initDatas();

    // One plain picture shared by every frame.
    const std::vector<unsigned char> pixels(static_cast<std::size_t>(kPicturePixels * kPicturePixels * 4), 0xFF);
    auto* texture = new engine::Texture2D();
    texture->autorelease(); // the frames hold it
    if (!texture->initWithData(pixels.data(), pixels.size(), engine::Texture2D::PixelFormat::RGBA8888, kPicturePixels,
                               kPicturePixels))
        return false;
    const engine::Rect rect(0.f, 0.f, static_cast<float>(kPicturePixels), static_cast<float>(kPicturePixels));
    for (CandyAndTargetID id : elementIds())
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, rect), "bubbles/" + pictureName(id) + ".png");
    return true;
}

} // namespace BuiltInContent

} // namespace levelrunner
