/*
 * Words a layer for the list, such as "1 - Top".
 */
#include "pcb/Layers.hpp"

namespace kelvane {

std::string LayerListItem(const Layer& layer) { return std::to_string(layer.number).append(" - ").append(layer.name); }

}  // namespace kelvane
