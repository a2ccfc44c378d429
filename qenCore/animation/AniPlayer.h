#pragma once

#include "engine/base/RefPtr.h"
#include "qenCore/animation/BaseAniPlayer.h"
#include "qenCore/base/CreateT.h"

#include <string>

namespace cc {

// What the rest of the game creates and keeps to show an editor animation: a plain node
// owning one concrete player (frame-clip or skeletal) as its child. It can switch to another
// animation in place, even one of the other kind: the old player is hidden at once and
// removed on the main thread after the current update and drawing pass.
//
// The operations below forward to the player; with no player they do nothing (colour white,
// kind 0, the (-1, -1, -1, -1) collision box). Everything else is reached through
// getPlayer().
class AniPlayer : public CreateT<AniPlayer, engine::Node> {
public:
    // Null when no player can be created for the animation.
    static AniPlayer* create(const AnimationID& id);
    static AniPlayer* create(int classId, int actionId, int stepId, bool selfUpdate, AniPlayState state,
                             AniPlayType type);
    static AniPlayer* create(const std::string& fileName, int actionId, int stepId, bool selfUpdate,
                             AniPlayState state, AniPlayType type);
    // Around a ready player; null for null.
    static AniPlayer* create(BaseAniPlayer* player);

    BaseAniPlayer* getPlayer() const { return _player.get(); }

    // Shows another animation in this facade (see the class comment).
    void resetAnimation(const AnimationID& id);
    // A new facade around a clone of the player, with this facade's scale and rotation.
    AniPlayer* clone(bool withChildren) const;

    // Forwards to the player.
    void update(float dt) override;
    const engine::Color3B& getColor() const;
    void setColor(const engine::Color3B& color) override;
    int getPlayerType() const;
    void setPlayOverFunction(BaseAniPlayer::PlayOverFunction function);
    void setCustomBlendFunc(const engine::BlendFunc& blend);
    engine::Rect getCollisionBox() const;
    void setCheckI18nFunc(BaseAniPlayer::I18nFunction function, const std::string& skinName);

private:
    friend class CreateSimpleT<AniPlayer, engine::Node>;
    AniPlayer() = default;

    static AniPlayer* wrap(BaseAniPlayer* player);
    void adopt(BaseAniPlayer* player);

    engine::RefPtr<BaseAniPlayer> _player; // a child of the facade
};

} // namespace cc
