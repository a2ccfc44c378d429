#include "qenCore/action/GameActionCreater.h"

#include "engine/action/Bezier.h"
#include "engine/action/Blink.h"
#include "engine/action/CallFunc.h"
#include "engine/action/CardinalSpline.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/Fade.h"
#include "engine/action/Jump.h"
#include "engine/action/Move.h"
#include "engine/action/OrbitCamera.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Rotate.h"
#include "engine/action/Scale.h"
#include "engine/action/Sequence.h"
#include "engine/action/Skew.h"
#include "engine/action/Spawn.h"
#include "engine/action/Tint.h"
#include "engine/action/Visibility.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "qenCore/action/GameActionDataManager.h"
#include "qenCore/action/GameActionServices.h"
#include "qenCore/effect/ShaderUniformFloatChangeTo.h"
#include "qenCore/effect/ShaderUniformVec4Change.h"
#include "qenCore/sound/SoundManager.h"
#include "qenCore/tools/Tools.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cc {

namespace {

using engine::FiniteTimeAction;
using engine::Node;
using engine::Vec2;
using Children = std::vector<FiniteTimeAction*>;

// Reads a builder's parameters by position from the manager's pools.
class Params {
public:
    Params(const GameActionDataManager& manager, const ActionData& data) : _manager(manager), _data(data) {}

    int integer(std::size_t i) const { return _manager.getIntDataByFindIndex(_data.findIndex(i)); }
    float real(std::size_t i) const { return _manager.getFloatDataByFindIndex(_data.findIndex(i)); }
    Vec2 point(std::size_t i) const { return _manager.getVec2DataByFindIndex(_data.findIndex(i)); }
    engine::Vec3 vector(std::size_t i) const { return _manager.getVec3DataByFindIndex(_data.findIndex(i)); }
    const std::string& text(std::size_t i) const { return _manager.getStringDataByFindIndex(_data.findIndex(i)); }
    // A count (of jumps, blinks, repeats): negative values count as 0.
    unsigned int count(std::size_t i) const { return static_cast<unsigned int>(std::max(0, integer(i))); }
    // The low 8 bits of an int parameter.
    uint8_t byte(std::size_t i) const { return static_cast<uint8_t>(integer(i) & 0xFF); }

    // The points at positions first .. first + n - 1 whose x and y both differ from -1.
    std::vector<Vec2> splinePoints(std::size_t first, std::size_t n) const
    {
        std::vector<Vec2> points;
        for (std::size_t i = first; i < first + n; ++i) {
            const Vec2 p = point(i);
            if (p.x != -1.f && p.y != -1.f) points.push_back(p);
        }
        return points;
    }

private:
    const GameActionDataManager& _manager;
    const ActionData& _data;
};

// The first built child as a timed action (what repeats and eases wrap), or null.
engine::ActionInterval* intervalChild(const Children& children)
{
    return children.empty() ? nullptr : dynamic_cast<engine::ActionInterval*>(children.front());
}

engine::Vec4 parseVec4(const std::string& text)
{
    const std::vector<std::string> parts = Tools::split(text, "|");
    if (parts.size() != 4) return engine::Vec4();
    return engine::Vec4(Tools::toFloat(parts[0]), Tools::toFloat(parts[1]), Tools::toFloat(parts[2]),
                        Tools::toFloat(parts[3]));
}

// The parameters of a record without its children, kept by a callback that reads them when it
// fires (the pools never change once loaded).
std::shared_ptr<const ActionData> parametersOf(const ActionData& data)
{
    auto parameters = std::make_shared<ActionData>();
    parameters->typeId = data.typeId;
    parameters->parameterCount = data.parameterCount;
    parameters->findIndices = data.findIndices;
    return parameters;
}

GameActionServices& services()
{
    return GameActionServices::get();
}

} // namespace

void GameActionCreater::init()
{
    registerBuilders(GameActionDataManager::getInstance());
}

void GameActionCreater::callCustomActionFunction(int id) const
{
    if (_customHandler) _customHandler(id);
}

