/*
 * Builds a fixed-size about box: a bevelled panel with a picture and three labels, and an OK
 * button below that closes it. All positions are absolute, and those of the picture and labels
 * count from the panel's corner, not the dialog's. Qt's parent links own the controls, so nothing
 * is deleted by hand. The one piece of state, shownBefore_, makes the centring happen once.
 */
#include "ui/Unit3.hpp"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "ui/BevelPanel.hpp"
#include "ui/ProgramPicture.hpp"
#include "ui/WindowLook.hpp"

kelvane::ui::TAboutBox* AboutBox = nullptr;

namespace kelvane::ui {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  PlaceLabel(label, geometry, Qt::AlignLeft);
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  // This replaces the whole set of flags, so a title bar button not named here is not asked for.
  // It belongs before the first showing, since setWindowFlags hides a window that is already
  // visible.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  ApplyWindowLook(this);
  // The size goes with the positions below: the panel ends at x = 8 + 281 = 289 and the button at
  // y = 180 + 25 = 205, so moving either means checking these numbers too.
  setFixedSize(298, 213);

  Panel1 = new BevelPanel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(8, 8, 281, 161);
  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(8, 8, 65, 57);
  // The picture is stretched to the label's 65 by 57 whatever its own size, without keeping its
  // proportions.
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setPixmap(ProgramPicture());
  ProductName = MakeLabel(Panel1, "ProductName", {88, 16, 79, 13}, QStringLiteral("Kelvane Maker"));
  Version = MakeLabel(Panel1, "Version", {88, 40, 53, 13}, QStringLiteral("Version 1.0"));
  Copyright = MakeLabel(Panel1, "Copyright", {8, 80, 157, 13},
                        QStringLiteral("Copyright \u00a9 2026 the Kelvane developers"));

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(111, 180, 75, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick() { close(); }

// Centred on the screen at the first showing only; later showings find the box
// where it was left.
void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shownBefore_) return;
  shownBefore_ = true;
  // For an available area of 1920 by 1040 at 0,0 the centre is 959,519, and taking off 149,106
  // puts the box at 810,413. With no screen the box is not moved, and later showings do not try
  // again because the flag is already set.
  if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

}  // namespace kelvane::ui
