package com.glamorette.salon.broken;

/** A host whose every method fails. */
public final class Throwing {
    private Throwing() {}

    public static void SaveImageAndroidJNI(String fileName) {
        throw new IllegalStateException("no app to share " + fileName + " with");
    }

    public static void openRatePage() {
        throw new SecurityException("store not installed");
    }

    public static String showNativeAlert(String title, String message, String otherButtonTitle,
            String returnButtonTitle, String cancelButtonTitle) {
        throw new IllegalArgumentException("activity is finishing");
    }
}
