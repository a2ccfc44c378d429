#pragma once

#include "platform/IShellBridge.h"

#include <map>
#include <string>
#include <vector>

namespace testsupport {

// A shell bridge for tests of the game's managers: every call is recorded as one line,
// "name(arg,arg,…)", and answers come from values the test scripted by method name (neutral
// values, as for a missing Java method, when none is set).
class FakeShellBridge : public IShellBridge {
public:
    // The calls so far, and taking them (which clears the list).
    const std::vector<std::string>& calls() const { return _calls; }
    std::vector<std::string> takeCalls();

    void setBool(const std::string& method, bool value) { _bools[method] = value; }
    void setInt(const std::string& method, int value) { _ints[method] = value; }
    void setText(const std::string& method, const std::string& value) { _texts[method] = value; }
    // Answers of getConfig by config id (they take precedence over setText("getConfig", …)).
    void setConfig(int configId, const std::string& value) { _configs[configId] = value; }
    // Answers of the remote-config getters by key.
    void setRemoteBool(const std::string& key, bool value) { _remoteBools[key] = value; }
    void setRemoteInt(const std::string& key, int value) { _remoteInts[key] = value; }
    void setRemoteText(const std::string& key, const std::string& value) { _remoteTexts[key] = value; }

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

private:
    void record(const std::string& name, const std::vector<std::string>& arguments = {});
    bool answerBool(const std::string& method) const;
    std::string answerText(const std::string& method, const std::string& neutral) const;

    std::vector<std::string> _calls;
    std::map<std::string, bool> _bools;
    std::map<std::string, int> _ints;
    std::map<std::string, std::string> _texts;
    std::map<int, std::string> _configs;
    std::map<std::string, bool> _remoteBools;
    std::map<std::string, int> _remoteInts;
    std::map<std::string, std::string> _remoteTexts;
};

} // namespace testsupport
