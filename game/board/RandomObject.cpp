/*
 * Draws random integers from a seeded 32-bit state, or from the process-wide generator while that
 * state is 0.
 */
#include "game/board/RandomObject.h"

#include "engine/platform/Random.h"

RandomObject* RandomObject::create()
{
    return new RandomObject();
}

RandomObject::~RandomObject() = default;

void RandomObject::randSeed(int seed)
{
    _state = static_cast<uint32_t>(seed);
}

int RandomObject::rand()
{
    if (_state == 0) return static_cast<int>(engine::Random::next());
    _state = _state * 214013u + 2531011u;
    return static_cast<int>((_state >> 16) & 0x7FFFu);
}

int RandomObject::rand(int a, int b)
{
    const int64_t lo = a < b ? a : b;
    const int64_t hi = a < b ? b : a;
    // In 64 bits, so the full int range neither overflows nor divides by zero.
    const int64_t span = hi - lo + 1;
    // For 3 and 7 the span is 5, so a draw of 13 gives 3 + 3 = 6.
    return static_cast<int>(lo + rand() % span);
}
