#include "tools/levelrunner/LevelRunner.h"

#include "tools/levelrunner/BuiltInContent.h"
#include "tools/levelrunner/RunnerLevelLayer.h"

#include "game/board/Board.h"
#include "game/board/BoardSpriteView.h"
#include "game/board/BoxSprite.h"
#include "game/board/Level.h"
#include "game/board/PieceState.h"
#include "game/board/ReshuffleRules.h"
#include "game/data/RunDataManager.h"
#include "game/level/LevelController.h"
#include "qenCore/data/EditorDataManager.h"
#include "qenCore/data/InputStream.h"

#include "engine/2d/Layer.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/renderer/NullRenderer.h"
#include "engine/scene/Scene.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

namespace levelrunner {

namespace {

// The design resolution of the game, shown in a frame of the same size (one frame pixel
// per design point), so touch positions convert without loss.
constexpr float kViewWidth = 720.f;
constexpr float kViewHeight = 1280.f;

const char* resultName(const std::string& form)
{
    if (form == "win") return "win";
    if (form == "more_5") return "out_of_moves";
    return "failed";
}

// Whether a piece keeps its board busy. Once the level is decided, a piece moving by its own
// action (state 1) that has no action left stays so for good and holds nothing up: a walker
// that failed stops half a cell on its way out and opens the lost form from there.
bool holdsBoard(const BoxSprite& piece, bool levelDecided)
{
    if (piece.state == PieceState::Idle) return false;
    return !levelDecided || piece.state != PieceState::Swapping || piece.getNumberOfRunningActions() > 0;
}

// Nothing on the board is busy: every piece idle (but see holdsBoard) and no destroyed piece
// waiting. A piece still bouncing from its landing is idle: the board takes a move then,
// and the move ends the bounce.
bool boardAtRest(const Board& board, bool levelDecided = false)
{
    if (!board.delayBoxSprites().empty()) return false;
    if (!levelDecided) return board.getBoardState() == PieceState::Idle;
    for (const auto* pieces : {&board.candies(), &board.bottoms(), &board.tops()})
        for (const auto& piece : *pieces)
            if (holdsBoard(*piece, levelDecided)) return false;
    return true;
}

bool allBoardsAtRest(const Level& level, bool levelDecided)
{
    for (int position = 0; position < Level::kBoardSlots; ++position)
        if (const Board* board = level.getBoardAtPosition(position); board && !boardAtRest(*board, levelDecided))
            return false;
    return true;
}

} // namespace

bool LevelRunner::takesMove(const LevelController& controller)
{
    const Board* board = controller.currentBoard();
    return board && controller.isUpdating() && controller.isStable && !controller.isLevelOver() && !controller.isBonusMode()
        && !controller.isDelaying
        && board->isTouchEnabled() && !board->isLocked() && boardAtRest(*board);
}

namespace {

void writeCell(std::ostream& out, CellPos p) { out << '[' << p.row << ',' << p.col << ']'; }

// A move as --moves writes it: "r,c>r,c".
void writeMove(std::ostream& out, const ScriptedMove& m)
{
    out << m.from.row << ',' << m.from.col << '>' << m.to.row << ',' << m.to.col;
}

// The flags that keep a run busy, on one line.
void writeBusyFlags(std::ostream& err, long frame, LevelController& controller, const RunnerLevelLayer& layer)
{
    const Board* board = controller.currentBoard();
    err << "level-runner: still busy at frame " << frame << ": isBonusMode=" << controller.isBonusMode()
        << " isSettling=" << controller.isSettling << " isLevelOver=" << controller.isLevelOver()
        << " isStable=" << controller.isStable << " isDelaying=" << controller.isDelaying
        << " updating=" << controller.isUpdating() << " board=" << controller.curBoardIndex
        << " locked=" << (board && board->isLocked()) << " touches=" << (board && board->isTouchEnabled())
        << " boardState=" << (board ? board->getBoardState() : -1)
        << " delayed=" << (board ? board->delayBoxSprites().size() : 0) << " noMatchCount=" << controller.noMatchCount
        << " form=" << (layer.isDecided() ? layer.openedForm() : "none") << '\n';
}

int starsFor(const Level& level, int score)
{
    int stars = 0;
    for (int32_t needed : level.starScores)
        if (score >= needed) ++stars;
    return stars;
}

// The file folders of one run: the data folder (when given) as resource root, and a fresh
// writable folder, so that nothing a run saves reaches the next one. Both are put back, and
// the writable folder removed, when the run ends.
class ScopedFolders {
public:
    ScopedFolders()
        : _resourceRoot(engine::FileUtils::getInstance()->getResourceRoot()),
          _writable(engine::FileUtils::getInstance()->getWritablePath())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "level-runner-XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            _runFolder = pattern;
            engine::FileUtils::getInstance()->setWritablePath(_runFolder);
        }
    }
    ~ScopedFolders()
    {
        engine::FileUtils::getInstance()->setResourceRoot(_resourceRoot);
        engine::FileUtils::getInstance()->setWritablePath(_writable);
        std::error_code ignored;
        if (!_runFolder.empty()) std::filesystem::remove_all(_runFolder, ignored);
    }
    ScopedFolders(const ScopedFolders&) = delete;
    ScopedFolders& operator=(const ScopedFolders&) = delete;

private:
    std::string _resourceRoot;
    std::string _writable;
    std::string _runFolder;
};

} // namespace

