package com.glamorette.salon;

import java.util.ArrayList;
import java.util.List;

/**
 * The tests' stand-in for the host's native dialogs. A dialog can be answered at once from a
 * thread of its own (as a phone's UI thread answers a tap), racing the game that is still
 * storing the dialog's id.
 */
public final class SalonNativeAlert {
    private static int nextId = 1;
    private static String idPrefix = "alert-";
    private static Integer answer = null;
    private static final List<Thread> answering = new ArrayList<>();

    private SalonNativeAlert() {}

    /** The game's dismissal entry point (registered by the game). */
    public static native void alertDidDismiss(String alertId, int buttonIndex);

    public static synchronized String showNativeAlert(String title, String message, String otherButtonTitle,
            String returnButtonTitle, String cancelButtonTitle) {
        String id = idPrefix + nextId++;
        SalonActivity.record("showNativeAlert(" + String.join("|", SalonActivity.escaped(title),
                SalonActivity.escaped(message), SalonActivity.escaped(otherButtonTitle),
                SalonActivity.escaped(returnButtonTitle), SalonActivity.escaped(cancelButtonTitle)) + ") -> "
                + SalonActivity.escaped(id));
        if (answer != null) {
            int index = answer;
            Thread t = new Thread(() -> alertDidDismiss(id, index), "dialog " + id);
            answering.add(t);
            t.start();
        }
        return id;
    }

    // --- What the tests use ---

    /** Every dialog from now on is closed at once with this button, from its own thread. */
    public static synchronized void answerWith(int buttonIndex) {
        answer = buttonIndex;
    }

    /** Ids from now on carry letters from beyond ASCII and beyond the basic plane. */
    public static synchronized void useIdsBeyondAscii() {
        idPrefix = "Dialog \u00fc\u00df \u4e2d \uD83D\uDC70 #";
    }

    /** Closes dialog `id` with `buttonIndex` from a new thread and waits until it is done. */
    public static void answerFromThread(String id, int buttonIndex) throws InterruptedException {
        Thread t = new Thread(() -> alertDidDismiss(id, buttonIndex), "dialog " + id);
        t.start();
        t.join();
    }

    /** Back to plain ids from 1, no answers. */
    public static synchronized void reset() {
        nextId = 1;
        idPrefix = "alert-";
        answer = null;
    }

    /** Waits until every answering thread has called the game. */
    public static void awaitAnswers() throws InterruptedException {
        List<Thread> threads;
        synchronized (SalonNativeAlert.class) {
            threads = new ArrayList<>(answering);
            answering.clear();
        }
        for (Thread t : threads) t.join();
    }
}
