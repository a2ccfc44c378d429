/*
 * Holds the current application, the GL attributes and the URL handler as state shared by the
 * whole process, while each application records the URLs it was asked to open.
 */
#include "engine/base/Application.h"

namespace engine {

namespace {
Application* gCurrent = nullptr;
GLContextAttrs gContextAttrs;

std::function<bool(const std::string&)>& openURLHandler()
{
    // Built on first use, so a handler can be installed even during static initialisation
    // elsewhere.
    static std::function<bool(const std::string&)> handler;
    return handler;
}
} // namespace

Application::Application()
{
    gCurrent = this;
}

Application::~Application()
{
    // An older application destroyed after a newer one was created must leave the newer one
    // current.
    if (gCurrent == this)
        gCurrent = nullptr;
}

Application* Application::getInstance()
{
    return gCurrent;
}

void Application::initGLContextAttrs()
{
    setGLContextAttrs(GLContextAttrs{});
}

const GLContextAttrs& Application::getGLContextAttrs()
{
    return gContextAttrs;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs)
{
    gContextAttrs = attrs;
}

bool Application::openURL(const std::string& url)
{
    _openedURLs.push_back(url);
    const auto& handler = openURLHandler();
    return handler ? handler(url) : false;
}

void Application::setOpenURLHandler(std::function<bool(const std::string&)> handler)
{
    openURLHandler() = std::move(handler);
}

} // namespace engine
