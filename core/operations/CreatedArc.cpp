#include "operations/CreatedArc.hpp"

#include <stdexcept>

namespace kelvane {

ArcRequest CreatedArc::KiCadBoardRequest(const KiCadOptions& options) const {
  if (!last_)
    throw std::runtime_error("Create an arc first: the KiCad board is made of the last Create that ran to its end");
  ArcRequest request;
  request.arc = *last_;
  request.format = ArcFormat::KiCad;
  request.net = options.net;
  request.kiCadForm = options.form;
  request.placement = options.placement;
  request.kiCadFrame = options.kiCadFrame;
  return request;
}

}  // namespace kelvane
