/*
 * Sets the icon before any window exists, then builds the windows and ties the preview to Memo1,
 * which must be there first.
 */
#include "ui/ApplicationForms.hpp"

#include <QApplication>
#include <QIcon>

#include "ui/ProgramPicture.hpp"

namespace kelvane::ui {

ApplicationForms::ApplicationForms() {
  QApplication::setWindowIcon(QIcon(ProgramPicture()));
  form1_ = std::make_unique<TForm1>();
  Form1 = form1_.get();
  form2_ = std::make_unique<TForm2>();
  Form2 = form2_.get();
  aboutBox_ = std::make_unique<TAboutBox>();
  AboutBox = aboutBox_.get();
  preview_ = std::make_unique<TPreview>();
  Preview = preview_.get();
  Preview->Follow(Form1->Memo1);
}

// Nulls the pointers before the members destroy the windows, so TForm1's test of Preview holds
// during teardown.
ApplicationForms::~ApplicationForms() {
  Preview = nullptr;
  AboutBox = nullptr;
  Form2 = nullptr;
  Form1 = nullptr;
}

}  // namespace kelvane::ui
