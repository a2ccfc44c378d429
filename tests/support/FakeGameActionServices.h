#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "qenCore/action/GameActionServices.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Stands in for the form manager's pop-ups, the controls and the effect players behind the
// data-driven actions, and records what the actions asked of them. Main forms stay with the
// default service (the form manager). Binds itself while it exists.
class FakeGameActionServices : public cc::GameActionServices {
public:
    FakeGameActionServices() { bind(this); }
    ~FakeGameActionServices() override { bind(nullptr); }
    FakeGameActionServices(const FakeGameActionServices&) = delete;
    FakeGameActionServices& operator=(const FakeGameActionServices&) = delete;

    // Makes a node count as a control, drawn by `display` (may be null).
    void makeControl(engine::Node* control, engine::Node* display = nullptr)
    {
        _controls.emplace_back(control, display);
    }
    // An open pop-up form with that name (the last one opened is on top).
    engine::Node* openPopUp(const std::string& name)
    {
        engine::RefPtr<engine::Node> form = engine::Node::create();
        form->setName(name);
        _popUps.push_back(form);
        return form.get();
    }

    engine::Node* getTopPopUpForm() override { return _popUps.empty() ? nullptr : _popUps.back().get(); }
    engine::Node* getPopUpForm(const std::string& name) override
    {
        for (auto it = _popUps.rbegin(); it != _popUps.rend(); ++it) {
            if ((*it)->getName() == name) return it->get();
        }
        return nullptr;
    }
    void popUpFormByName(const std::string& name) override { calls.push_back("popUp " + name); }
    void removePopUpForm() override { calls.push_back("removePopUp"); }
    void removePopUpFormByName(const std::string& name) override { calls.push_back("removePopUp " + name); }

    bool isControl(const engine::Node* node) override { return find(node) != _controls.end(); }
    void runOutAction(engine::Node* control) override { calls.push_back("outAction " + control->getName()); }
    void setEnableUserTouch(engine::Node* control, bool enabled) override
    {
        calls.push_back("touch " + control->getName() + (enabled ? " on" : " off"));
    }
    engine::Node* getDisplayNode(engine::Node* control) override
    {
        auto found = find(control);
        return found == _controls.end() ? nullptr : found->second;
    }
    engine::Node* findControlByName(engine::Node* form, const std::string& name) override
    {
        return form ? form->getChildByName(name) : nullptr;
    }

    // A plain node named "particle <name>"; null for the name "missing".
    engine::Node* createParticleGroupByName(const std::string& name) override
    {
        if (name == "missing") return nullptr;
        engine::Node* group = engine::Node::create();
        group->setName("particle " + name);
        return group;
    }
    // A plain node named "player <name> <action>"; null for the name "missing". The play-over
    // callbacks are kept in `playOver`.
    engine::Node* createAnimationPlayer(const std::string& name, int actionId,
                                        std::function<void(engine::Node*)> over) override
    {
        if (name == "missing") return nullptr;
        engine::Node* player = engine::Node::create();
        player->setName("player " + name + " " + std::to_string(actionId));
        playOver.emplace_back(player, std::move(over));
        return player;
    }

    std::vector<std::string> calls;
    std::vector<std::pair<engine::Node*, std::function<void(engine::Node*)>>> playOver;

private:
    using Controls = std::vector<std::pair<const engine::Node*, engine::Node*>>;
    Controls::iterator find(const engine::Node* node)
    {
        return std::find_if(_controls.begin(), _controls.end(), [node](const auto& c) { return c.first == node; });
    }

    Controls _controls;
    std::vector<engine::RefPtr<engine::Node>> _popUps;
};

} // namespace testsupport
