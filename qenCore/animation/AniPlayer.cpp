/*
 * Wraps one concrete player in a plain node, so callers keep the same node while the player inside
 * changes. The create() overloads and clone() pass a player to wrap(), which makes the node and
 * lets adopt() hold and attach the player. Forwarding calls test the player first, because a reset
 * whose creation gives null leaves the facade empty.
 */
#include "qenCore/animation/AniPlayer.h"

#include "engine/base/RefPtr.h"
#include "qenCore/tools/Tools.h"

namespace cc {

AniPlayer* AniPlayer::wrap(BaseAniPlayer* player)
{
    if (!player)
        return nullptr;
    AniPlayer* facade = new AniPlayer();
    if (!facade->init()) {
        // The new object starts with one reference, so a failed init gives it back here. On
        // success autorelease() takes that reference over, and the caller must retain or attach
        // the node to keep it.
        facade->release();
        return nullptr;
    }
    facade->autorelease();
    facade->adopt(player);
    facade->setCascadeColorAndOpacityEnabled(true);
    return facade;
}

AniPlayer* AniPlayer::create(const AnimationID& id)
{
    return wrap(BaseAniPlayer::create(id));
}

AniPlayer* AniPlayer::create(int classId, int actionId, int stepId, bool selfUpdate, AniPlayState state,
                             AniPlayType type)
{
    return wrap(BaseAniPlayer::create(classId, actionId, stepId, selfUpdate, state, type));
}

AniPlayer* AniPlayer::create(const std::string& fileName, int actionId, int stepId, bool selfUpdate,
                             AniPlayState state, AniPlayType type)
{
    return wrap(BaseAniPlayer::create(fileName, actionId, stepId, selfUpdate, state, type));
}

AniPlayer* AniPlayer::create(BaseAniPlayer* player)
{
    return wrap(player);
}

void AniPlayer::adopt(BaseAniPlayer* player)
{
    // The RefPtr holds the player besides the child list; the parent test avoids adding a node
    // that is already attached here.
    _player = player;
    if (player && player->getParent() != this)
        addChild(player);
}

void AniPlayer::resetAnimation(const AnimationID& id)
{
    if (!_player) {
        adopt(BaseAniPlayer::create(id));
        return;
    }
    if (BaseAniPlayer::getPlayerType(id) == _player->getPlayerType()) {
        _player->resetAnimation(id);
        return;
    }
    // The old player may be the one being drawn or updated now: it goes after this pass.
    engine::RefPtr<BaseAniPlayer> old(_player);
    old->setVisible(false);
    // The lambda's counted copy keeps the old player alive once _player is cleared, and it does
    // not use the facade, which may be gone by then.
    Tools::pushFunctionToMainThread([old]() { old->removeFromParent(); });
    _player = nullptr;
    adopt(BaseAniPlayer::create(id));
}

AniPlayer* AniPlayer::clone(bool withChildren) const
{
    if (!_player)
        return nullptr;
    // Of the facade's own state only scale and rotation are copied; position and parent are left
    // to the caller.
    AniPlayer* copy = wrap(_player->clone(withChildren));
    if (copy) {
        copy->setScale(getScaleX(), getScaleY());
        copy->setRotation(getRotation());
    }
    return copy;
}

void AniPlayer::update(float dt)
{
    if (_player)
        _player->update(dt);
}

const engine::Color3B& AniPlayer::getColor() const
{
    // Static because a reference is returned: a local would be gone on return.
    static const engine::Color3B white = engine::Color3B::white();
    return _player ? _player->getColor() : white;
}

void AniPlayer::setColor(const engine::Color3B& color)
{
    if (_player)
        _player->setColor(color);
}

int AniPlayer::getPlayerType() const
{
    return _player ? _player->getPlayerType() : BaseAniPlayer::PlayerTypeNone;
}

void AniPlayer::setPlayOverFunction(BaseAniPlayer::PlayOverFunction function)
{
    // With no player the function is dropped, not kept for a player adopted later.
    if (_player)
        _player->setPlayOverFunction(std::move(function));
}

void AniPlayer::setCustomBlendFunc(const engine::BlendFunc& blend)
{
    if (_player)
        _player->setCustomBlendFunc(blend);
}

engine::Rect AniPlayer::getCollisionBox() const
{
    return _player ? _player->getCollisionBox() : BaseAniPlayer::noRect();
}

void AniPlayer::setCheckI18nFunc(BaseAniPlayer::I18nFunction function, const std::string& skinName)
{
    if (_player)
        _player->setI18nFunc(std::move(function), skinName);
}

} // namespace cc
