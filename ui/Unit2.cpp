/*
 * Builds a help dialog in which the text can be edited. The constructor joins the help lines once
 * into Memo1 and puts a Close button below it. Without WA_DeleteOnClose, close() hides the dialog
 * and keeps the object, so edits to the text are still there at the next showing.
 */
#include "ui/Unit2.hpp"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "ui/HelpText.hpp"
#include "ui/WindowLook.hpp"

kelvane::ui::TForm2* Form2 = nullptr;

namespace kelvane::ui {

namespace {

// The views carry their own length and need no terminating zero, so the size is passed along. join
// puts a break between lines and none after the last.
QString HelpText() {
  QStringList lines;
  for (std::string_view line : kHelpLines) lines << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
  return lines.join('\n');
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Kelvane Help"));
  ApplyWindowLook(this);
  Memo1 = new QPlainTextEdit(HelpText(), this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(16, 24, 241, 313);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The field is editable, so Tab would otherwise be typed into it and the keyboard could not
  // leave for the button.
  Memo1->setTabChangesFocus(true);
  // Like the main window's code window it has no scroll bars: the whole text
  // fits, and a bar would take the width its lines need.
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Changing a copy of the field's own palette leaves its other colours alone. Only Base, the
  // background of text fields, takes the menu's background colour.
  QPalette palette = Memo1->palette();
  palette.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
  Memo1->setPalette(palette);
  Button1 = new QPushButton(QStringLiteral("Close"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(96, 344, 75, 25);
  // Push buttons in a QDialog are auto-default unless told otherwise, which lets Enter press them.
  Button1->setAutoDefault(false);
  // Memo1 was created first and would come first in the tab order; this puts the button ahead of
  // it.
  setTabOrder(Button1, Memo1);
  Button1->setFocus();
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  move(380, 130);
  resize(279, 404);
}

void TForm2::Button1Click() { close(); }

}  // namespace kelvane::ui
