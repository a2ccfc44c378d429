package com.qen.match3;

// Stands in for the shell's cipher class: it declares the natives the library registers.
public class NdkCipher {
    public static native String encode(Object context, String text);
    public static native String decode(Object context, String text);

    // Enciphers and deciphers on a thread of its own, as the shell would.
    public static String roundTripOnThread(String text) throws InterruptedException {
        final String[] result = {null};
        Thread thread = new Thread(() -> result[0] = decode(null, encode(null, text)), "shell-cipher");
        thread.start();
        thread.join();
        return result[0];
    }
}
