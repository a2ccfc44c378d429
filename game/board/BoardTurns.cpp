// The obstacles' turn after a move, butterfly targets, reshuffles, hints and the bonus.
// The decisions come from the plain rules (TurnEndRules, ButterflyTargets, ReshuffleRules)
// asked about this board through BoardSpriteView, or about a BoardGrid copy where the rule
// changes the grid as it goes; here they are played out on the piece sprites.
#include "game/board/Board.h"

#include "game/board/BoardGrid.h"
#include "game/board/BoardSpriteView.h"
#include "game/board/BoxSprite.h"
#include "game/board/ButterflyTargets.h"
#include "game/board/ILevelContext.h"
#include "game/board/Level.h"
#include "game/board/PieceEffects.h"
#include "game/board/PieceKinds.h"
#include "game/board/ReshuffleRules.h"
#include "game/board/TurnEndRules.h"
#include "game/data/RDGeneralData.h"
#include "game/data/RunDataManager.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Repeat.h"
#include "engine/action/Scale.h"
#include "engine/action/Sequence.h"
#include "engine/platform/Random.h"
#include "qenCore/animation/AniPlayer.h"
#include "qenCore/base/GlobleConfig.h"
#include "qenCore/tools/Tools.h"

#include <memory>
#include <utility>

namespace {

// The action on the board that ends the shuffle delay; a new delay replaces a running one.
constexpr int kShuffleDelayTag = 0x5F1;

void playSound(const char* sound) { PieceEffects::current().playSound(sound); }

std::vector<engine::RefPtr<BoxSprite>> piecesAt(const Board& board, const std::vector<CellPos>& cells)
{
    std::vector<engine::RefPtr<BoxSprite>> out;
    for (const CellPos& p : cells)
        if (BoxSprite* piece = board.getCandy(p.row, p.col)) out.emplace_back(piece);
    return out;
}

// The cells of the pieces of a list, in list order.
std::vector<CellPos> cellsOf(const std::vector<engine::RefPtr<BoxSprite>>& list)
{
    std::vector<CellPos> out;
    out.reserve(list.size());
    for (const auto& piece : list) out.push_back(CellPos{piece->row, piece->col});
    return out;
}

// One half of a reshuffle exchange: the piece shrinks away, takes `to` and grows back,
// busy all the while.
void shuffleTo(BoxSprite* piece, CellPos to)
{
    piece->state = PieceState::Swapping;
    piece->runAction(engine::Sequence::create(
        engine::ScaleTo::create(ReshuffleRules::kShuffleShrinkTime, 0.f),
        engine::CallFunc::create([piece, to] { piece->setPos(to.row, to.col); }),
        engine::ScaleTo::create(ReshuffleRules::kShuffleGrowTime, ReshuffleRules::kShuffleScale),
        engine::CallFunc::create([piece] { piece->state = PieceState::Idle; })));
}

// The hint's pulse: five times up by 0.15 of scale and back, 0.15 s each way.
void pulse(BoxSprite* piece)
{
    const float scale = piece->getScale();
    piece->runAction(engine::Repeat::create(
        engine::Sequence::create(
            engine::ScaleTo::create(ReshuffleRules::kHintPulseTime, scale + ReshuffleRules::kHintPulseScale),
            engine::ScaleTo::create(ReshuffleRules::kHintPulseTime, scale)),
        ReshuffleRules::kHintPulses));
}

} // namespace

// ----- turn end --------------------------------------------------------------------------

void Board::doSpecilBoxSpriteLogic()
{
    if (!_turnEndPending) return;
    if (_hasColorBalls) disposeChangeColorBalls();
    if (!rockBroken) makeNewRock();
    if (!iceBroken) makeIceNeighbour();
    convoyersRun();
    ElfRun();
    iceBroken = false;
    rockBroken = false;
    _hasColorBalls = true;
    _turnEndPending = false;
}

void Board::disposeChangeColorBalls()
{
    _recolourMarks.fill(false);
    // The passes are decided on a copy, each seeing the colours of the one before; the
    // sprites then take every recolour in order.
    BoardGrid grid = BoardGrid::copyOf(BoardSpriteView(*this));
    const Level* levelData = _levelData;
    const TurnEndRules::ColorDraw draw = [levelData] { return levelData ? levelData->getRandNormalColorId() : 1; };
    TurnEndRules::TurnEndPlan plan;
    TurnEndRules::disposeChangeColorBalls(grid, draw, plan);
    for (const TurnEndRules::Recolour& r : plan.recolours)
        if (BoxSprite* ball = getCandy(r.cell.row, r.cell.col)) changeColorSprite(ball, r.newId);
}

