#pragma once
// Sequences: behaviour code that waits for simulated seconds, written as C++20 coroutines.
//
//   engine::Sequence fadeOut() { co_await engine::wait(1.0); ... }
//   startSequence(fadeOut());
//
// A sequence runs at once up to its first wait; the runtime resumes it in the first frame whose
// time has reached the end of the wait. It stops when its behaviour's object is deactivated or
// destroyed.

#include <coroutine>
#include <exception>

namespace engine {

class Sequence {
 public:
  struct promise_type {
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    double waitSeconds = 0.0;  // length of the wait the sequence is suspended in
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }
  // Hands the coroutine over to the scheduler.
  Handle release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  Handle handle_;
};

// co_await wait(seconds): resumes once that much simulated time has passed.
struct Wait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { h.promise().waitSeconds = seconds; }
  void await_resume() const noexcept {}
};
inline Wait wait(double seconds) {
  return Wait{seconds};
}

}  // namespace engine
