#pragma once

// A coil's copper as the straight conductors it is written as, in metres,
// in the order its current runs: each layer's tracks between their points
// as the format rounds them, at the layer's depth in the board, and each via
// between the depths of the two layers it joins. What the inductance and
// the resistance are worked out from.

#include <vector>

#include "inductance/Conductor.hpp"
#include "operations/CoilFigures.hpp"
#include "shapes/CoilLayout.hpp"

namespace kelvane {

// `gridMils` is what a coordinate is rounded to: a mil in the PCB text, a
// nanometre's share of one in a KiCad board.
struct CopperForm {
  Extended widthMils = 0;
  Extended gridMils = 1;
};

std::vector<Conductor> CopperOf(const CoilParameters& coil, const CoilLayout& layout,
                                const std::vector<CoilLayerFigure>& layers, const CopperForm& form);

// The vias alone, and one straight track as long as all the coil's tracks:
// of the same resistance, made without a conductor for every track.
std::vector<Conductor> ResistanceEquivalent(const CoilParameters& coil, const CoilLayout& layout,
                                            const std::vector<CoilLayerFigure>& layers, const CopperForm& form,
                                            Extended trackLengthMils);

}  // namespace kelvane
