#pragma once
// One form class for every list report of the results ring: it shows a Report (caption, label,
// column heading, one or two lists, message lines, coverage note) in a fixed-pitch font, with
// the report's selector or listing-order buttons where it has them, the basic report's fields,
// and the ring's buttons. The content is built afresh from the held solution on every showing.
#include <QWidget>
#include <vector>
#include "ui/step_form.h"

#include "locavant/reports/assignment_reports.h"
#include "locavant/reports/report.h"
#include "locavant/reports/report_ring.h"

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace locavant {

struct FormContext;

class ReportForm final : public ui::StepForm {
  Q_OBJECT

 public:
  // The form of ring entry `entry`; its object name is the entry's form class name.
  ReportForm(FormContext& forms, const RingEntry& entry);

  ReportId Id() const { return id_; }
  const Report& Shown() const { return report_; }

  QLabel* ListLabel;
  QLabel* Heading;
  QListWidget* List;
  QLabel* SecondLabel;
  QLabel* SecondHeading;
  QListWidget* SecondList;
  QLabel* Messages;
  QLabel* CoverageNote;
  QLabel* SelectorLabel = nullptr;  // reports with a node or facility selector
  QComboBox* Selector = nullptr;
  std::vector<QPushButton*> OrderButtons;  // fixed-cost and node-to-facility listings
  QPushButton* ShowLagButton = nullptr;    // basic report
  QWidget* BasicFields = nullptr;          // basic report: the rows of labels and fields
  QPushButton* LastReport;
  QPushButton* NextReport;
  QPushButton* PrintButton;
  QPushButton* PreviewButton;
  QPushButton* CancelButton;

  void FormActivate();
  void SelectorChange(int item);
  void OrderClick(int order);
  void NextReportClick();
  void LastReportClick();
  void CancelClick();
  void PrintClick();
  void PreviewClick();
  void ShowLagButtonClick();

 protected:
  void On_Show() override;
  bool On_Close_Box() override;

 private:
  void Build_Selector(QWidget* parent, QVBoxLayout* column);
  void Build_Order_Buttons(QVBoxLayout* column);
  void Refresh();
  void Show_Report(Report report);
  void Fill_Basic_Fields();
  void Go(ReportId target);

  FormContext& forms_;
  const ReportId id_;
  const ReportChoice choice_kind_;
  int choice_ = 0;
  int order_ = 0;
  std::vector<int> sites_;  // the utilization report's facility table
  Report report_;
  QGridLayout* basic_grid_ = nullptr;
  QHBoxLayout* lists_ = nullptr;
};

}  // namespace locavant
