/*
 * Keeps a layer of darkness and cuts light shapes out of it on a repeating timer. The add and
 * remove methods edit lists of lights; refresh walks those lists, steps the shared flicker value
 * and redraws the whole render texture, so a change shows at the next refresh. Node and fixed
 * lights stay until removed, while a fade light shrinks at each refresh and is then dropped
 * through the main-thread queue.
 */
#include "qenCore/effect/LayerLightShadow.h"

#include "engine/2d/NodeFactory.h"
#include "qenCore/scene/GameCameraManager.h"
#include "qenCore/tools/Tools.h"

#include <algorithm>
#include <cmath>

namespace cc {

LayerLightShadow* LayerLightShadow::create(const engine::Size& size, const std::string& lightImage)
{
    return engine::autoreleasedIfInitialised(new LayerLightShadow(),
                                             [&](LayerLightShadow* l) { return l->initWithSize(size, lightImage); });
}

bool LayerLightShadow::initWithSize(const engine::Size& size, const std::string& lightImage)
{
    if (!Node::init()) return false;
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    _darkness = engine::RenderTexture::create(width, height);
    if (!_darkness) return false;
    _lightImage = lightImage;
    setContentSize(size);
    _darkness->setPosition(engine::Vec2(size.width / 2.f, size.height / 2.f));
    addChild(_darkness);
    schedule([this](float) { refresh(); }, kUpdateInterval, "LayerLightShadow");
    return true;
}

engine::BlendFunc LayerLightShadow::lightBlend()
{
    // The light's colour is ignored and its alpha decides: alpha 0.25 leaves 0.75 of the darkness,
    // and two overlapping lights of alpha 0.5 leave 0.25.
    return engine::BlendFunc{engine::gl::ZERO, engine::gl::ONE_MINUS_SRC_ALPHA};
}

engine::Sprite* LayerLightShadow::makeLight() const
{
    engine::Sprite* light = engine::Sprite::create(_lightImage);
    // Falls back to a sprite without an image, because the blend call below and drawLight use the
    // pointer unchecked.
    if (!light) light = engine::Sprite::create();
    light->setBlendFunc(lightBlend());
    return light;
}

void LayerLightShadow::addNodeLight(engine::Node* node)
{
    if (!node) return;
    for (const auto& lit : _nodeLights) {
        if (lit.first.get() == node) return;
    }
    // The list holds a reference to the node, so a lit node stays alive until removeNodeLight is
    // called for it.
    _nodeLights.emplace_back(node, makeLight());
}

void LayerLightShadow::removeNodeLight(engine::Node* node)
{
    _nodeLights.erase(std::remove_if(_nodeLights.begin(), _nodeLights.end(),
                                     [node](const auto& lit) { return lit.first.get() == node; }),
                      _nodeLights.end());
}

void LayerLightShadow::addFixedLight(int key, const engine::Vec2& position)
{
    for (FixedLight& light : _fixedLights) {
        if (light.key == key) {
            light.position = position;
            return;
        }
    }
    _fixedLights.push_back(FixedLight{key, position, makeLight()});
}

void LayerLightShadow::removeFixedLight(int key)
{
    _fixedLights.erase(std::remove_if(_fixedLights.begin(), _fixedLights.end(),
                                      [key](const FixedLight& light) { return light.key == key; }),
                       _fixedLights.end());
}

void LayerLightShadow::addFadeLight(const engine::Vec2& position, float scale, float fadeStep)
{
    _fadeLights.push_back(FadeLight{position, scale, fadeStep, makeLight()});
}

void LayerLightShadow::refresh()
{
    // Starting from 0, the value reaches 1 after 20 updates and turns, then needs 40 more to reach
    // -1; a full swing takes 80 updates, or 8 seconds on the timer.
    _flicker += _flickerStep;
    // The flicker walks in steps of 0.05, so compare with a little slack for float steps.
    if (_flicker >= 1.f - 1e-4f || _flicker <= -1.f + 1e-4f) _flickerStep = -_flickerStep;

    _darkness->beginWithClear(0.f, 0.f, 0.f, 1.f);
    for (const auto& lit : _nodeLights) {
        drawLight(lit.second, lit.first->getPosition() + engine::Vec2(0.f, kNodeLightRise), 18.f + _flicker, 20.f + _flicker);
    }
    for (const FixedLight& light : _fixedLights) {
        drawLight(light.sprite, light.position, 5.f + _flicker, 9.f + _flicker);
    }
    const engine::Vec2 camera = GameCameraManager::getInstance().getCameraOffset();
    for (FadeLight& light : _fadeLights) {
        // A dropped light stays in the list, hidden, until its queued removal runs; skipping it
        // avoids queuing a second one.
        if (!light.sprite->isVisible()) continue;
        drawLight(light.sprite, light.position - camera, light.scale, light.scale);
        // Shrinks after drawing: scale 1 with a step of 0.25 is drawn at 1, 0.75, 0.5 and 0.25,
        // then dropped at 0.
        light.scale -= light.fadeStep;
        if (light.scale <= 0.f) dropFadeLight(light.sprite);
    }
    _darkness->end();
}

void LayerLightShadow::drawLight(engine::Sprite* light, const engine::Vec2& position, float scaleX, float scaleY)
{
    light->setPosition(position);
    light->setScale(scaleX, scaleY);
    light->visit();
}

void LayerLightShadow::dropFadeLight(engine::Sprite* light)
{
    // Hidden now; taken out of the list on the main thread's next turn, outside this loop.
    light->setVisible(false);
    // These references keep the layer and the sprite alive until the queued function runs. The
    // entry is found by its sprite, not by an index, since the list may change in the meantime.
    engine::RefPtr<LayerLightShadow> self = this;
    engine::RefPtr<engine::Sprite> gone = light;
    Tools::pushFunctionToMainThread([self, gone] {
        auto& lights = self->_fadeLights;
        lights.erase(std::remove_if(lights.begin(), lights.end(),
                                    [&gone](const FadeLight& l) { return l.sprite.get() == gone.get(); }),
                     lights.end());
    });
}

} // namespace cc
