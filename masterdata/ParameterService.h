#pragma once
// Tuning values by keyword from the parameter table. Lookups never fail: a missing table or
// keyword answers 0 (0 and false for the integer and boolean forms). The service shares the
// table's list without copying it.
#include <memory>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "masterdata/ParameterDTO.h"

class ParameterService : public Singleton<ParameterService> {
 public:
  using Records = std::vector<Shared::Database::Game::ParameterDTO>;

  void Init() {}
  void Init(std::shared_ptr<const Records> dtos) { _dtos = std::move(dtos); }

  // Number of the first record whose Keyword equals `key` (exact, case-sensitive).
  float GetParam(const std::string& key) const;
  // GetParam truncated toward zero (2.9 → 2, -2.9 → -2); 0 outside the int range.
  int GetInt(const std::string& key) const;
  bool GetBool(const std::string& key) const { return GetParam(key) != 0.0f; }

 protected:
  ParameterService() = default;
  friend class Singleton<ParameterService>;

 private:
  std::shared_ptr<const Records> _dtos;
};
