#pragma once
// Host answers: "call method M of the object named O with text T". Any thread may post; the
// main loop delivers the queue between frames (after the fixed steps), in arrival order, to
// every behaviour of the first active object with that name that registered the method.
#include <string>

namespace engine {

class MessageQueue {
 public:
  static void Post(std::string objectName, std::string methodName, std::string text);
  // Delivers what was posted before the call; messages posted while delivering wait a frame.
  static void DeliverPending();
  static size_t PendingCount();
  static void Clear();
};

}  // namespace engine
