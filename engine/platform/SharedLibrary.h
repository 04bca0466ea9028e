#pragma once
// A shared library opened at run time, for a device library a run may never need: until the
// first use neither it nor the libraries it links (decoders, synthesisers, font shaping) are
// mapped, so they cost no start-up time and no memory. A library opened here stays loaded
// until the process ends, as one linked at build time would.
#include <optional>
#include <string>

namespace engine {

class SharedLibrary {
 public:
  // `file`: the library's file name as the system's loader finds it (its soname, such as
  // "libSDL2_mixer-2.0.so.0"). Nothing, with `error` set, when it cannot be opened.
  static std::optional<SharedLibrary> Open(const char* file, std::string& error);

  // The table of `file`'s functions, opened and bound by the first call of a process:
  // `bind(library, table, error)` fills it (with Bind) and answers whether all were found.
  // Later calls answer the same table, or null with the first call's error. One table type per
  // library: the table is kept per `Table` (and `BindAll`) type.
  template <class Table, class BindAll>
  static const Table* Functions(const char* file, BindAll bind, std::string& error) {
    static std::string failure;
    static const Table* const table = [&]() -> const Table* {
      static Table functions;
      const std::optional<SharedLibrary> library = Open(file, failure);
      return library && bind(*library, functions, failure) ? &functions : nullptr;
    }();
    if (!table) error = failure;
    return table;
  }

  // Points `function` at the library's `name`; false, with `error` naming it, when missing.
  template <class Function>
  bool Bind(const char* name, Function*& function, std::string& error) const {
    void* address = Find(name, error);
    function = reinterpret_cast<Function*>(address);
    return address != nullptr;
  }

 private:
  SharedLibrary(void* handle, std::string file) : handle_(handle), file_(std::move(file)) {}
  void* Find(const char* name, std::string& error) const;
  void* handle_;
  std::string file_;
};

}  // namespace engine
