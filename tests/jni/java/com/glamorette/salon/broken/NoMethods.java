package com.glamorette.salon.broken;

/** A host built against another version of the game: the names are there, the signatures not. */
public final class NoMethods {
    private NoMethods() {}

    public static void SaveImageAndroidJNI(int fileNumber) {}

    public static String showNativeAlert(String title, String message) {
        return "never";
    }

    /** Not native, so the game cannot register itself here. */
    public static void setGDPR(int value) {}
}
