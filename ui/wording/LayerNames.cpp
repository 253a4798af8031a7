#include "wording/LayerNames.hpp"

#include <QCoreApplication>
#include <algorithm>
#include <string_view>

namespace kelvane::ui {

namespace {

constexpr char kContext[] = "kelvane::ui::LayerNames";

// The core's names, each at the position of its layer's number, as the
// translations know them.
constexpr std::array<const char*, kLayers.size()> kNames{
    QT_TRANSLATE_NOOP("kelvane::ui::LayerNames", "Select one"),
    QT_TRANSLATE_NOOP("kelvane::ui::LayerNames", "Top"),
    QT_TRANSLATE_NOOP("kelvane::ui::LayerNames", "1st mid"),
    QT_TRANSLATE_NOOP("kelvane::ui::LayerNames", "2nd mid"),
    QT_TRANSLATE_NOOP("kelvane::ui::LayerNames", "3rd mid"),
    QT_TRANSLATE_NOOP("kelvane::ui::LayerNames", "4th mid"),
    QT_TRANSLATE_NOOP("kelvane::ui::LayerNames", "Bottom"),
    QT_TRANSLATE_NOOP("kelvane::ui::LayerNames", "Top Overlay"),
    QT_TRANSLATE_NOOP("kelvane::ui::LayerNames", "Bottom Overlay"),
    QT_TRANSLATE_NOOP("kelvane::ui::LayerNames", "Ground plane"),
    QT_TRANSLATE_NOOP("kelvane::ui::LayerNames", "Power plane"),
    QT_TRANSLATE_NOOP("kelvane::ui::LayerNames", "Board"),
    QT_TRANSLATE_NOOP("kelvane::ui::LayerNames", "Keep out"),
    QT_TRANSLATE_NOOP("kelvane::ui::LayerNames", "Multi"),
};

static_assert(std::ranges::equal(
                  kNames, kLayers, {}, [](const char* name) { return std::string_view(name); }, &Layer::name),
              "the window names each layer as the core's table does");

}  // namespace

QString layerName(const Layer& layer) {
  return QCoreApplication::translate(kContext, kNames.at(static_cast<std::size_t>(layer.number)));
}

QString layerListItem(const Layer& layer) { return QStringLiteral("%1 - %2").arg(layer.number).arg(layerName(layer)); }

}  // namespace kelvane::ui
