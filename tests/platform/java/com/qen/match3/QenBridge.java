package com.qen.match3;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

// Stands in for the shell's bridge class in tests: every static method records its name and
// arguments and answers with a value the test scripted; fireOnThread calls a native back from a
// thread of its own, as the shell's services do.
public class QenBridge {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();

    static synchronized void record(String name, Object... args) {
        StringBuilder line = new StringBuilder(name).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) line.append(',');
            line.append(args[i]);
        }
        calls.add(line.append(')').toString());
    }

    // The calls recorded since the last take, one per line.
    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    public static synchronized void setAnswer(String method, String value) {
        if (value == null) answers.remove(method); else answers.put(method, value);
    }

    public static synchronized void clearAll() {
        calls.clear();
        answers.clear();
    }

    private static synchronized String answer(String method) {
        return answers.get(method);
    }

    private static boolean answerBool(String method) {
        return "true".equals(answer(method));
    }

    private static int answerInt(String method) {
        String value = answer(method);
        return value == null ? 0 : Integer.parseInt(value);
    }

    private static String answerText(String method) {
        String value = answer(method);
        if ("throw".equals(value)) throw new IllegalStateException("scripted failure");
        return value;
    }

    public static void showBanner(int position) { record("showBanner", position); }
    public static void closeBanner() { record("closeBanner"); }
    public static void showFullAd(String tag) { record("showFullAd", tag); }
    public static boolean hasFull(String tag) { record("hasFull", tag); return answerBool("hasFull"); }
    public static void showRewardAd(String tag, int rewardId) { record("showRewardAd", tag, rewardId); }
    public static boolean hasRewardAd(String tag) { record("hasRewardAd", tag); return answerBool("hasRewardAd"); }
    public static boolean showNativeBanner(String tag, int a, int b, String config) {
        record("showNativeBanner", tag, a, b, config);
        return answerBool("showNativeBanner");
    }
    public static boolean showNativeBanner(String tag, int x, int y, int w, int h, String config) {
        record("showNativeBanner", tag, x, y, w, h, config);
        return answerBool("showNativeBanner");
    }
    public static void closeNativeBanner(String tag) { record("closeNativeBanner", tag); }
    public static boolean hasDeliciousBannerAd() { record("hasDeliciousBannerAd"); return answerBool("hasDeliciousBannerAd"); }
    public static void showDeliciousBannerAd(int x, int y, int w, int h, String config) {
        record("showDeliciousBannerAd", x, y, w, h, config);
    }
    public static void closeDeliciousBannerAd() { record("closeDeliciousBannerAd"); }
    public static boolean hasDeliciousIconAd() { record("hasDeliciousIconAd"); return answerBool("hasDeliciousIconAd"); }
    public static void showDeliciousIconAd(int x, int y, int w, int h, String config) {
        record("showDeliciousIconAd", x, y, w, h, config);
    }
    public static void closeDeliciousIconAd() { record("closeDeliciousIconAd"); }
    public static void pay(int payId) { record("pay", payId); }
    public static void rate() { record("rate"); }
    public static void toast(String text) { record("toast", text); }
    public static void pauseGame() { record("pauseGame"); }
    public static void onQuit() { record("onQuit"); }
    public static void clickUrl(String address) { record("clickUrl", address); }
    public static boolean hasNotch() { record("hasNotch"); return answerBool("hasNotch"); }
    public static String getConfig(int id) { record("getConfig", id); return answerText("getConfig"); }
    public static String getExtraData() { record("getExtraData"); return answerText("getExtraData"); }
    public static boolean getRemoteConfigBoolean(String key) {
        record("getRemoteConfigBoolean", "[" + key + "]");
        return answerBool("getRemoteConfigBoolean");
    }
    public static int getRemoteConfigInt(String key) {
        record("getRemoteConfigInt", "[" + key + "]");
        return answerInt("getRemoteConfigInt");
    }
    public static String getRemoteConfigString(String key) {
        record("getRemoteConfigString", "[" + key + "]");
        return answerText("getRemoteConfigString");
    }
    public static void trackEvent(String name, String parameters) { record("trackEvent", name, parameters); }
    public static void logFinishTutorial(String name) { record("logFinishTutorial", name); }
    public static void logFinishLevel(String name) { record("logFinishLevel", name); }

    // The natives the library registers.
    public static native void networkstatus(boolean connected);
    public static native void adloaded(int adType);
    public static native void gr(int value, boolean flag);
    public static native void pr(int payId, int status);
    public static native void rr(boolean success, int rewardId);
    public static native void sns(int first, boolean flag, int second);
    public static native void lb(boolean first, boolean second, String a, String b);
    public static native void sr(int code, boolean flag, String text);
    public static native void url(int code, boolean flag, String text);
    public static native void aws(int adType, String tag);
    public static native void awc(int adType, String tag);
    public static native void awd(int adType, String tag);
    public static native void lar(String tag, boolean loaded);
    public static native void pe(String text);
    public static native void ps(String text);
    public static native void nd(String text);
    public static native void hal();
    public static native void pv();

    // A native the test registers itself, and a Java method that calls it: the test's code then runs
    // inside a native frame, where the VM counts the local references it leaves alive.
    public static native void nativeFrame();
    public static void runInNativeFrame() { nativeFrame(); }

    // Calls the named native from a new Java thread, with the arguments it takes from this list,
    // and waits for the thread to end. Returns the name of an unknown native, or of a thread that
    // failed, and "" when the call went through.
    public static String fireOnThread(String name, int i1, int i2, boolean b1, boolean b2, String s1, String s2)
            throws InterruptedException {
        final String[] failure = {""};
        Thread thread = new Thread(() -> {
            try {
                switch (name) {
                    case "networkstatus": networkstatus(b1); break;
                    case "adloaded": adloaded(i1); break;
                    case "gr": gr(i1, b1); break;
                    case "pr": pr(i1, i2); break;
                    case "rr": rr(b1, i1); break;
                    case "sns": sns(i1, b1, i2); break;
                    case "lb": lb(b1, b2, s1, s2); break;
                    case "sr": sr(i1, b1, s1); break;
                    case "url": url(i1, b1, s1); break;
                    case "aws": aws(i1, s1); break;
                    case "awc": awc(i1, s1); break;
                    case "awd": awd(i1, s1); break;
                    case "lar": lar(s1, b1); break;
                    case "pe": pe(s1); break;
                    case "ps": ps(s1); break;
                    case "nd": nd(s1); break;
                    case "hal": hal(); break;
                    case "pv": pv(); break;
                    default: failure[0] = "unknown " + name;
                }
            } catch (Throwable error) {
                failure[0] = name + ": " + error;
            }
        }, "shell-" + name);
        thread.start();
        thread.join();
        return failure[0];
    }
}
