/*
 * Replaces the shell's services with a log and prepared answers. Each bridge method records its
 * name and arguments as one line of text; those that return something then look their answer up by
 * method name, or first by the id or key asked for, and fall back to a neutral value. Recording
 * comes before the lookup and doesn't depend on it, so a query without a prepared answer still
 * shows in the log. takeCalls hands the log over and starts a new one.
 */
#include "tests/support/FakeShellBridge.h"

namespace testsupport {

namespace {

std::string number(int value)
{
    return std::to_string(value);
}

// The type of the neutral value is also the return type, so a found entry is converted to it. The
// result is a copy and stays valid when the map changes.
template <typename Map, typename Key, typename Value>
Value lookup(const Map& map, const Key& key, const Value& neutral)
{
    const auto found = map.find(key);
    return found == map.end() ? neutral : found->second;
}

} // namespace

std::vector<std::string> FakeShellBridge::takeCalls()
{
    std::vector<std::string> taken;
    // Swapping with an empty vector also clears the log, so the next call returns only what was
    // recorded after this one.
    taken.swap(_calls);
    return taken;
}

void FakeShellBridge::record(const std::string& name, const std::vector<std::string>& arguments)
{
    // Builds lines such as "pay(3)", or "rate()" without arguments. Texts are neither quoted nor
    // escaped: a toast of "a,b" is logged as "toast(a,b)", and expected lines have to be written
    // that way.
    std::string line = name + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i)
        line += (i ? "," : "") + arguments[i];
    _calls.push_back(line + ")");
}

bool FakeShellBridge::answerBool(const std::string& method) const
{
    // A method without a prepared answer says no, so ads and the notch count as absent until a
    // test sets them.
    return lookup(_bools, method, false);
}

std::string FakeShellBridge::answerText(const std::string& method, const std::string& neutral) const
{
    return lookup(_texts, method, neutral);
}

void FakeShellBridge::showBanner(int position) { record("showBanner", {number(position)}); }
void FakeShellBridge::closeBanner() { record("closeBanner"); }
void FakeShellBridge::showFullAd(const std::string& tag) { record("showFullAd", {tag}); }

bool FakeShellBridge::hasFull(const std::string& tag)
{
    record("hasFull", {tag});
    // The answer hangs on the method name alone; the tag is logged but doesn't change it.
    return answerBool("hasFull");
}

void FakeShellBridge::showRewardAd(const std::string& tag, int rewardId)
{
    record("showRewardAd", {tag, number(rewardId)});
}

bool FakeShellBridge::hasRewardAd(const std::string& tag)
{
    record("hasRewardAd", {tag});
    return answerBool("hasRewardAd");
}

bool FakeShellBridge::showNativeBanner(const std::string& tag, int first, int second, const std::string& configFile)
{
    record("showNativeBanner", {tag, number(first), number(second), configFile});
    return answerBool("showNativeBanner");
}

bool FakeShellBridge::showNativeBanner(const std::string& tag, int x, int y, int width, int height,
                                       const std::string& configFile)
{
    // Shares its name with the shorter overload, so one prepared answer serves both. In the log
    // they differ by the number of arguments, six here against four.
    record("showNativeBanner", {tag, number(x), number(y), number(width), number(height), configFile});
    return answerBool("showNativeBanner");
}

void FakeShellBridge::closeNativeBanner(const std::string& tag) { record("closeNativeBanner", {tag}); }

bool FakeShellBridge::hasDeliciousBannerAd()
{
    record("hasDeliciousBannerAd");
    return answerBool("hasDeliciousBannerAd");
}

void FakeShellBridge::showDeliciousBannerAd(int x, int y, int width, int height, const std::string& configFile)
{
    record("showDeliciousBannerAd", {number(x), number(y), number(width), number(height), configFile});
}

void FakeShellBridge::closeDeliciousBannerAd() { record("closeDeliciousBannerAd"); }

bool FakeShellBridge::hasDeliciousIconAd()
{
    record("hasDeliciousIconAd");
    return answerBool("hasDeliciousIconAd");
}

void FakeShellBridge::showDeliciousIconAd(int x, int y, int width, int height, const std::string& configFile)
{
    record("showDeliciousIconAd", {number(x), number(y), number(width), number(height), configFile});
}

void FakeShellBridge::closeDeliciousIconAd() { record("closeDeliciousIconAd"); }
void FakeShellBridge::pay(int payId) { record("pay", {number(payId)}); }
void FakeShellBridge::rate() { record("rate"); }
void FakeShellBridge::toast(const std::string& text) { record("toast", {text}); }
void FakeShellBridge::pauseGame() { record("pauseGame"); }
void FakeShellBridge::onQuit() { record("onQuit"); }
void FakeShellBridge::clickUrl(const std::string& address) { record("clickUrl", {address}); }

bool FakeShellBridge::hasNotch()
{
    record("hasNotch");
    return answerBool("hasNotch");
}

void FakeShellBridge::PostEmail(const std::string& address, const std::string& subjectKey)
{
    record("PostEmail", {address, subjectKey});
}

std::string FakeShellBridge::getConfig(int configId)
{
    record("getConfig", {number(configId)});
    // An answer for this id wins, then one for the whole method, then empty text. With an entry
    // for id 5 alone, id 6 gets the method's answer. The fallback is worked out even when the id
    // is found, which is harmless because answerText records nothing.
    return lookup(_configs, configId, answerText("getConfig", ""));
}

std::string FakeShellBridge::getExtraData()
{
    record("getExtraData");
    // The neutral answer is an empty JSON object rather than empty text, so a caller that parses
    // it gets valid JSON.
    return answerText("getExtraData", "{}");
}

bool FakeShellBridge::getRemoteConfigBoolean(const std::string& key)
{
    record("getRemoteConfigBoolean", {key});
    // The same order as in getConfig: the key's own answer, then the method's, then false.
    return lookup(_remoteBools, key, answerBool("getRemoteConfigBoolean"));
}

int FakeShellBridge::getRemoteConfigInt(const std::string& key)
{
    record("getRemoteConfigInt", {key});
    // The inner lookup does for numbers what answerBool and answerText do for their types, with 0
    // as the neutral value.
    return lookup(_remoteInts, key, lookup(_ints, std::string("getRemoteConfigInt"), 0));
}

std::string FakeShellBridge::getRemoteConfigString(const std::string& key)
{
    record("getRemoteConfigString", {key});
    return lookup(_remoteTexts, key, answerText("getRemoteConfigString", ""));
}

void FakeShellBridge::trackEvent(const std::string& eventName, const std::string& parameters)
{
    // The parameters are logged exactly as passed, so a test comparing the line depends on their
    // order and spacing.
    record("trackEvent", {eventName, parameters});
}

void FakeShellBridge::logFinishTutorial(const std::string& name) { record("logFinishTutorial", {name}); }
void FakeShellBridge::logFinishLevel(const std::string& name) { record("logFinishLevel", {name}); }

} // namespace testsupport
