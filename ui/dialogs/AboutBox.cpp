/*
 * Builds a fixed-size about box whose texts are translated and whose version comes from kVersion.
 * The constructor places a panel with the picture and labels, then an OK button wired straight to
 * close(). The texts are translated once, during construction, so a translator has to be installed
 * before the box is made. showEvent uses shownBefore_ to centre the box a single time.
 */
#include "dialogs/AboutBox.hpp"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "kelvane/Version.hpp"
#include "look/BevelPanel.hpp"
#include "look/ProgramPicture.hpp"
#include "look/WindowLook.hpp"

namespace kelvane::ui {

namespace {

// The parent owns the label. The geometry counts from that parent's corner, here the panel's.
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  placeLabel(label, geometry, Qt::AlignLeft);
  return label;
}

}  // namespace

// Takes the first two dot-separated parts as text, not as numbers: "1.10.3" gives "1.10", and "2"
// stays "2".
QString shortVersion(const QString& version) { return version.section('.', 0, 1); }

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("aboutBox"));
  setWindowTitle(tr("About"));
  // The flags are replaced as a whole, leaving a title and a close button on a fixed frame. Set on
  // a visible window they would hide it, so this stays in the constructor.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  applyWindowLook(this);
  // The controls have absolute positions and no layout, so the size is fixed to match: the button
  // spans 111 to 186 of 298, which centres it to within a pixel.
  setFixedSize(298, 213);

  panel_ = new BevelPanel(this);
  panel_->setObjectName(QStringLiteral("panel"));
  panel_->setGeometry(8, 8, 281, 161);
  programIcon_ = new QLabel(panel_);
  programIcon_->setObjectName(QStringLiteral("programIcon"));
  programIcon_->setGeometry(8, 8, 65, 57);
  // Scales the picture to the label's 65 by 57, ignoring its proportions.
  programIcon_->setScaledContents(true);
  programIcon_->setPixmap(programPicture());
  productName_ = makeLabel(panel_, "productName", {88, 16, 79, 13}, tr("Kelvane Maker"));
  version_ =
      makeLabel(panel_, "version", {88, 40, 53, 13}, tr("Version %1").arg(shortVersion(QString::fromLatin1(kVersion))));
  copyright_ = makeLabel(panel_, "copyright", {8, 80, 157, 13}, tr("Copyright \u00a9 2026 the Kelvane developers"));

  okButton_ = new QPushButton(tr("OK"), this);
  okButton_->setObjectName(QStringLiteral("okButton"));
  okButton_->setGeometry(111, 180, 75, 25);
  // Lets Enter close the box.
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QWidget::close);
}

// Centred on the screen at the first showing only; later showings find the box
// where it was left.
void AboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shownBefore_) return;
  shownBefore_ = true;
  // The available area leaves out system parts such as a taskbar. Half the box's size, 149 and 106
  // after integer division, is taken from its centre. If there is no screen the box stays where it
  // is.
  if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

}  // namespace kelvane::ui
