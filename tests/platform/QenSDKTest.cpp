/*
 * Checks how payment and reward results reach the callbacks and the listeners stored by id. All of
 * these are static members of QenSDK, so the fixture resets them before and after each test.
 */
#include "platform/QenSDK.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class QenSDKTest : public ::testing::Test {
protected:
    void SetUp() override { QenSDK::reset(); }
    void TearDown() override { QenSDK::reset(); }
    std::vector<std::string> log;
};

TEST_F(QenSDKTest, PaymentWithoutListenerCallsOnlyTheCallback)
{
    QenSDK::paymentCallback_ = [this](int status, int payId) {
        log.push_back(std::to_string(status) + "/" + std::to_string(payId));
    };
    QenSDK::onPaymentResult(7, 0);
    // The callback receives the status first, while onPaymentResult takes the id first: id 7 with
    // status 0 is logged as "0/7".
    EXPECT_EQ(log, std::vector<std::string>{"0/7"});
    QenSDK::onRewardResult(true, 9); // no callback, no listener: nothing
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(QenSDKTest, ListenerMayRegisterTheNextOneForTheSameId)
{
    // A listener serves one result. The entry it adds while running must survive its own removal,
    // so the second call finds "second" and the third finds nothing.
    QenSDK::paymentListeners_[5] = [this](bool) {
        log.push_back("first");
        QenSDK::paymentListeners_[5] = [this](bool) { log.push_back("second"); };
    };
    QenSDK::onPaymentResult(5, 0);
    QenSDK::onPaymentResult(5, 0);
    QenSDK::onPaymentResult(5, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(QenSDKTest, ResetEmptiesTheRegistryAndRestoresItsValues)
{
    QenSDK::notchState_ = 0;
    QenSDK::rewardIndex_ = 3;
    QenSDK::adclosedCallback_ = [](int, const std::string&) {};
    QenSDK::rewardListeners_[1] = [] {};
    QenSDK::reset();
    EXPECT_EQ(QenSDK::notchState_, 1);
    EXPECT_EQ(QenSDK::rewardIndex_, 0);
    EXPECT_FALSE(QenSDK::adclosedCallback_);
    EXPECT_TRUE(QenSDK::rewardListeners_.empty());
}

} // namespace
