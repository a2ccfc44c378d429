#pragma once

#include "platform/IShellBridge.h"

#include <string>

// The shell bridge over JNI: each call looks up the static method of the shell's bridge class
// (`JavaBridgeConfig::bridgeClass`; `PostEmail` lives on the activity class) by name and exact
// signature and calls it. Without a VM, or when the shell lacks the method, nothing is called and
// the neutral value is returned.
class JavaBridge final : public IShellBridge {
public:
    static JavaBridge& getInstance();

    void showBanner(int position) override;
    void closeBanner() override;
    void showFullAd(const std::string& tag) override;
    bool hasFull(const std::string& tag) override;
    void showRewardAd(const std::string& tag, int rewardId) override;
    bool hasRewardAd(const std::string& tag) override;
    bool showNativeBanner(const std::string& tag, int first, int second, const std::string& configFile) override;
    bool showNativeBanner(const std::string& tag, int x, int y, int width, int height,
                          const std::string& configFile) override;
    void closeNativeBanner(const std::string& tag) override;
    bool hasDeliciousBannerAd() override;
    void showDeliciousBannerAd(int x, int y, int width, int height, const std::string& configFile) override;
    void closeDeliciousBannerAd() override;
    bool hasDeliciousIconAd() override;
    void showDeliciousIconAd(int x, int y, int width, int height, const std::string& configFile) override;
    void closeDeliciousIconAd() override;
    void pay(int payId) override;
    void rate() override;
    void toast(const std::string& text) override;
    void pauseGame() override;
    void onQuit() override;
    void clickUrl(const std::string& address) override;
    bool hasNotch() override;
    void PostEmail(const std::string& address, const std::string& subjectKey) override;
    std::string getConfig(int configId) override;
    std::string getExtraData() override;
    bool getRemoteConfigBoolean(const std::string& key) override;
    int getRemoteConfigInt(const std::string& key) override;
    std::string getRemoteConfigString(const std::string& key) override;
    void trackEvent(const std::string& eventName, const std::string& parameters) override;
    void logFinishTutorial(const std::string& name) override;
    void logFinishLevel(const std::string& name) override;

    // The two generic calls: a ()V method of the bridge class by name, and a
    // (Ljava/lang/String;)V method by name with one text.
    void callVoidMethod(const std::string& methodName);
    void callTextMethod(const std::string& methodName, const std::string& text);

private:
    JavaBridge() = default;
};
