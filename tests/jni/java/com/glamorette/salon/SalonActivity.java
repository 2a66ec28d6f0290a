package com.glamorette.salon;

import java.util.ArrayList;
import java.util.List;

/**
 * The tests' stand-in for the phone's host activity: it writes down what the game asks of it and
 * calls the game's entry point from threads of its own, as the real activity does.
 */
public final class SalonActivity {
    private static final List<String> calls = new ArrayList<>();

    private SalonActivity() {}

    /** The game's consent entry point (registered by the game, not looked up by name). */
    public static native void setGDPR(int value);

    public static void SaveImageAndroidJNI(String fileName) {
        record("SaveImageAndroidJNI(" + escaped(fileName) + ")");
    }

    public static void openRatePage() {
        record("openRatePage()");
    }

    // --- What the tests use ---

    /** Sends the consent values from a new thread, in order, and waits until it is done. */
    public static void sendConsentFromThread(int[] values) throws InterruptedException {
        Thread t = new Thread(() -> {
            for (int v : values) setGDPR(v);
        }, "consent");
        t.start();
        t.join();
    }

    /** Every call since the last take, one a line, oldest first. */
    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    static synchronized void record(String call) {
        calls.add(call);
    }

    /**
     * The text as it arrived, readable and pure ASCII: anything but printable ASCII becomes its
     * code point as \\u{hex}, so a character that reached Java mangled (a lone surrogate, a
     * replacement character, a wrong one) shows as itself.
     */
    static String escaped(String s) {
        if (s == null) return "null";
        StringBuilder b = new StringBuilder();
        s.codePoints().forEach(cp -> {
            if (cp >= 0x20 && cp < 0x7f && cp != '\\' && cp != '|') {
                b.appendCodePoint(cp);
            } else {
                b.append(String.format("\\u{%x}", cp));
            }
        });
        return b.toString();
    }
}
