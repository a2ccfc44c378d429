/*
 * Keeps one non-owning pointer to the current controller, replaced by each install.
 */
#include "game/data/UserAdControlService.h"

namespace {
UserAdControlService* installed = nullptr;
}

UserAdControlService::~UserAdControlService()
{
    // Destroying an older controller must not unregister a newer one.
    if (installed == this) installed = nullptr;
}

UserAdControlService* UserAdControlService::getInstalled()
{
    return installed;
}

void UserAdControlService::install(UserAdControlService* service)
{
    installed = service;
}
