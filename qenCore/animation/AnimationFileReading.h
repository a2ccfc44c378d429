#pragma once

#include "engine/math/Rect.h"

namespace cc {

class InputStream;

// Small reading rules shared by the two animation file readers.

// Reads a box stored as four J-int16 values left, top, right, bottom and gives it as
// (x = left, y = top, width = right - left, height = bottom - top).
engine::Rect readLeftTopRightBottom(InputStream& stream);

// True when the stream has not failed and `count` entries of at least `bytesEach` bytes
// each can still follow. Checked before every table, so that a damaged count ends the
// reading at once instead of driving a long loop of failed reads or a large allocation.
bool canHold(const InputStream& stream, long count, long bytesEach);

} // namespace cc
