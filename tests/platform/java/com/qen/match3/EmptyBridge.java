package com.qen.match3;

// A bridge class without the library's methods: two names exist with other signatures.
public class EmptyBridge {
    public static String getConfig(String id) { return "wrong signature"; }
    public static int hasFull(String tag) { return 1; }
}
