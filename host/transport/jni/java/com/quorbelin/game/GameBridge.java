package com.quorbelin.game;

/**
 * The Java half of the host bridge. The hosting activity registers itself here so that the
 * game can reach it, and answers the game through {@link #nativeSendMessage}.
 *
 * <p>The game calls the registered activity's public method named after each command, with
 * one String and no result, e.g. {@code public void onChannelInfo(String parameter)}.
 */
public final class GameBridge {
  private static volatile Object currentActivity;

  private GameBridge() {}

  /** Called by the activity when it starts (itself) and when it goes away (null). */
  public static void setCurrentActivity(Object activity) {
    currentActivity = activity;
  }

  /** The object that receives the game's commands, or null when there is none. */
  public static Object currentActivity() {
    return currentActivity;
  }

  /**
   * Calls method {@code methodName} of the game object named {@code objectName} with {@code
   * text}. Any thread; the game handles it on its main loop between frames, in call order.
   */
  public static native void nativeSendMessage(String objectName, String methodName, String text);
}
