/*
 * Writes particle effect files in memory, reads them back through the data manager and compares
 * the records. One sample file with every kind of record serves most tests; they change its
 * version, repeat its records or cut its bytes. The records refer to each other by name: the tree
 * of groups, layers and emitters gives a path such as "boom\front\fire", and the particle
 * description is stored under that same path. Loading goes section by section, so damage late in a
 * file leaves the earlier sections readable although the load reports failure.
 */
#include "qenCore/particle/ExtendParticleDataManager.h"

#include "qenCore/data/InputStream.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ParticleFileWriter.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using cc::ExtendParticleData;
using cc::ExtendParticleDataManager;
using testsupport::Dec;
using testsupport::ParticleFile;

// Packs two 16-bit halves into one 32-bit value: words(16, 32) gives 16 * 65536 + 32 = 1048608.
// The shift is done on an unsigned value so that a negative high half is well defined, and the
// mask stops a negative low half from overwriting the high one.
constexpr int32_t words(int high, int low) { return static_cast<int32_t>((static_cast<uint32_t>(high) << 16) | (static_cast<uint32_t>(low) & 0xFFFFu)); }

// One of every record, with every optional field set, so that each version gate shows in
// what is read back.
ParticleFile sampleFile(int16_t version)
{
    ParticleFile file;
    file.version = version;
    file.headerText = "made by the editor";
    // Each frame is two packed values, x with y and then width with height. The second "spark"
    // frame uses edge values: a high half of -1 and a low half of 0xFFFF, which must come back as
    // -1 and 65535.
    file.packed = {{"atlas", "ParticleEx/atlas.png",
                    {{"spark", {{words(16, 32), words(64, 128)}, {words(-1, 0xFFFF), words(2, 3)}}},
                     {"smoke", {{words(1, 2), words(3, 4)}}}}}};

    // The first number of a Dec is the count of decimal places and the second holds the digits, so
    // Dec(1, 15) is 1.5, Dec(2, 150) is also 1.5 and Dec(0, -4) is -4. The tree is put together
    // from the inside out, because each level takes the finished one below it.
    ParticleFile::Emitter child{"trail", Dec(1, 15), Dec(0, -4), 2, "childPath", {}};
    ParticleFile::Emitter emitter{"fire", Dec(2, 150), Dec(0, 7), 3, "emitterPath", {child}};
    ParticleFile::Layer layer{"front", "ignored", Dec(0, 10), Dec(0, 20), 5, "layerPath", {emitter}};
    file.groups = {{"boom", "ignored", Dec(1, -25), Dec(0, 40), 9, "groupPath", {layer}}};

    ParticleFile::Description fire;
    fire.name = "fire";
    // This must equal the group, layer and emitter names above joined by backslashes. The
    // description is looked up by this text, while the tree is walked name by name.
    fire.namePath = "boom\\front\\fire";
    fire.pathName = "emitterPath";
    fire.textureFile = "spark";
    fire.packedTextureName = "atlas";
    fire.deathGroupName = "puff";
    fire.customZoneName = "heart";
    fire.rotationFollowsDirection = true;
    fire.loopForever = false;
    fire.emitterMode = 1;
    fire.positionType = 2;
    fire.totalParticles = 150;
    fire.duration = Dec(2, 250);
    fire.loopCount = 3;
    fire.zoneType = 2;
    fire.outlineOnly = true;
    fire.removeOnFinish = true;
    fire.separateXYSize = true;
    fire.blendSource = 770;
    fire.blendDestination = 1;
    fire.continuousEmission = false;
    fire.endColorMode = 4;
    // All seven flags are set, so a test sees whether the whole block was read, but two flags read
    // in swapped order would not show.
    fire.batchFlags = {true, true, true, true, true, true, true};
    fire.dynamicTextureName = "flicker";
    // An emitter event holds its type, key, first text, number, value and second text. In the
    // second event the key Dec(1, 505) is 50.5 and the value Dec(3, 1250) is 1.25. The empty texts
    // and the negative number check that the fields after them still line up.
    fire.emitterEvents = {{0, Dec(0, 10), "", 0, Dec(0, 0), "sounds/pop.mp3"},
                          {1, Dec(1, 505), "puff", -7, Dec(3, 1250), "b"}};
    fire.particleEvents = {{2, Dec(0, 100), "end", 42, Dec(0, 1), ""}};
    // Each time line starts with its id and two stored decimals, followed by points of key and
    // value. Id 0 is read back as EmissionAmount and id 65 as BurstInterval. The ids between them
    // are absent, so a lookup such as Life must give null.
    fire.timeLines = {{0, Dec(1, 5), Dec(0, 2), {{Dec(0, 0), Dec(0, 10)}, {Dec(0, 100), Dec(2, 150)}}},
                      {65, Dec(0, 0), Dec(0, 0), {{Dec(0, 0), Dec(1, 5)}}}};
    file.descriptions = {fire};

    // Zone points also carry x in the high half and y in the low half, but here both are unsigned:
    // 0xFFFF0001 is the point (65535, 1). The origin is signed and stored apart from them.
    file.zones = {{"heart", 12, -3, {static_cast<uint32_t>(words(10, 20)), 0xFFFF0001u}}};
    file.clipTextures = {{"cells", "ParticleEx/cells.png", 4, 2}};
    // The second text names the clip texture above, so the two records are joined by "cells". The
    // pairs at the end are a frame number and how long it is held.
    file.dynamicTextures = {{"flicker", "cells", 1, true, {{0, 2}, {5, 1}}}};

    ParticleFile::PathPoint point;
    point.segmentType = 1;
    point.duration = Dec(1, 15);
    point.durationVariance = Dec(2, 25);
    point.easeType = 12;
    // Fills six vectors of three numbers with 1 to 18, so each component has its own value and a
    // shift shows at once. For example, the move is 1, 2, 3, its variance ends in 6, the first
    // control point has y = 8 and the last variance ends in 18.
    for (int i = 0; i < 18; ++i) point.vectors[static_cast<std::size_t>(i)] = Dec(0, i + 1);
    // The two flags are "relative" and then "enabled", followed by the ease type, the value and
    // its variance. Scale and skew each switch off a different flag, which would reveal the two
    // being swapped. Skew has two components instead of three, so its variance starts at the third
    // number.
    point.rotation = {true, true, 3, {Dec(0, 90), Dec(0, 0), Dec(0, 1), Dec(0, 2), Dec(0, 3), Dec(0, 4)}};
    point.scale = {false, true, 4, {Dec(1, 15), Dec(1, 25), Dec(0, 1), Dec(0, 0), Dec(0, 0), Dec(0, 0)}};
    point.skew = {true, false, 5, {Dec(0, 10), Dec(0, 20), Dec(0, 1), Dec(0, 2)}};
    // Unlike the emitter events above, this one has no key. The four bytes of the number all
    // differ, so a wrong byte order can't give the same result.
    point.events = {{1, "puff", 0x01020304, Dec(1, 5), "x"}};
    ParticleFile::Path path;
    path.name = "groupPath";
    // The first three decimals are the offset 1, 2, 3 and the last three its variance 0.5, 0.6,
    // 0.7.
    path.startOffset = {Dec(0, 1), Dec(0, 2), Dec(0, 3), Dec(1, 5), Dec(1, 6), Dec(1, 7)};
    path.loopForever = true;
    path.repeatCount = 4;
    path.easeType = 29;
    path.reRandomise = true;
    path.points = {point};
    file.paths = {path};
    return file;
}

