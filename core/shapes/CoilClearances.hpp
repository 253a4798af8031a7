#pragma once

// What a via between a coil's layers keeps clear of, by the gap its turns
// leave between them: the tracks of the layers laid so far, the other vias
// and their leads, and the straight way out from each outer end. A via is
// looked at only against the tracks whose angles from the centre come
// within its clearance, found by angle along each layer's spiral.

#include <cmath>
#include <cstddef>
#include <vector>

#include "shapes/CoilLayout.hpp"

namespace kelvane {

// A track between two points, or the lead to via number `lead`.
struct CoilSegment {
  MilPoint a, b;
  std::ptrdiff_t lead = -1;
};

inline MilPoint Offset(const MilPoint& to, const MilPoint& from) { return {to.x - from.x, to.y - from.y}; }
inline Extended Norm(const MilPoint& v) { return std::hypot(v.x, v.y); }
Extended DistanceTo(const MilPoint& p, const CoilSegment& s);

class CoilClearances {
 public:
  // Of the layout's layers, whose paths are `paths`, as they are laid.
  CoilClearances(const CoilLayout& layout, const std::vector<LayerPath>& paths, Extended clearance, Extended spacing,
                 Extended viaDiameter);

  // How far short of clear of the spirals' tracks a via at `at` stands.
  Extended SpiralShortfall(const MilPoint& at) const;
  // Clear of the other vias than number `via`, their leads and the ways out.
  bool ClearOfViasAndWaysOut(const MilPoint& at, std::ptrdiff_t via) const;
  // Whether layer k's spiral keeps clear of every via.
  bool SpiralClearOfVias(std::size_t k) const;
  // Whether a lead keeps clear of the first `vias` vias.
  bool LeadClearOfVias(const CoilSegment& lead, std::size_t vias) const;

  // The straight way out from an outer end, as far as any via could stand.
  CoilSegment WayOut(const MilPoint& end) const;
  void KeepWayOut(const MilPoint& end) { waysOut_.push_back(WayOut(end)); }

 private:
  std::vector<CoilSegment> LeadsOf(std::size_t k) const;
  std::vector<CoilSegment> SpiralTracksNear(std::size_t k, const MilPoint& at) const;

  const CoilLayout& layout_;
  const std::vector<LayerPath>& paths_;
  Extended clearance_;  // from a via's centre to a track's
  Extended spacing_;    // between two vias' centres
  Extended wayOut_;     // how far a way out reaches
  std::vector<CoilSegment> waysOut_;
};

}  // namespace kelvane
