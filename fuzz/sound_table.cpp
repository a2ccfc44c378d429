// Random bytes as a sound table file ("Scene/music.bin").
#include "qenCore/data/InputStream.h"
#include "qenCore/sound/SoundManager.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cc::InputStream stream(std::vector<unsigned char>(data, data + size));
    cc::SoundManager sound;
    sound.initWithStream(stream);
    // Goes one id below zero and includes the size itself: a table of size 3 is asked for -1, 0,
    // 1, 2 and 3.
    for (int id = -1; id <= static_cast<int>(sound.getSoundTable().size()); ++id) {
        sound.playSound(id);
    }
    return 0;
}