// Reads the bytes into `manager`; the result of initWithStream.
bool load(ExtendParticleDataManager& manager, const std::string& bytes)
{
    cc::InputStream stream(std::vector<unsigned char>(bytes.begin(), bytes.end()));
    return manager.initWithStream(stream);
}

// Walks through the sections of the sample in turn. Pointers and list sizes are checked with
// ASSERT before they are used, so a record that wasn't read ends the test with a message and not
// with a crash.
TEST(ExtendParticleDataManagerTest, Version106ReadsEveryField)
{
    ExtendParticleDataManager manager;
    ASSERT_TRUE(load(manager, sampleFile(106).bytes()));
    EXPECT_EQ(manager.getVersion(), 106);
    EXPECT_EQ(manager.getHeaderText(), "made by the editor");
    EXPECT_FALSE(manager.isEditorDebug());

    const cc::PackedInfo* atlas = manager.getPackedData("atlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_TRUE(manager.isPackedDataExist("atlas"));
    EXPECT_EQ(atlas->textureFile, "ParticleEx/atlas.png");
    ASSERT_EQ(atlas->frames.count("spark"), 1u);
    const auto& spark = atlas->frames.at("spark");
    ASSERT_EQ(spark.size(), 2u);
    EXPECT_EQ(spark[0].x, 16.f);
    EXPECT_EQ(spark[0].y, 32.f);
    EXPECT_EQ(spark[0].width, 64.f);
    EXPECT_EQ(spark[0].height, 128.f);
    EXPECT_EQ(spark[1].x, -1.f) << "the high half is shifted with its sign";
    EXPECT_EQ(spark[1].y, 65535.f) << "the low half is unsigned";
    EXPECT_EQ(atlas->frames.at("smoke").at(0).height, 4.f);

    const cc::ParticleGroupEditorData* group = manager.getParticleGroupEditorData("boom");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(manager.isParticleGroupExist("boom"));
    EXPECT_FLOAT_EQ(group->x, -2.5f);
    EXPECT_EQ(group->y, 40.f);
    EXPECT_EQ(group->zOrder, 9);
    EXPECT_EQ(group->pathName, "groupPath");
    const cc::ParticleLayerEditorData& layer = group->layers.at("front");
    EXPECT_EQ(layer.fullPath, "boom\\front");
    EXPECT_EQ(layer.pathName, "layerPath");
    EXPECT_EQ(layer.zOrder, 5);
    // The parts are group, layer and emitter; each further part goes one level down into the child
    // emitters, as the four-part lookup below does.
    const cc::ParticleEmitterEditorData* emitter = manager.getParticleEmitterEditorData({"boom", "front", "fire"});
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->fullPath, "boom\\front\\fire");
    EXPECT_FLOAT_EQ(emitter->x, 1.5f);
    EXPECT_EQ(emitter->zOrder, 3);
    EXPECT_EQ(emitter->pathName, "emitterPath");
    const cc::ParticleEmitterEditorData* child = manager.getParticleEmitterEditorData({"boom", "front", "fire", "trail"});
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->fullPath, "boom\\front\\fire\\trail");
    EXPECT_FLOAT_EQ(child->x, 1.5f);
    EXPECT_EQ(child->y, -4.f);

    const ExtendParticleData* fire = manager.getParticleDataByNamePath("boom\\front\\fire");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->name, "fire");
    EXPECT_EQ(fire->pathName, "emitterPath");
    EXPECT_EQ(fire->textureFile, "spark");
    EXPECT_EQ(fire->packedTextureName, "atlas");
    EXPECT_EQ(fire->deathGroupName, "puff");
    EXPECT_EQ(fire->customZoneName, "heart");
    EXPECT_TRUE(fire->rotationFollowsDirection);
    EXPECT_FALSE(fire->loopForever);
    EXPECT_EQ(fire->emitterMode, 1);
    EXPECT_EQ(fire->positionType, 2);
    EXPECT_EQ(fire->totalParticles, 150);
    EXPECT_FLOAT_EQ(fire->duration, 2.5f);
    EXPECT_EQ(fire->loopCount, 3);
    EXPECT_EQ(fire->zoneType, 2);
    EXPECT_TRUE(fire->outlineOnly);
    EXPECT_TRUE(fire->removeOnFinish);
    EXPECT_TRUE(fire->separateXYSize);
    EXPECT_EQ(fire->blendSource, 770);
    EXPECT_EQ(fire->blendDestination, 1);
    EXPECT_EQ(fire->blendSourceAsRead, 770);
    EXPECT_EQ(fire->blendDestinationAsRead, 1);
    EXPECT_FALSE(fire->continuousEmission);
    EXPECT_EQ(fire->endColorMode, 4);
    EXPECT_TRUE(fire->oneColorPerBatch && fire->oneSizePerBatch && fire->keepStartSize && fire->fanBatch &&
                fire->inheritDirection && fire->inheritSpeed && fire->inheritColor);
    EXPECT_EQ(fire->dynamicTextureName, "flicker");

    ASSERT_EQ(fire->emitterEvents.size(), 2u);
    const cc::EventData& spawn = fire->emitterEvents[1];
    EXPECT_EQ(spawn.typeId(), 1);
    EXPECT_FLOAT_EQ(spawn.key, 50.5f);
    EXPECT_EQ(spawn.text1, "puff");
    EXPECT_EQ(spawn.number, -7);
    EXPECT_FLOAT_EQ(spawn.value, 1.25f);
    EXPECT_EQ(spawn.text2, "b");
    EXPECT_EQ(fire->emitterEvents[0].text2, "sounds/pop.mp3");
    ASSERT_EQ(fire->particleEvents.size(), 1u);
    EXPECT_EQ(fire->particleEvents[0].number, 42);
    EXPECT_EQ(fire->particleEvents[0].key, 100.f);

    const ExtendParticleData::TimeLine* amount = fire->getTimeLine(ExtendParticleData::EmissionAmount);
    ASSERT_NE(amount, nullptr);
    EXPECT_FLOAT_EQ(amount->storedA, 0.5f);
    EXPECT_EQ(amount->storedB, 2.f);
    ASSERT_EQ(amount->points.size(), 2u);
    EXPECT_EQ(amount->points[0].value, 10.f);
    EXPECT_EQ(amount->points[1].key, 100.f);
    EXPECT_FLOAT_EQ(amount->points[1].value, 1.5f);
    ASSERT_NE(fire->getTimeLine(ExtendParticleData::BurstInterval), nullptr);
    EXPECT_FLOAT_EQ(fire->getTimeLine(ExtendParticleData::BurstInterval)->points.at(0).value, 0.5f);
    EXPECT_EQ(fire->getTimeLine(ExtendParticleData::Life), nullptr);

    // The sample has one zone of this name, so the result is certain whatever choice the lookup
    // might make.
    const cc::ParticleCustomCreateZoneData* zone = manager.getRandomCustomParticleCreateZoneData("heart");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->originX, 12.f);
    EXPECT_EQ(zone->originY, -3.f);
    ASSERT_EQ(zone->points.size(), 2u);
    EXPECT_EQ(cc::ParticleCustomCreateZoneData::pointX(zone->points[0]), 10);
    EXPECT_EQ(cc::ParticleCustomCreateZoneData::pointY(zone->points[0]), 20);
    EXPECT_EQ(cc::ParticleCustomCreateZoneData::pointX(zone->points[1]), 65535) << "both halves are unsigned";
    EXPECT_EQ(cc::ParticleCustomCreateZoneData::pointY(zone->points[1]), 1);

    const cc::ParticleClipTextureData* cells = manager.getParticleClipTextureData("cells");
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->textureFile, "ParticleEx/cells.png");
    EXPECT_EQ(cells->columns, 4);
    EXPECT_EQ(cells->rows, 2);
    const cc::ParticleDynamicTextrueData* flicker = manager.getParticleDynamicTextrueData("flicker");
    ASSERT_NE(flicker, nullptr);
    EXPECT_EQ(flicker->clipTextureName, "cells");
    EXPECT_EQ(flicker->playMode, 1);
    EXPECT_TRUE(flicker->randomStartFrame);
    ASSERT_EQ(flicker->frames.size(), 2u);
    EXPECT_EQ(flicker->frames[1].frame, 5);
    EXPECT_EQ(flicker->frames[0].hold, 2);

    // The existence check has to come first, because getPathData answers an unknown name with an
    // empty path and not with an error.
    ASSERT_TRUE(manager.isPathDataExist("groupPath"));
    const cc::PathData& path = manager.getPathData("groupPath");
    EXPECT_TRUE(path.loopForever);
    EXPECT_TRUE(path.reRandomise);
    EXPECT_EQ(path.repeatCount, 4);
    EXPECT_EQ(path.easeType, 29);
    EXPECT_EQ(path.startOffset.z, 3.f);
    EXPECT_FLOAT_EQ(path.startOffsetVariance.y, 0.6f);
    ASSERT_EQ(path.points.size(), 1u);
    const cc::PathPointData& p = path.points[0];
    EXPECT_EQ(p.segmentType, 1);
    EXPECT_FLOAT_EQ(p.duration, 1.5f);
    EXPECT_FLOAT_EQ(p.durationVariance, 0.25f);
    EXPECT_EQ(p.easeType, 12);
    EXPECT_EQ(p.move.x, 1.f);
    EXPECT_EQ(p.moveVariance.z, 6.f);
    EXPECT_EQ(p.control1.y, 8.f);
    EXPECT_EQ(p.control2Variance.z, 18.f);
    EXPECT_TRUE(p.rotation.relative && p.rotation.enabled);
    EXPECT_EQ(p.rotation.easeType, 3);
    EXPECT_EQ(p.rotation.value.x, 90.f);
    EXPECT_EQ(p.rotation.variance.z, 4.f);
    EXPECT_FALSE(p.scale.relative);
    EXPECT_FLOAT_EQ(p.scale.value.y, 2.5f);
    EXPECT_FALSE(p.skew.enabled);
    EXPECT_EQ(p.skew.value.y, 20.f);
    EXPECT_EQ(p.skew.variance.y, 2.f);
    ASSERT_EQ(p.events.size(), 1u);
    EXPECT_EQ(p.events[0].typeId(), 1);
    EXPECT_EQ(p.events[0].key, 0.f) << "path events have no key in the file";
    EXPECT_EQ(p.events[0].number, 0x01020304) << "read little-endian";
    EXPECT_FLOAT_EQ(p.events[0].value, 0.5f);
    EXPECT_EQ(p.events[0].text2, "x");
}

