#include "qenCore/animation/AniPlayerCreator.h"

#include <utility>

namespace cc {

namespace {

AniPlayerCreator& installedCreator()
{
    static AniPlayerCreator creator;
    return creator;
}

} // namespace

void setAniPlayerCreator(AniPlayerCreator creator)
{
    installedCreator() = std::move(creator);
}

AniPlayer* createAniPlayer(const AnimationID& id)
{
    const AniPlayerCreator& creator = installedCreator();
    return creator ? creator(id) : nullptr;
}

} // namespace cc
