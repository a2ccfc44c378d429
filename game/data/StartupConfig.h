#pragma once

#include "engine/base/GLView.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "qenCore/base/SingletonT.h"

#include <string>

// The screen-shape class of the device and the layout names of the two forms that vary with
// the build. Classified once at launch from the view's frame size.
class StartupConfig : public cc::SingletonT<StartupConfig> {
public:
    // By the frame's height / width ratio r.
    enum ResolutonType : int {
        kResolution16x9 = 0,   // 1.7 <= r < 2.0 (and the desktop window); fixed width
        kResolution16x10 = 1,  // 1.6 <= r < 1.7; fixed height
        kResolutionTall = 2,   // r >= 2.0; fixed width
        kResolution4x3 = 3,    // 1.3 <= r < 1.6; fixed height
    };

    // Classifies the screen (initResolutionType).
    void init() { initResolutionType(); }
    // Classifies the running view's frame; a frame wider than 1 : 1.3 keeps the type it had.
    void initResolutionType();
    // Classifies a frame size as above (the type is kept for shapes outside the classes).
    void initResolutionType(const engine::Size& frameSize);

    void setResolutionType(int type) { _resolutionType = type; }
    int getResolutionType() const { return _resolutionType; }
    // True for types 1 and 3, which keep the design height.
    bool isFixedHeight() const;
    // The view's resolution policy of the current type.
    engine::ResolutionPolicy getResolutionPolicy() const;

    // A design rectangle in frame pixels, for the running view's frame and design sizes.
    engine::Rect convertToAdaptiveRect(const engine::Rect& rect) const;
    // The offset that centres content of `size` on the visible area.
    engine::Vec2 convertToAdaptivePos(const engine::Size& size) const;
    // The same two for given frame (F) and design (D) sizes.
    engine::Rect convertToAdaptiveRect(const engine::Rect& rect, const engine::Size& frame,
                                       const engine::Size& design) const;
    engine::Vec2 convertToAdaptivePos(const engine::Size& size, const engine::Size& frame,
                                      const engine::Size& design) const;

    const std::string& getEventFormName() const { return _eventFormName; }
    void setEventFormName(const std::string& name) { _eventFormName = name; }
    const std::string& getGameFormName() const { return _gameFormName; }
    void setGameFormName(const std::string& name) { _gameFormName = name; }

private:
    friend class cc::SingletonT<StartupConfig>;
    StartupConfig() = default;

    int _resolutionType = kResolution16x9;
    std::string _eventFormName = "extra";
    std::string _gameFormName = "battleui";
};