void GameActionCreater::registerBuilders(GameActionDataManager& manager)
{
    using namespace engine;
    using Builder = GameActionDataManager::Builder;
    GameActionDataManager* m = &manager;

    // Builders that read only parameters.
    auto simple = [m](std::function<FiniteTimeAction*(const Params&)> make) -> Builder {
        return [m, make](const ActionData& data, const Children&) { return make(Params(*m, data)); };
    };
    // Builders of an instant callback on the node that runs the action.
    auto onNode = [m](std::function<void(const Params&, Node*)> call) -> Builder {
        return [m, call](const ActionData& data, const Children&) -> FiniteTimeAction* {
            auto values = parametersOf(data);
            return CallFuncN::create([m, call, values](Node* node) {
                if (node) call(Params(*m, *values), node);
            });
        };
    };
    auto callback = [m](std::function<void(const Params&)> call) -> Builder {
        return [m, call](const ActionData& data, const Children&) -> FiniteTimeAction* {
            auto values = parametersOf(data);
            return CallFunc::create([m, call, values] { call(Params(*m, *values)); });
        };
    };
    auto eased = [](EaseFamily family, EaseMode mode) -> Builder {
        return [family, mode](const ActionData&, const Children& children) -> FiniteTimeAction* {
            ActionInterval* inner = intervalChild(children);
            if (!inner) return nullptr;
            return family == EaseFamily::Elastic ? createEase(family, mode, inner, 0.3f) : createEase(family, mode, inner);
        };
    };

    std::vector<Builder> builders(64);
    builders[0] = [](const ActionData&, const Children& children) -> FiniteTimeAction* {
        return Sequence::create(children);
    };
    builders[1] = [](const ActionData&, const Children& children) -> FiniteTimeAction* {
        return Spawn::create(children);
    };
    builders[2] = [](const ActionData&, const Children& children) -> FiniteTimeAction* {
        ActionInterval* inner = intervalChild(children);
        return inner ? RepeatForever::create(inner) : nullptr;
    };
    builders[3] = [m](const ActionData& data, const Children& children) -> FiniteTimeAction* {
        if (children.empty()) return nullptr;
        return Repeat::create(children.front(), Params(*m, data).count(0));
    };
    builders[4] = simple([](const Params& p) { return MoveTo::create(p.real(0), p.point(1)); });
    builders[5] = simple([](const Params& p) { return MoveBy::create(p.real(0), p.point(1)); });
    builders[6] = simple([](const Params& p) { return ScaleTo::create(p.real(0), p.real(1), p.real(2)); });
    builders[7] = simple([](const Params& p) { return ScaleBy::create(p.real(0), p.real(1), p.real(2)); });
    builders[8] = simple([](const Params& p) { return RotateTo::create(p.real(0), p.vector(1)); });
    builders[9] = simple([](const Params& p) { return RotateBy::create(p.real(0), p.vector(1)); });
    builders[10] = simple([](const Params& p) { return SkewTo::create(p.real(0), p.real(1), p.real(2)); });
    builders[11] = simple([](const Params& p) { return SkewBy::create(p.real(0), p.real(1), p.real(2)); });
    builders[12] = simple([](const Params& p) { return JumpTo::create(p.real(0), p.point(1), p.real(2), p.count(3)); });
    builders[13] = simple([](const Params& p) { return JumpBy::create(p.real(0), p.point(1), p.real(2), p.count(3)); });
    builders[14] = simple([](const Params& p) {
        return BezierTo::create(p.real(0), BezierConfig{p.point(1), p.point(2), p.point(3)});
    });
    builders[15] = simple([](const Params& p) {
        return BezierBy::create(p.real(0), BezierConfig{p.point(1), p.point(2), p.point(3)});
    });
    builders[16] = simple([](const Params& p) { return FadeIn::create(p.real(0)); });
    builders[17] = simple([](const Params& p) { return FadeOut::create(p.real(0)); });
    builders[18] = simple([](const Params& p) { return FadeTo::create(p.real(0), p.byte(1)); });
    builders[19] = simple([](const Params& p) { return TintTo::create(p.real(0), p.byte(1), p.byte(2), p.byte(3)); });
    builders[20] = simple([](const Params& p) {
        return TintBy::create(p.real(0), static_cast<int16_t>(p.integer(1)), static_cast<int16_t>(p.integer(2)),
                              static_cast<int16_t>(p.integer(3)));
    });
    builders[21] = simple([](const Params& p) { return Blink::create(p.real(0), p.count(1)); });
    builders[22] = simple([](const Params& p) { return DelayTime::create(p.real(0)); });
    builders[23] = simple([](const Params& p) {
        return OrbitCamera::create(p.real(0), p.real(1), p.real(2), p.real(3), p.real(4), p.real(5), p.real(6));
    });
    builders[24] = simple([](const Params& p) -> FiniteTimeAction* {
        const std::vector<Vec2> points = p.splinePoints(2, 10);
        return points.empty() ? nullptr : CardinalSplineTo::create(p.real(0), points, p.real(1));
    });
    builders[25] = simple([](const Params& p) -> FiniteTimeAction* {
        const std::vector<Vec2> points = p.splinePoints(2, 10);
        return points.empty() ? nullptr : CardinalSplineBy::create(p.real(0), points, p.real(1));
    });
    builders[26] = simple([](const Params& p) -> FiniteTimeAction* {
        const std::vector<Vec2> points = p.splinePoints(1, 10);
        return points.empty() ? nullptr : CatmullRomTo::create(p.real(0), points);
    });
    builders[27] = simple([](const Params& p) -> FiniteTimeAction* {
        const std::vector<Vec2> points = p.splinePoints(1, 10);
        return points.empty() ? nullptr : CatmullRomBy::create(p.real(0), points);
    });
    const EaseFamily families[] = {EaseFamily::Bounce, EaseFamily::Back, EaseFamily::Elastic,
                                   EaseFamily::Exponential, EaseFamily::Sine};
    const EaseMode modes[] = {EaseMode::In, EaseMode::Out, EaseMode::InOut};
    for (std::size_t f = 0; f < 5; ++f) {
        for (std::size_t mode = 0; mode < 3; ++mode) builders[28 + f * 3 + mode] = eased(families[f], modes[mode]);
    }
    builders[43] = callback([](const Params& p) { GameActionCreater::getInstance().callCustomActionFunction(p.integer(0)); });
    builders[44] = onNode([m](const Params& p, Node* node) { m->runActionByNode(node, p.integer(0), -1); });
    builders[45] = callback([](const Params& p) {
        const std::string& name = p.text(0);
        RefPtr<Node> form = services().getFormByName(name);
        services().removeExistFormFromMapByName(name);
        if (form) form->removeFromParent();
    });
    builders[46] = callback([](const Params& p) { services().runWithFormByName(p.text(0)); });
    builders[47] = onNode([](const Params&, Node* node) {
        if (services().isControl(node)) {
            services().removePopUpFormByName(node->getName());
        } else {
            services().removePopUpForm();
        }
    });
    builders[48] = onNode([](const Params&, Node* node) {
        Node* form = services().isControl(node) ? services().getPopUpForm(node->getName()) : services().getTopPopUpForm();
        if (form) services().runOutAction(form);
    });
    builders[49] = callback([](const Params& p) { services().popUpFormByName(p.text(0)); });
    builders[50] = [](const ActionData&, const Children&) -> FiniteTimeAction* { return Hide::create(); };
    builders[51] = [](const ActionData&, const Children&) -> FiniteTimeAction* { return Show::create(); };
    builders[52] = onNode([](const Params& p, Node* node) {
        if (node->isVisible()) SoundManager::getInstance().playSound(p.text(0), false, 1.f);
    });
    builders[53] = [](const ActionData&, const Children&) -> FiniteTimeAction* { return RemoveSelf::create(true); };
    builders[54] = callback([](const Params& p) { services().removePopUpFormByName(p.text(0)); });
    builders[55] = callback([](const Params& p) {
        if (Node* form = services().getPopUpForm(p.text(0))) services().runOutAction(form);
    });
    builders[56] = onNode([](const Params& p, Node* node) {
        if (!node->isVisible()) return;
        const std::string& music = p.text(0);
        if (music.empty()) {
            SoundManager::getInstance().setMusicStop();
        } else {
            SoundManager::getInstance().playMusic(music, true, 1.f);
        }
    });
    builders[57] = onNode([](const Params& p, Node* node) {
        if (!services().isControl(node)) return;
        const int value = p.integer(0);
        if (value == 1 || value == 0) services().setEnableUserTouch(node, value == 1);
    });
    builders[58] = callback([m](const Params& p) {
        const int which = p.integer(0);
        Node* form = nullptr;
        if (which == 1) {
            form = services().getPopUpForm(p.text(1));
        } else if (which == 0) {
            form = services().getFormByName(p.text(1));
        }
        if (!form) return;
        if (Node* control = services().findControlByName(form, p.text(2))) m->runActionByNode(control, p.integer(3), -1);
    });
    builders[59] = onNode([](const Params& p, Node* node) { node->setLocalZOrder(p.integer(0)); });
    builders[60] = onNode([](const Params& p, Node* node) {
        Node* player = services().createAnimationPlayer(p.text(0), p.integer(1), [](Node* played) {
            RefPtr<Node> keep = played;
            Tools::pushFunctionToMainThread([keep] { keep->removeFromParent(); });
        });
        // A missing animation gives no player, and nothing is added.
        if (player) node->addChild(player);
    });
    builders[61] = onNode([](const Params& p, Node* node) {
        Node* group = services().createParticleGroupByName(p.text(0));
        if (!group) return;
        group->setPosition(Vec2::zero());
        node->addChild(group);
    });
    builders[62] = simple([](const Params& p) {
        return ShaderUniformFloatChangeTo::create(p.real(0), p.real(1), p.real(2), p.text(3));
    });
    builders[63] = simple([](const Params& p) { return ShaderUniformVec4Change::create(p.text(0), parseVec4(p.text(1))); });

    for (std::size_t type = 0; type < builders.size(); ++type) {
        manager.registActionCreaterFunc(static_cast<int>(type), std::move(builders[type]));
    }
}

} // namespace cc
