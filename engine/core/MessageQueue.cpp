/*
 * Collects messages and tasks from other threads in one mutex-guarded vector and runs them on the
 * thread that calls DeliverPending. Because both kinds share that vector, tasks and messages keep
 * their order relative to each other.
 */
#include "engine/core/MessageQueue.h"

#include <mutex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
struct Message {
  std::string object, method, text;
  std::function<void()> task;  // set: a main-loop task instead of a message
};
std::mutex queueMutex;
std::vector<Message> queue;  // a vector: an empty one costs no allocation to swap
}  // namespace

void MessageQueue::Post(std::string objectName, std::string methodName, std::string text) {
  std::lock_guard lock(queueMutex);
  queue.push_back({std::move(objectName), std::move(methodName), std::move(text), {}});
}

void MessageQueue::PostTask(std::function<void()> task) {
  std::lock_guard lock(queueMutex);
  queue.push_back({{}, {}, {}, std::move(task)});
}

void MessageQueue::DeliverPending() {
  std::vector<Message> batch;
  {
    std::lock_guard lock(queueMutex);
    // The lock is held only for the swap. Handlers run without it, so they may post again; what
    // they post lands in the emptied queue and stays out of this batch.
    batch.swap(queue);
  }
  for (const Message& m : batch) {
    if (m.task) {
      Runtime::Guarded("a main-loop task", m.task);
      continue;
    }
    GameObject* target = GameObject::FindByName(m.object);
    bool delivered = false;
    if (target)
      for (Behaviour* b : target->GetComponents<Behaviour>())
        if (b->IsActiveAndEnabled() && b->HandlesMessage(m.method)) {
          Runtime::Guarded("a host message handler", [&] { b->DeliverMessage(m.method, m.text); });
          delivered = true;
        }
    // One warning covers both a missing object and an object without a willing handler. A handler
    // that throws still counts as a receiver, since Guarded swallows the exception.
    if (!delivered)
      Log::Warning("message " + m.method + " for object '" + m.object + "' has no receiver");
  }
}

size_t MessageQueue::PendingCount() {
  std::lock_guard lock(queueMutex);
  return queue.size();
}

void MessageQueue::Clear() {
  std::lock_guard lock(queueMutex);
  queue.clear();
}

}  // namespace engine
