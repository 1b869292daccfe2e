#pragma once
// Result layers written as GeoPackage, Shapefile, CSV or GeoJSON, the format taken from the
// file's extension.
#include <string>
#include <vector>

#include "common/gis/gis_types.h"

namespace suite::gis {

enum class ExportFormat { GeoPackage, Shapefile, Csv, GeoJson };

// The format of an export file name; false for an extension none of them uses.
bool Export_Format_Of(const std::string& path, ExportFormat& format);

// "<stem>_<layer><ext>" beside `path`: where a format of one layer per file puts a further layer.
std::string Layer_File(const std::string& path, const std::string& layer);

// The files the layers go to: a GeoPackage holds every layer; other formats write the first
// layer to `path` and each further one beside it as "<stem>_<layer><ext>".
std::vector<std::string> Export_Files(const std::string& path, const std::vector<OutLayer>& layers);

// Writes the layers with their coordinates in `crs`. GeoJSON is always longitude/latitude:
// projected coordinates are transformed to WGS 84, and data without a CRS are refused. CSV puts
// point coordinates in x/y (lon/lat for geographic data) columns and lines in a WKT column.
// Files are written beside their targets and renamed into place only when every layer was
// written, so a failure leaves the old files. False, with `error`, when nothing was written.
bool Write_Layers(const std::string& path, const std::vector<OutLayer>& layers, const OutCrs& crs,
                  std::string& error);

// The WKT of a CRS given as "EPSG:32630", a PROJ string or WKT; false, with `error`, when GDAL
// cannot read it.
bool Crs_From_User(const std::string& text, std::string& wkt, std::string& error);

}  // namespace suite::gis
