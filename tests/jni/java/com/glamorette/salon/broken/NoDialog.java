package com.glamorette.salon.broken;

/** A host that cannot show dialogs and says so by giving no id. */
public final class NoDialog {
    private NoDialog() {}

    public static String showNativeAlert(String title, String message, String otherButtonTitle,
            String returnButtonTitle, String cancelButtonTitle) {
        return null;
    }
}
