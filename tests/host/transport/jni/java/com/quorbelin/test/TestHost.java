package com.quorbelin.test;

import com.quorbelin.game.GameBridge;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/**
 * Stands in for the hosting activity in the transport tests: records every command it gets,
 * answers some of them through the bridge, and watches the objects it hands to native code so
 * a test can tell whether native code still holds a reference to them.
 */
public final class TestHost {
  public static final String RECEIVER = "HostReceiver";

  /** The field form of the activity lookup. */
  public static volatile Object current;

  private static final List<String> received = new ArrayList<>();
  private static final List<WeakReference<Object>> watched = new ArrayList<>();
  private static final List<Thread> answerThreads = new ArrayList<>();
  private static volatile Thread lastCaller;

  // Commands, each a public method taking one String.

  public void onReady(String parameter) {
    record("onReady", parameter);
  }

  public void ADShowAlert(String parameter) {
    record("ADShowAlert", parameter);
  }

  public void onChannelInfo(String parameter) {
    record("onChannelInfo", parameter);
    GameBridge.nativeSendMessage(RECEIVER, "callChannel", "{\"channelName\":\"oppo_rpk\"}");
  }

  public void CustomizeImg(String parameter) {
    record("CustomizeImg", parameter);
    GameBridge.nativeSendMessage(RECEIVER, "callImgArr", parameter + "_QVX_");
  }

  /** Answers from threads of its own, as a host's video player does: 4 threads x n answers. */
  public void TestADShowVideo(String parameter) {
    record("TestADShowVideo", parameter);
    int count = Integer.parseInt(parameter);
    synchronized (answerThreads) {
      for (int t = 0; t < 4; ++t) {
        final int thread = t;
        Thread answering =
            new Thread(
                () -> {
                  for (int i = 0; i < count; ++i) {
                    GameBridge.nativeSendMessage(RECEIVER, "callMsg", thread + "_" + i);
                  }
                });
        answering.start();
        answerThreads.add(answering);
      }
    }
  }

  /** Sends the parameter straight back. */
  public void echo(String parameter) {
    record("echo", parameter);
    GameBridge.nativeSendMessage(RECEIVER, "echo", parameter);
  }

  public void ADShowQuit(String parameter) {
    record("ADShowQuit", parameter);
    throw watch(new IllegalStateException("quit refused"));
  }

  // Test controls.

  /** Makes a new host the bridge's current activity. */
  public static void install() {
    GameBridge.setCurrentActivity(new TestHost());
  }

  public static void uninstall() {
    GameBridge.setCurrentActivity(null);
  }

  /** The method form of the activity lookup: a new watched host for every call. */
  public static Object freshHost() {
    return watch(new TestHost());
  }

  public static synchronized String[] received() {
    return received.toArray(new String[0]);
  }

  public static synchronized void reset() {
    received.clear();
    watched.clear();
    lastCaller = null;
  }

  /** How many watched objects survive repeated garbage collections (0: none is still held). */
  public static int stillReachable() throws InterruptedException {
    int alive = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
      System.gc();
      alive = 0;
      synchronized (TestHost.class) {
        for (WeakReference<Object> ref : watched) {
          if (ref.get() != null) ++alive;
        }
      }
      if (alive == 0) return 0;
      Thread.sleep(10);
    }
    return alive;
  }

  public static synchronized int watchedCount() {
    return watched.size();
  }

  public static boolean lastCallerAlive() {
    Thread caller = lastCaller;
    return caller != null && caller.isAlive();
  }

  public static void joinAnswerThreads() throws InterruptedException {
    synchronized (answerThreads) {
      for (Thread t : answerThreads) t.join();
      answerThreads.clear();
    }
  }

  /** Answers with missing names or text, as a faulty host might. */
  public static void answerWithNulls() {
    GameBridge.nativeSendMessage(null, "callMsg", "no object");
    GameBridge.nativeSendMessage(RECEIVER, null, "no method");
    GameBridge.nativeSendMessage(RECEIVER, "callMsg", null);
  }

  /** Answers with a text that is not valid UTF-16: an unpaired high surrogate. */
  public static void answerWithLoneSurrogate() {
    GameBridge.nativeSendMessage(RECEIVER, "echo", "\uD800x");
  }

  private static synchronized void record(String command, String parameter) {
    received.add(command + "=" + parameter);
    watch(parameter);
    lastCaller = Thread.currentThread();
  }

  private static synchronized <T> T watch(T object) {
    watched.add(new WeakReference<>(object));
    return object;
  }
}