// The sample still has all its fields filled in, but is written and read as version 102. Later
// fields must keep their defaults, while older ones placed after them in the file must still be
// read from the right position.
TEST(ExtendParticleDataManagerTest, Version102KeepsTheDefaultsOfLaterFields)
{
    ExtendParticleDataManager manager;
    ASSERT_TRUE(load(manager, sampleFile(102).bytes()));
    EXPECT_EQ(manager.getVersion(), 102);
    EXPECT_EQ(manager.getHeaderText(), "");
    EXPECT_FALSE(manager.isPackedDataExist("atlas"));
    const cc::ParticleGroupEditorData* group = manager.getParticleGroupEditorData("boom");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->pathName, "");
    EXPECT_EQ(group->layers.at("front").pathName, "");
    EXPECT_EQ(manager.getParticleEmitterEditorData({"boom", "front", "fire"})->pathName, "");
    // The child emitter is the deepest record of the tree. Its correct x shows that the missing
    // path names didn't shift the reading.
    EXPECT_FLOAT_EQ(manager.getParticleEmitterEditorData({"boom", "front", "fire", "trail"})->x, 1.5f);

    const ExtendParticleData* fire = manager.getParticleDataByNamePath("boom\\front\\fire");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->packedTextureName, "");
    EXPECT_FALSE(fire->oneColorPerBatch || fire->oneSizePerBatch || fire->keepStartSize || fire->fanBatch ||
                 fire->inheritDirection || fire->inheritSpeed || fire->inheritColor);
    // Fields of 101 and 102 are there.
    EXPECT_EQ(fire->customZoneName, "heart");
    EXPECT_EQ(fire->endColorMode, 4);
    EXPECT_EQ(fire->dynamicTextureName, "flicker");
    EXPECT_EQ(fire->emitterEvents.size(), 2u);
    EXPECT_EQ(fire->timeLines.size(), 2u);
    EXPECT_NE(manager.getRandomCustomParticleCreateZoneData("heart"), nullptr);
    EXPECT_NE(manager.getParticleDynamicTextrueData("flicker"), nullptr);
    EXPECT_FALSE(manager.isPathDataExist("groupPath"));
}

