/*
 * Drives the frame and carries out the creation and destruction of objects. Frame advances the
 * clock, then passes control through systems, behaviours, routines and delayed calls in a fixed
 * order. Destruction has two phases: RequestDestroy marks and queues, and RemoveDestroyed later
 * runs the handlers and frees the memory. Game code can add or drop behaviours while a list is
 * being walked, so the passes loop by index, test each entry again and leave compaction for
 * afterwards.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
Runtime* current = nullptr;
}

void Runtime::LogEscaped(const char* hook, const char* what) {
  if (what)
    Log::Error(std::string("exception in ") + hook + ": " + what);
  else
    Log::Error(std::string("unknown exception in ") + hook);
}

struct Runtime::DelayedCall {
  uint64_t id;
  Ref<Behaviour> owner;
  // Kept beside the weak handle so that calls can be matched to their owner by address alone,
  // without dereferencing it.
  const Behaviour* ownerRaw;
  std::function<void()> fn;
  double due;
  double interval;  // < 0: once
  bool cancelled = false;
};

Runtime::Runtime()
    : activeScene_(std::make_unique<Scene>("Untitled", -1)),
      persistentScene_(std::make_unique<Scene>("Persistent", -1)) {
  assert(!current && "only one Runtime at a time");
  current = this;
}

Runtime::~Runtime() {
  // Objects go first, while Get() still answers, because their handlers may use the Runtime.
  // Clearing the queue afterwards also drops messages those handlers posted.
  DestroyAllObjects();
  MessageQueue::Clear();
  SceneManager::Reset();
  current = nullptr;
}

void Runtime::DestroyAllObjects() {
  routines_.Clear();
  delayedCalls_.clear();
  DestroyAllIn(activeScene_.get());
  DestroyAllIn(persistentScene_.get());
  RemoveDestroyed();
}

Runtime& Runtime::Get() {
  assert(current && "no Runtime: create one first");
  return *current;
}

bool Runtime::Exists() {
  return current != nullptr;
}

void Runtime::AddSystem(EngineSystem* system) {
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) {
    systems_.push_back(system);
    // A new version makes the answers cached by GetSystem stale, including a cached null.
    ++systemsVersion_;
  }
}

void Runtime::RemoveSystem(EngineSystem* system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
  ++systemsVersion_;
}

size_t Runtime::NextSlot() {
  static size_t next = 0;
  return next++;
}

void Runtime::ForEachLiveComponent(const std::function<void(Component*)>& visit) const {
  for (GameObject* o : objectOrder_) {
    if (o->IsDestroyRequested() || !o->ActiveInHierarchy()) continue;
    for (auto& c : o->components_)
      if (c->live_ && !c->IsDestroyRequested()) visit(c.get());
  }
}

template <class... Args>
void Runtime::ForEachSystem(void (EngineSystem::*hook)(Args...), Args... args) {
  systemsInPass_.assign(systems_.begin(), systems_.end());
  for (EngineSystem* s : systemsInPass_) (s->*hook)(args...);
}

GameObject* Runtime::Adopt(std::unique_ptr<GameObject> object) {
  BumpStructure();
  GameObject* raw = object.get();
  // objects_ owns the object while objectOrder_ holds plain pointers for walking. Those pointers
  // survive growth of either vector because the object itself stays put on the heap.
  objects_.push_back(std::move(object));
  objectOrder_.push_back(raw);
  return raw;
}

void Runtime::RegisterBehaviour(Behaviour* b) {
  behaviours_.push_back(b);
}

// Marks the whole subtree at once but queues only its root, since removal walks the subtree again.
// A later request for a marked descendant returns early and is not queued a second time.
void Runtime::RequestDestroy(GameObject* object) {
  if (object->IsDestroyRequested()) return;
  BumpStructure();
  std::vector<Transform*> stack{&object->GetTransform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->Owner().MarkDestroyRequested();
    for (auto& c : t->Owner().components_) c->MarkDestroyRequested();
    for (Transform* c : t->Children()) stack.push_back(c);
  }
  destroyedObjects_.push_back(object);
}

void Runtime::RequestDestroy(Component* component) {
  if (component->IsDestroyRequested()) return;
  BumpStructure();
  component->MarkDestroyRequested();
  destroyedComponents_.push_back(component);
}

void Runtime::DestroyAllIn(Scene* scene) {
  for (Transform* root : std::vector<Transform*>(scene->roots_)) RequestDestroy(&root->Owner());
}

namespace {
// Nulls the entry instead of erasing it, so indexes into the list do not shift. RemoveDestroyed
// compacts behaviours_ at its end, and RunStarts compacts pendingStarts_ after its pass.
void ForgetBehaviour(std::vector<Behaviour*>& list, const Component* c) {
  for (auto& b : list)
    if (b == c) b = nullptr;
}
}  // namespace

void Runtime::RemoveDestroyed() {
  // Handlers may request more destruction; loop until nothing is left.
  while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
    BumpStructure();
    // Taking the list away lets handlers queue further requests without disturbing this loop; the
    // outer loop picks those up in another round.
    auto components = std::move(destroyedComponents_);
    destroyedComponents_.clear();
    for (Component* c : components) {
      GameObject& owner = c->Owner();
      if (owner.IsDestroyRequested()) continue;  // goes with its object below
      if (c->live_) {
        // Cleared before the handler runs, so the component already counts as not live inside
        // OnDisable and is not disabled twice.
        c->live_ = false;
        Guarded("a disable handler", [c] { c->OnDisable(); });
      }
      // A component that was never woken gets no OnDestroy.
      if (c->woken_) Guarded("a destroy handler", [c] { c->OnDestroy(); });
      ForgetBehaviour(behaviours_, c);
      ForgetBehaviour(pendingStarts_, c);
      auto& list = owner.components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }),
                 list.end());
      behavioursDirty_ = true;
    }
    auto objects = std::move(destroyedObjects_);
    destroyedObjects_.clear();
    for (GameObject* root : objects) {
      // Post-order: children are freed before their parents.
      std::vector<GameObject*> order;
      std::vector<Transform*> stack{&root->GetTransform()};
      while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        order.push_back(&t->Owner());
        for (Transform* c : t->Children()) stack.push_back(c);
      }
      // The whole subtree is disabled before the first OnDestroy runs, and nothing in it is freed
      // until both passes are over, so these handlers can still reach their parents and children.
      for (GameObject* o : order)
        for (auto& c : o->components_)
          if (c->live_) {
            c->live_ = false;
            Guarded("a disable handler", [&c] { c->OnDisable(); });
          }
      for (GameObject* o : order)
        for (auto& c : o->components_)
          if (c->woken_) Guarded("a destroy handler", [&c] { c->OnDestroy(); });
      // The walk lists parents before children, and reversing it puts children first. For A with
      // children B and C, where C has child D, the walk gives A, C, D, B and the reversed order is
      // B, D, C, A.
      std::reverse(order.begin(), order.end());
      for (GameObject* o : order) {
        // Moved out first, so a listener that changes the object's listener list does not disturb
        // the loop.
        auto listeners = std::move(o->destroyListeners_);
        for (auto& [id, fn] : listeners) Guarded("a destroy listener", fn);
        for (auto& c : o->components_) {
          ForgetBehaviour(behaviours_, c.get());
          ForgetBehaviour(pendingStarts_, c.get());
          if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            // Must happen while the behaviour still exists, since its routines and delayed calls
            // would otherwise outlast it in their lists.
            routines_.StopAll(b);
            CancelDelayedCalls(b);
          }
        }
        o->Detach();
        o->transform_->children_.clear();
        objectOrder_.erase(std::find(objectOrder_.begin(), objectOrder_.end(), o));
        auto it =
            std::find_if(objects_.begin(), objects_.end(), [o](auto& p) { return p.get() == o; });
        objects_.erase(it);
      }
      behavioursDirty_ = true;
    }
  }
  if (behavioursDirty_) {
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr),
                      behaviours_.end());
    behavioursDirty_ = false;
  }
}

void Runtime::ReplaceActiveScene(const std::string& name, int buildIndex) {
  // The old scene's routines end with their owners (RemoveDestroyed stops them); those of
  // objects kept across loads go on.
  DestroyAllIn(activeScene_.get());
  // Removal happens here rather than at the end of the frame, so the old objects are gone before
  // their Scene is replaced.
  RemoveDestroyed();
  activeScene_ = std::make_unique<Scene>(name, buildIndex);
}

void Runtime::RunFixedStep() {
  clock_.inFixedStep = true;
  // The size is read again on each turn because a step may add behaviours. One that has not
  // started is skipped, so OnStart comes before its first fixed step.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->live_ && b->started_ && !b->IsDestroyRequested())
      Guarded("a fixed step", [b] { b->OnFixedStep(); });
  }
  ForEachSystem(&EngineSystem::FixedStep, static_cast<float>(Clock::FixedStep));
  routines_.ResumeFixedStep();
  clock_.inFixedStep = false;
  ++clock_.fixedStepCount;
}

void Runtime::RunStarts() {
  // A behaviour that becomes live during this pass starts in the same pass.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Behaviour* b = pendingStarts_[i];
    if (!b || b->started_ || !b->live_ || b->IsDestroyRequested()) continue;
    // Set before the call, so a start handler that throws is not run again.
    b->started_ = true;
    Guarded("a start handler", [b] { b->OnStart(); });
  }
  // Behaviours that are not live stay in the list and start in a later pass, once they become
  // live.
  pendingStarts_.erase(std::remove_if(pendingStarts_.begin(), pendingStarts_.end(),
                                      [](Behaviour* b) { return !b || b->started_; }),
                       pendingStarts_.end());
}

uint64_t Runtime::AddDelayedCall(Behaviour* owner, std::function<void()> fn, double delay,
                                 double interval) {
  auto call = std::make_unique<DelayedCall>();
  call->id = nextCallId_++;
  call->owner = owner;
  call->ownerRaw = owner;
  call->fn = std::move(fn);
  // Due times are on the scaled game clock, so these calls stand still while the time scale is 0.
  // A negative delay counts as 0.
  call->due = clock_.gameTime + std::max(0.0, delay);
  call->interval = interval;
  uint64_t id = call->id;
  delayedCalls_.push_back(std::move(call));
  return id;
}

// Only sets a flag, because the call may come from within RunDelayedCalls, where erasing would
// shift the entries being walked. The flagged entries are swept after that pass.
void Runtime::CancelDelayedCall(uint64_t id) {
  for (auto& c : delayedCalls_)
    if (c->id == id) c->cancelled = true;
}

void Runtime::CancelDelayedCalls(const Behaviour* owner) {
  for (auto& c : delayedCalls_)
    if (c->ownerRaw == owner) c->cancelled = true;
}

void Runtime::RunDelayedCalls() {
  size_t count = delayedCalls_.size();  // calls added while running wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    // Points at the heap record, not the vector's slot, so it stays valid when a call adds another
    // and the vector grows.
    DelayedCall* c = delayedCalls_[i].get();
    if (c->cancelled || !c->owner) {
      c->cancelled = true;
      continue;
    }
    // The small tolerance lets a call run on time when summed frame times fall just short of its
    // due time.
    if (clock_.gameTime + 1e-6 < c->due) continue;
    // The entry is updated before the call, so a repeating call can cancel itself. The next due
    // time counts from the previous one, which avoids drift. With an interval of 0.1, a call due
    // at 1.0 but reached at 1.35 runs once and is then due at 1.1, so it catches up by one run per
    // frame.
    if (c->interval < 0)
      c->cancelled = true;
    else
      c->due += std::max(c->interval, 1e-6);
    std::function<void()> fn = c->fn;
    Guarded("a delayed call", fn);
  }
  delayedCalls_.erase(std::remove_if(delayedCalls_.begin(), delayedCalls_.end(),
                                     [](auto& c) { return c->cancelled; }),
                      delayedCalls_.end());
}

// Unlike the update passes, this also reaches live behaviours whose OnStart has not run yet.
void Runtime::NotifyApplicationPause(bool paused) {
  for (size_t i = 0; i < behaviours_.size(); ++i)
    if (Behaviour* b = behaviours_[i]; b && b->live_)
      Guarded("a pause handler", [b, paused] { b->OnApplicationPause(paused); });
}

void Runtime::Frame(double realDelta, bool draw) {
  drawing_ = draw;
  engine::Clock& c = clock_;
  ++c.frameCount;
  // The clamp bounds how many fixed steps a long stall can cause, and turns a negative delta into
  // 0.
  c.unscaledDeltaTime = std::clamp(realDelta, 0.0, Clock::MaxFrameDelta);
  c.deltaTime = c.unscaledDeltaTime * c.timeScale;
  c.unscaledTime += c.unscaledDeltaTime;
  c.gameTime += c.deltaTime;

  ForEachSystem(&EngineSystem::BeginFrame);

  c.accumulator += c.deltaTime;
  // The remainder carries over. From an empty accumulator, 0.05 s gives two steps of 0.02 and
  // leaves 0.01; another 0.01 s then completes a third. The 1e-9 keeps rounding from delaying a
  // step that is just complete.
  while (c.accumulator + 1e-9 >= Clock::FixedStep) {
    c.accumulator -= Clock::FixedStep;
    c.fixedTime += Clock::FixedStep;
    RunFixedStep();
  }

  MessageQueue::DeliverPending();
  // Runs ahead of the update pass, so a behaviour started here gets its first OnUpdate in the same
  // frame.
  RunStarts();

  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->live_ && b->started_ && !b->IsDestroyRequested())
      Guarded("an update", [b] { b->OnUpdate(); });
  }

  routines_.ResumeDue(c.frameCount, c.gameTime, c.unscaledTime);
  RunDelayedCalls();
  ForEachSystem(&EngineSystem::AfterUpdate);

  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->live_ && b->started_ && !b->IsDestroyRequested())
      Guarded("a late update", [b] { b->OnLateUpdate(); });
  }
  ForEachSystem(&EngineSystem::LateUpdate);

  SceneManager::ProcessPendingLoads();
  // Comes before Render, so objects destroyed during this frame's updates are not drawn.
  RemoveDestroyed();

  ForEachSystem(&EngineSystem::Render);
  ForEachSystem(&EngineSystem::EndFrame);
  // Drawing() answers true again between frames, whatever this frame was told.
  drawing_ = true;
}

}  // namespace engine
