#pragma once

#include <memory>

#include "ui/Unit1.hpp"
#include "ui/Unit2.hpp"
#include "ui/Unit3.hpp"

namespace kelvane::ui {

// The program's three windows, created in their fixed order (the main window,
// the help window, the about box) and published as Form1, Form2 and AboutBox
// for as long as this object lives. Only the main window is shown.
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
};

}  // namespace kelvane::ui
