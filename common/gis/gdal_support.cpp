#include "common/gis/gdal_support.h"

#include <cpl_error.h>
#include <gdal.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace suite::gis {

namespace {

// GDAL keeps its error handlers per thread; a handler's user data points at the collector.
void Register_Drivers() {
  GDALAllRegister();
}

}  // namespace

QuietGdal::QuietGdal() {
  Register_Drivers();
  CPLPushErrorHandlerEx(&QuietGdal::Collect, this);
}

QuietGdal::~QuietGdal() {
  CPLPopErrorHandler();
}

void QuietGdal::Collect(CPLErr, CPLErrorNum, const char* text) {
  auto* self = static_cast<QuietGdal*>(CPLGetErrorHandlerUserData());
  if (self && text) self->messages_.emplace_back(text);
}

std::string QuietGdal::Last() const {
  return messages_.empty() ? std::string() : messages_.back();
}

void DatasetCloser::operator()(GDALDataset* d) const {
  GDALClose(d);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string File_Name(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

DatasetPtr Open_Vector(const std::string& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "File [" + path + "] does not exist";
    return nullptr;
  }
  // CSV: a column named like a WKT geometry is the geometry; coordinates in columns are read
  // by the importer itself so that it knows longitudes from planar x.
  const char* csv_options[] = {"GEOM_POSSIBLE_NAMES=wkt,geometry,geom,the_geom",
                               "KEEP_GEOM_COLUMNS=NO", nullptr};
  const bool csv = Lower(std::filesystem::path(path).extension().string()) == ".csv";
  GDALDataset* data = GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr,
                                        csv ? csv_options : nullptr, nullptr);
  if (!data) error = "File [" + File_Name(path) + "] is not a vector data file GDAL can read";
  return DatasetPtr(data);
}

bool Is_Point_Type(OGRwkbGeometryType type) {
  return wkbFlatten(type) == wkbPoint;
}

bool Is_Outline_Type(OGRwkbGeometryType type) {
  switch (wkbFlatten(type)) {
    case wkbLineString:
    case wkbMultiLineString:
    case wkbPolygon:
    case wkbMultiPolygon:
      return true;
    default:
      return false;
  }
}

OGRLayer* Choose_Layer(GDALDataset& data, const std::string& path, const std::string& name,
                       bool (*wanted)(OGRwkbGeometryType), std::string& error) {
  if (!name.empty()) {
    if (OGRLayer* layer = data.GetLayerByName(name.c_str())) return layer;
    error = "File [" + File_Name(path) + "] has no layer [" + name + "]";
    return nullptr;
  }
  const int count = data.GetLayerCount();
  if (count == 1) return data.GetLayer(0);
  OGRLayer* match = nullptr;
  int matches = 0;
  std::string names;
  for (int k = 0; k < count; ++k) {
    OGRLayer* layer = data.GetLayer(k);
    names += (k ? ", " : "") + std::string(layer->GetName());
    if (wanted(layer->GetGeomType())) {
      match = layer;
      ++matches;
    }
  }
  if (matches == 1) return match;
  error = count == 0 ? "File [" + File_Name(path) + "] holds no layer"
                     : "File [" + File_Name(path) + "] holds several layers (" + names +
                           "): choose one with --layer";
  return nullptr;
}

bool Layer_Crs(OGRLayer& layer, const std::string& path, const OGRSpatialReference*& crs,
               std::string& error) {
  crs = layer.GetSpatialRef();
  // GeoPackage layers without a CRS carry one of the two "undefined" systems of the format.
  if (crs && crs->GetName() && std::string(crs->GetName()).rfind("Undefined ", 0) == 0)
    crs = nullptr;
  if (crs) return true;
  // A shapefile whose .prj GDAL cannot parse comes back without a CRS: refuse it rather than
  // take its coordinates for planar ones.
  std::filesystem::path prj(path);
  prj.replace_extension(".prj");
  std::error_code ec;
  if (Lower(std::filesystem::path(path).extension().string()) == ".shp" &&
      std::filesystem::exists(prj, ec)) {
    error = "Layer [" + std::string(layer.GetName()) + "] of file [" + File_Name(path) +
            "]: the coordinate reference system in [" + prj.filename().string() +
            "] cannot be read";
    return false;
  }
  return true;
}

}  // namespace suite::gis
