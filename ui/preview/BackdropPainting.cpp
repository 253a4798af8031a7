#include "preview/BackdropPainting.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "preview/BoardPainter.hpp"
#include "preview/LayerColours.hpp"

namespace kelvane::ui {

namespace {
// A record's ink reaches no farther than this past its box: a size drawn as
// at least a pixel, and the antialiasing about it.
constexpr double kReachPixels = 4;

QRect canvasRect(const ViewTransform& view) { return QRect(QPoint(0, 0), view.size.toSize()); }
}  // namespace

std::vector<std::uint32_t> recordsTouching(const BackdropScene& scene, const QRegion& region) {
  std::vector<std::uint32_t> places;
  if (!scene.board) return places;
  const ViewTransform& view = scene.view;
  const long double margin = kReachPixels / static_cast<long double>(view.scale);
  for (const QRect& rect : region) {
    const MilPoint low = view.toMils(QPointF(rect.left(), rect.bottom() + 1));
    const MilPoint high = view.toMils(QPointF(rect.right() + 1, rect.top()));
    const std::vector<std::uint32_t> touching =
        scene.index->Touching(MilBox{low.x - margin, low.y - margin, high.x + margin, high.y + margin});
    places.insert(places.end(), touching.begin(), touching.end());
  }
  if (region.rectCount() > 1) {
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
  }
  return places;
}

void paintBackdrop(QPainter& painter, const BackdropScene& scene, const GridLayout& grid,
                   const std::vector<std::uint32_t>& places) {
  painter.setFont(scene.font);
  painter.fillRect(canvasRect(scene.view), previewBackground());
  paintGrid(painter, scene.view, grid);
  painter.setRenderHint(QPainter::Antialiasing);
  if (scene.board) paintBoardItems(painter, *scene.board, *scene.index, places, scene.hidden, scene.view);
}

GridLayout layOutGridOn(QImage& image, const BackdropScene& scene) {
  QPainter painter(&image);
  painter.setFont(scene.font);
  return layOutGrid(QFontMetrics(painter.font()), scene.view, scene.unit);
}

PaintedBackdrop paintWholeBackdrop(const BackdropScene& scene, QSize pixels, qreal devicePixelRatio) {
  PaintedBackdrop painted{
      QImage(pixels, QImage::Format_ARGB32_Premultiplied), scene.view, boardClipBox(scene.view), {}};
  painted.image.setDevicePixelRatio(devicePixelRatio);
  painted.grid = layOutGridOn(painted.image, scene);
  QPainter painter(&painted.image);
  paintBackdrop(painter, scene, painted.grid, recordsTouching(scene, QRegion(canvasRect(scene.view))));
  return painted;
}

}  // namespace kelvane::ui
