#include "dialogs/HelpWindow.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>

#include "dialogs/HelpText.hpp"
#include "look/WindowLook.hpp"

namespace kelvane::ui {

namespace {

// Narrow enough that the first steps' lines still fit beside the bar, as
// they were laid out to fit the text's width.
constexpr int kScrollBarWidth = 8;

class SlimScrollBar : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    return metric == PM_ScrollBarExtent ? kScrollBarWidth : QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QString helpTextLines() {
  QStringList lines;
  for (const char* line : kHelpLines) lines << QCoreApplication::translate(kHelpContext, line);
  return lines.join('\n');
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(tr("Kelvane Help"));
  applyWindowLook(this);
  helpText_ = new QPlainTextEdit(helpTextLines(), this);
  helpText_->setObjectName(QStringLiteral("helpText"));
  helpText_->setGeometry(16, 24, 241, 313);
  helpText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  helpText_->setTabChangesFocus(true);
  // The first steps fit the window as they always did; what came since is
  // below them, reached by the scroll bar.
  helpText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  helpText_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* slim = new SlimScrollBar;
  slim->setParent(this);
  helpText_->verticalScrollBar()->setStyle(slim);
  QPalette palette = helpText_->palette();
  palette.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
  helpText_->setPalette(palette);
  closeButton_ = new QPushButton(tr("Close"), this);
  closeButton_->setObjectName(QStringLiteral("closeButton"));
  closeButton_->setGeometry(96, 344, 75, 25);
  closeButton_->setAutoDefault(false);
  setTabOrder(closeButton_, helpText_);
  closeButton_->setFocus();
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  move(380, 130);
  resize(279, 404);
}

}  // namespace kelvane::ui
