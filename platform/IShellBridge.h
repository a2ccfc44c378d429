#pragma once

#include <string>

// The outward calls into the Java shell, as the game sees them. `JavaBridge` carries them over
// JNI; tests of the game's managers can put a recording stand-in in its place.
//
// Every call runs on the main thread. When the shell lacks a method the call does nothing and
// returns the neutral value given here.
class IShellBridge {
public:
    virtual ~IShellBridge() = default;

    // Advertisements.
    virtual void showBanner(int position) = 0;
    virtual void closeBanner() = 0;
    virtual void showFullAd(const std::string& tag) = 0;
    virtual bool hasFull(const std::string& tag) = 0;                 // false when missing
    virtual void showRewardAd(const std::string& tag, int rewardId) = 0; // result arrives through `rr`
    virtual bool hasRewardAd(const std::string& tag) = 0;             // false when missing
    virtual bool showNativeBanner(const std::string& tag, int first, int second, const std::string& configFile) = 0;
    virtual bool showNativeBanner(const std::string& tag, int x, int y, int width, int height,
                                  const std::string& configFile) = 0;
    virtual void closeNativeBanner(const std::string& tag) = 0;
    virtual bool hasDeliciousBannerAd() = 0;
    virtual void showDeliciousBannerAd(int x, int y, int width, int height, const std::string& configFile) = 0;
    virtual void closeDeliciousBannerAd() = 0;
    virtual bool hasDeliciousIconAd() = 0;
    virtual void showDeliciousIconAd(int x, int y, int width, int height, const std::string& configFile) = 0;
    virtual void closeDeliciousIconAd() = 0;

    // Purchases; the result arrives through `pr`.
    virtual void pay(int payId) = 0;

    // The shell's own services.
    virtual void rate() = 0;
    virtual void toast(const std::string& text) = 0;
    virtual void pauseGame() = 0;
    virtual void onQuit() = 0;
    virtual void clickUrl(const std::string& address) = 0;
    virtual bool hasNotch() = 0;                                  // false when missing
    virtual void PostEmail(const std::string& address, const std::string& subjectKey) = 0;

    // Configuration. `getConfig` and `getRemoteConfigString` give "" when the method is missing,
    // `getExtraData` gives "{}".
    virtual std::string getConfig(int configId) = 0;
    virtual std::string getExtraData() = 0;
    virtual bool getRemoteConfigBoolean(const std::string& key) = 0; // false when missing
    virtual int getRemoteConfigInt(const std::string& key) = 0;      // 0 when missing
    virtual std::string getRemoteConfigString(const std::string& key) = 0;

    // Analytics.
    virtual void trackEvent(const std::string& eventName, const std::string& parameters) = 0;
    virtual void logFinishTutorial(const std::string& name) = 0;
    virtual void logFinishLevel(const std::string& name) = 0;
};

// Ids for `getConfig`.
enum ShellConfigId : int {
    kConfigAppId = 1,
    kConfigServerAddress = 2,
    kConfigApiVersion = 3,
    kConfigLanguage = 6,
    kConfigLand = 7,
    kConfigRankFragment = 8,
    kConfigGameVersion = 9,
    kConfigUserId = 11,
};
