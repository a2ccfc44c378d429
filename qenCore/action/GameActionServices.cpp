/*
 * Gives data-driven actions one replaceable set of services: get() picks the bound object or a
 * built-in default. The default passes form lookups to UIManager, builds animation players through
 * AniPlayer, and leaves the other calls without effect. Bind a subclass before running actions
 * that open pop-ups or work on controls.
 */
#include "qenCore/action/GameActionServices.h"

#include "engine/scene/Node.h"
#include "qenCore/animation/AniPlayer.h"
#include "qenCore/ui/UIManager.h"

namespace cc {

namespace {

GameActionServices& defaultServices()
{
    // Made on the first call and not deleted, so the reference stays valid even while other static
    // objects are destroyed at exit.
    static GameActionServices* const services = new GameActionServices();
    return *services;
}

GameActionServices* boundServices = nullptr;

} // namespace

GameActionServices& GameActionServices::get()
{
    // Chosen anew at each call: a reference kept from before a bind() still points to the former
    // service.
    return boundServices ? *boundServices : defaultServices();
}

void GameActionServices::bind(GameActionServices* services)
{
    boundServices = services;
}

engine::Node* GameActionServices::getFormByName(const std::string& name)
{
    return UIManager::getInstance().getFormByName(name, UIManager::kAllLayers);
}

void GameActionServices::removeExistFormFromMapByName(const std::string& name)
{
    UIManager::getInstance().removeExistFormFromMapByName(name, UIManager::kAllLayers);
}

void GameActionServices::runWithFormByName(const std::string& name)
{
    UIManager::getInstance().runWithFormByName(name, 0);
}

engine::Node* GameActionServices::getTopPopUpForm()
{
    return UIManager::getInstance().getTopPopUpForm();
}

engine::Node* GameActionServices::getPopUpForm(const std::string& name)
{
    return UIManager::getInstance().getPopUpForm(name);
}

void GameActionServices::popUpFormByName(const std::string&) {}
void GameActionServices::removePopUpForm() {}
void GameActionServices::removePopUpFormByName(const std::string&) {}

bool GameActionServices::isControl(const engine::Node*)
{
    return false;
}

void GameActionServices::runOutAction(engine::Node*) {}
void GameActionServices::setEnableUserTouch(engine::Node*, bool) {}

engine::Node* GameActionServices::getDisplayNode(engine::Node*)
{
    return nullptr;
}

engine::Node* GameActionServices::findControlByName(engine::Node*, const std::string&)
{
    return nullptr;
}

engine::Node* GameActionServices::createParticleGroupByName(const std::string&)
{
    return nullptr;
}

engine::Node* GameActionServices::createAnimationPlayer(const std::string& animationName, int actionId,
                                                         std::function<void(engine::Node*)> playOver)
{
    AniPlayer* player = AniPlayer::create(animationName, actionId, 0, true, AniPlayOnce, AniPlayForward);
    // Without a player or a callback nothing is installed. The lambda holds the facade by raw
    // pointer; a counted one would close a cycle from facade to child to function and back, and
    // neither would be freed.
    if (player && playOver) {
        // The function belongs to the player's own child: it never outlives the facade.
        player->setPlayOverFunction([player, playOver = std::move(playOver)](void*) { playOver(player); });
    }
    return player;
}

} // namespace cc
