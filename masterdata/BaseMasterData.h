#pragma once
// A read-only master data table: records in authored order. Every lookup takes the first record
// that matches. Tables are shared (std::shared_ptr<const ...>) and never modified once loaded.
#include <vector>

template <class TDTO>
class BaseMasterData {
 public:
  using Record = TDTO;
  std::vector<TDTO> Values;
};
