#pragma once

#include "engine/action/ActionEase.h"
#include "engine/action/Tween.h"

namespace engine {

// An ease of one family and mode over a timed action (curves in Tween.h). The parameter is
// the rate of the rate eases (EaseIn, EaseOut, EaseInOut) and the period of the elastic
// ones; the other families ignore it. The reverse wraps the reversed action in the mirror
// ease (in and out swap) with the same parameter.
template <EaseFamily Family, EaseMode Mode>
class Ease final : public ActionEase {
public:
    // Null when `inner` is null.
    static Ease* create(ActionInterval* inner, float parameter = defaultEaseParameter(Family))
    {
        return inner ? autoreleased(new Ease(inner, parameter)) : nullptr;
    }

    float getParameter() const { return _parameter; }
    float getRate() const { return _parameter; }
    float getPeriod() const { return _parameter; }

    Ease* clone() const override { return copyTagTo(autoreleased(new Ease(_inner->clone(), _parameter))); }
    // Null when the wrapped action has no reverse.
    ActionEase* reverse() const override
    {
        return Ease<Family, mirrorOf(Mode)>::create(_inner->reverse(), _parameter);
    }

protected:
    float ease(float progress) const override { return easeValue(Family, Mode, progress, _parameter); }

private:
    Ease(ActionInterval* inner, float parameter) : ActionEase(inner), _parameter(parameter) {}

    float _parameter;
};

// Rate eases: t^rate (in), t^(1/rate) (out), t^rate on both halves (in-out). Create with a rate.
using EaseIn = Ease<EaseFamily::Rate, EaseMode::In>;
using EaseOut = Ease<EaseFamily::Rate, EaseMode::Out>;
using EaseInOut = Ease<EaseFamily::Rate, EaseMode::InOut>;

using EaseBackIn = Ease<EaseFamily::Back, EaseMode::In>;
using EaseBackOut = Ease<EaseFamily::Back, EaseMode::Out>;
using EaseBackInOut = Ease<EaseFamily::Back, EaseMode::InOut>;
using EaseBounceIn = Ease<EaseFamily::Bounce, EaseMode::In>;
using EaseBounceOut = Ease<EaseFamily::Bounce, EaseMode::Out>;
using EaseBounceInOut = Ease<EaseFamily::Bounce, EaseMode::InOut>;
using EaseCircleIn = Ease<EaseFamily::Circle, EaseMode::In>;
using EaseCircleOut = Ease<EaseFamily::Circle, EaseMode::Out>;
using EaseCircleInOut = Ease<EaseFamily::Circle, EaseMode::InOut>;
using EaseCubicIn = Ease<EaseFamily::Cubic, EaseMode::In>;
using EaseCubicOut = Ease<EaseFamily::Cubic, EaseMode::Out>;
using EaseCubicInOut = Ease<EaseFamily::Cubic, EaseMode::InOut>;
// Elastic eases: create with a period (default 0.3).
using EaseElasticIn = Ease<EaseFamily::Elastic, EaseMode::In>;
using EaseElasticOut = Ease<EaseFamily::Elastic, EaseMode::Out>;
using EaseElasticInOut = Ease<EaseFamily::Elastic, EaseMode::InOut>;
using EaseExponentialIn = Ease<EaseFamily::Exponential, EaseMode::In>;
using EaseExponentialOut = Ease<EaseFamily::Exponential, EaseMode::Out>;
using EaseExponentialInOut = Ease<EaseFamily::Exponential, EaseMode::InOut>;
using EaseQuadraticIn = Ease<EaseFamily::Quadratic, EaseMode::In>;
using EaseQuadraticOut = Ease<EaseFamily::Quadratic, EaseMode::Out>;
using EaseQuadraticInOut = Ease<EaseFamily::Quadratic, EaseMode::InOut>;
using EaseQuarticIn = Ease<EaseFamily::Quartic, EaseMode::In>;
using EaseQuarticOut = Ease<EaseFamily::Quartic, EaseMode::Out>;
using EaseQuarticInOut = Ease<EaseFamily::Quartic, EaseMode::InOut>;
using EaseQuinticIn = Ease<EaseFamily::Quintic, EaseMode::In>;
using EaseQuinticOut = Ease<EaseFamily::Quintic, EaseMode::Out>;
using EaseQuinticInOut = Ease<EaseFamily::Quintic, EaseMode::InOut>;
using EaseSineIn = Ease<EaseFamily::Sine, EaseMode::In>;
using EaseSineOut = Ease<EaseFamily::Sine, EaseMode::Out>;
using EaseSineInOut = Ease<EaseFamily::Sine, EaseMode::InOut>;

// The ease of a family and mode chosen at run time (for eases named by data); null when
// `inner` is null. `parameter` as for Ease.
ActionEase* createEase(EaseFamily family, EaseMode mode, ActionInterval* inner, float parameter);
ActionEase* createEase(EaseFamily family, EaseMode mode, ActionInterval* inner);

} // namespace engine
