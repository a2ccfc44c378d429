/*
 * Plays frame-clip animations by showing the current step's frame on a pool of sprites, one per
 * frame module. The base class's advance first calls rebuildIfDirty, which turns _actionId and
 * _stepId into textures, placements and overlays, and then advanceTimeline, which counts ticks and
 * may move _stepId. The two are linked by _dirty: whatever changes the step or the look raises it,
 * and the next advance rebuilds. The sprite pool is sized from _data, so changing the data means
 * calling buildSpritePool before the next rebuild.
 */
#include "qenCore/animation/ClipAniPlayer.h"

#include "engine/base/RefPtr.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/TextureCache.h"
#include "qenCore/animation/SpriteEx.h"
#include "qenCore/animation/SpritePlacement.h"
#include "qenCore/base/GlobleConfig.h"
#include "qenCore/data/EditorDataManager.h"
#include "qenCore/data/EncryptManager.h"
#include "qenCore/scene/SceneCommonDataManager.h"
#include "qenCore/sound/SoundManager.h"
#include "qenCore/tools/Tools.h"

#include <algorithm>
#include <utility>

namespace cc {

// Read whenever textureFor fetches a texture, so a change reaches a player at its next rebuild.
// The filter is set on the texture object and thus affects whatever else draws with it.
bool ClipAniPlayer::sUseAntialiasTextures_ = true;

ClipAniPlayer::~ClipAniPlayer() = default;

ClipAniPlayer* ClipAniPlayer::create(int classId, int actionId, int stepId, bool selfUpdate, AniPlayState state,
                                     AniPlayType type)
{
    return createWithData(EditorDataManager::getInstance().getAnimationDataBy(classId), classId, actionId, stepId,
                          selfUpdate, state, type);
}

ClipAniPlayer* ClipAniPlayer::create(const std::string& fileName, int actionId, int stepId, bool selfUpdate,
                                     AniPlayState state, AniPlayType type)
{
    std::shared_ptr<AnimationData> data = EditorDataManager::getInstance().getAnimationDataBy(fileName);
    if (!data)
        return nullptr;
    // The class id is looked up backwards from the name, so that getClassID also answers for a
    // player created by file name.
    const int classId = SceneCommonDataManager::getInstance().getClassIDByAniFileName(fileName);
    return createWithData(std::move(data), classId, actionId, stepId, selfUpdate, state, type);
}

ClipAniPlayer* ClipAniPlayer::createWithData(std::shared_ptr<AnimationData> data, int classId, int actionId,
                                             int stepId, bool selfUpdate, AniPlayState state, AniPlayType type)
{
    if (!data)
        return nullptr;
    ClipAniPlayer* player = new ClipAniPlayer();
    if (!player->initWithData(std::move(data), classId, actionId, stepId, selfUpdate, state, type)) {
        // The player is not yet in the autorelease pool at this point, so a failed one has to be
        // deleted directly.
        delete player;
        return nullptr;
    }
    // From here the pool holds the creation reference: a caller must add the player to a parent or
    // retain it to keep it.
    player->autorelease();
    return player;
}

bool ClipAniPlayer::initWithData(std::shared_ptr<AnimationData> data, int classId, int actionId, int stepId,
                                 bool selfUpdate, AniPlayState state, AniPlayType type)
{
    if (!data || !Node::init())
        return false;
    // The data must be in place before applySettings, since a backward start needs the step count,
    // and before buildSpritePool, which takes its size from it.
    _data = std::move(data);
    _classId = classId;
    applySettings(actionId, stepId, selfUpdate, state, type);
    buildSpritePool();
    // Lets colour and opacity set on the player carry down to its sprites.
    setCascadeColorAndOpacityEnabled(true);
    return true;
}

void ClipAniPlayer::applySettings(int actionId, int stepId, bool selfUpdate, AniPlayState state, AniPlayType type)
{
    // Forced, because the requested action may equal the current one and must still restart and
    // become the home action.
    setActionID(actionId, true);
    setSequenceID(stepId);
    // Restarting puts the step at the automatic start: first (forwards) or last (backwards).
    setPlayState(state, true);
    // Comes after the state because the start step depends on the direction: with 5 steps, a
    // backward player ends up at step 4, whatever the restart in setPlayState chose.
    setPlayType(type, true);
    setSelfUpdate(selfUpdate);
}

// Replaces the sprites and drops the overlays, but keeps the overlay creators and updaters, so
// overlays are made again on demand during the next rebuild.
void ClipAniPlayer::buildSpritePool()
{
    for (SpriteEx* sprite : _sprites)
        sprite->removeFromParent();
    _sprites.clear();
    for (auto& pool : _overlayPools) {
        for (SpriteEx* overlay : pool.second.sprites)
            overlay->removeFromParent();
    }
    _overlayPools.clear();
    const int size = _data ? std::max(0, _data->getSpritePoolSize()) : 0;
    for (int k = 0; k < size; ++k) {
        SpriteEx* sprite = SpriteEx::create();
        sprite->setVisible(false);
        // The z-order is the module index, so later modules of a frame are drawn over earlier
        // ones.
        addChild(sprite, k);
        _sprites.push_back(sprite);
    }
    // New sprites know nothing of the chosen shader, so it is applied again.
    if (!_shaderName.empty())
        setUseCustomFSHShader(_shaderName);
    _dirty = true;
}

// --- Timeline --------------------------------------------------------------------------------

void ClipAniPlayer::autoSetSequenceID()
{
    // With 6 steps a backward player starts at step 5; an action without steps gives max(0, -1),
    // which is 0.
    _stepId = _playType == AniPlayBackward ? std::max(0, getSequenceCount() - 1) : 0;
    _tickCounter = 0.f;
}

void ClipAniPlayer::setActionID(int actionId, bool force, int)
{
    // Asking again for the running action without force does nothing, so callers may repeat the
    // request each frame without restarting it.
    if (!force && actionId == _actionId)
        return;
    _actionId = actionId;
    // Remembered for reset, which returns to the action set last.
    _homeActionId = actionId;
    autoSetSequenceID();
    _playOver = false;
    _dirty = true;
}

void ClipAniPlayer::setSequenceID(int stepId)
{
    // The number is stored as given. If getStep finds no such step, advanceTimeline counts it as
    // lasting 0 ticks plus any extra duration.
    _stepId = stepId;
    _tickCounter = 0.f;
    _playOver = false;
    _dirty = true;
}

void ClipAniPlayer::reset()
{
    // Forced because the home action is normally the current one, and an unforced call would then
    // return without restarting.
    setActionID(_homeActionId, true);
}

void ClipAniPlayer::finishOnce()
{
    // The flag makes a play-once animation report its end once, although advanceTimeline keeps
    // coming back here while the player rests on its end step. Choosing an action, step, state or
    // direction clears it.
    if (_playOver)
        return;
    // Set before the call, because the function may restart the player; setting it afterwards
    // would mark the new run as finished.
    _playOver = true;
    callPlayOver(this);
}

void ClipAniPlayer::advanceTimeline()
{
    if (!_data)
        return;
    // While stopped, the listener is called on each advance, with null instead of the player, and
    // no ticks are counted.
    if (_playState == AniPlayStop) {
        _playOver = true;
        callPlayOver(nullptr);
        return;
    }
    _tickCounter += _tickIncrement;
    const AnimationData::Step* step = _data->getStep(_actionId, _stepId);
    const int duration = (step ? step->duration : 0) + _exDuration;
    // With time scale 1, a duration of 4 and an extra 2, the step ends on the sixth advance at
    // rate 1 and on the third at rate 2.
    if (_tickCounter < GlobleConfig::getInstance().getAnimationTimeScale() * static_cast<float>(duration))
        return;

    // The excess is dropped and one advance moves at most one step: at rate 4 a 6-tick step ends
    // at 8, and the next starts from 0, not 2.
    _tickCounter = 0.f;
    // The extra duration belongs to the step that has just ended and must not lengthen the next
    // one.
    _exDuration = 0;
    const int n = getSequenceCount();
    const bool once = _playState == AniPlayOnce;
    if (_playType == AniPlayForward) {
        if (!once) {
            if (n >= 2) {
                // Wraps at the end: with 3 steps, 2 leads to (2 + 1) % 3 = 0.
                _stepId = (_stepId + 1) % n;
                _dirty = true;
            } else {
                // A single-step loop stays clean, so its sprites are not rebuilt and its sound is
                // not played again on each round.
                _stepId = 0;
            }
        } else if (_stepId + 1 < n) {
            ++_stepId;
            _dirty = true;
        } else {
            // Keeps the last step on show: 4 steps rest at 3, and an empty action rests at 0. The
            // look is unchanged, so _dirty is not raised.
            _stepId = std::max(0, n - 1);
            finishOnce();
        }
    } else {
        if (!once) {
            --_stepId;
            _dirty = true;
            // Wraps backwards: with 4 steps, 0 becomes -1 and then 3.
            if (_stepId < 0)
                _stepId = std::max(0, n - 1);
        } else if (_stepId > 0) {
            --_stepId;
            _dirty = true;
        } else {
            finishOnce();
        }
    }
}

int ClipAniPlayer::getActionCount() const
{
    return _data ? _data->getActionCount() : 0;
}

int ClipAniPlayer::getSequenceCount() const
{
    return getSequenceCount(_actionId);
}

int ClipAniPlayer::getSequenceCount(int actionId) const
{
    return _data ? _data->getStepCount(actionId) : 0;
}

// --- Sprites ---------------------------------------------------------------------------------

engine::Texture2D* ClipAniPlayer::textureFor(const std::string& path) const
{
    engine::Texture2D* texture = GlobleConfig::getInstance().isEncryptImages()
                                     ? EncryptManager::addEncryptImage(path)
                                     : engine::TextureCache::getInstance()->addImage(path);
    if (texture) {
        if (sUseAntialiasTextures_)
            texture->setAntiAliasTexParameters();
        else
            texture->setAliasTexParameters();
    }
    return texture;
}

engine::BlendFunc ClipAniPlayer::blendFor(const std::string& path) const
{
    // The order gives the precedence: an image listed as additive stays additive even when a
    // custom blend is set, and premultiplied alpha is the fallback.
    if (SceneCommonDataManager::getInstance().isImageNeedBlendAdditive(path))
        return {engine::gl::SRC_ALPHA, engine::gl::ONE};
    if (_useCustomBlend)
        return _customBlend;
    return engine::BlendFunc::alphaPremultiplied();
}

SpriteEx* ClipAniPlayer::takeOverlay(int mask, int zOrder)
{
    auto creator = _overlayCreators.find(mask);
    // Masks without a creator get no overlay, which the caller takes as nothing to update.
    if (creator == _overlayCreators.end() || !creator->second)
        return nullptr;
    OverlapShaderSpriteData& pool = _overlayPools[mask];
    // The pool grows when its sprites are used up: with 2 sprites and used at 2, a third is
    // created, handed out, and used becomes 3. Overlays are kept for later rebuilds instead of
    // being created each time.
    if (pool.used >= static_cast<int>(pool.sprites.size())) {
        SpriteEx* overlay = creator->second(this);
        if (!overlay)
            return nullptr;
        addChild(overlay, zOrder);
        pool.sprites.push_back(overlay);
    }
    SpriteEx* overlay = pool.sprites[static_cast<std::size_t>(pool.used++)];
    overlay->setVisible(true);
    return overlay;
}

void ClipAniPlayer::rebuildIfDirty()
{
    if (!_dirty)
        return;
    // Lowered before the work, so that a callback which raises it again during this rebuild gets
    // another one on the next advance.
    _dirty = false;
    if (!_data)
        return;
    const AnimationData::Step* step = _data->getStep(_actionId, _stepId);
    // A negative sound id means the step has no sound.
    if (step && step->soundId >= 0 && _soundEnabled)
        SoundManager::getInstance().playSound(step->soundId, false);

    for (auto& pool : _overlayPools)
        pool.second.used = 0;
    std::vector<bool> shown(_sprites.size(), false);
    const AnimationData::Frame* frame = _data->getFrame(_data->getFrameID(_actionId, _stepId));
    // Limited to the pool size so that k is a valid index into _sprites; a missing frame counts as
    // zero modules and leads to the sprites being hidden below.
    const int moduleCount = frame ? std::min<int>(frame->moduleCount, static_cast<int>(_sprites.size())) : 0;
    const SceneCommonDataManager& scenes = SceneCommonDataManager::getInstance();
    for (int k = 0; k < moduleCount; ++k) {
        const AnimationData::FrameModule* frameModule = _data->getFrameModule(*frame, k);
        const AnimationData::Module* module = frameModule ? _data->getModule(frameModule->moduleIndex) : nullptr;
        const AnimationData::Image* image = module ? _data->getImage(module->imageIndex) : nullptr;
        // A module whose data cannot be resolved leaves shown[k] false, so its sprite does not
        // keep the previous frame's picture.
        if (!image)
            continue;
        std::string path = image->fullPath;
        if (_imagePathTranslation)
            path = _imagePathTranslation(path);
        // The mask comes from the translated path before any suit is applied, so a suit change
        // keeps the image's overlay. Texture and blend below use the final path.
        const int mask = scenes.getImageMaskByName(path);
        const auto suit = _suitChanges.find(module->imageIndex);
        // The suit number indexes suitPaths, so it is checked first; an unsuitable one leaves the
        // image's own path in use.
        if (suit != _suitChanges.end() && _data->isSuitIDVaild(module->imageIndex, suit->second))
            path = image->suitPaths[static_cast<std::size_t>(suit->second)];

        SpriteEx* sprite = _sprites[static_cast<std::size_t>(k)];
        sprite->setTextureWithCustomGLShader(textureFor(path), _shaderName);
        sprite->setTextureRect(module->rect, false, module->rect.size);
        sprite->setBlendFunc(blendFor(path));

        const SpritePlacement placement =
            placeFrameModule(*frameModule, *module, _data->getTransform(frameModule->transformIndex), _flippedX);
        sprite->setOpacity(placement.opacity);
        sprite->setColor(placement.color);
        sprite->setFlippedX(placement.flippedX);
        sprite->setRotation(placement.rotation);
        sprite->setScale(placement.scaleX, placement.scaleY);
        sprite->setPosition(placement.position);
        sprite->setVisible(true);
        shown[static_cast<std::size_t>(k)] = true;

        // Updaters run after the sprite is fully placed, because they receive it as the model for
        // the overlay; the late list follows the ordinary one.
        if (SpriteEx* overlay = takeOverlay(mask, k)) {
            for (const OverlayUpdater& updater : _overlayUpdaters[mask])
                updater(sprite, overlay);
            for (const OverlayUpdater& updater : _lateOverlayUpdaters[mask])
                updater(sprite, overlay);
        }
        // Called last for the module, so the listener sees the finished sprite and can still
        // adjust it.
        if (_spriteCallback)
            _spriteCallback(path, sprite, this);
    }
    for (std::size_t k = 0; k < _sprites.size(); ++k) {
        if (!shown[k])
            _sprites[k]->setVisible(false);
    }
    for (auto& pool : _overlayPools) {
        // Overlays left from a fuller frame are hidden: if the last rebuild used 3 and this one 1,
        // those at index 1 and 2 disappear.
        for (std::size_t i = static_cast<std::size_t>(pool.second.used); i < pool.second.sprites.size(); ++i)
            pool.second.sprites[i]->setVisible(false);
        pool.second.used = 0;
    }
}

void ClipAniPlayer::setI18nFunc(I18nFunction function, const std::string&)
{
    // The skin name is ignored here. An empty function switches translation off again.
    _imagePathTranslation = std::move(function);
    _dirty = true;
}

void ClipAniPlayer::setFlippedX(bool flipped)
{
    if (flipped == _flippedX)
        return;
    // The flag feeds placeFrameModule, so mirroring happens per module during the rebuild and not
    // by scaling the node.
    _flippedX = flipped;
    _dirty = true;
}

// --- Suits, shaders and overlays -------------------------------------------------------------

int ClipAniPlayer::getSuitChangeID(int image) const
{
    const auto found = _suitChanges.find(image);
    // -1 stands for no change, matching setSuitChange, where a negative suit removes the entry.
    return found == _suitChanges.end() ? -1 : found->second;
}

void ClipAniPlayer::setSuitChange(int image, int suit)
{
    // The key is the image index from the module data. Whether the suit exists is not checked
    // until the rebuild that reads the map.
    if (suit < 0)
        _suitChanges.erase(image);
    else
        _suitChanges[image] = suit;
}

void ClipAniPlayer::clearSuitChangeData()
{
    _suitChanges.clear();
}

engine::GLProgramState* ClipAniPlayer::getBaseGLProgramState() const
{
    return _sprites.empty() ? nullptr : _sprites.front()->getGLProgramState();
}

void ClipAniPlayer::setUseCustomFSHShader(const std::string& shaderName)
{
    // Stored before the empty test because rebuildIfDirty passes the name along with each texture.
    // An empty name therefore reaches the present sprites at the next rebuild.
    _shaderName = shaderName;
    if (shaderName.empty())
        return;
    // Handing each sprite its own texture again switches the shader at once, without waiting for a
    // rebuild.
    for (SpriteEx* sprite : _sprites)
        sprite->setTextureWithCustomGLShader(sprite->getTexture(), shaderName);
}

// Runs the setter on the program state of each pooled sprite that has one; overlays are not
// included. The player keeps no copy of the values, so sprites made later by buildSpritePool do
// not receive them from here.
template <typename Setter>
void ClipAniPlayer::forEachProgramState(const Setter& setter)
{
    for (SpriteEx* sprite : _sprites) {
        if (engine::GLProgramState* state = sprite->getGLProgramState())
            setter(*state);
    }
}

void ClipAniPlayer::setUniformInt(const std::string& name, int value)
{
    forEachProgramState([&](engine::GLProgramState& state) { state.setUniformInt(name, value); });
}

void ClipAniPlayer::setUniformFloat(const std::string& name, float value)
{
    forEachProgramState([&](engine::GLProgramState& state) { state.setUniformFloat(name, value); });
}

void ClipAniPlayer::setUniformVec2(const std::string& name, const engine::Vec2& value)
{
    forEachProgramState([&](engine::GLProgramState& state) { state.setUniformVec2(name, value); });
}

void ClipAniPlayer::setUniformVec3(const std::string& name, const engine::Vec3& value)
{
    forEachProgramState([&](engine::GLProgramState& state) { state.setUniformVec3(name, value); });
}

void ClipAniPlayer::setUniformVec4(const std::string& name, const engine::Vec4& value)
{
    forEachProgramState([&](engine::GLProgramState& state) { state.setUniformVec4(name, value); });
}

void ClipAniPlayer::setUniformMat4(const std::string& name, const engine::Mat4& value)
{
    forEachProgramState([&](engine::GLProgramState& state) { state.setUniformMat4(name, value); });
}

void ClipAniPlayer::setUniformTexture(const std::string& name, engine::Texture2D* texture)
{
    forEachProgramState([&](engine::GLProgramState& state) { state.setUniformTexture(name, texture); });
}

void ClipAniPlayer::setOverlayCreator(int mask, OverlayCreator creator)
{
    // Overlays already in the pool are reused, so a new creator serves for those made from now on.
    _overlayCreators[mask] = std::move(creator);
    _dirty = true;
}

void ClipAniPlayer::addOverlayUpdater(int mask, OverlayUpdater updater)
{
    // Updaters add up and run in the order they were added; a second one for the same mask does
    // not replace the first.
    _overlayUpdaters[mask].push_back(std::move(updater));
    _dirty = true;
}

void ClipAniPlayer::addLateOverlayUpdater(int mask, OverlayUpdater updater)
{
    _lateOverlayUpdaters[mask].push_back(std::move(updater));
    _dirty = true;
}

const ClipAniPlayer::OverlapShaderSpriteData* ClipAniPlayer::getOverlayPool(int mask) const
{
    // Null means no overlay has been requested from a creator for this mask yet. The pointer goes
    // stale when buildSpritePool clears the pools. Outside a rebuild, used is 0, so the sprites'
    // visibility tells which are on show.
    const auto found = _overlayPools.find(mask);
    return found == _overlayPools.end() ? nullptr : &found->second;
}

// --- Switching and copying -------------------------------------------------------------------

void ClipAniPlayer::resetAnimation(const AnimationID& id)
{
    std::shared_ptr<AnimationData> data = EditorDataManager::getInstance().getAnimationDataBy(id.classId);
    // The same data means the pool already has the right size, so the settings can be applied at
    // once.
    if (data == _data) {
        _classId = id.classId;
        applySettings(id.actionId, id.stepId, id.selfUpdate, id.playState, id.playType);
        return;
    }
    // A class without data leaves the current animation running unchanged.
    if (!data)
        return;
    // The pool is rebuilt after the current update and drawing pass.
    engine::RefPtr<ClipAniPlayer> self(this);
    // The captured references keep both the player and the new data alive until the function runs.
    // Until then the player goes on with its old data and class id.
    Tools::pushFunctionToMainThread([self, data, id]() {
        self->_data = data;
        self->_classId = id.classId;
        // Needs the new _data, assigned above, for its size.
        self->buildSpritePool();
        self->applySettings(id.actionId, id.stepId, id.selfUpdate, id.playState, id.playType);
    });
}

BaseAniPlayer* ClipAniPlayer::clone(bool) const
{
    ClipAniPlayer* copy = createWithData(_data, _classId, _actionId, _stepId, _selfUpdate, _playState, _playType);
    if (!copy)
        return nullptr;
    // Creation restarts at the automatic start step, so the source's step is put back; a copy of a
    // player at step 3 would otherwise begin at step 0 when playing forwards. Its tick counter
    // starts from 0.
    copy->setSequenceID(_stepId);
    copy->setFlippedX(_flippedX);
    copy->setRotation(getRotation());
    copy->setScale(getScaleX(), getScaleY());
    // The copy starts dirty, so its first rebuild already shows these suits.
    copy->_suitChanges = _suitChanges;
    return copy;
}

// --- Key data and boxes ----------------------------------------------------------------------

bool ClipAniPlayer::isKeyFrameDataNeedToDeal() const
{
    return _data && _data->isKeyFrame(_actionId, _stepId);
}

int ClipAniPlayer::getKeyFrameBaseData(AnimationData::KeyFrameBaseType type) const
{
    // The short forms of the key data queries fill in the current action and step, so their
    // answers change as the timeline moves.
    return getKeyFrameBaseData(_actionId, _stepId, type);
}

int ClipAniPlayer::getKeyFrameBaseData(int action, int step, AnimationData::KeyFrameBaseType type) const
{
    // A stored value may also be 0, so isKeyFrameBaseDataExist is the way to tell it from missing
    // data.
    return _data ? _data->getKeyFrameBaseData(action, step, type) : 0;
}

int ClipAniPlayer::getKeyFrameCustomData(int key) const
{
    return getKeyFrameCustomData(_actionId, _stepId, key);
}

int ClipAniPlayer::getKeyFrameCustomData(int action, int step, int key) const
{
    return _data ? _data->getKeyFrameCustomData(action, step, key) : 0;
}

engine::Rect ClipAniPlayer::getKeyFrameCustomZoneData(int key) const
{
    return getKeyFrameCustomZoneData(_actionId, _stepId, key);
}

engine::Rect ClipAniPlayer::getKeyFrameCustomZoneData(int action, int step, int key) const
{
    // Zones come in the editor's downward-growing space, as do the boxes below; the debug outlines
    // convert them with toPlayerSpace.
    return _data ? _data->getKeyFrameCustomZoneData(action, step, key) : noRect();
}

bool ClipAniPlayer::isKeyFrameBaseDataExist(AnimationData::KeyFrameBaseType type) const
{
    return isKeyFrameBaseDataExist(_actionId, _stepId, type);
}

bool ClipAniPlayer::isKeyFrameCustomDataExist(int key) const
{
    return isKeyFrameCustomDataExist(_actionId, _stepId, key);
}

bool ClipAniPlayer::isKeyFrameCustomZoneDataExist(int key) const
{
    return isKeyFrameCustomZoneDataExist(_actionId, _stepId, key);
}

bool ClipAniPlayer::isKeyFrameBaseDataExist(int action, int step, AnimationData::KeyFrameBaseType type) const
{
    return _data && _data->isKeyFrameBaseDataExist(action, step, type);
}

bool ClipAniPlayer::isKeyFrameCustomDataExist(int action, int step, int key) const
{
    return _data && _data->isKeyFrameCustomDataExist(action, step, key);
}

bool ClipAniPlayer::isKeyFrameCustomZoneDataExist(int action, int step, int key) const
{
    return _data && _data->isKeyFrameCustomZoneDataExist(action, step, key);
}

engine::Rect ClipAniPlayer::getAttackBox() const
{
    // Follows _stepId, which advanceTimeline may just have moved, so a caller should ask again
    // after each advance and not keep the box.
    return _data ? _data->getAttackBox(_actionId, _stepId) : noRect();
}

engine::Rect ClipAniPlayer::getCollisionBox() const
{
    return _data ? _data->getCollisionBox(_actionId, _stepId) : noRect();
}

} // namespace cc
