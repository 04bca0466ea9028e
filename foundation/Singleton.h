#pragma once
// Process-wide plain singleton: the one instance of T, made with T's parameterless
// constructor on first use and kept until the process ends.
template <class T>
class Singleton {
 public:
  static T& I() {
    static T instance;
    return instance;
  }

 protected:
  Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
};
