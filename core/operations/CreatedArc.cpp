#include "operations/CreatedArc.hpp"

#include <stdexcept>

namespace kelvane {

ArcRequest CreatedArc::KiCadBoardRequest() const {
  if (!last_) throw std::runtime_error("Create an arc first: the KiCad board is made of the last Create that ran to its end");
  ArcRequest request;
  request.arc = *last_;
  request.format = ArcFormat::KiCad;
  return request;
}

}  // namespace kelvane
