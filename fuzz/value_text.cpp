// Every conversion of a text Value is defined, and a number's text reads back to the number.
#include "engine/base/Value.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::Value text(std::string(reinterpret_cast<const char*>(data), size));
    (void)text.asInt();
    (void)text.asUnsignedInt();
    (void)text.asBool();
    float f = text.asFloat();
    double d = text.asDouble();
    engine::Value asFloat(f);
    engine::Value asDouble(d);
    if (!std::isnan(d) && engine::Value(asDouble.asString()).asDouble() != d)
        std::abort();
    if (!std::isnan(f) && engine::Value(asFloat.asString()).asFloat() != f)
        std::abort();
    (void)asDouble.asInt();
    (void)asFloat.asUnsignedInt();
    return 0;
}
