#pragma once

#include <memory>

#include "ui/Unit1.hpp"
#include "ui/Unit2.hpp"
#include "ui/Unit3.hpp"
#include "ui/Unit4.hpp"

namespace kelvane::ui {

// The program's windows, created in their fixed order (the main window, the
// help window, the about box, then the preview) and published as Form1, Form2,
// AboutBox and Preview for as long as this object lives. Only the main window
// is shown.
class ApplicationForms {
 public:
  ApplicationForms();
  ~ApplicationForms();
  ApplicationForms(const ApplicationForms&) = delete;
  ApplicationForms& operator=(const ApplicationForms&) = delete;

  TForm1& mainWindow() { return *form1_; }

 private:
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TAboutBox> aboutBox_;
  std::unique_ptr<TPreview> preview_;
};

}  // namespace kelvane::ui
