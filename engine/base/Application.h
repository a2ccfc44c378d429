#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Bits of the GL context the game asks for at start-up.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

// The application delegate: the platform calls these hooks as the app starts, goes to the
// background and comes back. One application exists at a time; the newest is current.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // The current application, or null.
    static Application* getInstance();

    // Sets the context attributes (the defaults above unless overridden).
    virtual void initGLContextAttrs();
    // Sets up the game; false aborts the start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    static const GLContextAttrs& getGLContextAttrs();
    static void setGLContextAttrs(const GLContextAttrs& attrs);

    // Asks the platform to open `url`. Every request is recorded; the platform may install a
    // handler that really opens it. Returns the handler's answer (false without one).
    bool openURL(const std::string& url);
    const std::vector<std::string>& getOpenedURLs() const { return _openedURLs; }
    static void setOpenURLHandler(std::function<bool(const std::string&)> handler);

private:
    std::vector<std::string> _openedURLs;
};

} // namespace engine
