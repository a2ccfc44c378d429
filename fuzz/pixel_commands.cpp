// Draw commands with any numbers (huge, tiny, NaN, degenerate) and any nesting of clips,
// stencils and targets draw something or nothing, never outside the pictures.
#include "engine/renderer/PixelRenderer.h"
#include "engine/renderer/Texture2D.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Reads the input as a stream of bytes and floats; zeros once it runs out.
struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    // Gives 0 at the end of the input without moving the pointer, so a command cut short is still
    // filled in completely.
    std::uint8_t byte()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
    float number()
    {
        float v = 0;
        // Takes a whole float or nothing. With three bytes left it gives 0 and leaves them for
        // byte() to read, so size cannot wrap below zero.
        if (size >= sizeof v) {
            std::memcpy(&v, data, sizeof v);
            data += sizeof v;
            size -= sizeof v;
        }
        return v;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace engine;
    // Built on the first run and kept for the life of the process. The image's own reference is
    // released once the texture has been initialised from it.
    static Texture2D* texture = [] {
        std::vector<unsigned char> bytes(4 * 4 * 4, 200);
        auto* image = new Image();
        image->initWithRawData(bytes.data(), bytes.size(), 4, 4);
        auto* t = new Texture2D();
        t->initWithImage(image);
        image->release();
        return t;
    }();
    // Ten entries, matching the % 10 that indexes them; the two have to change together.
    static const int kFactors[] = {gl::ZERO, gl::ONE, gl::SRC_COLOR, gl::ONE_MINUS_SRC_COLOR, gl::SRC_ALPHA,
                                   gl::ONE_MINUS_SRC_ALPHA, gl::DST_ALPHA, gl::ONE_MINUS_DST_ALPHA, gl::DST_COLOR,
                                   gl::ONE_MINUS_DST_COLOR};
    Reader in{data, size};
    PixelRenderer renderer(24, 16);
    RefPtr<Image> target = adoptRef(new Image());
    target->initWithSize(8, 8);
    renderer.beginFrame();
    // Each step takes at least its op byte, so the loop ends with the input; the cap of 64 bounds
    // long inputs.
    for (int step = 0; step < 64 && in.size > 0; ++step) {
        // The remainder picks the command and bits 0x10, 0x20 and 0x40 of the same byte its
        // options: 0x30 is 48, so case 8 pushes a bottom-up target.
        std::uint8_t op = in.byte();
        switch (op % 10) {
        case 0:
        case 1:
        case 2: {
            QuadCommand q;
            for (auto& c : q.corners) {
                c.position = Vec3(in.number(), in.number(), in.number());
                c.texCoord = Vec2(in.number(), in.number());
                c.color = Color4B(in.byte(), in.byte(), in.byte(), in.byte());
            }
            q.texture = (op & 0x10) ? texture : nullptr;
            q.blend = BlendFunc{kFactors[in.byte() % 10], kFactors[in.byte() % 10]};
            texture->setTexParameters({(op & 0x20) ? gl::NEAREST : gl::LINEAR, gl::LINEAR,
                                       (op & 0x40) ? gl::REPEAT : gl::CLAMP_TO_EDGE, gl::CLAMP_TO_EDGE});
            renderer.drawQuad(q);
            break;
        }
        case 3: {
            TrianglesCommand t;
            int count = in.byte() % 6;
            for (int i = 0; i < count; ++i) {
                DrawVertex v;
                v.position = Vec3(in.number(), in.number(), 0.f);
                v.texCoord = Vec2(in.number(), in.number());
                v.color = Color4B(in.byte(), in.byte(), in.byte(), in.byte());
                t.vertices.push_back(v);
            }
            // Indices run from 0 to 7 while there are at most five vertices, and their number need
            // not divide by three, so the renderer also meets indices past the end and incomplete
            // triangles.
            int indices = in.byte() % 10;
            for (int i = 0; i < indices; ++i)
                t.indices.push_back(in.byte() % 8);
            t.texture = (op & 0x10) ? texture : nullptr;
            renderer.drawTriangles(t);
            break;
        }
        case 4:
            renderer.pushClipRect(Rect(in.number(), in.number(), in.number(), in.number()));
            break;
        // No depth is tracked here, so a pop can come with no push before it; the same goes for
        // targets and views.
        case 5:
            renderer.popClipRect();
            break;
        case 6:
            renderer.beginStencil(StencilSettings{(op & 0x10) != 0, in.number()});
            break;
        case 7:
            if (op & 0x10)
                renderer.beginStencilContent();
            else
                renderer.endStencil();
            break;
        case 8:
            if (op & 0x10) {
                TargetMapping m;
                m.scaleX = in.number();
                m.scaleY = in.number();
                m.bottomUp = (op & 0x20) != 0;
                renderer.pushRenderTarget(target.get(), m);
            } else {
                renderer.popRenderTarget();
            }
            break;
        // Only remainder 9 gets here. The matrix is read before the branch, so a pop uses up as
        // much input as a push.
        default: {
            Mat4 view;
            for (float& m : view.m)
                m = in.number();
            if (op & 0x10)
                renderer.pushViewTransform(view);
            else
                renderer.popViewTransform();
        }
        }
    }
    // The loop can stop with clips, stencils, targets or views still open; ending this frame and
    // beginning another runs both calls from that state.
    renderer.endFrame();
    renderer.beginFrame();
    return 0;
}
