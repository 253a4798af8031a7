#pragma once

#include <string>

namespace kelvane::testing_support {

// Names each case of a parameterised test after its `name` field.
struct CaseName {
  template <typename ParamInfo>
  std::string operator()(const ParamInfo& paramInfo) const {
    return paramInfo.param.name;
  }
};

}  // namespace kelvane::testing_support
