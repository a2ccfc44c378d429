/*
 * Keeps one replaceable function that turns an AnimationID into a player, with AniPlayer::create
 * as the default.
 */
#include "qenCore/animation/AniPlayerCreator.h"

#include "qenCore/animation/AniPlayer.h"

#include <utility>

namespace cc {

namespace {

AniPlayer* createWithFacade(const AnimationID& id)
{
    return AniPlayer::create(id);
}

// A function-local static, so the default is in place before the first use, even during static
// initialisation.
AniPlayerCreator& installedCreator()
{
    static AniPlayerCreator creator = createWithFacade;
    return creator;
}

} // namespace

void setAniPlayerCreator(AniPlayerCreator creator)
{
    installedCreator() = creator ? std::move(creator) : AniPlayerCreator(createWithFacade);
}

AniPlayer* createAniPlayer(const AnimationID& id)
{
    const AniPlayerCreator& creator = installedCreator();
    return creator ? creator(id) : nullptr;
}

} // namespace cc
