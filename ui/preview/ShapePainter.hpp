#pragma once

// The vias and pads of the code window's text, which the shapes write: held
// as a board of those records alone, drawn as a board's are.

#include "autotrax/model/Board.hpp"
#include "autotrax/reader/TrackTextReader.hpp"
#include "preview/DrawingLayers.hpp"

class QPainter;

namespace kelvane::ui {

struct ViewTransform;

Board viasAndPadsOf(const TrackTextReading& reading);

// Those on a hidden layer are left out; vias are on Multi.
void paintViasAndPads(QPainter& painter, const Board& items, const LayerNumbers& hidden, const ViewTransform& view);

}  // namespace kelvane::ui