BoxSprite* Board::changeColorSprite(BoxSprite* piece, CandyAndTargetID id)
{
    if (!piece) return nullptr;
    const int row = piece->row;
    const int col = piece->col;
    const CellInfo* cell = getCellInfo(row, col);
    if (cell && cell->isMovable()) {
        bool& mark = _recolourMarks[static_cast<std::size_t>(row * kCols + col)];
        if (!mark) {
            mark = true;
            cc::AniPlayer* player =
                cc::AniPlayer::create(TurnEndRules::kRecolourAnimation, TurnEndRules::recolourClipIndex(id), 0, true,
                                      cc::AniPlayOnce, cc::AniPlayForward);
            if (player) {
                player->setPosition(BoxSprite::cellCentre(row, col));
                addChild(player, TurnEndRules::kRecolourAnimationDepth);
                // A player reports its end on every later advance too: the work is done once.
                // The player is the board's child, so the board is alive when it reports.
                auto done = std::make_shared<bool>(false);
                player->setPlayOverFunction([this, player, done, &mark](void*) {
                    if (*done) return;
                    *done = true;
                    mark = false;
                    engine::RefPtr<engine::Node> keep(player);
                    cc::Tools::pushFunctionToMainThread([keep] { keep->removeFromParent(); });
                });
            }
        }
    }
    return replacePiece(piece, id);
}

BoxSprite* Board::replacePiece(BoxSprite* old, CandyAndTargetID id)
{
    // A kind that cannot be made (no element record) leaves the old piece where it is.
    BoxSprite* made = createBoxSprite(id);
    if (!made) return nullptr;
    made->setPos(old->row, old->col);
    engine::RefPtr<BoxSprite> keep(old);
    moveToDelayBoxSpriteList(old);
    removeFromeDelayBoxSpriteList(old);
    old->removeFromParent();
    return made;
}

void Board::makeNewRock()
{
    // Every candidate of every source in one list: exactly one piece is infected per turn.
    std::vector<BoxSprite*> candidates;
    for (const auto& source : PieceList(_infectionSources)) {
        if (getCandy(source->row, source->col) != source.get()) continue;
        if (const auto* infection = dynamic_cast<const InfectionBlockBoxSprite*>(source.get())) {
            const std::vector<BoxSprite*> near = infection->getCanInfectBoxSprite();
            candidates.insert(candidates.end(), near.begin(), near.end());
        }
    }
    if (!candidates.empty()) {
        InfectionStartRun(candidates[static_cast<std::size_t>(engine::Random::next()) % candidates.size()]);
        return;
    }
    forEachCellRowMajor([this](CellPos p) {
        auto* rock = dynamic_cast<RockBoxSprite*>(getCandy(p.row, p.col));
        if (!rock || rock->type != CandyId::Rock || !rock->makeRockNeighbour()) return false;
        playSound(TurnEndRules::kRockGrowSound);
        return true;
    });
}

void Board::InfectionStartRun(BoxSprite* piece)
{
    if (!piece) return;
    if (BoxSprite* rock = replacePiece(piece, CandyId::Rock)) rock->playOpenEffect();
}

void Board::makeIceNeighbour()
{
    forEachCellRowMajor([this](CellPos p) {
        auto* ice = dynamic_cast<IceBoxSprite*>(getBottom(p.row, p.col));
        if (!ice || ice->type != CandyId::Ice || !ice->makeIceNeighbour()) return false;
        playSound(TurnEndRules::kIceGrowSound);
        return true;
    });
}

void Board::convoyersRun()
{
    for (const auto& belt : PieceList(_conveyors))
        if (auto* conveyor = dynamic_cast<ConvoyerBoxSprite*>(belt.get())) conveyor->run();
}

