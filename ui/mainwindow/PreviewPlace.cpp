#include "mainwindow/PreviewPlace.hpp"

#include <QEvent>
#include <QSettings>
#include <QWidget>

namespace kelvane::ui {

namespace {
const QString kKey = QStringLiteral("preview/geometry");
}  // namespace

PreviewPlace::PreviewPlace(QWidget* preview) : QObject(preview), preview_(preview) {
  preview_->installEventFilter(this);
}

// Given back once the preview has shown, since it places itself as it first
// shows.
void PreviewPlace::shown() {
  if (restored_) return;
  restored_ = true;
  const QByteArray kept = QSettings().value(kKey).toByteArray();
  if (!kept.isEmpty()) preview_->restoreGeometry(kept);
}

void PreviewPlace::keepIfOpen() {
  if (preview_->isVisible()) QSettings().setValue(kKey, preview_->saveGeometry());
}

bool PreviewPlace::eventFilter(QObject* watched, QEvent* event) {
  if (watched == preview_ && event->type() == QEvent::Close) keepIfOpen();
  return QObject::eventFilter(watched, event);
}

}  // namespace kelvane::ui
