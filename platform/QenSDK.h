#pragma once

#include <functional>
#include <map>
#include <string>

// The process-wide registry of the shell's callbacks. The natives of the bridge class post to the
// main thread, where the matching `on…` handler below runs the slot (when it holds a function).
// Slots, listeners and handlers are touched on the main thread only.
class QenSDK {
public:
    static std::function<void(bool connected)> onNetworkStatusChanged_Globle_;
    static std::function<void(int adType)> onADLoaded_Globle_;
    static std::function<void(int, bool)> achieveCallBack_;
    static std::function<void(int status, int payId)> paymentCallback_;
    static std::function<void(bool success, int rewardId)> rewardAdCallback_;
    static std::function<void(int, bool, int)> snsCallback_;
    static std::function<void(bool, bool, const std::string&, const std::string&)> leaderBoardCallback_;
    static std::function<void(int, bool, const std::string&)> serverCallback_;
    static std::function<void(int, bool, const std::string&)> cacheCallback_;
    static std::function<void(int adType, const std::string& tag)> adshowdCallback_;
    static std::function<void(int adType, const std::string& tag)> adclickedCallback_;
    static std::function<void(int adType, const std::string& tag)> adclosedCallback_;
    static std::function<void(const std::string& tag, bool)> adloadCallback_;
    static std::function<void(const std::string&)> paymentErrorCallback_;
    static std::function<void(const std::string&)> receiveBillPricesCallback_;
    static std::function<void(const std::string&)> receiveNotificationDataCallback_;

    // One-shot listeners, removed when their result arrives.
    static std::map<int, std::function<void(bool success)>> paymentListeners_;
    static std::map<int, std::function<void()>> rewardListeners_;

    static int notchState_; // 1 until something says otherwise
    static int rewardIndex_;

    // Main-thread handlers of the natives, in the natives' parameter order.
    static void onNetworkStatus(bool connected);
    static void onAdLoaded(int adType);
    static void onAchievement(int value, bool flag);
    // Runs `paymentCallback_(status, payId)`, then the listener for payId with (status == 0).
    static void onPaymentResult(int payId, int status);
    // Runs `rewardAdCallback_(success, rewardId)`, then the listener for rewardId when success is
    // true; the listener is removed either way.
    static void onRewardResult(bool success, int rewardId);
    static void onSns(int first, bool flag, int second);
    static void onLeaderBoard(bool first, bool second, const std::string& firstText, const std::string& secondText);
    static void onServer(int code, bool flag, const std::string& text);
    static void onCache(int code, bool flag, const std::string& text);
    static void onAdShown(int adType, const std::string& tag);
    static void onAdClicked(int adType, const std::string& tag);
    static void onAdClosed(int adType, const std::string& tag);
    static void onAdLoadResult(const std::string& tag, bool loaded);
    static void onPaymentError(const std::string& text);
    static void onBillPrices(const std::string& text);
    static void onNotificationData(const std::string& text);

    // Empties every slot and listener and restores the two values (tests).
    static void reset();
};