struct LevelRunner::Move {
    int number = 0;
    ScriptedMove cells;
    long injectedAt = 0;
    int movesBefore = 0;
    int scoreBefore = 0;
};

LevelRunner::LevelRunner(RunnerOptions options) : _options(std::move(options)) {}

LevelRunner::~LevelRunner() = default;

int LevelRunner::main(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    RunnerOptions options;
    std::string error;
    if (!options.parse(arguments, error)) {
        err << "level-runner: " << error << " (" << RunnerOptions::usage() << ")\n";
        return kExitBadInput;
    }
    LevelRunner runner(std::move(options));
    return runner.run(out, err);
}

int LevelRunner::levelNumberOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string prefix = "level_";
    const std::string suffix = ".bin";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0
        || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 1;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return 1;
    const int n = std::stoi(digits);
    return n > 0 ? n : 1;
}

bool LevelRunner::loadLevel(std::unique_ptr<Level>& level, std::string& error) const
{
    // The file is named on the command line by the person running the tool, so it is read
    // where it says rather than through the game's file rules.
    std::vector<unsigned char> bytes = _options.levelBytes;
    if (bytes.empty()) {
        std::error_code ignored;
        std::ifstream file(_options.levelFile, std::ios::binary);
        if (!std::filesystem::is_regular_file(_options.levelFile, ignored) || !file) {
            error = "cannot read level file " + _options.levelFile;
            return false;
        }
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (file.bad() || bytes.empty()) {
            error = bytes.empty() ? "level file " + _options.levelFile + " is empty" : "cannot read level file " + _options.levelFile;
            return false;
        }
    }
    cc::InputStream in(std::move(bytes));
    level = Level::read(levelNumberOf(_options.levelFile), in);
    if (!level) {
        error = "level file " + _options.levelFile + " is not a valid level";
        return false;
    }
    if (!level->getBoardAtPosition(0)) {
        error = "level file " + _options.levelFile + " has no board to play";
        level.reset();
        return false;
    }
    return true;
}

bool LevelRunner::loadContent(std::string& error) const
{
    cc::EditorDataManager::getInstance().clear();
    qen::RunDataManager::getInstance().clear();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    if (_options.dataFolder.empty()) {
        if (BuiltInContent::install()) return true;
        error = "the built-in content set cannot be loaded";
        return false;
    }
    engine::FileUtils::getInstance()->setResourceRoot(_options.dataFolder);
    if (!engine::FileUtils::getInstance()->isFileExist("gamedata.bin")
        || !cc::EditorDataManager::getInstance().initGameDataWithFile("gamedata.bin")) {
        error = "cannot read gamedata.bin in data folder " + _options.dataFolder;
        return false;
    }
    qen::RunDataManager::getInstance().initDatas();
    // The pieces' pictures; a folder without them plays with pieces that touches cannot find.
    if (engine::FileUtils::getInstance()->isFileExist("bubbles.plist"))
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("bubbles.plist");
    return true;
}

long LevelRunner::frameNow() const
{
    return static_cast<long>(engine::Director::getInstance().getTotalFrames() - _startFrame);
}

int LevelRunner::run(std::ostream& out, std::ostream& err)
{
    _nextScripted = 0;
    _frames = 0;
    std::unique_ptr<Level> level;
    std::string error;
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    // The error stream carries only the runner's own lines: the engine's and the game's
    // platform log (missing art, fonts) is dropped for the run.
    const engine::LogSink previousSink = engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
    struct RestoreSink {
        engine::LogSink sink;
        ~RestoreSink() { engine::setLogSink(std::move(sink)); }
    } restore{previousSink};
    const ScopedFolders folders;
    if (!loadContent(error) || !loadLevel(level, error)) {
        err << "level-runner: " << error << '\n';
        director.reset();
        return kExitBadInput;
    }

    engine::Random::seed(_options.seed);
    engine::NullRenderer renderer;
    director.setRenderer(&renderer);
    engine::GLView* view = engine::GLView::createWithRect("level-runner", engine::Rect(0.f, 0.f, kViewWidth, kViewHeight));
    view->setDesignResolutionSize(kViewWidth, kViewHeight, engine::ResolutionPolicy::FIXED_HEIGHT);
    director.setOpenGLView(view);
    director.setAnimationInterval(1.0 / 60.0);
    _startFrame = director.getTotalFrames();

    engine::Scene* scene = engine::Scene::create();
    engine::Layer* gameLayer = engine::Layer::create();
    scene->addChild(gameLayer);
    director.runWithScene(scene);
    director.stepFrame();
    {
        RunnerLevelLayer layer;
        LevelController controller(std::move(level), &layer, gameLayer);
        layer.setController(&controller);
        // The goals' form: pieces count for a goal as their copies set off across it.
        engine::Node* goalForm = engine::Node::create();
        scene->addChild(goalForm);
        controller.setTargetForm(goalForm);
        controller.startLevel();
        play(controller, layer, out, err);
        _frames = frameNow();
    }
    director.reset();
    return kExitDone;
}

