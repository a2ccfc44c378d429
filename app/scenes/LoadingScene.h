#pragma once

#include "qenCore/base/CreateT.h"
#include "qenCore/scene/BaseScene.h"

#include <array>
#include <functional>
#include <string>

namespace qen {

// The transition scene (game state 6), entered through RuntimeConfigManager::enterToNextScene:
// shows the form "zhuanchang" with one of four tips drawn at random and one of the loading
// pictures, then calls its continuation 1.0 s after it starts.
class LoadingScene : public cc::CreateT<LoadingScene, cc::BaseScene> {
public:
    static constexpr float kDelaySeconds = 1.0f;
    static const std::array<const char*, 4> kTips;

    bool init() override;

    // The continuation called after the delay (nothing when empty).
    void setNext(std::function<void()> next) { _next = std::move(next); }
    const std::function<void()>& getNext() const { return _next; }
    // The tip shown (the first after the shuffle).
    const std::string& getShownTip() const { return _shownTip; }

protected:
    friend class cc::CreateSimpleT<LoadingScene, cc::BaseScene>;
    LoadingScene() = default;

private:
    void showTip(engine::Node* form);
    void showPicture(engine::Node* form);

    std::function<void()> _next;
    std::string _shownTip;
};

} // namespace qen
