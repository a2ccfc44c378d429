package com.qen.match3;

// Stands in for the shell's activity class: only the static method the library calls.
public class AppActivity {
    public static void PostEmail(String address, String subjectKey) {
        QenBridge.record("PostEmail", address, subjectKey);
    }
}
