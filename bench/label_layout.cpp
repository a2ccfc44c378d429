// Laying out a 200-character paragraph in DejaVu Sans, wrapped at 300 points: the text
// layout alone (fonts cached), a label's update (layout plus content size), and drawing
// the laid-out text into the label's texture.

#include "engine/2d/Label.h"
#include "engine/text/FontCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 200 characters of ordinary prose.
std::string paragraph()
{
    std::string text =
        "Swap two neighbouring pieces to line up three or more of the same colour. Lines of four make striped "
        "pieces, five in a row make a colour bomb, and every level has its own targets and moves to reach them.";
    text.resize(200, '.');
    return text;
}

void BM_LayoutParagraph(benchmark::State& state)
{
    engine::RefPtr<engine::TTFFont> font = engine::FontCache::getInstance().getSystemFont(24.f);
    if (!font) {
        state.SkipWithError("no system font");
        return;
    }
    const std::u32string text = engine::utf8::decode(paragraph());
    engine::TextLayoutOptions options;
    options.maxLineWidth = 300.f;
    options.hAlign = engine::TextHAlignment::CENTER;
    for (auto _ : state) {
        engine::TextLayout layout = engine::layoutText(text, *font, options);
        benchmark::DoNotOptimize(layout.contentSize);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LayoutParagraph);

// Alternates a label between two versions of the paragraph, then calls `use` on it.
template <typename Use>
void alternateLabelText(benchmark::State& state, Use use)
{
    engine::Label* label = engine::Label::createWithSystemFont("", "", 24.f);
    label->retain();
    label->setMaxLineWidth(300.f);
    const std::string texts[2] = {paragraph(), paragraph().substr(1) + "!"};
    std::size_t i = 0;
    for (auto _ : state) {
        label->setString(texts[i++ & 1]);
        use(label);
    }
    label->release();
}

void BM_LabelSetString(benchmark::State& state)
{
    alternateLabelText(state, [](engine::Label* label) { benchmark::DoNotOptimize(label->getContentSize()); });
}
BENCHMARK(BM_LabelSetString);

// The same paragraph drawn into the label's texture (glyph pictures cached).
void BM_LabelRasterise(benchmark::State& state)
{
    alternateLabelText(state, [](engine::Label* label) { benchmark::DoNotOptimize(label->getTexture()); });
}
BENCHMARK(BM_LabelRasterise);

} // namespace
