#pragma once

#include "engine/base/MainThreadQueue.h"
#include "engine/jni/JniHelper.h"
#include "platform/JavaBridgeConfig.h"
#include "platform/JavaNatives.h"
#include "platform/QenSDK.h"
#include "tests/support/TestJvm.h"

#include <gtest/gtest.h>

#include <string>

// A test VM with the shell's stand-in classes loaded the way the shell loads the library
// (JNI_OnLoad), the default class names, an empty callback registry and an empty queue.
class BridgeFixture : public ::testing::Test {
protected:
    static constexpr const char* kBridge = "com/qen/match3/QenBridge";

    void SetUp() override
    {
        JavaBridgeConfig::current() = JavaBridgeConfig{};
        env = testsupport::TestJvm::env(QEN_JAVA_STANDIN_DIR);
        ASSERT_NE(env, nullptr);
        static const jint loaded = JNI_OnLoad(testsupport::TestJvm::vm(), nullptr);
        ASSERT_EQ(loaded, JNI_VERSION_1_6);
        ASSERT_TRUE(engine::JniHelper::callStaticVoidMethod(kBridge, "clearAll", "()V"));
        QenSDK::reset();
        engine::MainThreadQueue::getInstance().clear();
    }

    void TearDown() override
    {
        EXPECT_FALSE(env->ExceptionCheck());
        const std::string messages = testsupport::TestJvm::takeMessages();
        EXPECT_EQ(messages.find("WARNING"), std::string::npos) << messages;
        JavaBridgeConfig::current() = JavaBridgeConfig{};
        engine::JniHelper::setJavaVM(testsupport::TestJvm::vm());
        QenSDK::reset();
        engine::MainThreadQueue::getInstance().clear();
    }

    // The calls the stand-in recorded since the last take, one per line.
    std::string takeCalls() const
    {
        return engine::JniHelper::callStaticMethod(std::string("<no stand-in>"), kBridge, "takeCalls",
                                                   "()Ljava/lang/String;");
    }

    void setAnswer(const std::string& method, const std::string& value) const
    {
        engine::JniHelper::callStaticVoidMethod(kBridge, "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V",
                                                method, value);
    }

    JNIEnv* env = nullptr;
};
