/*
 * Builds the inventory-location reports and the column cost file from the per-site cost breakdown
 * that ILM_Cost_Breakdown gives for the held problem. The outputs are a two-panel cost summary
 * (coloured fields for a form, labelled lines in the report), the parameter list with the selected
 * plant cities, order frequency and order size per site, and a per-site column file. Each Report
 * function fills r.lines and any second list, then copies them into r.print in the same order with
 * blank lines between. ILM_Cost_Report reuses ILM_Cost_Summary, so the panel rows and the report's
 * label tables must stay in step.
 */
#include "locavant/reports/ilm_reports.h"

#include <cmath>

#include "common/format.h"
#include "common/text_file.h"
#include "locavant/problem/ilm_model.h"
#include "locavant/problem/model_table.h"

namespace locavant {

namespace {

using suite::Format_Number;

std::string Money(Extended x) {
  // Currency text 15 wide with two decimals; every cost field and cost line uses it, so the values
  // line up.
  return suite::Format_Currency(x, 15, 2);
}

Extended Abs(Extended x) {
  return x < 0 ? -x : x;
}

// The difference row of a panel: hidden when the totals agree or the solution is not the
// algorithm's; with a weight beyond the coverage distance it shows the weighted cost of the
// demand served from beyond it.
bool Add_Difference(const Problem& p, Extended total, std::vector<IlmCostField>& panel) {
  // Totals within 1e-4 of BEST_UB count as agreeing. When the row is hidden, the panel is left
  // unchanged and false is returned.
  if (Abs(p.BEST_UB - total) < 1e-4L || p.RUN_ALG_CLASS != kExactClass) return false;
  if (p.DIST_WEIGHT != 0) {
    Extended far = 0;
    // A demand counts as far when its assigned distance times 10000 exceeds COVERAGE_DISTANCE;
    // with distance 3 and COVERAGE_DISTANCE 25000, 30000 > 25000, so its demand is added.
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
      if (static_cast<Int64>(p.NODE[i].ASSIGNED_DIST) * 10000 > p.COVERAGE_DISTANCE)
        far += p.NODE[i].DEMAND;
    const Settings& s = p.SETTINGS;
    // The far demand is priced by the product of the transport weight, days per year, DIST_WEIGHT
    // and delivery rate.
    panel.push_back(
        {"Cost Diff (Uncov Dem)",
         Money(far * s.TRANS_WEIGHT * s.DAYS_PER_YEAR * p.DIST_WEIGHT * s.DELIVERY_RATE), "red"});
  } else {
    // Otherwise the row is the plain gap between the algorithm's total and the panel's total,
    // positive when the algorithm's cost is higher.
    panel.push_back({"Cost Difference (Error)", Money(p.BEST_UB - total), "red"});
  }
  return true;
}

std::string Plant_Line(const Problem& p, int n) {
  // Node number padded to four places, three spaces, then the name.
  return suite::Int_Pad(n, 4) + "   " + p.NODE[n].NAME;
}

// The first two columns of the order-frequency lists.
std::string Site_Columns(const Problem& p, int j) {
  // The name is fitted to 30 characters so the numeric columns after it line up.
  return suite::Int_Pad(j, 4) + "   " + suite::Fit_Right(p.NODE[j].NAME, 30) + "   ";
}

}  // namespace

IlmCostSummary ILM_Cost_Summary(const Problem& p) {
  // The breakdown is computed once and both panels read from it; totals holds the sums over all
  // sites.
  const IlmCostBreakdown b = ILM_Cost_Breakdown(p);
  const IlmSiteCosts& t = b.totals;
  IlmCostSummary s;
  // The tolerance is relative: with TOTAL_DEMAND 1,000,000 the sums may differ by up to 0.001
  // before the warning is set.
  if (Abs(t.demand - p.TOTAL_DEMAND) > 1e-9L * p.TOTAL_DEMAND)
    s.warning = "In KovaCostReport\rTemp_total = " + Format_Number(t.demand, 10, 2) + "\r" +
                "Total Assigned Demand = " + Format_Number(p.TOTAL_DEMAND, 10, 2);
  // The left panel splits cost by category and the right by the form of the cost term; each ends
  // with its own total and the algorithm's total, then a difference row when Add_Difference adds
  // one.
  s.left = {
      {"Fixed Cost", Money(t.fixed), "purple"},
      {"Local Delivery Cost", Money(t.local_delivery), "teal"},
      {"Safety Stock Cost", Money(t.safety_stock), "blue"},
      {"Order Cost", Money(t.order), "fuchsia"},
      {"Fixed Shipment Cost", Money(t.fixed_shipment), "fuchsia"},
      {"Variable Shipment Cost", Money(t.variable_shipment), "teal"},
      {"Working Inventory Cost", Money(t.working_inventory), "fuchsia"},
      {"Total DC Working Inv Cost", Money(b.dc_working_inventory), "black"},
      {"Total Cost", Money(b.total_by_category), "green"},
      {"Total Cost from Algorithm", Money(p.BEST_UB), "maroon"},
  };
  s.right = {
      {"Fixed Cost", Money(t.fixed), "purple"},
      {"Linear in Yij", Money(t.linear), "teal"},
      {"Prop to SQRT(mean)", Money(t.sqrt_mean), "fuchsia"},
      {"Prop to SQRT(var)", Money(t.sqrt_variance), "blue"},
      {"Total Cost", Money(b.total_by_term), "green"},
      {"Total Cost from Algorithm", Money(p.BEST_UB), "maroon"},
  };
  // Left ends with 10 or 11 rows and right with 6 or 7, matching the sizes of the label tables in
  // ILM_Cost_Report.
  s.left_difference = Add_Difference(p, b.total_by_category, s.left);
  s.right_difference = Add_Difference(p, b.total_by_term, s.right);
  return s;
}

Report ILM_Cost_Report(const Problem& p) {
  const IlmCostSummary s = ILM_Cost_Summary(p);
  Report r =
      New_Report("Summary of Location/Inventory Costs", "KOVEX LOCATION INVENTORY COST SUMMARY");
  // Labels are taken by index, so row k of the panel gets kLeft[k]; each label is padded to one
  // width so the values start in the same column.
  static const char* const kLeft[] = {
      "Fixed Cost                ", "Local Delivery Cost       ", "Safety Stock Cost         ",
      "   Order Cost             ", "   Fixed Shipment Cost    ", "   Variable Shipment Cost ",
      "   Working Inventory Cost ", "Total DC Working Inv Cost ", "TOTAL COST                ",
      "Total Cost from Algorithm ", "Cost Difference (Error)   "};
  static const char* const kRight[] = {"Fixed Cost                ", "Linear in Yij             ",
                                       "Proportional to Mean      ", "Proportional to Std Dev   ",
                                       "TOTAL COST                ", "Total Cost from Algorithm ",
                                       "Cost Difference (Error)   "};
  // Looping over s.left.size() means the last label is used only when the difference row is
  // present.
  for (std::size_t k = 0; k < s.left.size(); ++k) r.lines.push_back(kLeft[k] + s.left[k].value);
  r.lines.push_back("");
  // A rule of 46 '=' signs separates the two panels.
  r.lines.push_back(std::string(46, '='));
  r.lines.push_back("");
  for (std::size_t k = 0; k < s.right.size(); ++k) r.lines.push_back(kRight[k] + s.right[k].value);
  r.print.title = r.title;
  report_print::Blank(r.print, 2);
  report_print::Add(r.print, r.lines);
  // The demand mismatch warning goes to the report's messages only, not into the printed text.
  if (s.warning) r.messages.push_back(*s.warning);
  return r;
}

IlmParameterFields ILM_Parameter_Fields(const Problem& p) {
  const Settings& s = p.SETTINGS;
  // The two mileage coefficients are listed only when ILM_Plant_Count finds at least one plant.
  const bool plants = ILM_Plant_Count(p) > 0;
  IlmParameterFields f;
  auto add = [&](const char* label, double value, int decimals) {
    // Each field pairs the label with the value formatted 15 wide with the given decimals.
    f.fields.emplace_back(label, Format_Number(value, 15, decimals));
  };
  add("Demand per unit Population/day", s.DEMAND_PER_POP, 9);
  add("Lead Time (days)", s.LEAD_TIME, 4);
  add("Variance to Mean Ratio", s.VAR_TO_MEAN, 4);
  add("Z-alpha", s.Z_ALPHA, 4);
  add("&Holding Cost Per Unit Per Year", s.HOLDING_COST, 4);
  add("Order Cost at DC", s.ORDER_COST, 4);
  add("Transport Cost Weight", s.TRANS_WEIGHT, 8);
  add("Inventory Cost Weight", s.INV_WEIGHT, 8);
  add("Dollars/(demand-mile) in local delivery", s.DELIVERY_RATE, 8);
  add("Constant in FIXED cost to DC", s.SHIP_CONST, 4);
  if (plants) add("Mileage Coef. in FIXED cost to DC", s.SHIP_MILEAGE, 4);
  add("Constant in UNIT demand cost to DC", s.UNIT_SHIP_CONST, 4);
  if (plants) add("Mileage Coef. in UNIT cost to DC", s.UNIT_SHIP_MILEAGE, 4);
  add("Days Per Year", s.DAYS_PER_YEAR, 4);
  // Cities are the demand nodes marked PLANT_SELECTED, in node order.
  for (int n = 1; n <= p.NUMB_DEMANDS; ++n)
    if (p.NODE[n].PLANT_SELECTED) f.cities.push_back(Plant_Line(p, n));
  return f;
}

Report ILM_Parameter_Report(const Problem& p) {
  const Settings& s = p.SETTINGS;
  const bool plants = ILM_Plant_Count(p) > 0;
  // Repeats the field list as 'label = value' lines, in the same order as the fields except that
  // the delivery rate comes before the two weights.
  Report r = New_Report("Parameters for ILM Inventory Location Model", "KOVEX Parameter Report");
  auto add = [&](const char* label, double value, int decimals) {
    r.lines.push_back(label + Format_Number(value, 15, decimals));
  };
  add("Demand per unit Population/day          = ", s.DEMAND_PER_POP, 9);
  add("Lead Time (days)                        = ", s.LEAD_TIME, 4);
  add("Variance to Mean Ratio                  = ", s.VAR_TO_MEAN, 4);
  add("Z-alpha                                 = ", s.Z_ALPHA, 4);
  add("Holding cost per unit                   = ", s.HOLDING_COST, 4);
  add("Order cost at DC                        = ", s.ORDER_COST, 4);
  add("Dollars/(demand-mile) in local delivery = ", s.DELIVERY_RATE, 8);
  add("Transport cost weight                   = ", s.TRANS_WEIGHT, 8);
  add("Inventory cost weight                   = ", s.INV_WEIGHT, 8);
  add("Constant in FIXED cost to DC            = ", s.SHIP_CONST, 4);
  if (plants) add("Mileage Coef. in FIXED cost to DC       = ", s.SHIP_MILEAGE, 4);
  add("Constant in UNIT demand cost to DC      = ", s.UNIT_SHIP_CONST, 4);
  if (plants) add("Mileage Coef. in UNIT cost to DC        = ", s.UNIT_SHIP_MILEAGE, 4);
  add("Days Per Year                           = ", s.DAYS_PER_YEAR, 4);
  r.print.title = r.title;
  report_print::Blank(r.print, 3);
  report_print::Add(r.print, r.lines);
  report_print::Blank(r.print);
  // The city list and its label appear, on screen and in print, only when there are plants; the
  // lines come from the field builder's city list.
  if (plants) {
    r.second_label = "Selected Cities Below:";
    r.second_lines = ILM_Parameter_Fields(p).cities;
    report_print::Add(r.print, r.second_label, true);
    report_print::Blank(r.print);
    report_print::Add(r.print, r.second_lines);
  }
  return r;
}

Report ILM_Order_Frequency_Report(const Problem& p) {
  const IlmCostBreakdown b = ILM_Cost_Breakdown(p);
  // Days per year turns each site's demand into the annual figures of the second list.
  const Extended days = p.SETTINGS.DAYS_PER_YEAR;
  Report r =
      New_Report("Order Frequency From Plant(s)", "ORDER FREQUENCY SUMMARY",
                 "DC #   Distribution Center Name         Order Frequency   Assigned Demand");
  r.second_heading = "DC #   Distribution Center Name           Order Size   Assigned Demand/Yr";
  for (const IlmSiteCosts& c : b.sites) {
    r.lines.push_back(Site_Columns(p, c.site) +
                      suite::Pad_Left(Format_Number(c.orders, 12, 2), 12) + "   " +
                      suite::Pad_Left(Format_Number(c.demand, 13, 0), 14));
    // Order size is annual demand over the order count: demand 50 with 250 days and 25 orders
    // gives 50*250/25 = 500. Zero orders print N/A in the same 12-character width instead of
    // dividing.
    const std::string size =
        c.orders > 0 ? suite::Pad_Left(Format_Number(c.demand * days / c.orders, 12, 0), 12)
                     : "        N/A ";
    r.second_lines.push_back(Site_Columns(p, c.site) + size + "   " +
                             suite::Pad_Left(Format_Number(c.demand * days, 13, 0), 14));
  }
  // The print holds both lists, each under its heading and separated by blank lines.
  r.print.title = r.title;
  report_print::Blank(r.print, 2);
  report_print::Add(r.print, r.heading, true);
  report_print::Blank(r.print);
  report_print::Add(r.print, r.lines);
  report_print::Blank(r.print);
  report_print::Add(r.print, r.second_heading, true);
  report_print::Blank(r.print);
  report_print::Add(r.print, r.second_lines);
  return r;
}

std::vector<std::string> ILM_Column_Lines(const Problem& p) {
  const Settings& s = p.SETTINGS;
  auto num = [](Extended x) { return Format_Number(x, 15, 5); };
  // One header line, then for each site its number and twelve values, each formatted 15 wide with
  // five decimals and set two spaces apart.
  std::vector<std::string> lines{
      "NODE   TotalCost  LocalDeliveryCost   FixedCost   SafetyStockCost   OrderCost   "
      "FixedShipCost   VariableShipCost  WorkInvCost   AssignedDemand    annual_orders   "
      "kovaGj_term    kovaAj_term"};
  // Sites come in the order the breakdown lists them.
  for (const IlmSiteCosts& c : ILM_Cost_Breakdown(p).sites) {
    const NODE_RECORD& n = p.NODE[c.site];
    std::string line = std::to_string(c.site) + "    ";
    // The last two values come from the node record, not from the breakdown.
    const Extended values[] = {c.Column_Total(),
                               c.local_delivery,
                               c.fixed,
                               c.safety_stock,
                               c.order,
                               c.fixed_shipment,
                               c.variable_shipment,
                               c.working_inventory,
                               c.demand,
                               c.orders,
                               n.SHIP_FIXED,
                               n.SHIP_UNIT};
    for (std::size_t k = 0; k < std::size(values); ++k)
      line += (k == 0 ? "" : "  ") + num(values[k]);
    lines.push_back(line);
  }
  lines.push_back("");
  // After a blank line, the cost settings follow as 'key = value' lines in this fixed order.
  const std::pair<const char*, double> keys[] = {
      {"kovaTransWeight = ", s.TRANS_WEIGHT},  {"kovaDaysPerYear = ", s.DAYS_PER_YEAR},
      {"kovaDollar      = ", s.DELIVERY_RATE}, {"KOVAInvWeight   = ", s.INV_WEIGHT},
      {"KOVAholding     = ", s.HOLDING_COST},  {"kovaOrder       = ", s.ORDER_COST},
      {"kovaAlpha       = ", s.Z_ALPHA},       {"kovaLeadTime    = ", s.LEAD_TIME},
      {"kovaVar2Mean    = ", s.VAR_TO_MEAN}};
  for (const auto& [key, value] : keys) lines.push_back(key + num(value));
  return lines;
}

void ILM_Save_Columns(const Problem& p, suite::Dialogs& dialogs) {
  // The totals are shown before the save dialog, so they are seen even when no file is saved.
  const IlmCostBreakdown b = ILM_Cost_Breakdown(p);
  Extended columns = 0;
  // The column sum is only displayed beside BEST_UB in the message; the two are not compared.
  for (const IlmSiteCosts& c : b.sites) columns += c.Column_Total();
  dialogs.Information("Total Column Cost = " + Money(columns) + "\r" +
                      "Total Algorithm Cost = " + Money(p.BEST_UB) + "\r" + "\r" +
                      "Total Assigned Demand = " + Format_Number(b.totals.demand, 15, 2) + "\r" +
                      "Total Demand = " + Format_Number(p.TOTAL_DEMAND, 15, 2));
  suite::FileDialogRequest request;
  request.title = "Column Cost File Name";
  request.filter = "Column File|*.col|All Files|*.*";
  request.default_ext = "*.col";
  const std::optional<std::string> name = suite::Choose_Save_File(dialogs, request);
  // A cancelled dialog or an empty name gives a warning and a beep, and nothing is written.
  if (!name || name->empty()) {
    dialogs.Warning("COLUMN COST FILE WILL NOT BE SAVED");
    dialogs.Beep();
    return;
  }
  // The lines are joined with CR LF and written atomically; a failed write shows the write error
  // for that file name.
  if (!suite::Write_File_Atomically(*name, suite::Join_CrLf(ILM_Column_Lines(p))))
    suite::Show_Write_Error(dialogs, *name);
}

}  // namespace locavant
