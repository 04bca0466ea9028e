#pragma once
// Host answers: "call method M of the object named O with text T". Any thread may post; the
// main loop delivers the queue between frames (after the fixed steps), in arrival order, to
// every behaviour of the first active object with that name that registered the method.
#include <functional>
#include <string>

namespace engine {

class MessageQueue {
 public:
  static void Post(std::string objectName, std::string methodName, std::string text);
  // Work finished on another thread handed to the main loop: `task` runs at the same step
  // and in the same arrival order as the messages (an exception it throws is logged).
  static void PostTask(std::function<void()> task);
  // Delivers what was posted before the call; messages posted while delivering wait a frame.
  static void DeliverPending();
  static size_t PendingCount();
  static void Clear();
};

}  // namespace engine
