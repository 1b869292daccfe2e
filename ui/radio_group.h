#pragma once
// A framed group of radio buttons laid out in columns, with "nothing chosen" as a state.
#include <QGroupBox>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;

namespace ui {

class RadioGroup : public QGroupBox {
 public:
  RadioGroup(const QString& title, int columns, QWidget* parent);
  // Replaces the items; nothing is chosen afterwards.
  void Set_Items(const QStringList& items);
  int Count() const;
  // -1 when nothing is chosen.
  int Item_Index() const;
  void Set_Item_Index(int index);
  QAbstractButton* Item(int index) const;
  // Keeps room for `items` from now on, whatever the group holds: a group whose items change
  // from step to step then never grows and moves the controls below it.
  void Reserve_Room(const QStringList& items);
  // Emits idClicked(index) when the user picks an item.
  QButtonGroup* Buttons() const { return buttons_; }

 private:
  int columns_;
  QGridLayout* grid_;
  QButtonGroup* buttons_;
};

}  // namespace ui