TEST(ExtendParticleDataManagerTest, EachVersionGateAddsItsFields)
{
    struct Case {
        int16_t version;
        bool zones;   // 101: custom zones, zone name, end-colour mode
        bool events;  // 102: events, dynamic and clip textures
        bool paths;   // 103: paths and the tree's path names
        bool reRandomise; // 104
        bool batch;   // 105: header text, batch and inherit flags
        bool packed;  // 106
    };
    // The gates add up: a column turns true at its version and stays true for every later row.
    // Version 107 expects the same as 106, so a higher version number is accepted and read with
    // all gates open.
    const Case cases[] = {
        {100, false, false, false, false, false, false}, {101, true, false, false, false, false, false},
        {102, true, true, false, false, false, false},   {103, true, true, true, false, false, false},
        {104, true, true, true, true, false, false},     {105, true, true, true, true, true, false},
        {106, true, true, true, true, true, true},       {107, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ExtendParticleDataManager manager;
        ASSERT_TRUE(load(manager, sampleFile(c.version).bytes()));
        const ExtendParticleData* fire = manager.getParticleDataByNamePath("boom\\front\\fire");
        ASSERT_NE(fire, nullptr);
        EXPECT_EQ(fire->customZoneName == "heart", c.zones);
        EXPECT_EQ(fire->endColorMode == 4, c.zones);
        EXPECT_EQ(manager.getRandomCustomParticleCreateZoneData("heart") != nullptr, c.zones);
        EXPECT_EQ(fire->dynamicTextureName == "flicker", c.events);
        EXPECT_EQ(fire->particleEvents.size() == 1, c.events);
        EXPECT_EQ(manager.getParticleClipTextureData("cells") != nullptr, c.events);
        EXPECT_EQ(manager.getParticleGroupEditorData("boom")->pathName == "groupPath", c.paths);
        EXPECT_EQ(manager.isPathDataExist("groupPath"), c.paths);
        // For versions 100 to 102 this asks for a path that doesn't exist and gets the empty one,
        // whose flag is false. In version 103 the path exists, but the flag still has its default
        // although the sample sets it to true.
        EXPECT_EQ(manager.getPathData("groupPath").reRandomise, c.reRandomise);
        EXPECT_EQ(manager.getHeaderText() == "made by the editor", c.batch);
        EXPECT_EQ(fire->inheritColor, c.batch);
        EXPECT_EQ(manager.isPackedDataExist("atlas"), c.packed);
        EXPECT_EQ(fire->packedTextureName == "atlas", c.packed);
        // The fields after every gate still line up.
        EXPECT_EQ(fire->timeLines.size(), 2u);
        EXPECT_FALSE(fire->continuousEmission);
    }
}

TEST(ExtendParticleDataManagerTest, FirstRecordOfAKeyWinsAndTreeLookupsWalkEveryStep)
{
    ParticleFile file = sampleFile(106);
    // Every repeated record differs from the first in something that can be checked, such as
    // "later" against "spark" or 99 against 9, so the test can tell which of the two was kept.
    ParticleFile::Description second = file.descriptions[0];
    second.textureFile = "later";
    file.descriptions.push_back(second);
    ParticleFile::Group otherGroup = file.groups[0];
    otherGroup.zOrder = 99;
    // This extra emitter sits inside the repeated group, which is dropped as a whole; its layers
    // are not merged into the first group.
    otherGroup.layers[0].emitters.push_back({"fire", Dec(0, 1), Dec(0, 1), 77, "", {}});
    file.groups.push_back(otherGroup);
    ParticleFile::Path laterPath = file.paths[0];
    laterPath.repeatCount = 8;
    file.paths.push_back(laterPath);
    file.zones.push_back({"heart", 0, 0, {}});

    ExtendParticleDataManager manager;
    ASSERT_TRUE(load(manager, file.bytes()));
    EXPECT_EQ(manager.getParticleDataByNamePath("boom\\front\\fire")->textureFile, "spark");
    EXPECT_EQ(manager.getParticleGroupEditorData("boom")->zOrder, 9);
    EXPECT_EQ(manager.getPathData("groupPath").repeatCount, 4);
    EXPECT_EQ(manager.getRandomCustomParticleCreateZoneData("heart")->points.size(), 2u);

    // The first three lists are too short to name an emitter, which needs at least group, layer
    // and emitter. The others each go wrong one step further down: at the group, the layer, the
    // emitter, its child and the child's child. All of them must give null.
    const std::vector<std::vector<std::string>> missing = {
        {}, {"boom"}, {"boom", "front"}, {"bang", "front", "fire"}, {"boom", "back", "fire"},
        {"boom", "front", "ice"}, {"boom", "front", "fire", "smoke"}, {"boom", "front", "fire", "trail", "more"}};
    for (const auto& parts : missing) EXPECT_EQ(manager.getParticleEmitterEditorData(parts), nullptr);
    // Descriptions are found by their full path only, so the path of a layer matches nothing.
    EXPECT_EQ(manager.getParticleDataByNamePath("boom\\front"), nullptr);
    EXPECT_EQ(manager.getPackedData("nothing"), nullptr);
}

TEST(ExtendParticleDataManagerTest, PathsAddedLaterAndEditorRemoval)
{
    ExtendParticleDataManager manager;
    ASSERT_TRUE(load(manager, sampleFile(106).bytes()));

    const cc::PathData& none = manager.getPathData("nowhere");
    EXPECT_TRUE(none.points.empty());
    EXPECT_EQ(&none, &manager.getPathData("elsewhere")) << "one shared empty path";

    cc::PathData added;
    added.name = "groupPath";
    added.repeatCount = 11;
    manager.addPathData(added);
    EXPECT_EQ(manager.getPathData("groupPath").repeatCount, 4) << "an existing name is kept";
    // The same object is changed and added again under a new name. This time it is stored, which
    // shows that the earlier refusal came from the name alone.
    added.name = "fresh";
    manager.addPathData(added);
    EXPECT_EQ(manager.getPathData("fresh").repeatCount, 11);

    // Removal goes from the bottom of the tree to the top, since taking out "boom" first would
    // remove everything the other steps look for. An unknown last part returns false, and removing
    // the child leaves its parent in place.
    EXPECT_FALSE(manager.DeleteParticleEditorDataByPath("boom\\front\\fire\\smoke"));
    EXPECT_TRUE(manager.DeleteParticleEditorDataByPath("boom\\front\\fire\\trail"));
    EXPECT_EQ(manager.getParticleEmitterEditorData({"boom", "front", "fire", "trail"}), nullptr);
    EXPECT_NE(manager.getParticleEmitterEditorData({"boom", "front", "fire"}), nullptr);
    EXPECT_TRUE(manager.DeleteParticleEditorDataByPath("boom\\front"));
    EXPECT_TRUE(manager.getParticleGroupEditorData("boom")->layers.empty());
    EXPECT_TRUE(manager.DeleteParticleEditorDataByPath("boom"));
    EXPECT_FALSE(manager.isParticleGroupExist("boom"));
    EXPECT_FALSE(manager.DeleteParticleGroupEditorDataByName("boom"));

    // The description is still there although its group has just been removed: the editor tree and
    // the descriptions are kept apart. Code that drops an effect completely has to remove both.
    // The second removal returns false because nothing is left.
    EXPECT_TRUE(manager.DeleteExtendParticleDataByPath("boom\\front\\fire"));
    EXPECT_EQ(manager.getParticleDataByNamePath("boom\\front\\fire"), nullptr);
    EXPECT_FALSE(manager.DeleteExtendParticleDataByPath("boom\\front\\fire"));
}

TEST(ExtendParticleDataManagerTest, EventCallbacksKeepTheFirstRegistered)
{
    ExtendParticleDataManager manager;
    EXPECT_TRUE(manager.isEditorDebug()) << "editor mode until a file is read";
    ASSERT_TRUE(load(manager, sampleFile(106).bytes()));
    // The sound event has a callback after a load without the test adding one. Type 7 has none
    // yet, and its lookup gives null, so callers must check the pointer before calling.
    EXPECT_TRUE(manager.isGlobleParticleEventCallBackRegisted(ExtendParticleDataManager::kSoundEvent));
    EXPECT_FALSE(manager.isGlobleParticleEventCallBackRegisted(7));
    EXPECT_EQ(manager.getGlobleParticleEventCallBack(7), nullptr);

    std::vector<int> calls;
    manager.registGlobleParticleEventCallBack(
        7, [&](int type, const std::string&, int number, float, const std::string&, engine::Node*, engine::Node*,
               float, float) { calls.push_back(type * 100 + number); });
    manager.registGlobleParticleEventCallBack(
        7, [&](int, const std::string&, int, float, const std::string&, engine::Node*, engine::Node*, float,
               float) { calls.push_back(-1); });
    const auto* callback = manager.getGlobleParticleEventCallBack(7);
    ASSERT_NE(callback, nullptr);
    (*callback)(7, "a", 3, 0.f, "b", nullptr, nullptr, 0.f, 0.f);
    // The first callback records 7 * 100 + 3 = 703. The second would have recorded -1, so a single
    // 703 shows that it neither replaced the first nor was added to it.
    EXPECT_EQ(calls, std::vector<int>{703});
}

TEST(ExtendParticleDataManagerTest, MissingFileLogsAndLeavesEditorMode)
{
    testsupport::ResourceFolder folder;
    testsupport::LogCapture log;
    ExtendParticleDataManager manager;
    EXPECT_FALSE(manager.initWithFile("ParticleEx/particle.bin"));
    EXPECT_TRUE(log.contains("LoadFile :ParticleEx/particle.bin Failed!"));
    // Even a failed load ends editor mode and sets up the sound callback. Neither can be taken as
    // a sign that data is present; the return value has to be used.
    EXPECT_FALSE(manager.isEditorDebug());
    EXPECT_TRUE(manager.isGlobleParticleEventCallBackRegisted(ExtendParticleDataManager::kSoundEvent));
    EXPECT_FALSE(manager.isParticleGroupExist("boom"));

    folder.write("ParticleEx/particle.bin", sampleFile(106).bytes());
    // The same manager can be used again after the failure, once the file is there.
    EXPECT_TRUE(manager.initWithFile("ParticleEx/particle.bin"));
    EXPECT_TRUE(manager.isParticleGroupExist("boom"));
}

// The first `keep` bytes of a file followed by other bytes.
std::string spliced(const std::string& file, std::size_t keep, const testsupport::BigEndianWriter& tail)
{
    // Nothing of the original follows the new bytes, so the reader meets the end of the data right
    // after them.
    return file.substr(0, keep) + tail.str();
}

// Each case damages the file at a known place and then asks what survived. A group or description
// counts as kept only if its section came before the damage and was complete.
TEST(ExtendParticleDataManagerTest, DamagedFilesFailAndKeepTheRecordsReadWhole)
{
    const std::string full = sampleFile(106).bytes();
    // Offsets of the sections, found by writing the file up to each one.
    ParticleFile upToGroups = sampleFile(106);
    upToGroups.groups.clear();
    upToGroups.descriptions.clear();
    upToGroups.zones.clear();
    upToGroups.clipTextures.clear();
    upToGroups.dynamicTextures.clear();
    upToGroups.paths.clear();
    // Six empty counts end the file: four bytes each for groups and descriptions, two bytes each
    // for zones, clip textures, dynamic textures and paths. That makes 16 bytes, and the position
    // before them is where the group count starts. A change to the order or width of the sections
    // has to be repeated here.
    const std::size_t groupsAt = upToGroups.bytes().size() - 4 - 4 - 2 - 2 - 2 - 2; // the empty counts
    ParticleFile withoutPaths = sampleFile(106);
    withoutPaths.paths.clear();
    // Paths are the last section, so only their empty two-byte count has to be taken off.
    const std::size_t pathsAt = withoutPaths.bytes().size() - 2;
    ParticleFile withoutTail = withoutPaths;
    withoutTail.zones.clear();
    withoutTail.clipTextures.clear();
    withoutTail.dynamicTextures.clear();
    // Groups and descriptions are still filled in here, so just the four two-byte counts, 8 bytes,
    // come after the start of the zones.
    const std::size_t zonesAt = withoutTail.bytes().size() - 2 - 2 - 2 - 2;

    struct Case {
        const char* what;
        std::string bytes;
        bool groups;      // the group survives
        bool description; // the description survives
    };
    testsupport::BigEndianWriter negative;
    negative.WriteJInt32(-1);
    // The count promises over two billion groups, but only one short text follows. The load has to
    // fail on the missing data and must not trust the count.
    testsupport::BigEndianWriter huge;
    huge.WriteJInt32(0x7FFFFFFF).WriteStringUTF8("x");
    testsupport::BigEndianWriter hugeZone;
    // One zone called "z" at the origin claims 0x40000000 points. As 32-bit values they would fill
    // 2^32 bytes, a size that wraps to 0 in 32-bit arithmetic, so a size check done that way would
    // miss it.
    hugeZone.WriteJInt16(1).WriteStringUTF8("z").WriteJInt16(0).WriteJInt16(0).WriteJInt32(0x40000000);
    testsupport::BigEndianWriter negativePaths;
    negativePaths.WriteJInt16(-3);
    // Emitters nested far deeper than any effect: one layer whose tree never ends.
    testsupport::BigEndianWriter deep;
    // Writes one group and one layer field by field, in the order the reader expects, and stops
    // where the layer's emitter count is due.
    deep.WriteJInt32(1).WriteStringUTF8("g").WriteStringUTF8("").WriteJFloat(0, 0).WriteJFloat(0, 0).WriteJInt32(0);
    deep.WriteStringUTF8("").WriteJInt32(1).WriteStringUTF8("l").WriteStringUTF8("").WriteJFloat(0, 0);
    deep.WriteJFloat(0, 0).WriteJInt32(0).WriteStringUTF8("");
    for (int i = 0; i < 5000; ++i) {
        // The leading 1 is the emitter count of the level above, so each pass nests one emitter in
        // the one before. After 5000 levels the data ends without a closing count of 0. The load
        // must fail in the normal way and not run out of stack.
        deep.WriteJInt32(1).WriteStringUTF8("e").WriteJFloat(0, 0).WriteJFloat(0, 0).WriteJInt32(0).WriteStringUTF8("");
    }
    // Damage in or before the groups loses both the group and the description. From the zones
    // onward both survive, because they had been read whole. "Cut before the paths" lacks even the
    // path count, so it fails although every other section is complete.
    const Case cases[] = {
        {"empty", "", false, false},
        {"version only", full.substr(0, 2), false, false},
        {"cut in the packed textures", full.substr(0, groupsAt - 3), false, false},
        {"cut in the groups", full.substr(0, groupsAt + 10), false, false},
        {"cut before the paths", full.substr(0, pathsAt), true, true},
        {"last byte missing", full.substr(0, full.size() - 1), true, true},
        {"negative group count", spliced(full, groupsAt, negative), false, false},
        {"group count beyond the file", spliced(full, groupsAt, huge), false, false},
        {"zone point count beyond the file", spliced(full, zonesAt, hugeZone),
         true, true},
        {"negative path count", spliced(full, pathsAt, negativePaths), true, true},
        {"emitter tree too deep", spliced(full, groupsAt, deep), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExtendParticleDataManager manager;
        EXPECT_FALSE(load(manager, c.bytes));
        EXPECT_EQ(manager.isParticleGroupExist("boom"), c.groups);
        EXPECT_EQ(manager.getParticleDataByNamePath("boom\\front\\fire") != nullptr, c.description);
        // This holds for every case: with the last byte missing, the only path is incomplete and
        // must not be stored half read.
        EXPECT_FALSE(manager.isPathDataExist("groupPath"));
        EXPECT_FALSE(manager.isEditorDebug());
    }
}

// Loads a second file into a manager that is already full. The new one has a single empty group,
// so any "boom" record or packed texture found afterwards would be left over from the first load.
TEST(ExtendParticleDataManagerTest, ReloadReplacesEverything)
{
    ExtendParticleDataManager manager;
    ASSERT_TRUE(load(manager, sampleFile(106).bytes()));
    ParticleFile other;
    other.version = 103;
    other.groups = {{"other", "", Dec(), Dec(), 0, "", {}}};
    ASSERT_TRUE(load(manager, other.bytes()));
    EXPECT_EQ(manager.getVersion(), 103);
    EXPECT_FALSE(manager.isParticleGroupExist("boom"));
    EXPECT_TRUE(manager.isParticleGroupExist("other"));
    EXPECT_EQ(manager.getParticleDataByNamePath("boom\\front\\fire"), nullptr);
    EXPECT_FALSE(manager.isPackedDataExist("atlas"));
}

} // namespace
