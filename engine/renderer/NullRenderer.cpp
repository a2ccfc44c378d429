/*
 * Appends one record per drawing or state call to a single list, which the query methods later
 * filter by kind. Those calls go through add, which stamps the current target depth and stencil
 * state, and the caller then fills in the fields for its kind. Whether a method changes a counter
 * before or after calling add therefore decides what its own record shows.
 */
#include "engine/renderer/NullRenderer.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {
void describeNode(const Node* node, NullRenderer::Record& record)
{
    if (!node)
        return;
    // Copied now, so the record's name and tag don't depend on the node staying alive.
    record.nodeName = node->getName();
    record.nodeTag = node->getTag();
}
} // namespace

NullRenderer::Record& NullRenderer::add(Kind kind)
{
    _records.emplace_back();
    // Valid only until the next add, as growing the vector can move the records.
    Record& record = _records.back();
    record.kind = kind;
    record.targetDepth = _targetDepth;
    record.drawsStencil = _stencilDrawing > 0;
    return record;
}

void NullRenderer::beginFrame()
{
    ++_frames;
    if (_clearEachFrame)
        _records.clear();
}

void NullRenderer::drawQuad(const QuadCommand& command)
{
    Record& record = add(Kind::Quad);
    record.quad = command;
    record.texture = command.texture;
    describeNode(command.node, record);
}

void NullRenderer::drawTriangles(const TrianglesCommand& command)
{
    Record& record = add(Kind::Triangles);
    record.triangles = command;
    record.texture = command.texture;
    describeNode(command.node, record);
}

void NullRenderer::pushClipRect(const Rect& worldRect) { add(Kind::PushClipRect).clipRect = worldRect; }
void NullRenderer::popClipRect() { add(Kind::PopClipRect); }

void NullRenderer::beginStencil(const StencilSettings& settings)
{
    add(Kind::BeginStencil).stencil = settings;
    // Raised after add: the BeginStencil record itself isn't marked as stencil drawing, but the
    // shapes that follow are.
    ++_stencilDrawing;
}

void NullRenderer::beginStencilContent()
{
    if (_stencilDrawing > 0)
        --_stencilDrawing;
    add(Kind::BeginStencilContent);
}

void NullRenderer::endStencil() { add(Kind::EndStencil); }

void NullRenderer::pushRenderTarget(Image* target, const TargetMapping& mapping)
{
    Record& record = add(Kind::PushRenderTarget);
    record.target = target;
    record.mapping = mapping;
    ++_targetDepth;
}

void NullRenderer::popRenderTarget()
{
    // Lowered before add, so a pop carries the same depth as its push: push 0, contents 1, pop 0.
    if (_targetDepth > 0)
        --_targetDepth;
    add(Kind::PopRenderTarget);
}

void NullRenderer::pushViewTransform(const Mat4& worldToScreen) { add(Kind::PushViewTransform).viewTransform = worldToScreen; }
void NullRenderer::popViewTransform() { add(Kind::PopViewTransform); }

std::vector<const NullRenderer::Record*> NullRenderer::getQuads() const
{
    // These point into _records, so the next recorded command or a clear can leave them dangling.
    std::vector<const Record*> quads;
    for (const Record& r : _records)
        if (r.kind == Kind::Quad)
            quads.push_back(&r);
    return quads;
}

std::vector<const Node*> NullRenderer::getDrawnNodes() const
{
    std::vector<const Node*> nodes;
    for (const Record& r : _records) {
        // A command without a node adds a null entry, keeping positions in step with
        // getDrawnNames.
        if (r.kind == Kind::Quad)
            nodes.push_back(r.quad.node);
        else if (r.kind == Kind::Triangles)
            nodes.push_back(r.triangles.node);
    }
    return nodes;
}

std::vector<std::string> NullRenderer::getDrawnNames() const
{
    std::vector<std::string> names;
    for (const Record& r : _records)
        if (r.kind == Kind::Quad || r.kind == Kind::Triangles)
            names.push_back(r.nodeName);
    return names;
}

} // namespace engine
