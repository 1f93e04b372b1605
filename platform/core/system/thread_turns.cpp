/*
 * Lets threads run strictly one at a time, in an order set by a clock handed in rather than by the
 * desktop's scheduler. running_ names the thread whose turn it is, and null means the clock's
 * thread, the one not started here. A started thread gives up its turn by sleeping, waiting,
 * starting another or ending; PassOn then picks the next from ready_, and ClockMoved puts sleepers
 * back there when their time comes. All of this is guarded by mutex_. Release ends the scheme for
 * good: everyone runs freely and waits use real time.
 */
#include "core/system/thread_turns.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <tuple>

#include "core/system/crt_state.h"
#include "core/headless_stall.h"
#include "handheld/threads.h"

namespace handheld {

// Kept behind a unique_ptr because ready_, running_ and tCurrentTurn hold its bare address, which
// must survive changes to turns_.
struct ThreadTurns::Turn {
  std::uint64_t order = 0;  // start order
  std::shared_ptr<ThreadObject> object;
  std::thread thread;
  bool blocked = false;
  std::optional<std::uint64_t> wakeAt;    // blocked: when the clock lets it go on
  const ThreadObject* awaited = nullptr;  // blocked: the thread it waits for
  bool ended = false;
};

namespace {
// The turn of the calling thread when it is one started here.
thread_local const void* tCurrentTurn = nullptr;
}  // namespace

ThreadTurns::ThreadTurns(std::function<std::uint64_t()> now, std::function<void(std::uint64_t)> passTime)
    : now_(std::move(now)), passTime_(std::move(passTime)) {}

ThreadTurns::~ThreadTurns() { Release(); }

void ThreadTurns::Release() {
  Lock lock(mutex_);
  released_ = true;
  turnChanged_.notify_all();
  // Joins without the lock, since ending threads need it in Body. The loop repeats because a
  // thread still running may start others meanwhile.
  while (!turns_.empty()) {
    std::vector<std::unique_ptr<Turn>> running;
    running.swap(turns_);
    lock.unlock();
    for (auto& turn : running) {
      if (turn->thread.joinable()) turn->thread.join();
    }
    lock.lock();
  }
}

bool ThreadTurns::OnStartedThread() { return tCurrentTurn != nullptr; }

// The new thread runs at once, and the caller goes on only when its own turn comes back.
void ThreadTurns::Start(std::shared_ptr<ThreadObject> object, std::function<std::uint32_t()> body) {
  Lock lock(mutex_);
  JoinEnded(lock);
  auto owned = std::make_unique<Turn>();
  Turn* turn = owned.get();
  turn->order = nextOrder_++;
  turn->object = std::move(object);
  turns_.push_back(std::move(owned));
  // The thread may begin now, but Body stops at mutex_ until WaitForTurn below lets go of it, so
  // running_ is already set when it looks.
  turn->thread = std::thread([this, turn, body = std::move(body)] { Body(turn, body); });
  if (released_) return;
  auto* self = static_cast<const Turn*>(tCurrentTurn);
  // The caller goes to the front of the queue. If A starts B while C is ready, B runs first, then
  // A, then C. The clock's thread is not queued: it goes on when the queue is empty.
  if (self != nullptr) ready_.push_front(const_cast<Turn*>(self));
  running_ = turn;
  turnChanged_.notify_all();
  WaitForTurn(lock, self);
}

void ThreadTurns::Body(Turn* turn, const std::function<std::uint32_t()>& body) {
  tCurrentTurn = turn;
  {
    Lock lock(mutex_);
    WaitForTurn(lock, turn);
  }
  // The body runs without mutex_, which its own sleeps, waits and starts must take.
  const std::uint32_t code = body();
  {
    std::lock_guard objectLock(turn->object->mutex);
    turn->object->exitCode = code;
    turn->object->done = true;
  }
  turn->object->finished.notify_all();
  Lock lock(mutex_);
  turn->ended = true;
  // Those waiting for this thread become ready now, without waiting for their deadline.
  for (auto& other : turns_) {
    if (other->blocked && other->awaited == turn->object.get()) Unblock(*other);
  }
  if (!released_) PassOn();
}

void ThreadTurns::Sleep(std::uint32_t milliseconds) {
  auto* self = const_cast<Turn*>(static_cast<const Turn*>(tCurrentTurn));
  Lock lock(mutex_);
  // The clock's thread does not sleep here, and after a release nobody does.
  if (released_ || self == nullptr) return;
  self->blocked = true;
  // At least 1 ms, so a thread polling with a sleep of 0 still lets the others run and the clock
  // move.
  self->wakeAt = now_() + std::max<std::uint32_t>(milliseconds, 1);
  PassOn();
  WaitForTurn(lock, self);
}

std::uint32_t ThreadTurns::Wait(ThreadObject& thread, std::uint32_t milliseconds) {
  auto* self = const_cast<Turn*>(static_cast<const Turn*>(tCurrentTurn));
  Lock lock(mutex_);
  if (released_) {
    lock.unlock();
    return WaitInRealTime(thread, milliseconds);
  }
  // With the clock at 1000, a wait of 250 has its deadline at 1250.
  const std::uint64_t start = now_();
  const std::optional<std::uint64_t> deadline =
      milliseconds == INFINITE ? std::nullopt : std::optional<std::uint64_t>(start + milliseconds);
  if (self != nullptr) {
    // Looked at before the timeout, so a wait of 0 works as a poll.
    if (ThreadEnded(thread)) return WAIT_OBJECT_0;
    if (milliseconds == 0) return WAIT_TIMEOUT;
    self->blocked = true;
    self->awaited = &thread;
    self->wakeAt = deadline;
    // The turn must be passed on first: while running_ is still this thread, WaitForTurn would
    // return at once.
    PassOn();
    WaitForTurn(lock, self);
    // Woken by Release rather than by its turn, so the wait goes on in real time.
    if (released_ && !ThreadEnded(thread)) {
      lock.unlock();
      return WaitInRealTime(thread, milliseconds);
    }
    // The thread's end decides, not what caused the waking, so an end that coincides with the
    // deadline counts as ended.
    return ThreadEnded(thread) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
  }
  // The clock's thread: the others run, and the clock moves on, until the thread ends.
  for (;;) {
    RunReady(lock);
    if (ThreadEnded(thread)) return WAIT_OBJECT_0;
    if (released_) {
      lock.unlock();
      return WaitInRealTime(thread, milliseconds);
    }
    const std::uint64_t now = now_();
    if (deadline && now >= *deadline) return WAIT_TIMEOUT;
    std::optional<std::uint64_t> next = NextWakeLocked();
    // The clock never aims past the deadline: a sleeper due at 1300 and a deadline of 1250 give
    // 1250.
    if (deadline) next = next ? std::min(*next, *deadline) : *deadline;
    // Nobody is ready, no sleeper has a time and there is no deadline, so moving the clock could
    // change nothing.
    if (!next) throw HeadlessStall("the program waits for a thread that can never end");
    lock.unlock();
    // At least 1 ms ahead, even if a wake time is already past. Called unlocked, since ClockMoved
    // takes mutex_ itself.
    passTime_(std::max(*next, now + 1));
    lock.lock();
  }
}

std::uint32_t ThreadTurns::WaitInRealTime(ThreadObject& thread, std::uint32_t milliseconds) {
  std::unique_lock lock(thread.mutex);
  auto ended = [&] { return thread.done; };
  if (milliseconds == INFINITE) {
    thread.finished.wait(lock, ended);
    return WAIT_OBJECT_0;
  }
  return thread.finished.wait_for(lock, std::chrono::milliseconds(milliseconds), ended) ? WAIT_OBJECT_0
                                                                                         : WAIT_TIMEOUT;
}

void ThreadTurns::ClockMoved(std::uint64_t nowMs) {
  Lock lock(mutex_);
  if (released_) return;
  std::vector<Turn*> woken;
  for (auto& turn : turns_) {
    if (turn->blocked && turn->wakeAt && *turn->wakeAt <= nowMs) woken.push_back(turn.get());
  }
  // Earliest wake time first, then start order, so one big jump wakes threads as small steps
  // would: on a jump to 30, the one due at 10 runs before the one due at 20.
  std::sort(woken.begin(), woken.end(),
            [](const Turn* a, const Turn* b) { return std::tie(*a->wakeAt, a->order) < std::tie(*b->wakeAt, b->order); });
  for (Turn* turn : woken) Unblock(*turn);
  // A started thread that moves the clock lets the woken run when its own turn ends.
  if (!OnStartedThread()) RunReady(lock);
}

std::optional<std::uint64_t> ThreadTurns::NextWake() {
  std::lock_guard lock(mutex_);
  return NextWakeLocked();
}

std::optional<std::uint64_t> ThreadTurns::NextWakeLocked() const {
  std::optional<std::uint64_t> next;
  for (const auto& turn : turns_) {
    // A thread waiting without a deadline has no wake time and is passed over.
    if (turn->blocked && turn->wakeAt) next = next ? std::min(*next, *turn->wakeAt) : *turn->wakeAt;
  }
  return next;
}

void ThreadTurns::Settle() {
  Lock lock(mutex_);
  for (;;) {
    RunReady(lock);
    if (released_) break;
    const bool allEnded = std::all_of(turns_.begin(), turns_.end(), [](const auto& turn) { return turn->ended; });
    std::optional<std::uint64_t> next = NextWakeLocked();
    // Stops when all have ended, or when those left wait with no wake time; the latter stay in
    // turns_.
    if (allEnded || !next) break;
    const std::uint64_t now = now_();
    lock.unlock();
    passTime_(std::max(*next, now + 1));
    lock.lock();
  }
  JoinEnded(lock);
}

void ThreadTurns::PassOn() {
  if (ready_.empty()) {
    running_ = nullptr;
  } else {
    // The chosen thread leaves the queue as it gets the turn. All waiters share one condition, so
    // all are woken and each checks running_ for itself.
    running_ = ready_.front();
    ready_.pop_front();
  }
  turnChanged_.notify_all();
}

void ThreadTurns::WaitForTurn(Lock& lock, const Turn* self) {
  // A null `self` is the clock's thread, matching the null that PassOn sets when the queue is
  // empty.
  turnChanged_.wait(lock, [&] { return running_ == self || released_; });
}

void ThreadTurns::RunReady(Lock& lock) {
  // Does nothing while a started thread has the turn; otherwise returns once the whole queue has
  // run dry, or on release.
  if (released_ || running_ != nullptr || ready_.empty()) return;
  PassOn();
  WaitForTurn(lock, nullptr);
}

void ThreadTurns::Unblock(Turn& turn) {
  turn.blocked = false;
  turn.awaited = nullptr;
  // Cleared so that NextWakeLocked no longer counts a thread that is already ready.
  turn.wakeAt.reset();
  ready_.push_back(&turn);
}

bool ThreadTurns::ThreadEnded(ThreadObject& thread) {
  // Taken while mutex_ is held, so mutex_ must never be taken under an object's mutex; Body lets
  // go of the one before locking the other.
  std::lock_guard lock(thread.mutex);
  return thread.done;
}

void ThreadTurns::JoinEnded(Lock& lock) {
  std::vector<std::unique_ptr<Turn>> ended;
  auto it = std::stable_partition(turns_.begin(), turns_.end(), [](const auto& turn) { return !turn->ended; });
  std::move(it, turns_.end(), std::back_inserter(ended));
  turns_.erase(it, turns_.end());
  // An ended thread may still need mutex_ to leave Body, so joining under it could hang. Its Turn
  // is destroyed only after the join. turns_ may have changed by the time the lock is back.
  lock.unlock();
  for (auto& turn : ended) turn->thread.join();
  lock.lock();
}

}  // namespace handheld
