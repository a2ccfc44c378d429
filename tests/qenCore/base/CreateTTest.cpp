#include "qenCore/base/CreateT.h"
#include "qenCore/base/SingletonT.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {

// A base whose constructor leaves two fields alone, as old engine classes do.
class LooseBase : public engine::Ref {
public:
    LooseBase() {}
    explicit LooseBase(int tag) : tag(tag) {}
    virtual bool init() { return initResult; }

    int tag = -1;
    bool initResult = true;
    int untouched;        // NOLINT: left alone on purpose
    double untouchedToo;  // NOLINT
};

int liveObjects = 0;

class Simple : public cc::CreateSimpleT<Simple, LooseBase> {
public:
    explicit Simple(bool ok) { initResult = ok; ++liveObjects; }
    ~Simple() override { --liveObjects; }
};

class Zeroed : public cc::CreateT<Zeroed, LooseBase> {
public:
    Zeroed() : cc::CreateT<Zeroed, LooseBase>(7) {}
};

int singletonConstructions = 0;
class Counted {
public:
    Counted() { ++singletonConstructions; }
    int value = 0;
};

TEST(CreateT, CreateAutoreleasesOnSuccessAndFreesOnFailure)
{
    auto& pool = engine::AutoreleasePool::getInstance();
    Simple* ok = Simple::create(true);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(pool.contains(ok));
    EXPECT_EQ(ok->getReferenceCount(), 1u);

    EXPECT_EQ(Simple::create(false), nullptr);
    EXPECT_EQ(liveObjects, 1) << "a failed create must not leak its object";
    pool.clear();
    EXPECT_EQ(liveObjects, 0);
}

TEST(CreateT, ZeroFillsTheBaseFieldsItsConstructorLeavesAlone)
{
    Zeroed* object = Zeroed::create();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->tag, 7);
    EXPECT_EQ(object->untouched, 0);
    EXPECT_EQ(object->untouchedToo, 0.0);
    engine::AutoreleasePool::getInstance().clear();
}

TEST(SingletonT, FirstCallConstructsAndLaterCallsReturnTheSameObject)
{
    Counted& first = cc::SingletonT<Counted>::getInstance();
    EXPECT_EQ(singletonConstructions, 1);
    first.value = 42;
    Counted& second = cc::SingletonT<Counted>::getInstance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.value, 42);
    EXPECT_EQ(singletonConstructions, 1);
}

} // namespace
