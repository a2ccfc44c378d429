/*
 * Turns a family and mode known only at run time into the matching Ease class. Template arguments
 * must be compile-time constants, so createEase switches on the family and createInFamily then
 * switches on the mode. A null inner action reaches Ease::create, which answers with null.
 */
#include "engine/action/Ease.h"

namespace engine {

namespace {

template <EaseFamily Family>
ActionEase* createInFamily(EaseMode mode, ActionInterval* inner, float parameter)
{
    switch (mode) {
    case EaseMode::In:
        return Ease<Family, EaseMode::In>::create(inner, parameter);
    case EaseMode::Out:
        return Ease<Family, EaseMode::Out>::create(inner, parameter);
    case EaseMode::InOut:
        return Ease<Family, EaseMode::InOut>::create(inner, parameter);
    }
    // Reached only when the mode holds a value that is none of the cases above.
    return nullptr;
}

} // namespace

ActionEase* createEase(EaseFamily family, EaseMode mode, ActionInterval* inner, float parameter)
{
    switch (family) {
    case EaseFamily::Rate:
        return createInFamily<EaseFamily::Rate>(mode, inner, parameter);
    case EaseFamily::Back:
        return createInFamily<EaseFamily::Back>(mode, inner, parameter);
    case EaseFamily::Bounce:
        return createInFamily<EaseFamily::Bounce>(mode, inner, parameter);
    case EaseFamily::Circle:
        return createInFamily<EaseFamily::Circle>(mode, inner, parameter);
    case EaseFamily::Cubic:
        return createInFamily<EaseFamily::Cubic>(mode, inner, parameter);
    case EaseFamily::Elastic:
        return createInFamily<EaseFamily::Elastic>(mode, inner, parameter);
    case EaseFamily::Exponential:
        return createInFamily<EaseFamily::Exponential>(mode, inner, parameter);
    case EaseFamily::Quadratic:
        return createInFamily<EaseFamily::Quadratic>(mode, inner, parameter);
    case EaseFamily::Quartic:
        return createInFamily<EaseFamily::Quartic>(mode, inner, parameter);
    case EaseFamily::Quintic:
        return createInFamily<EaseFamily::Quintic>(mode, inner, parameter);
    case EaseFamily::Sine:
        return createInFamily<EaseFamily::Sine>(mode, inner, parameter);
    }
    // With no default case, a compiler that checks enum switches can report a family added without
    // a branch here.
    return nullptr;
}

ActionEase* createEase(EaseFamily family, EaseMode mode, ActionInterval* inner)
{
    // The same default as in Ease::create, so both ways of creating an ease give the same curve.
    return createEase(family, mode, inner, defaultEaseParameter(family));
}

} // namespace engine
