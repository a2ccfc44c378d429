#include "platform/QenSDK.h"

#include <utility>

std::function<void(bool)> QenSDK::onNetworkStatusChanged_Globle_;
std::function<void(int)> QenSDK::onADLoaded_Globle_;
std::function<void(int, bool)> QenSDK::achieveCallBack_;
std::function<void(int, int)> QenSDK::paymentCallback_;
std::function<void(bool, int)> QenSDK::rewardAdCallback_;
std::function<void(int, bool, int)> QenSDK::snsCallback_;
std::function<void(bool, bool, const std::string&, const std::string&)> QenSDK::leaderBoardCallback_;
std::function<void(int, bool, const std::string&)> QenSDK::serverCallback_;
std::function<void(int, bool, const std::string&)> QenSDK::cacheCallback_;
std::function<void(int, const std::string&)> QenSDK::adshowdCallback_;
std::function<void(int, const std::string&)> QenSDK::adclickedCallback_;
std::function<void(int, const std::string&)> QenSDK::adclosedCallback_;
std::function<void(const std::string&, bool)> QenSDK::adloadCallback_;
std::function<void(const std::string&)> QenSDK::paymentErrorCallback_;
std::function<void(const std::string&)> QenSDK::receiveBillPricesCallback_;
std::function<void(const std::string&)> QenSDK::receiveNotificationDataCallback_;
std::map<int, std::function<void(bool)>> QenSDK::paymentListeners_;
std::map<int, std::function<void()>> QenSDK::rewardListeners_;
int QenSDK::notchState_ = 1;
int QenSDK::rewardIndex_ = 0;

namespace {

template <typename Slot, typename... Args>
void fire(const Slot& slot, Args&&... args)
{
    if (slot)
        slot(std::forward<Args>(args)...);
}

// Takes the listener out of the map before calling it, so a listener that registers a new one
// for the same id is not removed by mistake.
template <typename Listener>
Listener takeListener(std::map<int, Listener>& listeners, int id)
{
    Listener taken;
    auto found = listeners.find(id);
    if (found != listeners.end()) {
        taken = std::move(found->second);
        listeners.erase(found);
    }
    return taken;
}

} // namespace

void QenSDK::onNetworkStatus(bool connected)
{
    fire(onNetworkStatusChanged_Globle_, connected);
}

void QenSDK::onAdLoaded(int adType)
{
    fire(onADLoaded_Globle_, adType);
}

void QenSDK::onAchievement(int value, bool flag)
{
    fire(achieveCallBack_, value, flag);
}

void QenSDK::onPaymentResult(int payId, int status)
{
    fire(paymentCallback_, status, payId);
    fire(takeListener(paymentListeners_, payId), status == 0);
}

void QenSDK::onRewardResult(bool success, int rewardId)
{
    fire(rewardAdCallback_, success, rewardId);
    auto listener = takeListener(rewardListeners_, rewardId);
    if (success)
        fire(listener);
}

void QenSDK::onSns(int first, bool flag, int second)
{
    fire(snsCallback_, first, flag, second);
}

void QenSDK::onLeaderBoard(bool first, bool second, const std::string& firstText, const std::string& secondText)
{
    fire(leaderBoardCallback_, first, second, firstText, secondText);
}

void QenSDK::onServer(int code, bool flag, const std::string& text)
{
    fire(serverCallback_, code, flag, text);
}

void QenSDK::onCache(int code, bool flag, const std::string& text)
{
    fire(cacheCallback_, code, flag, text);
}

void QenSDK::onAdShown(int adType, const std::string& tag)
{
    fire(adshowdCallback_, adType, tag);
}

void QenSDK::onAdClicked(int adType, const std::string& tag)
{
    fire(adclickedCallback_, adType, tag);
}

void QenSDK::onAdClosed(int adType, const std::string& tag)
{
    fire(adclosedCallback_, adType, tag);
}

void QenSDK::onAdLoadResult(const std::string& tag, bool loaded)
{
    fire(adloadCallback_, tag, loaded);
}

void QenSDK::onPaymentError(const std::string& text)
{
    fire(paymentErrorCallback_, text);
}

void QenSDK::onBillPrices(const std::string& text)
{
    fire(receiveBillPricesCallback_, text);
}

void QenSDK::onNotificationData(const std::string& text)
{
    fire(receiveNotificationDataCallback_, text);
}

void QenSDK::reset()
{
    onNetworkStatusChanged_Globle_ = nullptr;
    onADLoaded_Globle_ = nullptr;
    achieveCallBack_ = nullptr;
    paymentCallback_ = nullptr;
    rewardAdCallback_ = nullptr;
    snsCallback_ = nullptr;
    leaderBoardCallback_ = nullptr;
    serverCallback_ = nullptr;
    cacheCallback_ = nullptr;
    adshowdCallback_ = nullptr;
    adclickedCallback_ = nullptr;
    adclosedCallback_ = nullptr;
    adloadCallback_ = nullptr;
    paymentErrorCallback_ = nullptr;
    receiveBillPricesCallback_ = nullptr;
    receiveNotificationDataCallback_ = nullptr;
    paymentListeners_.clear();
    rewardListeners_.clear();
    notchState_ = 1;
    rewardIndex_ = 0;
}
