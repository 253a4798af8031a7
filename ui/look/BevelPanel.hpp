#pragma once

#include <QWidget>

namespace kelvane::ui {

// A panel framed by two one-pixel bevels: a lowered outer and a raised inner.
class BevelPanel : public QWidget {
 public:
  explicit BevelPanel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kelvane::ui