void Board::ElfRun()
{
    for (const auto& walker : piecesAt(*this, TurnEndRules::findElfs(BoardSpriteView(*this))))
        if (auto* elf = dynamic_cast<ElfBoxSprite*>(walker.get())) elf->initCreateCellData();
    // Decided on the board as it stands before anyone moves: the moves land later.
    _walkerTurn = WalkerRules::planTurn(BoardSpriteView(*this));
    for (const auto& walker : piecesAt(*this, TurnEndRules::findElfs(BoardSpriteView(*this))))
        if (auto* elf = dynamic_cast<ElfBoxSprite*>(walker.get())) elf->run();
    ElfStartCreate();
}

std::vector<BoxSprite*> Board::findElfs() const
{
    std::vector<BoxSprite*> out;
    for (const CellPos& p : TurnEndRules::findElfs(BoardSpriteView(*this))) out.push_back(getCandy(p.row, p.col));
    return out;
}

void Board::ElfStartCreate()
{
    BoardGrid grid = BoardGrid::copyOf(BoardSpriteView(*this));
    const int colours = _levelData ? _levelData->colourCount : CandyId::ColorCount;
    const std::vector<TurnEndRules::WalkerCreation> made =
        TurnEndRules::planWalkerCreations(grid, _walkerTurn, _createElfCells, colours);
    _walkerTurn.clear();
    for (const TurnEndRules::WalkerCreation& w : made)
        if (BoxSprite* old = getCandy(w.cell.row, w.cell.col)) replacePiece(old, w.walkerId);
}

CandyAndTargetID Board::getDiffAroundTypeByPos(int row, int col) const
{
    const int colours = _levelData ? _levelData->colourCount : CandyId::ColorCount;
    return TurnEndRules::getDiffAroundTypeByPos(BoardSpriteView(*this), row, col, colours);
}

void Board::addCreateElfCell(int row, int col) { _createElfCells.push_back(CellPos{row, col}); }
void Board::clearCreateElfVec() { _createElfCells.clear(); }

// ----- charging covers -------------------------------------------------------------------

void Board::chargerBoxsRun()
{
    for (const auto& cover : PieceList(_chargeCovers))
        if (auto* charge = dynamic_cast<ChargeBoxSprite*>(cover.get())) charge->energesis();
}

bool Board::hasChargerBoxsRun() const
{
    for (const auto& cover : _chargeCovers)
        if (const auto* charge = dynamic_cast<const ChargeBoxSprite*>(cover.get()); charge && charge->hasEnergesis())
            return true;
    return false;
}

void Board::initAllChargeWithCreateData()
{
    const int releaseCount = _level ? _level->chargeReleaseItemCount() : ChargeCoverState::kDefaultReleaseCount;
    for (const TurnEndRules::ChargeCover& c :
         TurnEndRules::initAllChargeWithCreateData(BoardSpriteView(*this), releaseCount)) {
        auto* cover = dynamic_cast<ChargeBoxSprite*>(getTop(c.cell.row, c.cell.col));
        BoxSprite* piece = getCandy(c.cell.row, c.cell.col);
        if (!cover || !piece) continue;
        cover->initWithCopyType(piece->type);
        piece->setScale(TurnEndRules::kChargedPieceScale);
        bool listed = false;
        for (const auto& known : _chargeCovers) listed = listed || known.get() == cover;
        if (!listed) _chargeCovers.emplace_back(cover);
    }
}

// ----- butterflies -----------------------------------------------------------------------

CellPos Board::findTarget(bool withGoldenSpread)
{
    // Butterflies go for what the board being played holds.
    Board* search = this;
    if (_level)
        if (Board* current = _level->boardAt(_level->currentBoardIndex())) search = current;
    static const std::vector<LevelTarget> kNoGoals;
    const std::vector<LevelTarget>& goals = _level ? _level->targets() : kNoGoals;
    const std::optional<CellPos> chosen = ButterflyTargets::findTarget(
        BoardSpriteView(*search), goals, withGoldenSpread, search->_butterflyChain, search->_butterflyLocks);
    if (!chosen) return CellPos{-1, -1};
    search->setButterflyTargetData(chosen->row, chosen->col);
    return *chosen;
}

void Board::addButterflyTargetLockVec(int row, int col) { _butterflyLocks.add(CellPos{row, col}); }
void Board::deleteButterflyTargetLockVec(int row, int col) { _butterflyLocks.remove(CellPos{row, col}); }
bool Board::isLockByButterfly(int row, int col) const { return _butterflyLocks.isLocked(CellPos{row, col}); }

// ----- between moves ---------------------------------------------------------------------

