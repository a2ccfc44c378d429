/*
 * Runs whole frames through the director with a renderer that records what it is asked to draw,
 * then checks the record. The first test reads the names of the drawn nodes in order, the second
 * the geometry, colour and blend of a single quad. The recorder must be set on the director before
 * the frame is stepped, and its record is read after.
 */
#include "engine/2d/Layer.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/NullRenderer.h"
#include "engine/scene/Scene.h"

#include "tests/support/EngineTest.h"
#include "tests/support/PictureWriter.h"

using namespace engine;

namespace {

class NullRendererTest : public testsupport::EngineTest {
protected:
    // The sprites share one texture, so the name is what tells them apart in the recorder's list.
    Sprite* named(const char* name)
    {
        Sprite* s = Sprite::createWithTexture(texture.get());
        s->setName(name);
        return s;
    }
    // Built while the fixture is constructed, so it exists before SetUp runs.
    RefPtr<Texture2D> texture = testsupport::textureOf(testsupport::solidImage(2, 2, {1, 2, 3, 255}).get());
    // The director gets the address of this member, so no frame may be stepped with it once the
    // fixture is gone.
    NullRenderer recorder;
};

} // namespace

TEST_F(NullRendererTest, RecordsInDrawOrderWithZOrderTiesByArrival)
{
    Scene* scene = Scene::create();
    Sprite* parent = named("parent");
    parent->addChild(named("front"), 2);
    parent->addChild(named("zero-a"), 0);
    parent->addChild(named("back"), -1);
    parent->addChild(named("zero-b"), 0);
    scene->addChild(parent);
    Sprite* late = named("late");
    scene->addChild(late, 0);
    Sprite* hidden = named("hidden");
    hidden->setVisible(false);
    scene->addChild(hidden);
    director().setRenderer(&recorder);
    director().runWithScene(scene);
    director().stepFrame();
    // A child with negative z comes before its parent, the rest after it. "late" shares z 0 with
    // "parent" but was added afterwards, so it follows the parent's whole subtree.
    EXPECT_EQ(recorder.getDrawnNames(),
              (std::vector<std::string>{"back", "parent", "zero-a", "zero-b", "front", "late"}));

    parent->reorderChild(parent->getChildByName("zero-a"), 0); // re-ordering counts as a new arrival
    director().stepFrame();
    // The list holds the last frame only: six names, not twelve, while the frame count goes on to
    // 2.
    EXPECT_EQ(recorder.getDrawnNames(),
              (std::vector<std::string>{"back", "parent", "zero-b", "zero-a", "front", "late"}));
    EXPECT_EQ(recorder.getFrameCount(), 2);
}

TEST_F(NullRendererTest, QuadsCarryWorldCornersColourAndBlend)
{
    Scene* scene = Scene::create();
    Sprite* sprite = named("s");
    sprite->setPosition(10, 20);
    sprite->setScale(3.f);
    sprite->setOpacity(51);
    sprite->setBlendFunc(BlendFunc::additive());
    scene->addChild(sprite);
    director().setRenderer(&recorder);
    director().runWithScene(scene);
    director().stepFrame();
    auto quads = recorder.getQuads();
    ASSERT_EQ(quads.size(), 1u);
    const QuadCommand& q = quads[0]->quad;
    // The 2 x 2 texture scaled by 3 is 6 x 6 and centred on (10, 20), so it spans 7 to 13 and 17
    // to 23. Corner 0 is the bottom-left and corner 3 the top-right.
    EXPECT_EQ(q.corners[0].position, Vec3(7, 17, 0));
    EXPECT_EQ(q.corners[3].position, Vec3(13, 23, 0));
    // Opacity 51 is multiplied into the white tint, so all four channels become 51.
    EXPECT_EQ(q.corners[0].color, Color4B(51, 51, 51, 51));
    EXPECT_EQ(q.blend, BlendFunc::additive());
    EXPECT_EQ(quads[0]->texture.get(), texture.get());
    EXPECT_EQ(q.node, sprite);
}
