/*
 * Sets up layers that cover the visible area or a given size, and paints the coloured kind as one
 * quad. LayerColor's creation paths all end in the sized initWithColor, which runs the base setup
 * and then keeps the fill in the node's own colour, opacity and content size. Drawing reads the
 * displayed colour and current size on each call, so no geometry is cached here.
 */
#include "engine/2d/Layer.h"

#include "engine/2d/NodeFactory.h"
#include "engine/base/Director.h"
#include "engine/renderer/QuadBuilder.h"
#include "engine/renderer/Renderer.h"

namespace engine {

Layer* Layer::create()
{
    return autoreleasedIfInitialised(new Layer(), [](Layer* l) { return l->init(); });
}

bool Layer::init()
{
    if (!Node::init())
        return false;
    // Position names the lower-left corner despite the centre anchor set next; without this flag
    // the anchor would shift the layer by half its size.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance().getVisibleSize());
    return true;
}

LayerColor* LayerColor::create()
{
    return autoreleasedIfInitialised(new LayerColor(), [](LayerColor* l) { return l->init(); });
}

LayerColor* LayerColor::create(const Color4B& color)
{
    return autoreleasedIfInitialised(new LayerColor(), [&](LayerColor* l) { return l->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    return autoreleasedIfInitialised(new LayerColor(),
                                     [&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color)
{
    Size visible = Director::getInstance().getVisibleSize();
    return initWithColor(color, visible.width, visible.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    // The qualified call matters: a plain init() would dispatch to LayerColor::init, which calls
    // back into initWithColor and would recurse without end.
    if (!Layer::init())
        return false;
    setColor(color.rgb());
    setOpacity(color.a);
    // Must follow Layer::init, which sets the visible size and would overwrite this one.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, _contentSize.height)); }
void LayerColor::changeHeight(float height) { setContentSize(Size(_contentSize.width, height)); }
void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (!renderer || _contentSize.width <= 0.f || _contentSize.height <= 0.f)
        return;
    QuadCommand command;
    // Straight colours unless the blend says the source is premultiplied.
    bool premultiply = _blendFunc.src != gl::SRC_ALPHA;
    // Any source factor other than SRC_ALPHA selects premultiplied colour: red 255 at opacity 128
    // becomes about 128, because the blend stage won't scale it by alpha.
    setQuadCorners(command, transform, Rect(Vec2(), _contentSize), QuadTexCoords(),
                   quadColor(_displayedColor, _displayedOpacity, premultiply));
    command.blend = _blendFunc;
    command.node = this;
    command.programState = _glProgramState;
    renderer->drawQuad(command);
}

} // namespace engine
