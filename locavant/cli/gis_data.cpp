/*
 * Registers the GIS layer options on a subcommand and finds the CRS of the data those options
 * describe.
 */
#include "locavant/cli/gis_data.h"

namespace locavant::cli {

void Add_Gis_Data_Options(CLI::App& command, GisDataOptions& o) {
  command.add_option("--layer", o.layer, "layer of a GIS demand file holding several");
  command.add_option("--extra-layer", o.extra_layer, "layer of a GIS extra-site file");
  command.add_option("--x-field", o.fields.x, "CSV column of x (or longitude with --lonlat)");
  command.add_option("--y-field", o.fields.y, "CSV column of y (or latitude with --lonlat)");
  command.add_flag("--lonlat", o.fields.geographic_columns,
                   "the --x-field/--y-field columns hold longitude and latitude");
  command.add_option("--name-field", o.fields.name, "GIS field of node names");
  command.add_option("--demand-field", o.fields.demand1, "GIS field of demand 1");
  command.add_option("--demand2-field", o.fields.demand2, "GIS field of demand 2");
  command.add_option("--cost-field", o.fields.fixed_cost, "GIS field of fixed costs");
}

// Only the demand file's layer and its field names are passed on; the extra layer plays no part in
// the CRS.
std::string Data_Crs(const std::string& demand, const GisDataOptions& o) {
  return locavant::Data_Crs(demand, o.layer, o.fields);
}

}  // namespace locavant::cli
