#pragma once

#include "engine/base/RefPtr.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"

#include <string>
#include <vector>

namespace engine {

// A renderer that draws nothing and records every command, in arrival order, so tests can
// ask what was drawn. By default each frame (beginFrame) starts a fresh recording.
class NullRenderer : public Renderer {
public:
    enum class Kind {
        Quad,
        Triangles,
        PushClipRect,
        PopClipRect,
        BeginStencil,
        BeginStencilContent,
        EndStencil,
        PushRenderTarget,
        PopRenderTarget,
        PushViewTransform,
        PopViewTransform,
    };

    struct Record {
        Kind kind = Kind::Quad;
        // Quad: the command as received. The texture is held for as long as the record.
        QuadCommand quad;
        // Triangles: the command as received.
        TrianglesCommand triangles;
        RefPtr<Texture2D> texture;
        // Name and tag of the emitting node at the time of the command (empty / -1 if none).
        std::string nodeName;
        int nodeTag = -1;
        Rect clipRect;
        StencilSettings stencil;
        const Image* target = nullptr; // identification only
        TargetMapping mapping;
        Mat4 viewTransform;
        // Depth of nested render targets when the command arrived (0: the frame).
        int targetDepth = 0;
        // True when the command arrived between beginStencil and beginStencilContent.
        bool drawsStencil = false;
    };

    NullRenderer() = default;

    void beginFrame() override;
    void endFrame() override {}
    void drawQuad(const QuadCommand& command) override;
    void drawTriangles(const TrianglesCommand& command) override;
    void pushClipRect(const Rect& worldRect) override;
    void popClipRect() override;
    void beginStencil(const StencilSettings& settings) override;
    void beginStencilContent() override;
    void endStencil() override;
    void pushRenderTarget(Image* target, const TargetMapping& mapping) override;
    void popRenderTarget() override;
    void pushViewTransform(const Mat4& worldToScreen) override;
    void popViewTransform() override;

    // Whether beginFrame clears the recording (default true).
    void setClearEachFrame(bool clear) { _clearEachFrame = clear; }
    void clear() { _records.clear(); }

    const std::vector<Record>& getRecords() const { return _records; }
    // The quad records only, in order.
    std::vector<const Record*> getQuads() const;
    // The emitting nodes of the quads and triangle lists, in draw order (identity only).
    std::vector<const Node*> getDrawnNodes() const;
    // The node names of the quads and triangle lists, in draw order.
    std::vector<std::string> getDrawnNames() const;
    int getFrameCount() const { return _frames; }

private:
    Record& add(Kind kind);

    std::vector<Record> _records;
    bool _clearEachFrame = true;
    int _frames = 0;
    int _targetDepth = 0;
    int _stencilDrawing = 0;
};

} // namespace engine
