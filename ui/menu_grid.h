#pragma once
// The main menu of every program: a title over a grid of step buttons, each with the line that
// says what it does beside it, the groups of steps set apart by small gaps.
#include <QString>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace ui {

// How a program's menu is laid out.
struct MenuLook {
  double title_scale;  // the title's font size against the panel's
  int column_spacing;  // between the title and the grid
  int button_column_width;
  int row_spacing;
};

class MenuGrid {
 public:
  // Lays out `panel` as a column: the bold title (named "TitleLabel"), then the grid.
  MenuGrid(QWidget* panel, const QString& title, const MenuLook& look);

  QVBoxLayout* Column() const { return column_; }
  QLabel* Title() const { return title_; }

  // A button (with its tooltip when `hint` is not empty) and a line beside it.
  QPushButton* Make_Button(const char* name, const char* caption, const char* hint,
                           bool enabled = true);
  // A line; named when `name` is not empty.
  QLabel* Make_Label(const char* name, const char* text);
  // The next row: `left` (a button or a group of buttons) and `right`. Returns `right`.
  QLabel* Add_Row(QWidget* left, QLabel* right);
  // A button and its line in the next row. Returns the line.
  QLabel* Add(QPushButton*& button, const char* name, const char* caption, const char* hint,
              bool enabled, const char* text, const char* label_name = "");
  // A small gap before the next group of steps.
  void Gap();

 private:
  QWidget* panel_;
  QVBoxLayout* column_;
  QLabel* title_;
  QGridLayout* grid_;
  int row_ = 0;
};

}  // namespace ui
