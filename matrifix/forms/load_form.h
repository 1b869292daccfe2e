#pragma once
// The load form of matrifix: the shared load form (ui/load_form.h) with the 700-node limit of
// the matrix; a load replaces the matrix held and offers to save computed distances.
#include "matrifix/matrix_loading.h"
#include "ui/load_form.h"

namespace matrifix {

struct FormContext;

class TLoadDataForm : public ui::LoadForm {
  Q_OBJECT

 public:
  explicit TLoadDataForm(FormContext& context);

 protected:
  long Node_Limit() const override { return kMaxMatrixNodes; }
  SelectStatus Select_Demand(const std::string& path) override;
  SelectStatus Select_Extra(const std::string& path) override;
  SelectStatus Select_Distance(const std::string& path) override;
  bool Load() override;
  void Loaded() override;
  void Cancelled() override;
  void Form_Cleared() override;

 private:
  FormContext& context_;
};

}  // namespace matrifix
