/*
 * Decodes boxes and checks table sizes against the bytes left in a stream.
 */
#include "qenCore/animation/AnimationFileReading.h"

#include "qenCore/data/InputStream.h"

namespace cc {

engine::Rect readLeftTopRightBottom(InputStream& stream)
{
    // Separate statements fix the read order, which constructor arguments would not; 10, 20, 50,
    // 80 gives (10, 20, 40, 60).
    const float left = stream.ReadJInt16();
    const float top = stream.ReadJInt16();
    const float right = stream.ReadJInt16();
    const float bottom = stream.ReadJInt16();
    return engine::Rect(left, top, right - left, bottom - top);
}

bool canHold(const InputStream& stream, long count, long bytesEach)
{
    // The sign tests precede the casts, which would turn a negative count into a huge one.
    return !stream.failed() && count >= 0 && bytesEach >= 0
        && static_cast<unsigned long>(count) * static_cast<unsigned long>(bytesEach) <= stream.remaining();
}

} // namespace cc