// The move searches try every pair, each many look-ups: on a plain copy of the board
// they run about four times faster than asking the piece lists (bench/board_moves.cpp).
bool Board::isNoMatch()
{
    // The board's busy test counts floors and covers on the move too.
    if (getBoardState() != PieceState::Idle) return false;
    return ReshuffleRules::isNoMatch(BoardGrid::copyOf(BoardSpriteView(*this)), _level && _level->isLevelOver());
}

void Board::processNoMatch()
{
    if (getBoardState() != PieceState::Idle) return;
    const ReshuffleRules::ReshufflePlan plan = ReshuffleRules::processNoMatch(BoardSpriteView(*this), cellsOf(_candies));
    if (!plan.ran) return;

    const auto* general = qen::RunDataManager::getInstance().getRunData<qen::RDGeneralData>();
    engine::Node* layer = _level ? _level->gameLayer() : nullptr;
    if (general && general->getGeneralData().f12.classId != -1 && layer) {
        cc::AnimationID id = general->getGeneralData().f12;
        id.playState = cc::AniPlayOnce;
        if (engine::Node* shuffle = PieceEffects::current().createAnimationEffect(id)) {
            const engine::Size& design = cc::GlobleConfig::getInstance().getDesignResolutionSize();
            const ReshuffleRules::Point at = ReshuffleRules::shuffleAnimationPosition(design.width, design.height);
            shuffle->setPosition(engine::Vec2(at.x, at.y));
            layer->addChild(shuffle, ReshuffleRules::kShuffleAnimationDepth);
        }
    }

    // Every piece is found before any of them moves; each exchange swaps two cells.
    for (const ReshuffleRules::Exchange& x : plan.exchanges) {
        BoxSprite* d = getCandy(x.d.row, x.d.col);
        BoxSprite* e = getCandy(x.e.row, x.e.col);
        if (!d || !e) continue;
        shuffleTo(e, x.d);
        shuffleTo(d, x.e);
    }
}

void Board::delayShuffle()
{
    _shuffleDelay = true;
    stopActionByTag(kShuffleDelayTag);
    engine::Action* end = engine::Sequence::create(engine::DelayTime::create(ReshuffleRules::kShuffleDelay),
                                                   engine::CallFunc::create([this] { _shuffleDelay = false; }));
    end->setTag(kShuffleDelayTag);
    runAction(end);
}

void Board::showHint()
{
    const std::optional<ReshuffleRules::Hint> hint =
        ReshuffleRules::showHint(BoardGrid::copyOf(BoardSpriteView(*this)), _level ? _level->teachIndex() : -1);
    if (!hint) return;
    playSound(ReshuffleRules::kHintSound);
    for (const auto& piece : piecesAt(*this, hint->pulsing)) pulse(piece.get());
}

bool Board::isNoTarget() const
{
    static const std::vector<LevelTarget> kNoGoals;
    return ReshuffleRules::isNoTarget(BoardSpriteView(*this), _level ? _level->targets() : kNoGoals);
}

bool Board::processNoTarget()
{
    const std::optional<ReshuffleRules::LeftoverObstacle> leftover = ReshuffleRules::processNoTarget(BoardSpriteView(*this));
    if (!leftover) return false;
    const CellPos at = leftover->cell;
    if (leftover->isCover) {
        if (BoxSprite* cover = getTop(at.row, at.col)) cover->destroy();
        return true;
    }
    const ReshuffleRules::PlannedRemoval& r = leftover->block;
    if (BoxSprite* block = getCandy(at.row, at.col)) deleteBoxSprite(block, r.score, r.trigger, -1, r.showEffect);
    return true;
}

void Board::processAfterWin()
{
    // All found first: the first ones going off must not change which pieces the list names.
    std::vector<std::pair<engine::RefPtr<BoxSprite>, ReshuffleRules::PlannedRemoval>> specials;
    for (const ReshuffleRules::PlannedRemoval& r : ReshuffleRules::processAfterWin(BoardSpriteView(*this)))
        if (BoxSprite* piece = getCandy(r.cell.row, r.cell.col)) specials.emplace_back(piece, r);
    for (const auto& [piece, r] : specials) {
        // A special an earlier one has already taken off the board goes off through it.
        if (getCandy(piece->row, piece->col) != piece.get()) continue;
        deleteBoxSprite(piece.get(), r.score, r.trigger, -1, r.showEffect);
    }
}