bool LevelRunner::nextMove(LevelController& controller, ScriptedMove& move, bool& exhausted)
{
    exhausted = false;
    if (!_options.bot) {
        if (_nextScripted >= _options.moves.size()) {
            exhausted = true;
            return false;
        }
        move = _options.moves[_nextScripted++];
        return true;
    }
    const Board* board = controller.currentBoard();
    if (!board) return false;
    const std::optional<ReshuffleRules::Move> found = ReshuffleRules::findFirstMove(BoardSpriteView(*board));
    if (!found) return false; // the controller reshuffles the board
    move = ScriptedMove{found->a, found->b};
    return true;
}

void LevelRunner::inject(const Board& board, const ScriptedMove& move) const
{
    const engine::Node* space = board.getElementLayer() ? board.getElementLayer() : &board;
    const engine::Vec2 from = space->convertToWorldSpace(BoxSprite::cellCentre(move.from.row, move.from.col));
    const engine::Vec2 to = space->convertToWorldSpace(BoxSprite::cellCentre(move.to.row, move.to.col));
    engine::InputQueue* input = engine::Director::getInstance().getInputQueue();
    input->injectTouchBegan(from);
    input->injectTouchMoved(to);
    input->injectTouchEnded(to);
}

bool LevelRunner::printMove(LevelController& controller, const Move& move, std::ostream& out) const
{
    std::ostringstream line;
    line << "{\"move\":" << move.number << ",\"frame\":" << frameNow() << ",\"from\":";
    writeCell(line, move.cells.from);
    line << ",\"to\":";
    writeCell(line, move.cells.to);
    line << ",\"score\":" << controller.score() << ",\"moves\":" << controller.moveCount << ",\"targets\":[";
    const std::vector<LevelTarget>& targets = controller.targets();
    for (std::size_t i = 0; i < targets.size(); ++i)
        line << (i ? "," : "") << '[' << targets[i].id << ',' << targets[i].collected << ',' << targets[i].needed << ']';
    line << ']';
    const bool refused = controller.moveCount == move.movesBefore && controller.score() == move.scoreBefore;
    if (refused) line << ",\"refused\":true";
    if (_options.printBoard) {
        line << ",\"board\":[";
        const Board* board = controller.currentBoard();
        for (int row = Board::kRows - 1; row >= 0; --row) {
            line << (row < Board::kRows - 1 ? "," : "") << '[';
            for (int col = 0; col < Board::kCols; ++col) {
                const BoxSprite* piece = board ? board->getCandy(row, col) : nullptr;
                line << (col ? "," : "") << (piece ? piece->type : 0);
            }
            line << ']';
        }
        line << ']';
    }
    line << "}\n";
    out << line.str();
    return refused;
}

void LevelRunner::play(LevelController& controller, RunnerLevelLayer& layer, std::ostream& out, std::ostream& err)
{
    engine::Director& director = engine::Director::getInstance();
    const Level& level = *controller.getLevel();
    std::optional<Move> pending;
    int moveNumber = 0;
    std::string result;
    while (true) {
        // A move has settled once nothing is busy and the board takes the next move, or the
        // level is decided; at least the frame that dispatched its touches has run.
        if (pending && frameNow() > pending->injectedAt && allBoardsAtRest(level, layer.isDecided())
            && (layer.isDecided() || takesMove(controller))) {
            const bool refused = printMove(controller, *pending, out);
            if (_settled) _settled(controller, true);
            // The bot would try the same pair again and again: the board and the swap rules
            // disagree, and the run is stuck.
            if (refused && _options.bot) {
                err << "level-runner: the board refuses the bot's move ";
                writeMove(err, pending->cells);
                err << '\n';
                result = "hang";
                break;
            }
            pending.reset();
        }
        if (!pending) {
            if (layer.isDecided()) {
                if (allBoardsAtRest(level, true)) {
                    result = resultName(layer.openedForm());
                    break;
                }
            } else if (takesMove(controller)) {
                ScriptedMove cells;
                bool exhausted = false;
                if (nextMove(controller, cells, exhausted)) {
                    inject(*controller.currentBoard(), cells);
                    pending = Move{++moveNumber, cells, frameNow(), controller.moveCount, controller.score()};
                } else if (exhausted) {
                    result = "stopped";
                    break;
                }
            }
        }
        if (frameNow() >= _options.maxFrames) {
            writeBusyFlags(err, frameNow(), controller, layer);
            result = "hang";
            break;
        }
        director.stepFrame();
    }
    if (_settled) _settled(controller, result != "hang");
    const int score = controller.score();
    out << "{\"result\":\"" << result << "\",\"frames\":" << frameNow() << ",\"score\":" << score
        << ",\"stars\":" << starsFor(level, score) << "}\n";
}

} // namespace levelrunner
