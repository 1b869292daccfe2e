#pragma once
// The genetic algorithm's forms: its settings (TGAForm), its progress during a run (TGAProgForm)
// and the report of the last run's settings and statistics (TShowGAInputs).
#include <QWidget>
#include <functional>

#include "locavant/problem/forms/settings_form.h"
#include "locavant/problem/run_context.h"

class QLabel;
class QListWidget;
class QPushButton;
class QFormLayout;

namespace ui {
class Gauge;
}

namespace locavant {

class TGAForm final : public SettingsForm {
 public:
  explicit TGAForm(FormServices& forms);
  void QuitClick() override;

 protected:
  void On_Activate() override;
  void After_Change(const SettingRow& row) override;

 private:
  void Follow_Rules();
};

class TGAProgForm final : public QWidget, public GeneticDisplay {
 public:
  explicit TGAProgForm(QWidget* parent = nullptr);

  QListWidget* GAProgBox;
  ui::Gauge* GAProgress;
  QLabel* BestGALabel;
  QLabel* EndLabel;  // when and why the last run ended

  void Start() override;
  void Generation(const std::vector<std::string>& lines, int percent,
                  const std::string& best) override;
  // The gauge shows the run complete, beside the reason it ended.
  void Finish(const std::string& text) override;
};

class TShowGAInputs final : public QWidget {
 public:
  explicit TShowGAInputs(FormServices& forms);

  QPushButton* LastReport;
  QPushButton* NextReport;
  QPushButton* CancelButton;
  QPushButton* PrintForm;

  // The results subsystem's side of the ring (the basic report before, the location summary
  // after); without them the buttons return to the results menu.
  std::function<void()> ShowNextReport;
  std::function<void()> ShowLastReport;

  // The fields filled again from the last run.
  void Fill();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  FormServices& forms_;
  QFormLayout* fields_;
};

}  // namespace locavant
